/*
 * Plays battles through the requests a client sends and the server's own commands, then checks
 * what the client is told and what the player is left with: pay, refusals, corrected movement,
 * resumption, surrenders and the choice of a winner. A typical test rigs the bots before the
 * battle starts, so that little besides the tested event changes the field, plays to a state, and
 * reads the snapshot or the actions that came with it. Tests that loop over cases keep one server
 * throughout, so they start a new person for each battle and address the tanks by that person's
 * name.
 */
#include "localserver/battle/BattleFixture.h"

#include "localserver/battle/Referee.h"
#include "localserver/player/Players.h"
#include "protocol/Account.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Battle.h"
#include "protocol/Common.h"
#include "protocol/Matchmaking.h"
#include "protocol/Player.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerStats.h"
#include "protocol/Rooms.h"

namespace brannoc::localserver {
namespace {

using battle::BattleState;
using Fight = BattleFixture;

// An aim the server accepts, for tests that need a shot but not a hit. Neither number is exact as
// a float, hence the casts where the values that come back are compared with it.
constexpr battle::Aim LOB{-0.8, 0.7};

TEST_F(Fight, EveryModeIsPlayedToItsEndAndPaid) {
    std::vector<BattleFrame> frames;
    // The listener overwrites the frames whenever a battle is recorded, so after each mode they
    // are those of the battle just finished.
    feature<Battles>().recorded.add([&](const BattleReport&, const auto& recorded) { frames = recorded; });
    for (const auto& [id, mode] : feature<Battles>().settings().modes) {
        SCOPED_TRACE(id);
        Contender& ann = startAgainstBots(id, "medals=5000 cards=9");
        const UserId user = ann.client.user();
        const int coins = feature<Players>().get(user).coins;
        EXPECT_EQ(std::ssize(ann.data.getObject(KEY_PLAYER_TANK_PARTS)), mode.seats());
        // With its own tank on autopilot the battle needs no input from the test, and can be
        // played straight to its end.
        command(concat("tanks ", user, " self autopilot=100"));
        playUntil(ann, BattleState::Finished);

        const int winner = ann.actions.getInt(KEY_BATTLE_WINNER);
        const TypedObject result = resultOf(ann);
        EXPECT_GT(result.getInt(KEY_SCORE), 0);
        // Team 0 is the person's own. The two lines together also cover a draw: if the winner is
        // neither 0 nor above it, the medals must be exactly 0.
        EXPECT_EQ(result.getInt(KEY_MEDAL) > 0, winner == 0);
        EXPECT_EQ(result.getInt(KEY_MEDAL) < 0, winner > 0);
        EXPECT_EQ(feature<Players>().get(user).medals, 5000 + result.getInt(KEY_MEDAL));
        // Medals must match to the point, while coins are checked from below only.
        EXPECT_GE(feature<Players>().get(user).coins, coins + result.getInt(KEY_COIN));
        // One frame for the opening, four for the states of each turn and one for the end: a
        // battle that ends in turn 5 has 22. It is an assertion because the next lines need a
        // first and a last frame.
        ASSERT_EQ(std::ssize(frames), 2 + 4 * ann.turn);
        EXPECT_EQ(frames.front().state, INIT_FRAME);
        EXPECT_EQ(frames.back().payload.getObject(KEY_BATTLE_ACTIONS), ann.actions);
        // The result, shown over the battle, asks the lobby for the player's stats: a battle keeps its players in the
        // lobby too.
        EXPECT_GE(ann.client.call(REQ_USER_STATS, {}, VAL_LOBBY_ROOM_NAME).getInt(KEY_CONSECUTIVE_SURRENDERS, -1), 0);
    }
}

// A bot's aim reaches the clients with the turn of its barrel, from where it stood, for the state in which it was
// taken.
TEST_F(Fight, ABotsAimComesWithTheTurnOfItsBarrel) {
    command("rig shuffle=off drive=off");
    Contender& ann = startAgainstBots();
    playUntil(ann, BattleState::Aiming);
    std::optional<TypedObject> sync;
    // Waits three seconds at most, and stops at the step that brings the aim. The barrel, which
    // takes 600 ms, is then still turning when the client reconnects below.
    for (int step = 0; step < 30 && !sync; ++step) {
        advance(100, 100);
        sync = ann.client.take(CMD_BATTLE_CONTROL_SYNC);
    }
    ASSERT_TRUE(sync);
    const TypedObject& rotation = sync->getObject(KEY_CONTROL_ROTATION);
    EXPECT_EQ(rotation.getInt("turnNum"), ann.turn);
    EXPECT_EQ(rotation.getString("state"), wireName(BattleState::Aiming));
    EXPECT_GT(rotation.getInt("remainingMs"), 0);
    EXPECT_EQ(rotation.getInt("durationMs"), 600);
    EXPECT_TRUE(rotation.getBool("finalDecision"));
    EXPECT_FLOAT_EQ(static_cast<float>(rotation.getDouble("targetAngle")), sync->getDouble(KEY_CONTROL_ANGLE));
    // Nobody has followed since the aiming state was announced, so this snapshot still holds the
    // angle from before the turn.
    const double before = ann.snapshot.getObject(KEY_PLAYER_AIM_ANGLES).getDouble(concat(sync->getInt(KEY_DB_USER_ID)));
    EXPECT_FLOAT_EQ(static_cast<float>(rotation.getDouble("fromAngle")), static_cast<float>(before));

    // A client that comes back while the barrel turns is told what is left of the turn.
    ann.client.send(REQ_BATTLE_RECONNECT, {{KEY_ROOM_NAME, ann.room}}, ann.room);
    ann.enter(CMD_RESET_BATTLE);
    const TypedObject& rest = ann.data.getObject(KEY_BOT_AIM_ROTATIONS).getObject(concat(sync->getInt(KEY_DB_USER_ID)));
    EXPECT_LE(rest.getInt("durationMs"), 600);
    EXPECT_EQ(rest.getDouble("targetAngle"), rotation.getDouble("targetAngle"));
}

TEST_F(Fight, ATurnSpendsTheCardAndEndsEarlyOnceEverybodyHasFired) {
    // The comparison of hands below needs a known order of cards, so the shuffle is off.
    command("rig shuffle=off shoot=off drive=off");
    Contender& ann = startAgainstBots();
    const Millis began = server().now();
    EXPECT_EQ(ann.pick("triple_shot").getString(KEY_CARTRIDGE_ID), "triple_shot");
    // The shot is given while the tanks may still move, so both the moving and the aiming state
    // have to be cut short to reach the shooting within three seconds.
    EXPECT_EQ(refusalOf(ann.fire("triple_shot", LOB)), "");
    playUntil(ann, BattleState::Shooting);
    EXPECT_LT(server().now() - began, 3 * SECOND_MS);
    EXPECT_EQ(ann.own(KEY_PLAYER_AIM_ANGLES).asDouble(), static_cast<float>(LOB.angle));

    playUntil(ann, BattleState::Moving);
    // The card takes 3 of the 4 points and the new turn brings 3: 1 is left, then 4.
    EXPECT_EQ(ann.own(KEY_CURRENT_ENERGIES).asInt(), 4 - 3 + 3);
    // The card that waited first takes the played card's slot; the rest of the hand stays put.
    EXPECT_EQ(ann.own(KEY_USER_DECKS).asStrings(),
              (StringArray{"shell", "dart", "bouncer", "heavy_shell", "buckler", "triple_shot"}));

    // An expired turn fires what was picked.
    ann.pick("dart");
    playUntil(ann, BattleState::Shooting);
    EXPECT_EQ(ann.own(KEY_PLAYER_WEAPON_IDS).asObject().getString(KEY_CARTRIDGE_ID), "dart");
}

TEST_F(Fight, ForgedPicksAndShotsAreRefused) {
    command("rig shuffle=off");
    Contender& ann = startAgainstBots();
    // Three points are enough for the shell but not for the heavy shell, which tells a card that
    // costs too much from one that is not in the hand.
    command("tanks me self energy=3");
    EXPECT_EQ(refusalOf(ann.pick("supernova")), "battle_pick_unavailable");
    EXPECT_EQ(refusalOf(ann.pick("dart")), "battle_pick_unavailable") << "it is not in the hand yet";
    EXPECT_EQ(refusalOf(ann.pick("heavy_shell")), "battle_pick_too_costly");
    // This pick has to succeed, because the shots below are judged against it.
    EXPECT_EQ(refusalOf(ann.pick("shell")), "");

    // A refused shot does not use up the turn: after four of them the proper one is still taken.
    // Only then are another shot and another pick too late.
    EXPECT_EQ(refusalOf(ann.fire("heavy_shell", LOB)), "weapon_mismatch");
    EXPECT_EQ(refusalOf(ann.fire("shell", LOB, {{KEY_TURN_NO, 2}})), "wrong_turn");
    EXPECT_EQ(refusalOf(ann.fire("shell", {-0.8, 1.5})), "invalid_aim");
    EXPECT_EQ(refusalOf(ann.fire("shell", {battle::UNSET, 1})), "invalid_aim");
    EXPECT_EQ(refusalOf(ann.fire("shell", LOB)), "");
    EXPECT_EQ(refusalOf(ann.fire("shell", {-1, 1})), "not_allowed");
    EXPECT_EQ(refusalOf(ann.pick("bouncer")), "battle_pick_too_late");
    // This has no fire flag and a revision far ahead of the last one, yet it must not move the aim
    // of a shot already given. It is sent without awaiting an answer, so the tank itself is read.
    ann.send(REQ_BATTLE_CONTROL, {{KEY_CONTROL_POWER, 0.1F}, {KEY_CONTROL_REVISION, 99}});
    EXPECT_EQ(matchOf(ann).field().tank(ann.client.user()).aimPower(), static_cast<float>(LOB.power));

    // Somebody outside the battle can neither surrender in its room nor rejoin it, though they
    // know the room's name.
    ScriptedClient& eve = join("Eve");
    EXPECT_EQ(refusalOf(eve.call(REQ_BATTLE_SURRENDER, {}, ann.room)), "room_required");
    EXPECT_EQ(refusalOf(eve.call(REQ_BATTLE_RECONNECT, {{KEY_ROOM_NAME, ann.room}})), "room_not_found");
}

TEST_F(Fight, DrivingIsHeldToSpeedClockFuelAndState) {
    Contender& ann = startAgainstBots();
    const double start = ann.own(KEY_PLAYER_LOCATIONS).asDouble();
    // Throws if the sample was not acknowledged, so a dropped sample cannot pass for an
    // uncorrected one.
    const auto correctionOf = [](const auto& ack) { return ack.value().getString(KEY_MOVEMENT_CORRECTION_REASON); };
    // The driving time that a sample claims is held against the server's clock, so time has to
    // pass before a second of driving is believed.
    advance(SECOND_MS);

    const TypedObject honest = ann.drive(start + 60, 1010).value();
    EXPECT_FALSE(honest.getBool(KEY_MOVEMENT_CORRECTED));
    // Fuel travels as a whole number and a remainder to be taken off it: 80 and 0.2 stand for
    // 79.8.
    EXPECT_NEAR(honest.getInt(KEY_CURRENT_FUEL) - honest.getDouble(KEY_FUEL_REMAINDER), 79.8, 1e-9);
    // Samples with an old sequence number, another epoch or no position are dropped without an
    // acknowledgement, rather than corrected.
    EXPECT_FALSE(ann.drive(start, 1010, {{KEY_MOVEMENT_SEQUENCE, 1}})) << "a repeat";
    EXPECT_FALSE(ann.drive(start, 1010, {{KEY_MOVEMENT_EPOCH, 9}}));
    EXPECT_FALSE(ann.drive(battle::UNSET, 1010));

    // From the accepted sample this asks for 340 more units in 100 more milliseconds, far above
    // the pace of the honest 60 in about a second.
    EXPECT_EQ(correctionOf(ann.drive(start + 400, 1110)), "speed");
    // After a correction, samples of the same generation are answered with a recovery. The next
    // one carries a new generation and is judged on its own merits again.
    EXPECT_EQ(correctionOf(ann.drive(start + 400, 1200)), "recovery");
    // Claims 4000 ms of driving when far less has passed since the state began. The tank is left
    // near where it was rather than at the place it asked for.
    const auto hasty = ann.drive(start + 300, 4000, {{KEY_MOVEMENT_GENERATION, 1}});
    EXPECT_EQ(correctionOf(hasty), "time");
    EXPECT_LT(hasty->getDouble(KEY_POSITION), start + 100);

    command("tanks me self fuel=0");
    advance(SECOND_MS);
    const auto dry = ann.drive(start, 900, {{KEY_MOVEMENT_GENERATION, 2}});
    EXPECT_EQ(correctionOf(dry), "physical_limit");
    // A second has passed and would allow some travel, but without fuel the tank does not move at
    // all.
    EXPECT_EQ(dry->getDouble(KEY_POSITION), hasty->getDouble(KEY_POSITION));

    // The tank is filled up again so that the last refusal comes from the aiming state and not
    // from a lack of fuel.
    command("tanks me self fuel=100");
    playUntil(ann, BattleState::Aiming);
    // The new state starts from the last acknowledged position, not from one that the client
    // merely claimed.
    EXPECT_EQ(ann.own(KEY_PLAYER_LOCATIONS).asDouble(), dry->getDouble(KEY_POSITION));
    EXPECT_EQ(correctionOf(ann.drive(start + 60, 900, {{KEY_MOVEMENT_GENERATION, 3}})), "physical_limit");
}

// Two battles, each with one hero for the person and another rigged for the bot. What the heroes
// did is read from the actions of later states, and its effect from the snapshot or from how a
// drive or an aim is treated.
TEST_F(Fight, TheServersHeroesAct) {
    command("rig shoot=off drive=off hero=hero_yeti");
    Contender& ann = startAgainstBots("1v1", "hero=hero_spark");
    // Goes through the scoring state on the way to each new turn, because playUntil would return
    // at once for a person who is still in the moving state.
    const auto playTo = [&](Contender& person, int turn, BattleState state) {
        while (person.turn < turn) {
            playUntil(person, BattleState::Scoring);
            playUntil(person, BattleState::Moving);
        }
        playUntil(person, state);
    };
    // Starting from nothing, and with no card played, the energy at the second scoring is the new
    // turn's 3 points plus what the hero gave.
    command("tanks me self energy=0");
    playTo(ann, 2, BattleState::Scoring);
    const int gain = ann.actions.getArray(KEY_HERO_SCORE_ACTIONS).at(0).asObject().getInt("energyDelta");
    EXPECT_EQ(ann.own(KEY_CURRENT_ENERGIES).asInt(), 3 + gain);
    playTo(ann, 3, BattleState::Moving);
    EXPECT_EQ(ann.actions.getInts(KEY_HERO_FROZEN_TANK_IDS), std::vector{ann.client.user()});
    // The opening data still holds the health from the start. The bot does not shoot, so the 22
    // points lost are the hero's doing.
    EXPECT_EQ(ann.own(KEY_PLAYER_HEALTHS).asDouble(),
              ann.data.getObject(KEY_PLAYER_HEALTHS).getDouble(concat(ann.client.user())) - 22);
    advance(SECOND_MS);
    EXPECT_TRUE(ann.drive(ann.own(KEY_PLAYER_LOCATIONS).asDouble() + 30, 600)->getBool(KEY_MOVEMENT_CORRECTED));

    // The new rig is for the battle that starts next, whose person is Player1.
    command("rig shoot=off drive=off hero=hero_hacker");
    Contender& bob = startAgainstBots("1v1", "hero=hero_driver");
    playTo(bob, 2, BattleState::Aiming);
    const double x = bob.own(KEY_PLAYER_LOCATIONS).asDouble();
    // The same kind of drive is corrected for the first test's tank in the aiming state; with this
    // hero it is accepted.
    EXPECT_FALSE(bob.drive(x + 30, 500)->getBool(KEY_MOVEMENT_CORRECTED));
    // The first 30 units fit into the travel allowed. Of the next 30 only about 7 do, so the tank
    // stops near 37.
    EXPECT_NEAR(bob.drive(x + 60, 1000)->getDouble(KEY_POSITION), x + 37, 1) << "the travel has run out";
    playTo(bob, 3, BattleState::Aiming);
    EXPECT_EQ(bob.actions.getArray(KEY_HERO_AIM_SCRAMBLES).size(), 1U);
    // No card was picked, so the shot names none; another name would not match the pick.
    bob.fire("none", LOB);
    playUntil(bob, BattleState::Shooting);
    EXPECT_NE(bob.own(KEY_PLAYER_AIM_POWERS).asDouble(), static_cast<float>(LOB.power));
    // The scramble moves the power by 5% at most: 0.7 ends between 0.665 and 0.735.
    EXPECT_NEAR(bob.own(KEY_PLAYER_AIM_POWERS).asDouble(), LOB.power, LOB.power * 0.05);
}

TEST_F(Fight, ItIsResumedInEveryState) {
    command("rig shuffle=off shoot=off");
    // A pointer, because each resumption makes a new contender with a connection of its own. The
    // earlier ones stay in the list.
    Contender* ann = &startAgainstBots();
    const std::string room = ann->room;
    const auto killAndAsk = [&] {
        ann->client.disconnect();
        ann = &_contenders.emplace_back(server(), connect());
        // The name must be the one that startAgainstBots gave the first person, or somebody else
        // would be asking for the battle.
        ann->client.signIn("Player0");
        ann->client.send(REQ_BATTLE_RECONNECT, {{KEY_ROOM_NAME, room}});
    };
    ann->pick("shell");
    // The shot is given once, in the first turn. The pick and the fire flag must then come back in
    // all four resumptions.
    ann->fire("shell", LOB);
    // The states are in the order in which a turn runs through them, so the loop stays within a
    // single turn.
    for (const BattleState state :
         {BattleState::Moving, BattleState::Aiming, BattleState::Shooting, BattleState::Scoring}) {
        playUntil(*ann, state);
        // Entering sends one more revision than the server reported. The number read after the
        // next resumption must be that one, which shows that the server goes on counting across
        // connections.
        const int revision = ann->revision;
        killAndAsk();
        ann->enter(CMD_RESET_BATTLE);
        EXPECT_EQ(ann->state, state);
        EXPECT_EQ(ann->own(KEY_CONTROL_REVISIONS).asInt(), revision);
        EXPECT_TRUE(ann->data.getBool(KEY_CONTROL_FIRE));
        EXPECT_EQ(ann->own(KEY_PLAYER_WEAPON_IDS).asObject().getString(KEY_CARTRIDGE_ID), "shell");
    }

    // The battle ends while the scene is loading, which hears nothing until it is up.
    killAndAsk();
    command("tanks me enemies health=0");
    advance(5 * SECOND_MS);
    // Throws away a state announced during the loading, as a scene that is not up would. The
    // result has to be there again once enter has said that the scene is up.
    ann->client.take(CMD_BATTLE_CHANGE_STATE);
    ann->enter(CMD_RESET_BATTLE);
    ann->follow();
    EXPECT_EQ(ann->actions.optInt(KEY_BATTLE_WINNER), 0);

    killAndAsk();
    // Once the battle is over and its result delivered, asking for it again brings a rejection
    // instead of the data.
    EXPECT_EQ(refusalOf(ann->client.take(CMD_REQUEST_REJECTED).value()), "room_not_found");
}

TEST_F(Fight, SurrendersLoseAndThreeInARowBlock) {
    Contender& ann = contender("Ann", "medals=400");
    // The same person searches each time, since the surrenders have to follow one another for the
    // penalty to fall due on the third.
    for (int count = 1; count <= 3; ++count) {
        ann.search("1v1", true);
        ann.enter();
        ann.send(REQ_BATTLE_SURRENDER);
        const TypedObject notice = ann.client.take(CMD_BATTLE_SURRENDER).value();
        EXPECT_EQ(notice.getInt(KEY_CONSECUTIVE_SURRENDERS), count);
        EXPECT_EQ(notice.getBool(KEY_SURRENDER_PENALTY_APPLIED), count == 3);
        // The battle needs a moment to be cleared away before the next search.
        advance(SECOND_MS);
        EXPECT_TRUE(feature<Battles>().running().empty());
    }
    // Each surrender costs 12 medals and the penalty takes none on top: 400 comes down to 364.
    EXPECT_EQ(feature<Players>().get(ann.client.user()).medals, 400 - 3 * 12);

    ann.search("1v1", true);
    const TypedObject rejection = ann.client.take(CMD_REQUEST_REJECTED).value();
    EXPECT_EQ(refusalOf(rejection), "battle_entry_surrender_cooldown");
    // The time left is in seconds: half an hour is 1800, give or take the little that has passed.
    EXPECT_NEAR(rejection.getInt(KEY_COOLDOWN_REMAINING), 30 * 60, 2);
    command("clock 30m");
    // The count starts again when the block runs out. The default of -1 keeps a missing field from
    // passing for a zero.
    EXPECT_EQ(ann.client.call(REQ_USER_STATS).getInt(KEY_CONSECUTIVE_SURRENDERS, -1), 0);
    ann.search("1v1", true);
    EXPECT_TRUE(ann.client.take(CMD_START_BATTLE));
}

// A battle goes on while a person can still win it; and where each tank is a side of its own, while a person whose
// tank is destroyed stays to see who outlasts whom.
TEST_F(Fight, ItGoesOnWhileAPersonCanWinOrWatchesAFreeForAll) {
    // The trace prints these as numbers, from 0 for Alive to 3 for Surrendered.
    enum class Fate { Alive, Destroyed, DestroyedAndGone, Surrendered };
    struct Case {
        std::string_view mode;
        Fate fate;
        bool goesOn;
    };
    const Case cases[] = {
        {"1v1", Fate::Alive, true},
        {"1v1", Fate::Destroyed, false},
        {"1v1", Fate::DestroyedAndGone, false},
        {"1v1", Fate::Surrendered, false},
        // A team-mate can still win it for them: they share their team's result, gone or not.
        {"2v2", Fate::Alive, true},
        {"2v2", Fate::Destroyed, true},
        {"2v2", Fate::DestroyedAndGone, true},
        {"2v2", Fate::Surrendered, false},
        {"3v3", Fate::Alive, true},
        {"3v3", Fate::Destroyed, true},
        {"3v3", Fate::DestroyedAndGone, true},
        {"3v3", Fate::Surrendered, false},
        {"br5", Fate::Alive, true},
        {"br5", Fate::Destroyed, true},
        {"br5", Fate::DestroyedAndGone, false},
        {"br5", Fate::Surrendered, false},
    };
    // With the bots neither shooting nor driving, nothing but the case's own event should end a
    // battle in the seconds that are watched.
    command("rig shoot=off drive=off");
    for (const Case& c : cases) {
        SCOPED_TRACE(concat(c.mode, " ", static_cast<int>(c.fate)));
        // Worked out before the battle starts, while the list's size is still the number that
        // startAgainstBots will put in the name.
        const std::string name = concat("Player", _contenders.size());
        Contender& ann = startAgainstBots(c.mode);
        Match& match = matchOf(ann);
        // A player who is destroyed and gone passes through both steps in this order: the tank
        // falls first, and the surrender comes from somebody who has no tank left.
        if (c.fate == Fate::Destroyed || c.fate == Fate::DestroyedAndGone)
            command(concat("tanks ", name, " self health=0"));
        if (c.fate == Fate::DestroyedAndGone || c.fate == Fate::Surrendered)
            ann.send(REQ_BATTLE_SURRENDER);
        advance(5 * SECOND_MS);
        EXPECT_EQ(match.phase.state != BattleState::Finished, c.goesOn);
    }
}

// Where each tank fights for itself, a tank that fell before the others has lost, however those others end. Those
// that share the end, by falling together last or being level when the time is up, are parted by the damage they
// dealt; only those level in that too draw, as do tanks of which none was outlasted. The winner that everybody is
// told is the one that was paid for it, and a tank that lost while the others drew is told that it lost.
TEST_F(Fight, AFreeForAllRanksTheTanksInTheOrderTheyFellThenByDamage) {
    struct Case {
        const char* what;
        std::string_view mode;
        std::vector<std::string_view> steps;  // "last": the last tank falls alone; "go": the player surrenders
        std::vector<int> damage;
        std::string_view outcomes;  // each tank's, in the player's order, Win, Loss or Draw
    };
    // In the second case the player falls first and loses. The bots fall together afterwards, so
    // damage parts them, 120 against 80, which gives LWL. In the third case the player's 300 is
    // the highest damage but does not help, because the order of falling counts first.
    const Case cases[] = {
        {"the player falls, then the rest together", "br3", {"self", "enemies"}, {0, 0, 0}, "LDD"},
        {"the player falls, then the rest, one with more damage", "br3", {"self", "enemies"}, {0, 120, 80}, "LWL"},
        {"the player, who dealt the most, falls first", "br5", {"self", "enemies"}, {300, 40, 90, 60, 10}, "LLWLL"},
        {"two of the last are level at the top", "br5", {"self", "enemies"}, {0, 90, 90, 60, 10}, "LDDLL"},
        {"the player falls with a tank that dealt less", "br3", {"last", "all"}, {100, 50, 0}, "WLL"},
        {"everybody falls together", "br3", {"all"}, {50, 100, 0}, "DDD"},
        {"both tanks of a duel fall together", "1v1", {"all"}, {200, 100}, "DD"},
        // The bots are level, and the time would be up for them.
        {"the player falls and goes", "br3", {"self", "go"}, {0, 0, 0}, "LDD"},
        {"the player falls and goes, and a bot dealt more", "br3", {"self", "go"}, {0, 30, 10}, "LWL"},
    };
    command("rig shoot=off drive=off health=300");
    BattleReport report;
    int winner = 0;
    feature<Battles>().recorded.add([&](const BattleReport& recorded, const std::vector<BattleFrame>& frames) {
        report = recorded;
        winner = frames.back().payload.getObject(KEY_BATTLE_ACTIONS).getInt(KEY_BATTLE_WINNER);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied so that a battle which is not recorded fails on the number of participants
        // instead of passing with the previous case's report.
        report = {};
        const std::string name = concat("Player", _contenders.size());
        Contender& ann = startAgainstBots(c.mode, "medals=400");
        Match& match = matchOf(ann);
        // Damage is written straight into the fighters, since no shot is fired that could earn it.
        // The player is the first of them.
        for (std::size_t tank = 0; tank < c.damage.size(); ++tank)
            match.fighters().at(tank).damage = c.damage[tank];
        for (const std::string_view step : c.steps) {
            if (step == "go") {
                ann.send(REQ_BATTLE_SURRENDER);
            } else if (step == "last") {
                match.setHealth(match.fighters().back(), 0);
            } else {
                command(concat("tanks ", name, " ", step, " health=0"));
            }
            // The pause separates the steps: tanks destroyed in one step fall together, and those
            // of the next step outlast them.
            advance(SECOND_MS);
        }
        ASSERT_EQ(report.participants.size(), c.outcomes.size());
        std::string outcomes;
        // Stays empty when nobody won, which must match a recorded draw. With LDD the recorded
        // winner is a draw although the player lost.
        std::optional<int> paidWinner;
        for (const BattleParticipant& participant : report.participants) {
            outcomes += participant.outcome == Outcome::Win ? 'W' : participant.outcome == Outcome::Loss ? 'L' : 'D';
            if (participant.outcome == Outcome::Win)
                paidWinner = participant.team;
        }
        EXPECT_EQ(outcomes, c.outcomes);
        EXPECT_EQ(winner, paidWinner.value_or(Verdict::DRAW));
        const BattleParticipant& player = report.participants.front();
        EXPECT_EQ(player.medals > 0, player.outcome == Outcome::Win);
        EXPECT_EQ(player.medals < 0, player.outcome == Outcome::Loss);
        EXPECT_EQ(feature<Players>().get(ann.client.user()).medals, 400 + player.medals);

        // Unless the player has gone, its result reads as its client is told the winner: a draw, its own side, or
        // another.
        std::optional<int> told;
        // Since its first moving state this person has not followed, so the announcements are
        // still queued and can be read here as they were sent.
        while (const auto change = ann.client.take(CMD_BATTLE_CHANGE_STATE)) {
            if (const TypedObject& actions = change->getObject(KEY_BATTLE_ACTIONS); actions.has(KEY_BATTLE_WINNER))
                told = actions.getInt(KEY_BATTLE_WINNER);
        }
        ASSERT_EQ(told.has_value(), std::ranges::count(c.steps, "go") == 0);
        if (told) {
            // For LDD the player must be told of a side other than its own, as a draw would read
            // as D on its client.
            EXPECT_EQ(*told == Verdict::DRAW ? 'D' : *told == player.team ? 'W' : 'L', c.outcomes.front());
        }
    }
}

TEST_F(Fight, TheTimeLimitEndsItAtOnceForTheSideWithMoreHealthLeft) {
    // The enemy health is that of each enemy. The giant's 1250 beats three times 400, which is
    // 1200, while 1150 does not, although its hunters are unhurt in both cases.
    struct Case {
        std::string_view mode;
        int ownHealth;
        int enemyHealth;
        int winner;
    };
    // The giant has five times the health of each of its three hunters: it wins with more points left, whatever
    // share of its own it has lost. Every tank of the first arena holds 400.
    for (const Case& c : {Case{"1v1", 300, 200, 0}, Case{"1v1", 200, 300, 1}, Case{"1v1", 250, 250, Verdict::DRAW},
                          Case{"1v3", 1250, 400, 0}, Case{"1v3", 1150, 400, 1}}) {
        SCOPED_TRACE(concat(c.mode, " ", c.ownHealth, " against ", c.enemyHealth));
        command("rig shoot=off drive=off limit=30s");
        const std::string name = concat("Player", _contenders.size());
        Contender& ann = startAgainstBots(c.mode);
        command(concat("tanks ", name, " self health=", c.ownHealth));
        command(concat("tanks ", name, " enemies health=", c.enemyHealth));
        // Counted from after the start, so the limit of 30 seconds leaves a second to spare for
        // the steps in which time is moved.
        const double began = uptimeMs();
        playUntil(ann, BattleState::Finished);
        // Not at the end of the turn that the limit falls in.
        EXPECT_LE(uptimeMs() - began, 31 * SECOND_MS);
        EXPECT_EQ(ann.actions.optInt(KEY_BATTLE_WINNER), c.winner);
    }
}

TEST_F(Fight, TheFieldFormKeepsTheShotPlanInOnePiece) {
    // In this form a change of state carries its fields without a snapshot. The test takes the
    // messages by hand, because follow would look for one.
    command("fault field-form");
    Contender& ann = contender("Ann");
    ann.search("1v1", true);
    ann.enter();
    advance(SECOND_MS);
    const TypedObject moving = ann.client.take(CMD_BATTLE_CHANGE_STATE).value();
    EXPECT_FALSE(moving.has(KEY_BATTLE_SNAPSHOT));
    EXPECT_EQ(moving.missing({KEY_BATTLE_STATE_NAME, KEY_FUEL_BASELINES, KEY_USER_DECKS}), StringArray());
    // Hurrying twice ends the moving and then the aiming state. The first message taken afterwards
    // is the aiming one, which is dropped, and the next is the shooting.
    for (int state = 0; state < 2; ++state) {
        command("hurry me");
        advance(100);
    }
    ann.client.take(CMD_BATTLE_CHANGE_STATE);
    const TypedObject shooting = ann.client.take(CMD_BATTLE_CHANGE_STATE).value();
    // One shot for each tank of the duel.
    EXPECT_EQ(shooting.getObject(KEY_BATTLE_ACTIONS).getArray(KEY_BATTLE_SHOT_PLAN).size(), 2U);
}

TEST_F(Fight, AScriptHoldsTheTurnAndFiresForTheBot) {
    // The person is limited to the shell while the bot is given another card, which shows that a
    // scripted bot's shot is not held to the weapons the script allows.
    struct Lesson : BattleScript {
        bool holdsState(Match&) override { return isTalking; }
        bool allowsWeapon(Match&, const Fighter&, const std::string& weapon) override { return weapon == "shell"; }
        std::optional<battle::Shot> botShot(Match&, const Fighter&) override { return {{{"supernova"}, {-2, 0.25}}}; }
        bool isTalking = true;
    };
    // The test keeps its share of the script, so that it can change the flag while the battle
    // runs.
    const auto lesson = std::make_shared<Lesson>();
    Contender& ann = contender("Ann");
    Battles& battles = feature<Battles>();
    server().transact([&] {
        BattlePlan plan = battles.plan("1v1", {{battles.seat(ann.client.user())}});
        // Without deadlines the states do not run out by themselves, and without a shuffle the
        // shell is in the hand from the start.
        plan.shuffleDecks = plan.hasDeadlines = false;
        plan.script = lesson;
        battles.start(std::move(plan));
    });
    ann.enter();
    playUntil(ann, BattleState::Moving);
    EXPECT_NE(refusalOf(ann.pick("bouncer")), "");
    // The person's shot would normally help to end the turn early. Here the script holds the state
    // for a whole minute all the same.
    ann.fire("none", LOB);
    advance(MINUTE_MS);
    EXPECT_EQ(matchOf(ann).phase.state, BattleState::Moving);

    // The running battle asks the script again, so clearing the flag is enough to let the turn go
    // on.
    lesson->isTalking = false;
    playUntil(ann, BattleState::Shooting);
    EXPECT_EQ(ann.snapshot.getObject(KEY_PLAYER_WEAPON_IDS).getObject("-1").getString(KEY_CARTRIDGE_ID), "supernova");
    // The bot's tank is number -1. Its power of 0.25 is exact as a float, so it needs no cast.
    EXPECT_EQ(ann.snapshot.getObject(KEY_PLAYER_AIM_POWERS).getDouble("-1"), 0.25);
}

}  // namespace
}  // namespace brannoc::localserver
