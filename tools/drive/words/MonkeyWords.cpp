// "monkey N": a player who touches whatever there is, on a bad connection.

#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/stage/Canvas.h"
#include "drive/Journey.h"
#include "drive/RunningBattle.h"
#include "drive/Screen.h"
#include "localserver/transport/MemoryNetwork.h"
#include "platform/core/Calendar.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/display/TexturePage.h"
#include "platform/display/render/Renderer.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace brannoc::drive {
namespace {

constexpr double MAX_PAUSE_MS = 500;
constexpr double MAX_DRAG_MS = 600;
/// A screen with nothing to touch for this long, on which the back key then does nothing either, has no way out.
constexpr double LONGEST_WAIT_MS = 60'000;
/// A battle on the screen that has been on another turn than the server's for this long stands still.
constexpr double LONGEST_LAG_MS = 30'000;

/// What the monkey has been through, for the journey to check, and its dice, which each of its runs rolls on.
struct Tally {
    std::optional<Random> random;
    int actions = 0;
    int actionsInBattle = 0;
    int battles = 0;
    int cuts = 0;
    int starts = 0;
};

Point anywhere(Random& random) {
    const Rect visible = visibleCanvas();
    return {random.between(0, visible.width), random.between(0, visible.height)};
}

/// Random points alone would seldom get past a dialog.
Point anyButton(Random& random) {
    std::vector<DisplayObject*> buttons = shownButtons();
    random.shuffle(buttons);
    for (DisplayObject* button : buttons) {
        if (const auto point = reachablePoint(*button)) {
            return *point;
        }
    }
    return anywhere(random);
}

bool isInBattle(const Game& game) {
    return game.isRunning() && Root::instance() && Root::instance()->scenes().isShowing(SceneName::Battle);
}

void actAtRandom(Journey& journey, Random& random, Tally& tally) {
    const int roll = random.integer(1, 1000);
    if (roll <= 2) {
        journey.game().network().cut();
        ++tally.cuts;
    } else if (roll <= 30) {
        journey.run("back");
    } else if (roll <= 130) {
        const Point from = anywhere(random);
        const Point to = anywhere(random);
        journey.touch(from, to, random.between(0, MAX_DRAG_MS));
    } else {
        journey.tap(roll <= 350 ? anywhere(random) : anyButton(random));
    }
}

/// Fails on a screen that has long shown no button to touch and that the back key does not leave either.
void expectWayOut(Journey& journey, double& waitedMs) {
    if (!journey.game().isRunning() || hasButtonToTouch()) {
        waitedMs = 0;
        return;
    }
    if (waitedMs < LONGEST_WAIT_MS) {
        return;
    }
    if (const std::string stuck = findWayOut(journey, 0); !stuck.empty()) {
        throw JourneyError(concat("after ", roundToInt(waitedMs / SECOND_MS), " s without a button, ", stuck));
    }
    waitedMs = 0;
}

/// Fails when the battle on the screen has long been on another turn than the server's battle of the player: it stands
/// still, or follows another battle, while the server plays on.
void expectServersTurn(Journey& journey, double& laggedMs, double elapsedMs) {
    const std::string difference = journey.game().isRunning() ? differenceFromServer(journey) : std::string();
    if (difference.empty()) {
        laggedMs = 0;
        return;
    }
    laggedMs += elapsedMs;
    if (laggedMs >= LONGEST_LAG_MS)
        throw JourneyError(concat("for ", roundToInt(laggedMs / SECOND_MS), " s, ", difference));
}

void monkey(Journey& journey, Words arguments, Tally& tally) {
    if (!tally.random) {
        tally.random.emplace(journey.options().seed);
    }
    Random& random = *tally.random;
    Game& game = journey.started();
    double waitedMs = 0;
    double laggedMs = 0;
    bool wasInBattle = false;
    for (int left = toNumber(wordAt(arguments, 0)); left > 0; --left) {
        // It has found the way to quit.
        if (!game.isRunning()) {
            game.start();
            ++tally.starts;
        }
        const double began = game.clock().uptimeMs();
        actAtRandom(journey, random, tally);
        game.advance(random.between(0, MAX_PAUSE_MS));
        const double elapsedMs = game.clock().uptimeMs() - began;
        waitedMs += elapsedMs;
        expectWayOut(journey, waitedMs);
        expectServersTurn(journey, laggedMs, elapsedMs);

        ++tally.actions;
        const bool inBattle = isInBattle(game);
        tally.actionsInBattle += inBattle ? 1 : 0;
        tally.battles += inBattle && !wasInBattle ? 1 : 0;
        wasInBattle = inBattle;
    }
    std::printf("monkey: %d actions, %d of them in %d battles, %d cut links, %d starts\n", tally.actions,
                tally.actionsInBattle, tally.battles, tally.cuts, tally.starts);
}

}  // namespace

void addMonkeyWords(Journey& journey) {
    const auto tally = std::make_shared<Tally>();
    journey.addCommand("monkey", [tally](Journey& self, Words arguments) { monkey(self, arguments, *tally); });
    journey.addProbe("monkey-battles", [tally] { return concat(tally->battles); });
    journey.addProbe("objects", [] { return concat(Object::liveCount()); });
    journey.addProbe("textures", [] { return concat(TexturePage::liveCount()); });
    journey.addCommand("draw", [](Journey& self, Words) { self.game().drawFrames(); });
    journey.addProbe("gpu-pages", [&journey] { return concat(journey.game().renderStats().pagesHeld); });
}

}  // namespace brannoc::drive
