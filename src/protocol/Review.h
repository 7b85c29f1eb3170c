#pragma once

// The server's record of an account's invitations to review the game, for both ends: the player's stats carry it, and
// so does the answer to each of the player's steps, under `KEY_REVIEW_STATE`.

#include "platform/net/TypedObject.h"
#include "protocol/WireKeys.h"
#include "protocol/WireNames.h"
#include "protocol/WireWord.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brannoc {

class Value;

inline constexpr char REVIEW_SUPPORTED[] = "supported";
inline constexpr char REVIEW_ENABLED[] = "enabled";
inline constexpr char REVIEW_USER_ID[] = "userId";
inline constexpr char REVIEW_REVISION[] = "revision";
inline constexpr char REVIEW_CHOICE[] = "choice";
inline constexpr char REVIEW_PROMPT_ID[] = "promptId";
inline constexpr char REVIEW_PROMPT_COUNT[] = "promptCount";
inline constexpr char REVIEW_LAST_BATTLE_COUNT[] = "lastBattleCount";
inline constexpr char REVIEW_TOTAL_BATTLES[] = "totalBattles";
inline constexpr char REVIEW_MIN_BATTLES[] = "minBattles";
inline constexpr char REVIEW_TUTORIAL_FINISHED[] = "tutorialFinished";
inline constexpr char REVIEW_SERVER_NOW_MS[] = "serverNowMs";
inline constexpr char REVIEW_NEXT_PROMPT_AT_MS[] = "nextPromptAtMs";
inline constexpr char REVIEW_FIRST_FOLLOWUP_DAYS[] = "firstFollowupDays";
inline constexpr char REVIEW_LATER_FOLLOWUP_DAYS[] = "laterFollowupDays";

/// How the player has answered the invitations: none shown yet, one shown and not answered, put off, or taken up.
enum class ReviewChoice { Unasked, Unanswered, Later, Accepted };
template <>
struct WireNames<ReviewChoice> {
    static constexpr auto NAMES = wireTable<ReviewChoice::Accepted>("unasked", "unanswered", "later", "accepted");
};

struct ReviewDocument {
    /// The server supports reviews for this very player.
    bool supported = false;
    /// Its switch for invitations.
    bool enabled = false;
    std::int64_t userId = 0;
    /// Each step that the server takes raises it, so that an older record never replaces a newer one.
    int revision = 0;
    /// A word outside the set is kept as it came.
    WireWord<ReviewChoice> choice;
    /// The invitation last shown.
    std::string promptId;
    int promptCount = 0;
    /// The player's battles when the last invitation was shown, and now.
    int lastBattleCount = 0;
    int totalBattles = 0;
    /// The battles before the first invitation.
    int minBattles = 0;
    bool tutorialFinished = false;
    /// The server's clock, as it wrote the record, and when it allows the next invitation.
    std::int64_t serverNowMs = 0;
    std::int64_t nextPromptAtMs = 0;
    /// The wait after the first invitation, and after each later one.
    int firstFollowupDays = 0;
    int laterFollowupDays = 0;
};

ReviewDocument readReviewDocument(const Value& document);
Value reviewDocument(const ReviewDocument& review);

/// A step of the player's: to learn the record, an invitation shown, put off, or taken up.
enum class ReviewAction { Sync, Shown, Later, Accepted };
template <>
struct WireNames<ReviewAction> {
    static constexpr auto NAMES = wireTable<ReviewAction::Accepted>("sync", "shown", "later", "accepted");
};

/// Asked again under the same id, it is answered alike.
struct ReviewRequest {
    bool operator==(const ReviewRequest&) const = default;

    /// Nothing for a name outside the set, which the server refuses.
    std::optional<ReviewAction> action;
    std::string requestId;
    /// The invitation that the step is about; empty for a sync.
    std::string promptId;
    /// An earlier copy of the game invited the player without telling the server.
    bool legacyPrompted = false;
};

/// The server's record after the step, which it writes with `reviewStateParams`, and beside it the action and the id
/// that the request named, as it named them.
struct ReviewStepAnswer {
    std::string action;
    std::string requestId;
    /// Nothing where the answer holds no record.
    std::optional<ReviewDocument> state;
};

TypedObject reviewRequestParams(const ReviewRequest& request);
ReviewRequest readReviewRequest(const TypedObject& params);
ReviewStepAnswer readReviewAnswer(const TypedObject& params);
/// The record under `KEY_REVIEW_STATE`, as the answer to a step and the player's stats carry it.
TypedObject reviewStateParams(const ReviewDocument& state);
/// Nothing where the key holds no object.
std::optional<ReviewDocument> readReviewState(const TypedObject& params);

// Requests
inline constexpr char REQ_REVIEW_STATE[] = "req_review_state";

// Answers
inline constexpr char CMD_REVIEW_STATE[] = "cmd_review_state";

// Keys
inline constexpr char KEY_REVIEW_STATE[] = "key_review_state";
/// Of the request; the server repeats the first two in its answer.
inline constexpr char KEY_REVIEW_ACTION[] = "action";
inline constexpr char KEY_REVIEW_REQUEST_ID[] = "requestId";
inline constexpr char KEY_REVIEW_PROMPT_ID[] = "promptId";
/// The keys of a step's request that every answer to it repeats, refusals included.
WireKeys reviewRequestEcho();
/// The fields of a step that a repeat under the same request id must bring alike: the action and the prompt.
WireKeys reviewStepIdentity();
inline constexpr char KEY_REVIEW_LEGACY_PROMPTED[] = "legacyPrompted";

/// Why a step is refused: its action is none that the server knows, or, from a server that keeps the record elsewhere
/// and cannot reach it, the record is unavailable, after which the client tries the step again.
enum class ReviewRefusal { InvalidAction, Unavailable };
template <>
struct WireNames<ReviewRefusal> {
    static constexpr auto NAMES =
        wireTable<ReviewRefusal::Unavailable>("review_invalid_action", "review_state_unavailable");
};

}  // namespace brannoc
