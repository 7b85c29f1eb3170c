/*
 * Converts the review record, and the player's steps that concern it, between their structs and
 * the forms that are sent. The record itself is written and read as a Value; reviewStateParams
 * then wraps it in a TypedObject under KEY_REVIEW_STATE, and readReviewState takes it out again,
 * also on behalf of readReviewAnswer. Reader and writer share their key constants, so a new field
 * has to be added to both or it is lost on the way.
 */
#include "protocol/Review.h"

#include "platform/core/Value.h"

#include <array>

namespace brannoc {

ReviewDocument readReviewDocument(const Value& document) {
    // Designated initializers must stand in the order in which ReviewDocument declares its
    // members, so a new field takes the same place in both.
    return {.supported = document[REVIEW_SUPPORTED].isTrue(),
            .enabled = document[REVIEW_ENABLED].asBool(),
            .userId = document[REVIEW_USER_ID].asInt64(),
            .revision = document[REVIEW_REVISION].asInt(),
            .choice = WireWord<ReviewChoice>::read(document[REVIEW_CHOICE].asText()),
            .promptId = document[REVIEW_PROMPT_ID].asText(),
            .promptCount = document[REVIEW_PROMPT_COUNT].asInt(),
            .lastBattleCount = document[REVIEW_LAST_BATTLE_COUNT].asInt(),
            .totalBattles = document[REVIEW_TOTAL_BATTLES].asInt(),
            .minBattles = document[REVIEW_MIN_BATTLES].asInt(),
            .tutorialFinished = document[REVIEW_TUTORIAL_FINISHED].asBool(),
            .serverNowMs = document[REVIEW_SERVER_NOW_MS].asInt64(),
            .nextPromptAtMs = document[REVIEW_NEXT_PROMPT_AT_MS].asInt64(),
            .firstFollowupDays = document[REVIEW_FIRST_FOLLOWUP_DAYS].asInt(),
            .laterFollowupDays = document[REVIEW_LATER_FOLLOWUP_DAYS].asInt()};
}

Value reviewDocument(const ReviewDocument& review) {
    return Value::object({{REVIEW_SUPPORTED, review.supported},
                          {REVIEW_ENABLED, review.enabled},
                          {REVIEW_USER_ID, review.userId},
                          {REVIEW_REVISION, review.revision},
                          {REVIEW_CHOICE, review.choice.word()},
                          {REVIEW_PROMPT_ID, review.promptId},
                          {REVIEW_PROMPT_COUNT, review.promptCount},
                          {REVIEW_LAST_BATTLE_COUNT, review.lastBattleCount},
                          {REVIEW_TOTAL_BATTLES, review.totalBattles},
                          {REVIEW_MIN_BATTLES, review.minBattles},
                          {REVIEW_TUTORIAL_FINISHED, review.tutorialFinished},
                          {REVIEW_SERVER_NOW_MS, review.serverNowMs},
                          {REVIEW_NEXT_PROMPT_AT_MS, review.nextPromptAtMs},
                          {REVIEW_FIRST_FOLLOWUP_DAYS, review.firstFollowupDays},
                          {REVIEW_LATER_FOLLOWUP_DAYS, review.laterFollowupDays}});
}

TypedObject reviewRequestParams(const ReviewRequest& request) {
    // The optional is tested before it is dereferenced, which would be undefined for an empty one.
    // The key is written in either case.
    return {{KEY_REVIEW_ACTION, request.action ? wireName(*request.action) : ""},
            {KEY_REVIEW_REQUEST_ID, request.requestId},
            {KEY_REVIEW_PROMPT_ID, request.promptId},
            {KEY_REVIEW_LEGACY_PROMPTED, request.legacyPrompted}};
}

ReviewRequest readReviewRequest(const TypedObject& params) {
    return {.action = fromWireName<ReviewAction>(params.getString(KEY_REVIEW_ACTION)),
            .requestId = params.getString(KEY_REVIEW_REQUEST_ID),
            .promptId = params.getString(KEY_REVIEW_PROMPT_ID),
            .legacyPrompted = params.getBool(KEY_REVIEW_LEGACY_PROMPTED)};
}

TypedObject reviewStateParams(const ReviewDocument& state) {
    return {{KEY_REVIEW_STATE, TypedObject::fromValue(reviewDocument(state))}};
}

std::optional<ReviewDocument> readReviewState(const TypedObject& params) {
    const TypedValue& state = params[KEY_REVIEW_STATE];
    // Only a value that is no object gives nothing; an object with fields missing still yields a
    // record.
    return state.isObject() ? std::optional(readReviewDocument(state.toValue())) : std::nullopt;
}

ReviewStepAnswer readReviewAnswer(const TypedObject& params) {
    // The action stays text here, while readReviewRequest turns it into a ReviewAction, so an
    // answer can repeat a name outside the set.
    return {.action = params.getString(KEY_REVIEW_ACTION),
            .requestId = params.getString(KEY_REVIEW_REQUEST_ID),
            .state = readReviewState(params)};
}

WireKeys reviewRequestEcho() {
    // Static, so that the array outlives the call and a WireKeys that refers to it stays valid.
    static constexpr std::array<std::string_view, 2> KEYS{KEY_REVIEW_ACTION, KEY_REVIEW_REQUEST_ID};
    return KEYS;
}

WireKeys reviewStepIdentity() {
    // The flag for legacy prompts is left out, so a repeat may differ in it. A step sent again
    // under one id with prompt "p2" instead of "p1" does differ in its identity.
    static constexpr std::array<std::string_view, 2> KEYS{KEY_REVIEW_ACTION, KEY_REVIEW_PROMPT_ID};
    return KEYS;
}

}  // namespace brannoc
