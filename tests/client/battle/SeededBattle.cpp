/*
 * Drives whole battles through a Journey by script commands. playSeededBattle picks the mode and
 * seeds the generator, then play draws the setup, starts the battle and repeats check-outcome
 * until the state reads finished. Once the battle scene is up, noteTanks reads the server's match
 * directly to see which cards were brought. They share one SeededBattle, so whatever was recorded
 * before an exception is still returned, with the message in failure.
 */
#include "client/battle/SeededBattle.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "drive/Journey.h"
#include "localserver/Server.h"
#include "localserver/battle/Battles.h"
#include "localserver/battle/Match.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "support/CollectibleCards.h"

namespace brannoc::drive {
namespace {

constexpr std::size_t DECK_SIZE = 6;
/// A battle that runs this long has stopped moving.
constexpr int MOST_TURNS = 200;

void noteTanks(Journey& journey, SeededBattle& battle) {
    for (const battle::CardKind kind : {battle::CardKind::Weapon, battle::CardKind::Hero}) {
        for (const std::string& id : collectibleIds(gameConfig(), kind))
            battle.undealt.insert(id);
    }
    localserver::Match* const match =
        journey.game().server().feature<localserver::Battles>().matchOf(stoi(journey.probe("id")));
    if (!match)
        throw JourneyError("the server has no battle for the player");
    for (const localserver::Fighter& fighter : match->fighters()) {
        for (const battle::WeaponChoice& card : fighter.seat.deck)
            battle.undealt.erase(card.id);
        // Erasing an id that is not in the set does nothing, so tanks that share a card or hero
        // need no check.
        battle.undealt.erase(fighter.seat.tank.hero.id);
    }
}

void play(Journey& journey, Random& random, SeededBattle& battle) {
    // With these medals every card and hero is open to the bots.
    journey.run("player tutorial=done level=10 cards=5 medals=5000\nwait scene SCENE_MENU");
    // The order of the draws is part of what a seed means: a draw added or moved here changes the
    // battles of existing seeds.
    std::vector<std::string> deck = collectibleIds(gameConfig(), battle::CardKind::Weapon);
    random.shuffle(deck);
    deck.resize(DECK_SIZE);
    const std::string hero = random.pick(collectibleIds(gameConfig(), battle::CardKind::Hero));
    const int arena = random.integer(1, gameConfig().progress().getMaxArena());
    // A player who misses now and then makes for longer battles, with more of the ground shot away.
    const int skill = random.integer(20, 90);
    journey.run(concat("server set $me deck=", join(deck, ","), " hero=", hero, "\nserver rig limit=1h arena=", arena,
                       "\nsearch ", battle.mode,
                       "\nwait scene SCENE_BATTLE 120s\nserver tanks $me self autopilot=", skill));
    noteTanks(journey, battle);
    while (!journey.holds(std::vector<std::string>{"state", "finished"})) {
        // Counted before the check, so a failing turn is included: at most 200 outcomes are
        // checked, and the throw leaves turns at 201.
        if (++battle.turns > MOST_TURNS)
            throw JourneyError("the battle never ended");
        journey.run("check-outcome");
    }
}

}  // namespace

SeededBattle playSeededBattle(std::uint64_t seed) {
    // Seed 1 gives 2v2, seed 5 gives 1v3 and seed 6 starts again at 1v1.
    SeededBattle battle{.seed = seed, .mode = SEEDED_MODES[seed % SEEDED_MODES.size()]};
    Random random(seed);
    try {
        Journey journey({.seed = seed});
        play(journey, random, battle);
    } catch (const std::exception& error) {
        battle.failure = error.what();
    }
    return battle;
}

}  // namespace brannoc::drive
