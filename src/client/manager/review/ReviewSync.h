#pragma once

#include "platform/core/EventDispatcher.h"
#include "protocol/Review.h"

namespace brannoc {

struct ReviewStateResult;

/// The server's record of an account's review invitations.
struct ReviewState {
    /// None unless the server supports reviews for this very player.
    static std::optional<ReviewState> read(const std::optional<ReviewDocument>& document);

    int revision = 0;
    std::int64_t waitMs = 0;
    WireWord<ReviewChoice> choice;
    std::string promptId;
    int promptCount = 0;
    int lastBattleCount = 0;
    int totalBattles = 0;
    /// It allows an invitation, as far as the switch, the tutorial and the battle counts go.
    bool invites = false;
    int followupDays = 0;
};

struct ReviewOperation {
    ReviewAction action = ReviewAction::Sync;
    std::string requestId;
    std::string promptId;
};

/// What the device keeps of an account's review state, with the step that waits to be delivered.
struct ReviewEntry {
    /// The server's word as it came, or the player's own: "deferred" for an invitation put off on the device.
    std::string choice{wireName(ReviewChoice::Unasked)};
    std::optional<ReviewOperation> pending;
    /// Each is kept from the server's latest state while no step waits.
    std::optional<std::int64_t> nextDueAtMs;
    std::optional<int> lastBattleCount;
    std::optional<int> promptCount;
    int revision = 0;
    /// The server has been told whether an earlier copy of the game invited the player.
    bool legacyMigrated = false;
};

struct ReviewAnswer {
    ReviewOperation operation;
    bool success = false;
};
/// Raised by a ReviewSync once an answer has been taken over.
inline constexpr EventType<ReviewAnswer> REVIEW_OPERATION_ANSWERED{"reviewOperationAnswered"};

/// One account's review state: the copy in "auxData.json", and the delivery of the player's steps to the server. A step
/// that cannot be delivered stays stored, and goes out later.
class ReviewSync final : public EventDispatcher {
public:
    static constexpr std::string_view ACCEPTED = wireName(ReviewChoice::Accepted);
    static constexpr double ANSWER_TIMEOUT_MS = 10'000;
    static std::string newToken();
    static void storeNativeOutcome(const std::string& scope, std::string_view outcome);

    explicit ReviewSync(std::string scope);

    const std::string& scope() const { return _scope; }
    const std::optional<ReviewState>& state() const { return _state; }
    bool hasAccepted() const { return _entry.choice == ACCEPTED; }
    /// In step with the server, which allows an invitation now.
    bool isInvitationDue() const;

    void onStats(const std::optional<ReviewDocument>& reviewState);
    void recordChoice(std::string_view choice, std::optional<std::int64_t> nextDueAtMs = {});
    /// Replaces the step that waits, and gives its request id.
    std::string queue(ReviewAction action, std::string_view promptId);
    /// With a fresh allowance of sends.
    void resend();
    bool isInFlight(const std::string& requestId) const { return _inFlight && _inFlight->requestId == requestId; }

private:
    bool hasPending() const { return _entry.pending.has_value(); }
    void takeOver(const std::optional<ReviewState>& state);
    void send();
    void retryLater();
    void onAnswer(const ReviewStateResult& result);
    void onDisconnect();
    void save();

    std::string _scope;
    ReviewEntry _entry;
    std::optional<ReviewState> _state;
    std::optional<ReviewOperation> _inFlight;
    bool _synchronized = false;
    int _sendAttempts = 0;
    /// Waits for the answer, or for the next send.
    Timer _timer;
};

}  // namespace brannoc
