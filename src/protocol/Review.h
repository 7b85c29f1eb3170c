#pragma once

// The server's record of an account's invitations to review the game, for both ends: the player's stats carry it, and
// so does the answer to each of the player's steps, under `KEY_REVIEW_STATE`.

#include <cstdint>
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

struct ReviewDocument {
    /// The server supports reviews for this very player.
    bool supported = false;
    /// Its switch for invitations.
    bool enabled = false;
    std::int64_t userId = 0;
    /// Each step that the server takes raises it, so that an older record never replaces a newer one.
    int revision = 0;
    /// "unasked", "unanswered", "later" or "accepted".
    std::string choice;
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

// Requests
inline constexpr char REQ_REVIEW_STATE[] = "req_review_state";

// Answers
inline constexpr char CMD_REVIEW_STATE[] = "cmd_review_state";

// Keys
inline constexpr char KEY_REVIEW_STATE[] = "key_review_state";

}  // namespace brannoc
