/*
 * Keeps an account's answer to the review invitation in step with the server. What the device
 * knows lives in an entry of a cache on disk, under the account's scope, with at most one step
 * waiting to be sent. queue stores a step and sends it, and an answer or a timeout decides whether
 * it is dropped or sent again. Server states arrive by onStats and onAnswer and are merged by
 * takeOver. Sending needs a state from the present connection, so a stored step waits for the next
 * stats.
 */
#include "client/manager/review/ReviewSync.h"

#include "client/ext/Attempt.h"
#include "client/server/hub/Hub.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/traffic/AccountTraffic.h"
#include "client/util/Save.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/Reading.h"

namespace brannoc {
namespace {

constexpr std::string_view CACHE_KEY = "googlePlayReviewStateV2";
// Counts sends since the last resend or disconnect, not per step.
constexpr int MAX_SENDS = 3;
constexpr double RETRY_DELAY_MS = 5000;
/// Keeps a wild server time from overflowing the clock.
constexpr double LONGEST_WAIT_MS = 1e15;

// An entry of the cache, by the account's scope
constexpr char ENTRY_CHOICE[] = "choice";
constexpr char ENTRY_PENDING[] = "pending";
constexpr char ENTRY_NEXT_DUE_AT_MS[] = "nextDueAtMs";
constexpr char ENTRY_LAST_BATTLE_COUNT[] = "lastBattleCount";
constexpr char ENTRY_PROMPT_COUNT[] = "promptCount";
constexpr char ENTRY_REVISION[] = "revision";
constexpr char ENTRY_LEGACY_MIGRATED[] = "legacyMigrated";
/// Written by the device's own review flow, which this entry leaves alone.
constexpr char ENTRY_NATIVE_OUTCOME[] = "nativeOutcome";
// Its step that waits
constexpr char PENDING_ACTION[] = "action";
constexpr char PENDING_REQUEST_ID[] = "requestId";
constexpr char PENDING_PROMPT_ID[] = "promptId";

ReviewEntry readEntry(const Value& stored) {
    ReviewEntry entry{.choice = stored[ENTRY_CHOICE].textOr(ReviewEntry().choice),
                      .nextDueAtMs = stored[ENTRY_NEXT_DUE_AT_MS].optionalInt64(),
                      .lastBattleCount = stored[ENTRY_LAST_BATTLE_COUNT].optionalInt(),
                      .promptCount = stored[ENTRY_PROMPT_COUNT].optionalInt(),
                      .revision = stored[ENTRY_REVISION].asInt(),
                      .legacyMigrated = stored[ENTRY_LEGACY_MIGRATED].asBool()};
    // A step whose action is none of the set would only be refused.
    if (const Value& pending = stored[ENTRY_PENDING]; pending.isObject()) {
        if (const std::optional<ReviewAction> action = readWireName<ReviewAction>(pending[PENDING_ACTION]))
            entry.pending =
                ReviewOperation{*action, pending[PENDING_REQUEST_ID].asText(), pending[PENDING_PROMPT_ID].asText()};
    }
    return entry;
}

// An empty pending is written as null and not left out, because the merge into the cache would
// otherwise keep the old step.
Value entryDocument(const ReviewEntry& entry) {
    const std::optional<ReviewOperation>& pending = entry.pending;
    return Value::object({{ENTRY_CHOICE, entry.choice},
                          {ENTRY_REVISION, entry.revision},
                          {ENTRY_LEGACY_MIGRATED, entry.legacyMigrated},
                          {ENTRY_NEXT_DUE_AT_MS, entry.nextDueAtMs},
                          {ENTRY_LAST_BATTLE_COUNT, entry.lastBattleCount},
                          {ENTRY_PROMPT_COUNT, entry.promptCount},
                          {ENTRY_PENDING, pending ? Value::object({{PENDING_ACTION, wireName(pending->action)},
                                                                   {PENDING_REQUEST_ID, pending->requestId},
                                                                   {PENDING_PROMPT_ID, pending->promptId}})
                                                  : Value(nullptr)}});
}

// Reads the cache anew and merges, so the entries of other accounts, and members of this one that
// are not named, survive the write.
void mergeIntoCache(const std::string& scope, const Value& members) {
    Value cache = Save::readAuxValue(CACHE_KEY);
    cache.edit(scope).merge(members);
    attempt("Review :::", "Review cache write failed:", [&] { Save::saveAuxValue(CACHE_KEY, cache); });
}

}  // namespace

// Gives nothing for a missing or unsupported document, or for one that belongs to another user
// than the one logged in.
std::optional<ReviewState> ReviewState::read(const std::optional<ReviewDocument>& document) {
    if (!document || !document->supported || document->userId != loggedInUserID()) {
        return std::nullopt;
    }
    const ReviewDocument& state = *document;
    // The wait is a difference of two server times, so the device's clock need not agree with the
    // server's. With the next prompt at 10000 and the server at 4000 it is 6000 ms; a time already
    // past gives 0. Doubles keep the subtraction from overflowing.
    const double waitMs = static_cast<double>(state.nextPromptAtMs) - static_cast<double>(state.serverNowMs);
    // After a first prompt, at least one more battle must have been played: with lastBattleCount
    // 40, the invitation needs a total of 41. A promptCount of 0 or 1 selects the first follow-up
    // delay, 2 or more the later one.
    return ReviewState{.revision = state.revision,
                       .waitMs = toInt64(std::clamp(waitMs, 0.0, LONGEST_WAIT_MS)),
                       .choice = state.choice,
                       .promptId = state.promptId,
                       .promptCount = state.promptCount,
                       .lastBattleCount = state.lastBattleCount,
                       .totalBattles = state.totalBattles,
                       .invites = state.enabled && state.tutorialFinished && state.totalBattles >= state.minBattles &&
                                  (state.promptCount <= 0 || state.totalBattles > state.lastBattleCount),
                       .followupDays = state.promptCount <= 1 ? state.firstFollowupDays : state.laterFollowupDays};
}

std::string ReviewSync::newToken() {
    return formatText("{:x}_{:x}", wallMs(), Runtime::current().random().integer(0, INT32_MAX - 1));
}

void ReviewSync::storeNativeOutcome(const std::string& scope, std::string_view outcome) {
    mergeIntoCache(scope, Value::object({{ENTRY_NATIVE_OUTCOME, outcome}}));
}

// The entry is looked up by _scope, so _scope must be declared before _entry. A step left by an
// earlier run is loaded here and goes out with the first usable stats.
ReviewSync::ReviewSync(std::string scope)
    : _scope(std::move(scope)), _entry(readEntry(Save::readAuxValue(CACHE_KEY)[_scope])) {
    listen(Hub::events(), REVIEW_STATE_RESULT, &ReviewSync::onAnswer);
    listen(Hub::events(), DISCONNECT, &ReviewSync::onDisconnect);
}

// An entry without a due time counts as due at once. The server must have answered a request
// successfully since the last disconnect, so that an old entry alone does not invite.
bool ReviewSync::isInvitationDue() const {
    return _state && _state->invites && _synchronized && !hasPending() && !hasAccepted() &&
           _entry.nextDueAtMs.value_or(0) <= wallMs();
}

void ReviewSync::onStats(const std::optional<ReviewDocument>& reviewState) {
    const auto state = ReviewState::read(reviewState);
    if (!state) {
        _state.reset();
        return;
    }
    takeOver(state);
    // One step at a time, by urgency: the stored step first, then an acceptance that the server
    // does not know of, and a plain sync last, once for each connection.
    if (hasPending()) {
        send();
    } else if (hasAccepted() && _state->choice != ReviewChoice::Accepted) {
        queue(ReviewAction::Accepted, newToken());
    } else if (!_synchronized) {
        queue(ReviewAction::Sync, "");
    }
}

void ReviewSync::takeOver(const std::optional<ReviewState>& state) {
    // An older revision is ignored, as answers and stats may cross. An equal one is taken, since
    // its wait is newly measured.
    if (state && (!_state || state->revision >= _state->revision)) {
        _state = state;
        // While a step waits, the entry holds what the user did here, and the server's view must
        // not overwrite it.
        if (!hasPending()) {
            // An acceptance made on this device stands even if the server has not heard of it;
            // onStats will then queue it.
            _entry.choice = hasAccepted() ? ACCEPTED : state->choice.word();
            _entry.nextDueAtMs = wallMs() + state->waitMs;
            _entry.lastBattleCount = state->lastBattleCount;
            _entry.promptCount = state->promptCount;
            _entry.revision = state->revision;
        }
        // Acceptance is final, so a postponement that still waits has lost its point and is
        // dropped.
        if (state->choice == ReviewChoice::Accepted) {
            _entry.choice = ACCEPTED;
            if (_entry.pending && _entry.pending->action == ReviewAction::Later) {
                _entry.pending.reset();
            }
        }
    }
    // Saves even when no state was taken: onAnswer may just have cleared the step, and relies on
    // this to get that to disk.
    save();
}

// Changes the entry in memory; it reaches the disk with the next save, such as the one in queue.
void ReviewSync::recordChoice(std::string_view choice, std::optional<std::int64_t> nextDueAtMs) {
    _entry.choice = choice;
    if (nextDueAtMs) {
        _entry.nextDueAtMs = nextDueAtMs;
    }
}

// Replaces any step that still waits, and stores the new one before sending, so it outlives a
// restart. If another request is in flight the new step goes out after its answer. The id returned
// matches the operation in REVIEW_OPERATION_ANSWERED.
std::string ReviewSync::queue(ReviewAction action, std::string_view promptId) {
    std::string requestId = newToken();
    _entry.pending = ReviewOperation{action, requestId, std::string(promptId)};
    save();
    resend();
    return requestId;
}

void ReviewSync::resend() {
    _sendAttempts = 0;
    send();
}

void ReviewSync::send() {
    if (!_state || !hasPending() || _inFlight || _sendAttempts >= MAX_SENDS) {
        return;
    }
    ReviewOperation operation = *_entry.pending;
    // The old flag is reported until a request succeeds, which marks the entry as migrated.
    const bool legacyPrompted = !_entry.legacyMigrated && Save::readAuxValue("reviewPrompted").isTrue();
    // A request that is not taken uses up no attempt and starts no timer; the step stays pending
    // until send is called again.
    if (!AccountTraffic::instance().requestReviewState({.action = operation.action,
                                                        .requestId = operation.requestId,
                                                        .promptId = operation.promptId,
                                                        .legacyPrompted = legacyPrompted})) {
        return;
    }
    _inFlight = std::move(operation);
    ++_sendAttempts;
    _timer.cancel();
    // One timer serves both the wait for an answer and the pause before a retry, so the two never
    // run together. A repeated step keeps its request id, so a late answer to the first send still
    // matches while the second is in flight.
    _timer = after(ANSWER_TIMEOUT_MS, [this] {
        _inFlight.reset();
        retryLater();
    });
}

void ReviewSync::retryLater() {
    _timer = after(RETRY_DELAY_MS, [this] { send(); });
}

void ReviewSync::onAnswer(const ReviewStateResult& result) {
    if (!isInFlight(result.requestId)) {
        return;
    }
    _timer.cancel();
    const ReviewOperation operation = *std::exchange(_inFlight, {});
    // One refusal, Unavailable, keeps the step for another try; any other settles it just as
    // success does.
    const bool tryAgain =
        !result.success && fromWireName<ReviewRefusal>(result.reasonCode) == ReviewRefusal::Unavailable;
    // A newer step may have been queued during the flight. Its id differs, so it stays and is sent
    // later.
    if (!tryAgain && _entry.pending && _entry.pending->requestId == operation.requestId) {
        _entry.pending.reset();
    }
    if (result.success) {
        _entry.legacyMigrated = true;
        _synchronized = true;
    }
    // Must follow the clearing of the step, or takeOver would leave the entry's due time and
    // counts as they were.
    takeOver(ReviewState::read(result.state));
    dispatch(REVIEW_OPERATION_ANSWERED, {operation, result.success});
    // After a final refusal the timer finds nothing to send, unless a newer step waits.
    result.success ? send() : retryLater();
}

// The waiting step is kept in the entry. Without a state send does nothing, so the step resumes
// with the next stats and a fresh count of attempts.
void ReviewSync::onDisconnect() {
    _timer.cancel();
    _inFlight.reset();
    _state.reset();
    _synchronized = false;
    _sendAttempts = 0;
}

void ReviewSync::save() {
    mergeIntoCache(_scope, entryDocument(_entry));
}

}  // namespace brannoc
