#include "localserver/accounts/ReviewPrompts.h"

#include "localserver/accounts/Accounts.h"
#include "localserver/player/Players.h"
#include "protocol/Review.h"

namespace brannoc::localserver {
namespace {

constexpr int MIN_BATTLES = 10;
constexpr int FIRST_FOLLOWUP_DAYS = 7;
constexpr int LATER_FOLLOWUP_DAYS = 30;
constexpr char ACCEPTED[] = "accepted";

}  // namespace

ReviewPrompts::ReviewPrompts(Server& server) : Feature(server) {
    answer(REQ_REVIEW_STATE, CMD_REVIEW_STATE, &ReviewPrompts::update).echo({"action", "requestId"});
    on(hooks().statsAnswer, [this](UserId user, TypedObject& stats) { stats.put(KEY_REVIEW_STATE, describe(user)); });
    command("review USER", "Tells how a player has answered the invitation to review the game.",
            [this](const Arguments& arguments) {
                return _reviews.get(feature<Accounts>().named(arguments.text(0))).choice;
            });
}

TypedObject ReviewPrompts::update(const Request& request) {
    once(request, request.params.getString("requestId"), {"action", "promptId"}, [&] {
        apply(request);
        return TypedObject();
    });
    return {{KEY_REVIEW_STATE, describe(request.user)}};
}

void ReviewPrompts::apply(const Request& request) {
    const std::string action = request.params.getString("action");
    const std::string promptId = request.params.getString("promptId");
    require(action == "sync" || action == "shown" || action == "later" || action == ACCEPTED, "review_invalid_action");

    Review& review = _reviews.edit(request.user);
    ++review.revision;
    if (review.choice == ACCEPTED)
        return;
    // An older client has asked without telling the server.
    if (request.params.getBool("legacyPrompted") && review.promptCount == 0)
        recordPrompt(request.user, "");

    if (action == "shown" && now() >= review.nextPromptAtMs)
        recordPrompt(request.user, promptId);
    if (action == ACCEPTED || (action == "later" && promptId == review.promptId))
        review.choice = action;
}

void ReviewPrompts::recordPrompt(UserId user, const std::string& promptId) {
    Review& review = _reviews.edit(user);
    review.choice = "unanswered";
    review.promptId = promptId;
    review.lastBattleCount = feature<Players>().get(user).battles;
    review.nextPromptAtMs = now() + (++review.promptCount == 1 ? FIRST_FOLLOWUP_DAYS : LATER_FOLLOWUP_DAYS) * DAY_MS;
}

TypedObject ReviewPrompts::describe(UserId user) {
    const Review& review = _reviews.get(user);
    return TypedObject::fromValue(reviewDocument({.supported = true,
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
                                                  .laterFollowupDays = LATER_FOLLOWUP_DAYS}));
}

}  // namespace brannoc::localserver
