#include "client/main/LinkRounds.h"

#include "drive/Journey.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "support/Journeys.h"

namespace brannoc::drive {
namespace {

/// What the player is doing when the trouble comes.
std::string beginActivity(Random& random) {
    switch (random.integer(0, 3)) {
        case 0: return "search 1v1\nwait scene SCENE_BATTLE_PRELOADER 60s\n";
        case 1: return "search 1v1\nwait scene SCENE_BATTLE 120s\nawait-turn\n";
        // A team battle is entered by another way.
        case 2: return "search 2v2\nwait scene SCENE_BATTLE 120s\nawait-turn\n";
        default: return "screen dshop\nwait 1s\ntap coins_1\ntap purchase_confirm_btn\n";
    }
}

/// The trouble, and the end of it.
std::pair<std::string, std::string> trouble(Random& random) {
    switch (random.integer(0, 2)) {
        case 0: return {"link cut\n", ""};
        case 1: return {"link down\nlink cut\n", "link up\n"};
        default: return {"kill server\n", "start server\n"};
    }
}

/// As an impatient player: for a while, Retry is tapped whenever it shows, also while a reconnection is under way.
void tapRetryWhileItShows(Journey& journey) {
    for (int second = 0; second < 40; ++second) {
        if (journey.holds(std::vector<std::string>{"touchable", "@retry"})) {
            try {
                journey.run("tap @retry");
            } catch (const JourneyError&) {
                // It went as the finger came.
            }
        }
        journey.run("wait 1s");
    }
}

void playRound(Journey& journey, Random& random) {
    // Drawn one by one, so that a seed plays the same rounds on every compiler.
    const std::string activity = beginActivity(random);
    const int before = random.integer(0, 3000);
    const auto [start, end] = trouble(random);
    const int during = random.integer(0, 3000);
    const std::string script = concat(activity, "wait ", before, "ms\n", start, "wait ", during, "ms\n", end);
    journey.run(script);
    tapRetryWhileItShows(journey);
    journey.run("include settle-links.steps", BESIDE_COMMON_STEPS);
}

}  // namespace

LinkRounds playLinkRounds(std::uint64_t seed, int count) {
    LinkRounds rounds;
    Random random(seed);
    try {
        Journey journey({.seed = seed});
        journey.run(
            "player tutorial=done level=5 medals=800 gems=5000 coins=100\n"
            "server rig shoot=off drive=off limit=1h\nwait scene SCENE_MENU\n");
        for (; rounds.played < count; ++rounds.played)
            playRound(journey, random);
    } catch (const std::exception& error) {
        rounds.failure = concat("round ", rounds.played + 1, ": ", error.what());
    }
    return rounds;
}

}  // namespace brannoc::drive
