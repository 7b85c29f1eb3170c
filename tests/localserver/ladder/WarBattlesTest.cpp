/*
 * Plays clan war battles from the search for an opponent to their effect on the ladder map. A test
 * sets up commanders, sends them searching, lets the wait for an opponent run out where a bot is
 * wanted, and plays the battle to its end. The effect comes as a record among the player's battle
 * actions, and a battle that ends outside the war is held and pushed as a result later. Commands
 * for the schedule and the clock move the season between training, war and settling, which decide
 * whether a battle may start and what it earns.
 */
#include "localserver/ladder/WarBattles.h"

#include "localserver/battle/BattleFixture.h"
#include "platform/core/Json.h"
#include "protocol/AnswerKeys.h"
#include "protocol/GameMode.h"
#include "protocol/Ladder.h"
#include "protocol/Matchmaking.h"
#include "protocol/Rooms.h"

#include <algorithm>
#include <set>

namespace brannoc::localserver {
namespace {

using battle::BattleState;

/// A commander of a clan of their own, with a war deck that is ready.
class War : public BattleFixture {
protected:
    // The clan is named after the person with an "s" added, so Ann's is "Anns" and others can join
    // it by that name. Their current deck is saved as war deck 1, the index that lookForWar asks
    // for.
    Contender& commander(const std::string& name) {
        Contender& person = contender(name, "level=5");
        command(concat("clan ", name, " ", name, "s"));
        const Deck& deck = feature<Players>().get(person.client.user()).deck();
        ask(person, REQ_KESH_MAP_SAVE_DECK, Value::object({{"deckIndex", 1}, {"slots", deck}}));
        return person;
    }

    // Ladder requests and answers both carry their JSON in one payload field, so this wraps the
    // members on the way out and unwraps the answer.
    Value ask(Contender& person, std::string_view request, Value members = Value::object()) {
        return person.client.call(request, ladderPayloadFields(std::move(members)))
            .getJson(KEY_KESH_MAP_LADDER_PAYLOAD);
    }

    // Only sends the search; the caller takes whatever follows, be it a wait, a refusal or a
    // battle. The request leaves bots out, yet a bot still steps in once OPPONENT_WAIT has passed.
    void lookForWar(Contender& person) {
        person.client.send(REQ_NEW_BATTLE,
                           {{KEY_BATTLE_GAME_MODE, VAL_GAME_MODE_KESH_MAP_CLAN_WAR},
                            {KEY_BATTLE_INCLUDE_BOTS, false},
                            {KEY_KESH_MAP_DECK_INDEX, 1},
                            {KEY_KESH_MAP_LADDER_PAYLOAD, toJson(Value::object({{"format", LADDER_FORMAT}}))}},
                           VAL_LOBBY_ROOM_NAME);
    }

    /// "" once the battle against a bot has begun, else the refusal.
    std::string startWar(Contender& person) {
        lookForWar(person);
        // A refusal is there before any time passes, so it is looked for first. Waiting and
        // entering make sense only once the search has been accepted.
        if (const auto rejection = person.client.take(CMD_REQUEST_REJECTED))
            return refusalOf(*rejection);
        advance(OPPONENT_WAIT);
        person.enter();
        return "";
    }

    // Must match the server's own wait: after 3 of these 4 seconds no battle has started, and
    // after the fourth one has.
    static constexpr Millis OPPONENT_WAIT = 4 * SECOND_MS;

    /// Plays a battle that the person wins on time, and gives their record of its effect on the map.
    Value winWar(Contender& person) {
        // Shooting is rigged off, so no tank falls. With the enemies down to 1 health, the person
        // is ahead when the time limit ends the battle.
        command(concat("tanks ", person.client.user(), " enemies health=1"));
        playUntil(person, BattleState::Finished);
        // Returns on the first pass, so this gives the first record, or an empty Value when the
        // battle left none.
        for (const TypedValue& impact : person.actions.getArray(KEY_KESH_MAP_BATTLE_RESULTS))
            return impact.asObject().getJson(KEY_KESH_MAP_LADDER_PAYLOAD);
        return Value();
    }

    // Without shots, and with battles of 30 seconds, the outcome depends only on the health that a
    // test sets.
    void SetUp() override { command("rig shoot=off limit=30s"); }
};

}  // namespace

TEST_F(War, PeopleOfTwoClansWhoLookAtOnceFightEachOther) {
    Contender& ann = commander("Ann");
    Contender& bob = commander("Bob");
    lookForWar(ann);
    const auto waiting = ann.client.take(CMD_UPDATE_READY_USER_COUNT);
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->getString(KEY_REASON), "kesh_map_waiting_new_opponent");
    // Bob's search is enough to pair the two, so the test does not sit out OPPONENT_WAIT.
    lookForWar(bob);
    ann.enter();
    bob.enter();
    EXPECT_EQ(matchOf(ann).room(), matchOf(bob).room());

    playUntil(ann, BattleState::Finished);
    // Collects user ids in a set, so the order of the records does not matter, but Ann's actions
    // must hold one for each of the two fighters.
    std::set<std::int64_t> counted;
    for (const TypedValue& impact : ann.actions.getArray(KEY_KESH_MAP_BATTLE_RESULTS)) {
        const Value record = impact.asObject().getJson(KEY_KESH_MAP_LADDER_PAYLOAD);
        EXPECT_FALSE(record["resolvedTargetCode"].asText().empty());
        counted.insert(record["userId"].asInt64());
    }
    EXPECT_EQ(counted, (std::set<std::int64_t>{ann.client.user(), bob.client.user()}));
}

TEST_F(War, ClanMatesFightBotsOnceTheWaitIsOver) {
    Contender& ann = commander("Ann");
    // Cyrus is not made with commander, which would give him a clan of his own. He joins Ann's and
    // saves his war deck by hand.
    Contender& cy = contender("Cyrus", "level=5");
    command("clan Cyrus Anns");
    const Deck& deck = feature<Players>().get(cy.client.user()).deck();
    ask(cy, REQ_KESH_MAP_SAVE_DECK, Value::object({{"deckIndex", 1}, {"slots", deck}}));
    lookForWar(ann);
    lookForWar(cy);
    // Both have been searching for 3 seconds by now. Had the server paired clan mates, a battle
    // would already have begun.
    advance(OPPONENT_WAIT - SECOND_MS);
    EXPECT_FALSE(ann.client.take(CMD_START_BATTLE));
    advance(SECOND_MS);
    ann.enter();
    cy.enter();
    EXPECT_NE(matchOf(ann).room(), matchOf(cy).room());
    for (const Contender* person : {&ann, &cy}) {
        const auto& fighters = matchOf(*person).fighters();
        EXPECT_EQ(std::ranges::count_if(fighters, [](const Fighter& each) { return each.seat.isBot(); }), 1);
    }
}

TEST_F(War, WhoeverGivesUpWaitingIsNotMatched) {
    Contender& ann = commander("Ann");
    Contender& bob = commander("Bob");
    lookForWar(ann);
    // Clearing this variable withdraws Ann from the search. Bob starts looking only afterwards, so
    // he has to end up in a battle without her.
    ann.client.sendMessage(wire::Kind::SetVariables,
                           {{wire::VARIABLES, TypedObject{{USER_VAR_READY_FOR_MATCH_MAKING, false}}}});
    advance(SECOND_MS);
    lookForWar(bob);
    advance(OPPONENT_WAIT);
    EXPECT_FALSE(ann.client.take(CMD_START_BATTLE));
    bob.enter();
    EXPECT_FALSE(matchOf(bob).find(ann.client.user()));
}

TEST_F(War, ItIsFoughtOnlyWhileTheWarIsOpen) {
    Contender& ann = commander("Ann");
    command("ladder-schedule war=18-22");
    const Value closed = ask(ann, REQ_KESH_MAP_STATE);
    EXPECT_FALSE(closed["season"]["windowOpen"].asBool());
    EXPECT_FALSE(closed["player"]["canBattle"].asBool());
    EXPECT_EQ(closed["season"]["dailyWindows"][0]["start"].asText(), "18:00");
    EXPECT_EQ(startWar(ann), "kesh_map_war_closed");

    // Takes the opening time from the server's own answer and moves the clock by just that gap, so
    // the test does not depend on the hour at which the server starts.
    const Millis opensIn = static_cast<Millis>(closed["season"]["windowStartMs"].asNumber()) - server().now();
    command(concat("clock ", opensIn / SECOND_MS, "s"));
    const Value open = ask(ann, REQ_KESH_MAP_STATE);
    EXPECT_TRUE(open["season"]["windowOpen"].asBool());
    EXPECT_TRUE(open["player"]["canBattle"].asBool());
    EXPECT_EQ(open["season"]["phase"].asText(), "war");
    EXPECT_EQ(startWar(ann), "");
}

TEST_F(War, ABattleThatOutlastsTheWindowCountsWhenTheNextOneOpens) {
    Contender& ann = commander("Ann");
    command("ladder-schedule war=18-22");
    const Value before = ask(ann, REQ_KESH_MAP_STATE);
    const Millis opensAt = static_cast<Millis>(before["season"]["windowStartMs"].asNumber());
    // The window from 18 to 22 lasts 14400 seconds, so this lands 14390 seconds in, 10 before it
    // closes. The 4 seconds of waiting still fit, and the battle of 30 seconds runs past the end.
    command(concat("clock ", (opensAt - server().now()) / SECOND_MS + 4 * 3600 - 10, "s"));
    ASSERT_EQ(startWar(ann), "");

    // The battle ended after 22:00, so its record is pending and no result is pushed yet. The
    // token lets the later result be matched to this battle.
    const Value held = winWar(ann);
    EXPECT_TRUE(held["pending"].asBool());
    const std::string token = held["reservationToken"].asText();
    EXPECT_FALSE(token.empty());
    EXPECT_FALSE(ann.client.take(CMD_KESH_MAP_BATTLE_RESULT));
    const std::string target = held["admittedTargetCode"].asText();
    // Reads the sector's defense while the battle is still held, for comparison once it has
    // counted. A target missing from the map gives 0.
    const double defense = [&] {
        for (const Value& each : ask(ann, REQ_KESH_MAP_STATE)["sectors"].items()) {
            if (each["code"].asText() == target)
                return each["defense"].asNumber();
        }
        return 0.0;
    }();

    // The battle ended seconds after 22:00, so 20 hours lead to seconds after 18:00 on the next
    // day, when the window is open again.
    command("clock 20h");
    const auto result = ann.client.take(CMD_KESH_MAP_BATTLE_RESULT);
    ASSERT_TRUE(result);
    const Value counted =
        result->getArray(KEY_KESH_MAP_BATTLE_RESULTS)[0].asObject().getJson(KEY_KESH_MAP_LADDER_PAYLOAD);
    EXPECT_FALSE(counted["pending"].asBool());
    EXPECT_EQ(counted["reservationToken"].asText(), token);
    EXPECT_EQ(counted["earnedScore"].asInt(), 100);
    EXPECT_EQ(counted["resolvedTargetCode"].asText(), target);

    // The map is pushed with the sector fought for chosen, and that sector has moved.
    const auto detail = ann.client.take(CMD_KESH_MAP_SECTOR_DETAIL);
    ASSERT_TRUE(detail);
    const Value snapshot = detail->getJson(KEY_KESH_MAP_LADDER_PAYLOAD);
    EXPECT_EQ(snapshot["selectedSectorCode"].asText(), target);
    for (const Value& each : snapshot["sectors"].items()) {
        if (each["code"].asText() == target) {
            EXPECT_NE(each["defense"].asNumber(), defense);
        }
    }
    // Another day brings another window, and no second result may come: a held battle counts once.
    command("clock 1d");
    EXPECT_FALSE(ann.client.take(CMD_KESH_MAP_BATTLE_RESULT));
}

TEST_F(War, ABattleThatOutlastsItsSeasonEarnsNothingInTheNext) {
    Contender& ann = commander("Ann");
    ASSERT_EQ(startWar(ann), "");
    // Ends the season while the battle is still being fought, so the win is recorded in a season
    // it does not belong to and is refused there.
    command("end-season");
    const Value impact = winWar(ann);
    EXPECT_FALSE(impact["success"].asBool());
    EXPECT_EQ(impact["reasonCode"].asText(), "kesh_map_war_closed");
    const Value standings = ask(ann, REQ_KESH_MAP_LEADERBOARDS, Value::object({{"scope", "own_group"}}));
    for (const Value& clan : standings["group"]["clans"].items()) {
        if (clan["isOwn"].asBool()) {
            EXPECT_EQ(clan["earnedScore"].asInt(), 0);
        }
    }
}

TEST_F(War, TrainingShowsNoBoardAndItsBattlesChangeNothing) {
    // Set before the season is ended, so that the new season opens with its 24 hours of training.
    command("ladder-schedule training=24");
    command("end-season");
    Contender& ann = commander("Ann");
    const Value training = ask(ann, REQ_KESH_MAP_STATE);
    EXPECT_EQ(training["season"]["phase"].asText(), "training");
    EXPECT_FALSE(training.has("group"));
    // Ann's clan has no group yet and counts as waiting, but in training that does not stop her
    // from fighting.
    EXPECT_TRUE(training["player"]["waitingNextSeason"].asBool());
    EXPECT_TRUE(training["player"]["canBattle"].asBool());
    EXPECT_EQ(ask(ann, REQ_KESH_MAP_LEADERBOARDS, Value::object({{"scope", "own_group"}}))["status"].asText(),
              "preparing");

    ASSERT_EQ(startWar(ann), "");
    const Value impact = winWar(ann);
    EXPECT_EQ(impact["phase"].asText(), "training");
    EXPECT_EQ(impact["earnedScore"].asInt(), 0);
    // A training battle moves no sector, so no map is pushed after it.
    EXPECT_FALSE(ann.client.take(CMD_KESH_MAP_SECTOR_DETAIL));

    // One day uses up the 24 hours of training. The war then starts fresh: the deck fought with in
    // training is not marked as used, and the clan's score is 0.
    command("clock 1d");
    const Value war = ask(ann, REQ_KESH_MAP_STATE);
    EXPECT_EQ(war["season"]["phase"].asText(), "war");
    EXPECT_TRUE(war.has("group"));
    EXPECT_FALSE(war["player"]["waitingNextSeason"].asBool());
    EXPECT_FALSE(war["decks"][0]["usedToday"].asBool());
    const Value standings = ask(ann, REQ_KESH_MAP_LEADERBOARDS, Value::object({{"scope", "own_group"}}));
    for (const Value& clan : standings["group"]["clans"].items()) {
        if (clan["isOwn"].asBool()) {
            EXPECT_EQ(clan["earnedScore"].asInt(), 0);
        }
    }
}

TEST_F(War, LateClansWaitForTheNextSeasonAndSettlingClosesTheWar) {
    // Ann's clan is founded when the season is already running, so under late=wait it has no group
    // and may not fight until the next season begins.
    command("ladder-schedule late=wait settling=24");
    Contender& ann = commander("Ann");
    const Value waiting = ask(ann, REQ_KESH_MAP_STATE);
    EXPECT_FALSE(waiting.has("group"));
    EXPECT_TRUE(waiting["player"]["waitingNextSeason"].asBool());
    EXPECT_EQ(startWar(ann), "kesh_map_ladder_waiting");
    EXPECT_EQ(ask(ann, REQ_KESH_MAP_LEADERBOARDS, Value::object({{"scope", "own_group"}}))["status"].asText(),
              "waiting");

    command("end-season");
    EXPECT_TRUE(ask(ann, REQ_KESH_MAP_STATE).has("group"));
    EXPECT_EQ(startWar(ann), "");

    const Millis seasonEnd = static_cast<Millis>(ask(ann, REQ_KESH_MAP_STATE)["season"]["endMs"].asNumber());
    // The battle begun above is still unfinished when the clock jumps to 3600 seconds before the
    // season's end, well inside the 24 hours of settling.
    command(concat("clock ", (seasonEnd - server().now()) / SECOND_MS - 3600, "s"));
    EXPECT_EQ(ask(ann, REQ_KESH_MAP_STATE)["season"]["phase"].asText(), "settling");
    EXPECT_TRUE(ann.client.take(CMD_KESH_MAP_UPDATE));
    // The battle begun in the war still counts, once the season's scores are settled.
    EXPECT_TRUE(winWar(ann)["pending"].asBool());
    EXPECT_EQ(ask(ann, REQ_KESH_MAP_LEADERBOARDS, Value::object({{"scope", "own_group"}}))["status"].asText(),
              "finalizing");
    // The last hour ends the season. The held battle then earns its 100, and the season leaves one
    // reward to claim.
    command("clock 1h");
    const auto result = ann.client.take(CMD_KESH_MAP_BATTLE_RESULT);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getArray(KEY_KESH_MAP_BATTLE_RESULTS)[0]
                  .asObject()
                  .getJson(KEY_KESH_MAP_LADDER_PAYLOAD)["earnedScore"]
                  .asInt(),
              100);
    EXPECT_EQ(ask(ann, REQ_KESH_MAP_STATE)["pendingRewards"].size(), 1u);
}

}  // namespace brannoc::localserver
