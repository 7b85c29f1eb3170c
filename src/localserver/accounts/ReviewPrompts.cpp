/*
 * Takes in the steps a client reports about the review invitation, keeps them in one record per
 * user, and answers with the whole state. A step goes from update to apply, which may call
 * recordPrompt to start the next waiting period; describe then turns the record into the document
 * that the client gets. The same document is merged into the statistics answer, so both ways tell
 * the same state.
 */
#include "localserver/accounts/ReviewPrompts.h"

#include "localserver/accounts/Accounts.h"
#include "localserver/player/Players.h"

namespace brannoc::localserver {
namespace {

constexpr int MIN_BATTLES = 10;
constexpr int FIRST_FOLLOWUP_DAYS = 7;
constexpr int LATER_FOLLOWUP_DAYS = 30;

}  // namespace

ReviewPrompts::ReviewPrompts(Server& server) : Feature(server) {
    answer(REQ_REVIEW_STATE, CMD_REVIEW_STATE, &ReviewPrompts::update).echo(reviewRequestEcho());
    on(hooks().statsAnswer,
       [this](UserId user, TypedObject& stats) { stats.merge(reviewStateParams(describe(user))); });
    command("review USER", "Tells how a player has answered the invitation to review the game.",
            [this](const Arguments& arguments) {
                return std::string(_reviews.get(feature<Accounts>().named(arguments.text(0))).choice.word());
            });
}

TypedObject ReviewPrompts::update(const Request& request) {
    const ReviewRequest step = readReviewRequest(request.params);
    // The state is described after this and not inside it, so a repeated request hears how things
    // stand now.
    once(request, step.requestId, reviewStepIdentity(), [&] {
        apply(request.user, step);
        return TypedObject();
    });
    return reviewStateParams(describe(request.user));
}

void ReviewPrompts::apply(UserId user, const ReviewRequest& step) {
    require(step.action.has_value(), ReviewRefusal::InvalidAction);
    const ReviewAction action = *step.action;

    Review& review = _reviews.edit(user);
    // Goes up even when the step changes nothing else, as after an acceptance, which is final.
    ++review.revision;
    if (review.choice == ReviewChoice::Accepted)
        return;
    // An older client has asked without telling the server.
    if (step.legacyPrompted && review.promptCount == 0)
        recordPrompt(user, "");

    // nextPromptAtMs starts at 0, so a first prompt is recorded at once. A prompt just recorded
    // for an older client has moved it a week ahead, so the same step is not counted twice.
    if (action == ReviewAction::Shown && now() >= review.nextPromptAtMs)
        recordPrompt(user, step.promptId);
    // Later counts for the latest recorded prompt alone, while Accepted counts whatever prompt it
    // names.
    if (action == ReviewAction::Accepted || (action == ReviewAction::Later && step.promptId == review.promptId))
        review.choice = action == ReviewAction::Accepted ? ReviewChoice::Accepted : ReviewChoice::Later;
}

void ReviewPrompts::recordPrompt(UserId user, const std::string& promptId) {
    Review& review = _reviews.edit(user);
    review.choice = ReviewChoice::Unanswered;
    review.promptId = promptId;
    review.lastBattleCount = feature<Players>().get(user).battles;
    // The first prompt raises the count from 0 to 1 and waits 7 days; the second makes it 2 and
    // waits 30, as do those after it.
    review.nextPromptAtMs = now() + (++review.promptCount == 1 ? FIRST_FOLLOWUP_DAYS : LATER_FOLLOWUP_DAYS) * DAY_MS;
}

ReviewDocument ReviewPrompts::describe(UserId user) {
    const Review& review = _reviews.get(user);
    return {.supported = true,
            .enabled = true,
            .userId = user,
            .revision = review.revision,
            .choice = review.choice,
            .promptId = review.promptId,
            .promptCount = review.promptCount,
            .lastBattleCount = review.lastBattleCount,
            .totalBattles = feature<Players>().get(user).battles,
            .minBattles = MIN_BATTLES,
            .tutorialFinished = feature<Accounts>().get(user).tutorialFinished,
            .serverNowMs = now(),
            .nextPromptAtMs = review.nextPromptAtMs,
            .firstFollowupDays = FIRST_FOLLOWUP_DAYS,
            .laterFollowupDays = LATER_FOLLOWUP_DAYS};
}

}  // namespace brannoc::localserver
