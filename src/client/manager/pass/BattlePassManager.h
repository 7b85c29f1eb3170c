#pragma once

/// The account's battle pass. A claim is on disk before it is sent and is sent again until it is settled, and its
/// receipt stays on disk until it has been shown: so no reward is lost, and none is shown twice.

#include "client/server/model/PassState.h"
#include "platform/core/EventDispatcher.h"
#include "protocol/RewardAmount.h"

#include <map>

namespace brannoc {

class NamedStore;
struct PassAnswer;
struct PassClaimReceipt;
struct RoomJoin;

inline constexpr char PASS_STORAGE_FAILED[] = "battle_pass_storage_failed";
inline constexpr char PASS_RESULT_UNKNOWN[] = "battle_pass_result_unknown";

struct PassReceipt {
    std::int64_t rewardId = 0;
    std::vector<RewardAmount> granted;
    /// 0 unless the claim yielded a single chest.
    int chestId = 0;
    int rewardTier = 0;
};

/// What the pass keeps on disk for one account.
struct PassRecord {
    /// The claim that is under way, kept until its receipt has come.
    struct Intent {
        std::int64_t rewardId = 0;
        std::string optionId;
        std::int64_t seasonId = 0;
        /// As the season gave it, stored whole so that a claim stored by an earlier game reads back as it was.
        Value reward;
    };

    /// The receipts that wait to be shown, the oldest first.
    std::vector<PassReceipt> presentations;
    /// The rewards whose receipts have been shown, in the order that they were.
    std::vector<std::int64_t> seen;
    std::optional<Intent> intent;

    bool isQueued(std::int64_t rewardId) const;
    bool isKnown(std::int64_t rewardId) const;
};

class BattlePassManager final : public EventDispatcher {
public:
    static constexpr EventType<> CHANGE{"battlePassChange"};

    static BattlePassManager& instance();
    BattlePassManager();

    void bindAccount();
    /// Forgets the requests under way, and loads the current season.
    void enterMenu();
    /// The pass screen is shown or hidden.
    void view(bool active);
    /// 0 is the current one.
    void selectSeason(std::int64_t seasonId);

    /// Of the selected season.
    const std::optional<PassState>& state() const { return _session.state; }
    /// That state, if it has a season to show.
    const PassState* season() const { return state() && state()->available ? &*state() : nullptr; }
    const std::optional<PassState>& current() const { return _session.current; }
    const std::vector<PassSeason>& archive() const { return _session.archive; }
    bool rewardsReady() const { return _session.rewardsReady; }
    /// The code of the last failure.
    const std::string& reason() const { return _session.reason; }
    /// On the server's clock.
    std::int64_t now() const;
    bool visibleEntry() const { return !current() || current()->available || !archive().empty(); }
    int claimableCount() const;

    /// Null when nothing waits to be claimed there.
    const PassPart* part(PassPlace place) const;
    bool locked(const PassPart& part) const;
    bool busy() const;
    /// True once the claim is stored, whether or not it could be sent at once.
    bool claim(const PassPart& part, const std::string& optionId = {});

    /// The oldest receipt that has not been shown.
    std::optional<PassReceipt> presentation() const;
    bool isQueued(std::int64_t rewardId) const;
    void acknowledgePresentation(std::int64_t rewardId);

private:
    struct Pending {
        std::string token;
        /// The season's or the reward's.
        std::int64_t id = 0;
    };
    /// What is known of one account, and not stored.
    struct Session {
        std::string scope;
        std::optional<PassState> state;
        std::optional<PassState> current;
        std::vector<PassSeason> archive;
        std::vector<PassPart> rewards;
        bool rewardsReady = false;
        std::string reason;
        std::map<PassAction, Pending> pending;
        std::int64_t selectedSeason = 0;
        /// The server's time less this process's uptime.
        std::optional<std::int64_t> clockOffset;
        bool reloadDue = false;
    };

    /// A record that cannot be written is not kept either.
    bool write(PassRecord changed);
    bool request(PassAction action, std::int64_t id, const std::function<bool(std::string_view token)>& send);
    void resumeClaim();

    void onAnswer(const PassAnswer& answer);
    // These give the code of their failure, or nothing.
    std::string acceptState(std::optional<PassState> fresh);
    std::string acceptReceipt(const std::optional<PassClaimReceipt>& receipt, std::int64_t rewardId);
    void fail(PassAction action);
    void onDisconnect();
    void onRoomJoin(const RoomJoin& join);

    NamedStore& _store;
    Session _session;
    /// The bound account's.
    PassRecord _record;
    std::uint32_t _serial = 0;
    bool _viewing = false;
};

}  // namespace brannoc
