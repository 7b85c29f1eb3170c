#pragma once

// The client's model of the challenge event. The server decides everything; this keeps its last answers, estimates its
// clock, and says what the player may do. An entry or a claim is on disk before it leaves, and goes out again with the
// next state until it is answered.
//
// The search is in ChallengeSearch.cpp; entries, chests and the board are in ChallengeOperations.cpp.

#include "client/manager/challenge/ChallengeChannel.h"
#include "protocol/ChallengeSummary.h"

#include <set>

namespace brannoc {

class NamedStore;
struct BattleData;
struct RoomJoin;

class ChallengeManager final : public EventDispatcher {
public:
    /// With the action whose answer or time-out brought the change (`Changed` for the server's push), or nothing for
    /// any other change.
    static constexpr EventType<std::optional<ChallengeAction>> CHANGE{"challengeChange"};
    /// Once a second, while a view is shown.
    static constexpr EventType<> CLOCK{"challengeClock"};
    /// There is a `presentation`.
    static constexpr EventType<> CLAIM_READY{"challengeClaimReady"};

    static ChallengeManager& instance();
    ChallengeManager();

    /// Forgets everything if the account is another one.
    void bindAccount();
    void refresh();
    void loadSummary();
    /// The challenge screen is shown.
    void setActiveView(bool shown);
    /// The battle tab is shown.
    void setMenuView(bool shown);

    bool busy(ChallengeAction action) const { return _channel.busy(action); }
    /// The text key of the last failure; empty for none.
    const std::string& reason() const { return _account.reason; }

    // The event
    /// The server's time, as estimated.
    std::int64_t now() const;
    const ChallengeState* state() const { return _link.state ? &*_link.state : nullptr; }
    /// The latest summary, push or state.
    const ChallengeSummary* overview() const { return _link.summary ? &*_link.summary : nullptr; }
    bool enabled() const { return overview() && overview()->enabled; }
    bool open() const { return overview() && overview()->isOpen(now()); }
    bool resultsOpen() const { return overview() && overview()->showsResults(now()); }
    bool accessible() const { return open() || resultsOpen(); }
    std::optional<HotHour> hotHour() const { return overview() ? overview()->hotHour(now()) : std::nullopt; }
    int minimumLevel() const { return enabled() ? overview()->rules.minimumLevel : 0; }
    bool levelEligible() const;
    std::string eventName() const;

    // Runs
    const ChallengeRun* run() const;
    /// The active run, or else the latest of this occurrence.
    const ChallengeRun* displayRun() const;
    int entryPrice() const;
    bool canEnter() const;
    bool pendingEntry() const;
    void enter();

    // The search
    bool canQueue() const;
    bool searching() const { return _link.searching; }
    /// From the match until the lobby is back.
    bool starting() const { return _link.starting; }
    bool isEngaged() const { return searching() || starting(); }
    void search();
    void cancel();
    /// The next lobby opens on the challenge screen.
    void setReturnToChallenge() { _account.returnToChallenge = true; }
    /// For the lobby, once it is ready. True if it should show the challenge screen.
    bool returnedToMenu();

    // Chests
    void loadRewards();
    /// Of the last complete scan.
    const std::vector<ChallengeReward>& rewards() const { return _account.rewards; }
    bool rewardScanComplete() const { return _account.scan.complete; }
    void claim(std::int64_t rewardId);
    /// The claim whose chest has yet to be shown. No claim starts meanwhile.
    std::optional<ChallengeClaimReceipt> presentation() const;
    std::optional<ChallengeClaimReceipt> consumePresentation();

    // The board
    /// Offers the stored board at once, and asks for the current one.
    void loadLeaderboard(std::int64_t occurrenceId);
    /// A new object after every change.
    const std::shared_ptr<const ChallengeLeaderboard>& leaderboard() const { return _account.leaderboard; }
    std::int64_t leaderboardEvent() const { return _account.leaderboardEvent; }

private:
    static constexpr int FIRST_SETTLEMENT_DELAY_MS = 2000;

    /// What ends with the connection. Times are the uptime's unless said otherwise.
    struct Link {
        std::optional<ChallengeState> state;
        std::optional<ChallengeSummary> summary;
        std::int64_t boundaryAt = 0;  // server time
        std::int64_t settlementPollAt = 0;
        bool searching = false;
        bool starting = false;
        std::string ticketId;
        /// The server answers the request that joined the queue again when the wait is over.
        std::string queueToken;
        std::int64_t searchingSince = 0;
        std::int64_t heartbeatAt = 0;
        std::int64_t queueExpiresAt = 0;  // server time
    };
    struct RewardScan {
        bool complete = false;
        bool again = false;
        std::int64_t cursor = 0;
        std::vector<ChallengeReward> found;
    };
    /// What the account's file keeps of the entry and the claim under way, and of what came of them.
    struct Journal {
        std::optional<std::string> entryId;
        /// The occurrence of the entry, which an entry that did not happen keeps until the next one.
        std::optional<std::int64_t> entryEvent;
        std::optional<std::int64_t> claimId;
        /// The claim's receipt that waits to be shown and the last board, each kept as the server gave it, the board
        /// with its movement.
        Value presentation;
        Value board;
    };
    /// What ends with the account.
    struct Account {
        std::string scope;
        std::int64_t receivedAt = 0;
        std::int64_t serverAt = 0;
        std::string reason = {};
        std::optional<ChallengeAction> reasonAction = {};
        bool returnToChallenge = false;
        int settlementDelayMs = FIRST_SETTLEMENT_DELAY_MS;
        bool rescanWhenSettled = false;
        RewardScan scan = {};
        std::vector<ChallengeReward> rewards = {};
        std::set<std::int64_t> claimed = {};
        std::shared_ptr<const ChallengeLeaderboard> leaderboard = {};
        std::int64_t leaderboardEvent = 0;
        Journal journal = {};
    };

    bool send(ChallengeAction action, ChallengeRequest values = {}, int attempts = 0);
    /// A word of the refusals, or a text of the game's own.
    void fail(ChallengeAction action, std::string_view reason);
    void notify(std::optional<ChallengeAction> action = std::nullopt);
    void reload();
    bool canPlay() const;

    void onAnswer(const ChallengeAnswer& answer);
    void onRefusal(const ChallengeAnswer& answer);
    void onPush(std::optional<ChallengePush> push);
    void onDisconnect();
    void onRoomJoin(const RoomJoin& join);
    void onForegroundChanged(bool foreground);
    void onBattleData(const std::shared_ptr<BattleData>& data);

    // Each says whether the data could be used.
    bool accept(const ChallengeAnswer& answer, const ChallengeRequest& asked);
    bool acceptSummary(const std::optional<ChallengeSummary>& summary);
    bool acceptState(std::optional<ChallengeState> fresh);
    bool acceptEntry(const std::optional<ChallengeEntryReceipt>& entry);
    bool acceptRewards(const std::optional<std::vector<ChallengeReward>>& page);
    bool acceptClaim(const std::optional<ChallengeClaimReceipt>& claim, const Value& document, std::int64_t rewardId);
    bool acceptLeaderboard(std::optional<ChallengeLeaderboard> board, const Value& document);
    bool acceptTicket(ChallengeAction action, const ChallengeTicket& ticket);

    void adopt(const ChallengeSummary& summary);
    void setServerTime(std::int64_t time);
    void followSettlement(bool wasUnresolved);
    void dropOutdatedEntry();
    void resendJournal();
    /// Takes a journaled entry or claim out of the journal: whole once it is settled, the id alone when it was refused.
    void forgetOperation(ChallengeAction action, bool settled = true);
    void startBattle();

    void updateClock();
    void tick();
    void tendSearch();

    /// Read once as the account is bound.
    Journal storedJournal() const;
    const Journal& journal() const { return _account.journal; }
    /// Writes the account's journal over its file's record in place, so that each member stays where it was first
    /// written and the members of other builds stay as they are. False if the disk refuses; the change then stays
    /// in memory.
    bool saveJournal();

    NamedStore& _store;
    ChallengeChannel _channel;
    Account _account;
    Link _link;
    Timer _clock;
    bool _activeView = false;
    bool _menuView = false;
    bool _foreground = true;
};

}  // namespace brannoc
