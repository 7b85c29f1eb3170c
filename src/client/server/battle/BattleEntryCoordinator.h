#pragma once

// Sees a player of a team mode from the search into the battle, whatever gets lost on the way. Each attempt has an id
// of its own; late answers are asked for again, and the battle data waits here until the scene host can take it.

#include "platform/core/Event.h"
#include "platform/core/Owner.h"
#include "protocol/BattleSearch.h"
#include "protocol/Invitations.h"

#include <deque>

namespace brannoc {

struct BattleData;

enum class EntryAction {
    /// The attempt's state has changed.
    Waiting,
    /// `takeData` has something.
    Data,
    Canceled,
    Failed,
    /// The last probe went unanswered. The attempt is still owned, and can be retried.
    Error,
};
struct EntryChange {
    EntryAction action = EntryAction::Waiting;
    /// A locale key, or "".
    std::string reason;
};
inline constexpr EventType<EntryChange> BATTLE_ENTRY{"BATTLE_ENTRY"};

/// The server's report on an attempt.
/// What the coordinator needs of the answer to a party's invitation.
struct PartyProgress {
    bool success = false;
    std::optional<PartyAction> action;
    std::string partyToken;
    bool locked = false;
    std::string entryAttemptId;
};

/// The coordinator's ways out.
class EntryOutlet {
public:
    virtual ~EntryOutlet() = default;

    virtual void sendMatchmakingControl(std::string_view request, const std::string& attemptId,
                                        const std::string& partyToken) = 0;
    virtual void requestBattleReconnect(const std::string& roomName) = 0;
    virtual void requestBattleReconnectInRoom() = 0;
    virtual void retryRankedAcceptance() = 0;
    virtual void announceEntryChange(const EntryChange& change) = 0;
};

class BattleEntryCoordinator final : public Owner {
public:
    static constexpr int PROTOCOL = 2;

    /// `Waiting` is for every other state that the server may report.
    enum class Phase { Idle, Searching, Accepting, Pending, Waiting, Canceling, Matched, Presenting, Entered };

    explicit BattleEntryCoordinator(EntryOutlet& outlet) : _outlet(outlet) {}

    /// Forgets everything; on for the one protocol that it speaks.
    void configure(int protocol);

    bool enabled() const { return _enabled; }
    /// Whether battles of this mode are entered through the coordinator.
    bool coordinates(std::string_view gameMode) const;
    /// There is an attempt, which implies `enabled`. It holds the screen, and bars every other way into a battle.
    bool owns() const { return !_attempt.id.empty(); }
    bool active() const { return owns() && !entered(); }
    bool entered() const { return _attempt.phase == Phase::Entered; }
    bool locked() const { return _attempt.locked; }
    bool canCancel() const;
    bool cancelPending() const { return _attempt.cancelPending; }
    bool hasData() const;
    Phase phase() const { return _attempt.phase; }
    const std::string& attemptId() const { return _attempt.id; }
    const std::string& partyToken() const { return _attempt.partyToken; }
    const std::string& roomName() const { return _attempt.roomName; }
    /// It outlasts the attempt.
    const std::string& mode() const { return _mode; }

    // The player
    /// The attempt's id, the same one for the same intent while it is searching; "" when refused.
    std::string begin(const std::string& gameMode, const std::string& token = {}, const std::string& intent = {});
    /// Begins an attempt for an accepted invitation, which cannot be taken back.
    std::string accept(const std::string& gameMode, const std::string& token);
    /// True when the server is being asked; the attempt ends with its answer.
    bool cancel();
    void retry();

    // The server
    void receiveState(const MatchmakingState& report);
    /// Whether the answer still concerns the player.
    bool receiveParty(const PartyProgress& party);
    /// False when the data is none of the coordinator's business; otherwise it is kept, or dropped as stale.
    bool receivePayload(const std::shared_ptr<BattleData>& data, bool reconnect);
    void joined(const std::string& room);

    // The scenes
    /// Null unless `hasData`.
    std::shared_ptr<BattleData> takeData();
    bool ownsPresentation(const BattleData& data) const;
    /// Whether the data has waited too long to start a battle from.
    bool needsRefresh(const BattleData& data) const;
    void refreshSnapshot();
    /// The battle scene is set up with this data.
    void ready(const BattleData& data);
    /// Closes the attempt, without an event.
    void finished();
    void menuReady();

private:
    struct Attempt {
        std::string id;
        std::string intent;
        std::string originToken;
        std::string partyToken;
        std::string roomName;
        Phase phase = Phase::Idle;
        bool locked = false;
        bool awaitingAck = false;
        bool acceptPending = false;
        bool cancelPending = false;

        std::shared_ptr<BattleData> buffer;
        std::int64_t bufferedAtMs = 0;
        bool claimed = false;
        bool recovering = false;
    };

    bool isClosed(const std::string& attemptId) const;
    bool isWatching() const;
    std::int64_t bufferAgeMs() const;
    void acknowledge(bool locked, const std::string& partyToken);
    void onMatched(const std::string& roomName);
    void announceProgress();
    void announceData();
    void recover();
    void send(std::string_view request);

    void armProbes();
    void restartProbes();
    void onProbeTick();

    EntryOutlet& _outlet;
    bool _enabled = false;
    Attempt _attempt;
    std::string _mode;
    std::string _joinedRoom;
    std::deque<std::string> _closed;
    int _serial = 0;

    Timer _probeTimer;
    std::int64_t _probesArmedAtMs = 0;
    std::size_t _probesSent = 0;
};

/// The hub's coordinator.
BattleEntryCoordinator& entryCoordinator();

}  // namespace brannoc
