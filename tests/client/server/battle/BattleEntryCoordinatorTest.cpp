/*
 * Drives one battle entry at a time through the coordinator's calls, with the fixture itself as
 * the outlet that receives what goes out. Outgoing requests and announcements each become a short
 * word in one list, which tests empty with take(), or second by second with watch(). The
 * constructor starts a 2v2 search and keeps its id, which report() and payload() put into what
 * they feed back. Time moves only when a test advances it, so the timed lists are exact.
 */
#include "client/server/battle/BattleEntryCoordinator.h"

#include "client/server/battle/BattleData.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/Matchmaking.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

using Lines = std::vector<std::string>;
constexpr char ROOM[] = "battle-1";

class BattleEntryCoordinatorTest : public testing::Test, public TestRuntime, public EntryOutlet {
protected:
    BattleEntryCoordinatorTest() {
        entry.configure(BattleEntryCoordinator::PROTOCOL);
        id = entry.begin("2v2", "", "AB,CD");
    }

    void report(std::string_view state, std::string room = "") {
        entry.receiveState({.attemptId = id, .state = fromWireName<AttemptState>(state), .roomName = std::move(room)});
    }
    // Builds a new object on each call. Two payloads can therefore agree in id and room and still
    // be different data, which the presentation test relies on.
    BattleDataPtr payload(std::string room = ROOM) const {
        const auto data = std::make_shared<BattleData>();
        data->entryAttemptId = id;
        data->entryRoomName = std::move(room);
        return data;
    }
    BattleDataPtr matchAndTake() {
        entry.joined(ROOM);
        entry.receivePayload(payload(), false);
        take();
        return entry.takeData();
    }
    /// What has gone out since the last call.
    Lines take() { return std::exchange(_said, {}); }
    /// The same over some time, with the second at which each went out.
    Lines watch(int seconds) {
        Lines timed;
        for (int second = 1; second <= seconds; ++second) {
            // The first step is 300 ms longer, so each look falls at 1.3 s, 2.3 s and so on.
            // Something due just after a whole second is still listed under that second.
            advance(second == 1 ? 1300 : 1000);
            for (const std::string& line : take())
                timed.push_back(concat(second, " ", line));
        }
        return timed;
    }

    // Built before _said, so the coordinator's constructor must not call the outlet. From the
    // fixture's constructor body on, recording works.
    BattleEntryCoordinator entry{*this};
    std::string id;

private:
    void sendMatchmakingControl(std::string_view request, const std::string&, const std::string&) override {
        // Keeps what follows the last underscore. Without one, rfind gives npos, npos + 1 wraps to
        // 0 and the whole name is kept.
        _said.emplace_back(request.substr(request.rfind('_') + 1));
    }
    void requestBattleReconnect(const std::string& room) override { _said.push_back("reconnect " + room); }
    void requestBattleReconnectInRoom() override { _said.push_back("reconnect"); }
    void retryRankedAcceptance() override { _said.push_back("accept"); }
    void announceEntryChange(const EntryChange& change) override {
        // Indexed by the action's numeric value, so the order must follow the enumerators.
        constexpr const char* NAMES[] = {"WAITING", "DATA", "CANCELED", "FAILED", "ERROR"};
        _said.push_back(NAMES[static_cast<int>(change.action)]);
    }

    Lines _said;
};

TEST_F(BattleEntryCoordinatorTest, OnlyTheSameSearchMayBeRepeated) {
    EXPECT_EQ(entry.begin("2v2", "", "AB,CD"), id);
    EXPECT_EQ(entry.begin("2v2", "", "AB"), "");
    EXPECT_EQ(entry.begin("3v3", "", "AB,CD"), "");

    entry.configure(1);
    EXPECT_EQ(entry.begin("2v2"), "");
    EXPECT_FALSE(entry.receivePayload(payload(), false));
    EXPECT_TRUE(entry.receiveParty({}));
}

TEST_F(BattleEntryCoordinatorTest, ProbesASilentServerThenGivesUpUntilRetried) {
    // The gaps between probes double, from 2 to 4 seconds, and 3 seconds after the third probe the
    // wait ends in an error. Nothing more is sent until retry(), which asks at once.
    EXPECT_EQ(watch(12), (Lines{"1 state", "3 state", "7 state", "10 ERROR"}));
    entry.retry();
    report("searching");
    EXPECT_EQ(take(), (Lines{"state", "WAITING"}));
    EXPECT_EQ(watch(20), Lines{});
}

TEST_F(BattleEntryCoordinatorTest, AnUnknownAttemptFailsOnlyOnceItWasAcknowledged) {
    // Before any acknowledgement "none" changes nothing and announces nothing. Once "searching"
    // has confirmed the attempt, the same word ends it.
    report("none");
    EXPECT_TRUE(entry.owns());
    report("searching");
    report("none");
    EXPECT_EQ(take(), (Lines{"WAITING", "FAILED"}));
    EXPECT_FALSE(entry.owns());
}

TEST_F(BattleEntryCoordinatorTest, AnOpenStateBecomesThePhaseAndOneOutsideTheTableIsWaiting) {
    using enum BattleEntryCoordinator::Phase;
    const std::pair<std::string_view, BattleEntryCoordinator::Phase> cases[] = {{"pending", Pending},
                                                                                {"accepting", Accepting},
                                                                                {"queued", Waiting},
                                                                                {"searching", Searching},
                                                                                {"later", Waiting}};
    for (const auto& [state, phase] : cases) {
        report(state);
        EXPECT_EQ(entry.phase(), phase) << state;
    }
    EXPECT_TRUE(entry.owns());
    report("superseded");
    EXPECT_FALSE(entry.owns());
}

TEST_F(BattleEntryCoordinatorTest, ACancelIsRepeatedUntilTheServerAgrees) {
    EXPECT_TRUE(entry.cancel());
    // "none" does not count as agreement: it brings out a second cancel, and only "canceled"
    // closes the attempt.
    report("none");
    report("canceled");
    EXPECT_EQ(take(), (Lines{"cancel", "cancel", "CANCELED"}));
    EXPECT_TRUE(entry.receivePayload(payload(), false)) << "late data must not reach the lobby";
    EXPECT_EQ(take(), Lines{});
}

TEST_F(BattleEntryCoordinatorTest, AMatchOvertakesACancelAndStaleDataIsFetchedAgain) {
    entry.cancel();
    entry.joined(ROOM);
    entry.receivePayload(payload(), false);
    EXPECT_FALSE(entry.hasData());
    // Lets time pass and throws away what was sent meanwhile, so the next take() shows only the
    // answer to the match.
    watch(2);

    // The room is already joined, so the request for data names no room. From here the match wins
    // and a new cancel is refused.
    report("matched", ROOM);
    EXPECT_EQ(take(), (Lines{"reconnect", "WAITING"}));
    EXPECT_FALSE(entry.cancel());
    entry.receivePayload(payload(), true);
    EXPECT_TRUE(entry.takeData()->entryRecovery);
}

TEST_F(BattleEntryCoordinatorTest, DataWaitsForItsRoomAndIsPresentedOnce) {
    const BattleDataPtr data = payload();
    entry.receivePayload(data, false);
    EXPECT_EQ(take(), Lines{"WAITING"});
    // Data for another room neither replaces the held data nor is presented: joining battle-1
    // still yields the first object.
    entry.receivePayload(payload("battle-2"), false);
    entry.joined(ROOM);
    EXPECT_EQ(take(), Lines{"DATA"});
    EXPECT_EQ(entry.takeData(), data);

    entry.receivePayload(payload(), false);
    EXPECT_EQ(entry.takeData(), nullptr);
    // Equal id and room are not enough to enter; it must be the very object that takeData() handed
    // out.
    entry.ready(*payload());
    EXPECT_FALSE(entry.entered());
    entry.ready(*data);
    EXPECT_TRUE(entry.entered());
    EXPECT_EQ(watch(20), Lines{});
    entry.menuReady();
    EXPECT_FALSE(entry.owns());
}

TEST_F(BattleEntryCoordinatorTest, APresentationThatNeverEndsIsProbedLate) {
    matchAndTake();
    // Taken data gets 10 seconds before the first probe. Three probes follow 2 seconds apart, each
    // asking for both state and data, and the error comes 3 seconds after the last.
    EXPECT_EQ(watch(18),
              (Lines{"10 state", "10 reconnect", "12 state", "12 reconnect", "14 state", "14 reconnect", "17 ERROR"}));
}

TEST_F(BattleEntryCoordinatorTest, RecoveredDataGoesStaleSooner) {
    const BattleDataPtr opening = matchAndTake();
    // The first watch ends at 3.3 s with the opening data still fresh, the second at 5.6 s with it
    // stale. Recovered data is already stale after 1.3 s.
    watch(3);
    EXPECT_FALSE(entry.needsRefresh(*opening));
    watch(2);
    EXPECT_TRUE(entry.needsRefresh(*opening));

    entry.refreshSnapshot();
    EXPECT_EQ(take(), Lines{"reconnect"});
    entry.receivePayload(payload(), true);
    const BattleDataPtr recovered = entry.takeData();
    watch(1);
    EXPECT_TRUE(entry.needsRefresh(*recovered));
}

TEST_F(BattleEntryCoordinatorTest, AnAcceptedInvitationIsLockedAndRepeatedUntilItsPartyIsQueued) {
    // Ends the constructor's search, so that the invitation can start an attempt of its own.
    entry.finished();
    id = entry.accept("3v3", "party");
    EXPECT_FALSE(entry.cancel());
    EXPECT_EQ(watch(1), (Lines{"1 WAITING", "1 state", "1 accept"}));

    // A failure that names another attempt is turned down and leaves this one running; the same
    // failure with the right id ends it below.
    EXPECT_FALSE(entry.receiveParty({.success = false, .entryAttemptId = "another"}));
    EXPECT_TRUE(entry.receiveParty({.success = true, .action = PartyAction::Queued, .entryAttemptId = id}));
    // Once the party is queued, the acceptance is no longer repeated.
    EXPECT_EQ(watch(12), Lines{"1 WAITING"});
    EXPECT_TRUE(entry.receiveParty({.success = false, .entryAttemptId = id}));
    EXPECT_FALSE(entry.owns());
}

}  // namespace
}  // namespace brannoc
