#include "client/manager/challenge/ChallengeManager.h"
#include "client/server/HubFixture.h"
#include "client/server/hub/AccountScope.h"
#include "client/server/traffic/BattlePassTraffic.h"
#include "platform/core/Json.h"
#include "platform/core/NamedStore.h"
#include "platform/core/Text.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Challenge.h"

#include <stdexcept>

namespace brannoc {
namespace {

constexpr std::string_view REQUEST_PREFIX = "req_challenge_";
constexpr std::string_view RESPONSE_PREFIX = "cmd_challenge_";

constexpr char UNSETTLED[] = R"({"enabled": true, "occurrenceId": 7, "startsAt": 0, "endsAt": 900000000,
    "resultsEndsAt": 990000000, "rules": {"chestRoad": [2]}, "availability": {"matchmaking_enabled": true},
    "runs": [], "matchUnresolved": true})";

class ChallengeManagerTest : public HubFixture {
protected:
    ChallengeManager& challenge = ChallengeManager::instance();

    /// The challenge requests sent since the last call, by the action in their name.
    std::map<std::string, std::vector<TypedObject>> sent() {
        std::map<std::string, std::vector<TypedObject>> requests;
        for (const auto& [kind, body] : takeMessages()) {
            const std::string name = body.getString(wire::NAME);
            if (kind == wire::Kind::Request && name.starts_with(REQUEST_PREFIX))
                requests[name.substr(REQUEST_PREFIX.size())].push_back(body.getObject(wire::PARAMS));
        }
        return requests;
    }

    void answer(const std::string& action, const TypedObject& request, const Value& data) {
        respond(concat(RESPONSE_PREFIX, action),
                {{"token", request.getString("token")}, {KEY_SUCCESS, true}, {"data", toJson(data)}});
    }

    /// Answers a state request with this state, at a later server time than the last, and gives the seconds until the
    /// next state request; 0 for none within a minute and a half.
    int secondsUntilNextPoll(const TypedObject& request, bool unresolved) {
        _serverTime += 1000;
        answer(
            "state", request,
            parseJson(UNSETTLED).merge(Value::object({{"serverTime", _serverTime}, {"matchUnresolved", unresolved}})));
        _rescans += static_cast<int>(sent()["rewards"].size());
        for (int seconds = 1; seconds <= 90; ++seconds) {
            advance(1000);
            auto requests = sent();
            if (!requests["state"].empty()) {
                _nextState = requests["state"].front();
                return seconds;
            }
        }
        return 0;
    }

    TypedObject _nextState;
    int _rescans = 0;

private:
    std::int64_t _serverTime = 1000;
};

TEST_F(ChallengeManagerTest, AnUnsettledMatchIsPolledLessAndLessOftenAndTheChestsAreCountedOnceItIsSettled) {
    challenge.setActiveView(true);
    challenge.refresh();
    _nextState = sent()["state"].at(0);
    // The clock that finds a poll due ticks once a second.
    for (const int delay : {2, 4, 8, 16, 32, 60, 60}) {
        const int seconds = secondsUntilNextPoll(_nextState, true);
        EXPECT_TRUE(seconds == delay || seconds == delay + 1) << seconds << " for " << delay;
    }
    EXPECT_EQ(_rescans, 0);

    EXPECT_EQ(secondsUntilNextPoll(_nextState, false), 0);
    EXPECT_EQ(_rescans, 1);
    challenge.refresh();
    _nextState = sent()["state"].at(0);
    EXPECT_LE(secondsUntilNextPoll(_nextState, true), 3);
}

// A view learns which answer changed the model: its action, `Changed` for the server's push, and the action of a
// request that went unanswered.
TEST_F(ChallengeManagerTest, EachChangeNamesTheAnswerThatBroughtIt) {
    std::vector<std::optional<ChallengeAction>> changes;
    challenge.listen(challenge, ChallengeManager::CHANGE,
                     [&](std::optional<ChallengeAction> action) { changes.push_back(action); });
    challenge.setActiveView(true);
    challenge.refresh();
    answer("state", sent()["state"].at(0),
           parseJson(UNSETTLED).merge(Value::object({{"serverTime", 2000}, {"matchUnresolved", false}})));
    respond(concat(RESPONSE_PREFIX, "changed"),
            {{KEY_SUCCESS, true}, {"data", toJson(parseJson(UNSETTLED).merge(Value::object({{"serverTime", 3000}})))}});
    challenge.loadSummary();
    advance(16'000);
    EXPECT_EQ(changes, (std::vector<std::optional<ChallengeAction>>{ChallengeAction::State, ChallengeAction::Changed,
                                                                    ChallengeAction::Summary}));
}

TEST_F(ChallengeManagerTest, AnIdOutsideWhatAJsonNumberHoldsIsNeverSent) {
    ChallengeTraffic& traffic = ChallengeTraffic::instance();
    for (const std::int64_t id : {std::int64_t{-1}, std::int64_t{9007199254740992}})
        EXPECT_THROW(traffic.requestChallenge(ChallengeAction::Claim, {.rewardId = id}, "t"), std::invalid_argument);
    EXPECT_THROW(traffic.requestChallenge(ChallengeAction::Changed, {}, "t"), std::invalid_argument);
    EXPECT_THROW(BattlePassTraffic::instance().requestState(-1, "t"), std::invalid_argument);

    EXPECT_TRUE(traffic.requestChallenge(ChallengeAction::Claim, {.rewardId = 9007199254740991}, "t"));
    EXPECT_TRUE(traffic.requestChallenge(ChallengeAction::Cancel, {.rewardId = 4, .ticketId = "12"}, "t"));
    // An offset is taken by any action and goes as a 32-bit number, whatever its sign.
    EXPECT_TRUE(traffic.requestChallenge(ChallengeAction::Summary, {.offset = -20}, "t"));
    auto requests = sent();
    EXPECT_EQ(requests["summary"].back()["offset"].type(), WireType::Int);
    EXPECT_EQ(requests["summary"].back().getInt("offset"), -20);
    EXPECT_EQ(requests["claim"].at(0)["rewardId"].type(), WireType::Long);
    EXPECT_EQ(requests["claim"].at(0).getLong("rewardId"), 9007199254740991);
    // Each action sends its own fields alone.
    EXPECT_EQ(requests["queue_cancel"].at(0).keys(), (StringArray{"token", "ticketId"}));
    EXPECT_EQ(requests["queue_cancel"].at(0).getString("ticketId"), "12");

    // A chest whose id the server garbled cannot be claimed, and certainly not as chest 2.
    challenge.bindAccount();
    challenge.loadRewards();
    answer("rewards", sent()["rewards"].at(0), parseJson(R"([{"id": 2.5, "win_number": 1, "chest_id": 3}])"));
    ASSERT_EQ(challenge.rewards().size(), 1u);
    challenge.claim(challenge.rewards()[0].id);
    EXPECT_TRUE(sent()["claim"].empty());
    EXPECT_EQ(challenge.reason(), "challenge_unavailable");
}

// A board's movement is measured against the one last stored for its occurrence, which is kept with that movement and
// shown standing still until the next answer.
TEST_F(ChallengeManagerTest, TheBoardMovesAgainstTheOneLastStoredForItsOccurrence) {
    const auto board = [](int first, int second) {
        return parseJson(concat(R"({"occurrenceId": 7, "entries": [{"user_id": 1, "rank_no": )", first,
                                R"(}, {"user_id": 2, "rank_no": )", second,
                                R"(}], "ownEntry": {"user_id": 2, "rank_no": )", second, "}}"));
    };
    const auto movements = [&] {
        std::vector<int> deltas;
        for (const ChallengeStanding& entry : challenge.leaderboard()->entries)
            deltas.push_back(entry.rankDelta);
        deltas.push_back(challenge.leaderboard()->ownEntry->rankDelta);
        return deltas;
    };
    challenge.bindAccount();
    challenge.loadLeaderboard(7);
    EXPECT_FALSE(challenge.leaderboard());
    answer("leaderboard", sent()["leaderboard"].at(0), board(1, 2));
    EXPECT_EQ(movements(), (std::vector{0, 0, 0}));

    challenge.loadLeaderboard(7);
    answer("leaderboard", sent()["leaderboard"].at(0), board(2, 1));
    EXPECT_EQ(movements(), (std::vector{-1, 1, 1}));
    const Value& stored = NamedStore::open("challengeOperations").data()[accountScope()]["challengeBoard"];
    EXPECT_EQ(stored["entries"][1]["rankDelta"], 1);
    EXPECT_EQ(stored["ownEntry"]["rankDelta"], 1);

    challenge.loadLeaderboard(7);
    EXPECT_EQ(movements(), (std::vector{0, 0, 0}));
    EXPECT_EQ(challenge.leaderboard()->entries[0].rank, 2);
}

// The journal's file as every build reads it: an entry for an occurrence that has passed is dropped whole, a claim that
// waits is sent again and gives way to its receipt as it came, the board follows and a new entry comes last, its
// occurrence before its id: each member where it was first written, and a member of a later build left where it stands.
TEST_F(ChallengeManagerTest, TheJournalKeepsItsLayoutThroughAnEntryAClaimAndABoard) {
    NamedStore& store = NamedStore::open("challengeOperations");
    store.data().set(accountScope(), parseJson(R"({"entryEvent": 6, "later": [1], "entryId": "challenge_a_b",
        "claimId": 5})"));
    challenge.bindAccount();
    challenge.refresh();
    answer("state", sent()["state"].at(0),
           parseJson(UNSETTLED).merge(parseJson(R"({"serverTime": 2000, "matchUnresolved": false,
               "availability": {"matchmaking_enabled": true, "entry_enabled": true}})")));
    EXPECT_EQ(toJson(store.data()[accountScope()]), R"({"later":[1],"claimId":5})");

    auto requests = sent();
    ASSERT_EQ(requests["claim"].size(), 1U);
    EXPECT_EQ(requests["claim"].at(0).getLong("rewardId"), 5);
    answer("claim", requests["claim"].at(0),
           parseJson(R"({"rewardId": 5, "chestId": 3, "reward": {"coin": 40}, "balances": {"gem": 1, "coin": 2,
               "xp": 3}, "shownAs": "gift"})"));
    challenge.loadLeaderboard(7);
    answer("leaderboard", sent()["leaderboard"].at(0),
           parseJson(R"({"occurrenceId": 7, "entries": [{"user_id": 2, "rank_no": 1}]})"));
    EXPECT_EQ(toJson(store.data()[accountScope()]),
              R"({"later":[1],"presentation":{"rewardId":5,"chestId":3,"reward":{"coin":40},)"
              R"("balances":{"gem":1,"coin":2,"xp":3},"shownAs":"gift"},)"
              R"("challengeBoard":{"occurrenceId":7,"entries":[{"user_id":2,"rank_no":1,"rankDelta":0}]}})");

    ASSERT_TRUE(challenge.consumePresentation());
    EXPECT_FALSE(challenge.presentation());
    EXPECT_EQ(
        toJson(store.data()[accountScope()]),
        R"({"later":[1],"challengeBoard":{"occurrenceId":7,"entries":[{"user_id":2,"rank_no":1,"rankDelta":0}]}})");

    challenge.enter();
    const Value& entered = store.data()[accountScope()];
    std::vector<std::string> keys;
    for (const Value::Member& member : entered.members())
        keys.push_back(member.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"later", "challengeBoard", "entryEvent", "entryId"}));
    EXPECT_EQ(entered["entryEvent"], 7);
    EXPECT_EQ(sent()["enter"].at(0).getString("requestId"), entered["entryId"].asText());
}

}  // namespace
}  // namespace brannoc
