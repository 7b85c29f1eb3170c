/*
 * Leads the review invitation from a finished battle to the player's answer. afterBattle notes the
 * account, onMenuReady hands over the lobby's idle test, and a timer then looks for a free moment
 * to queue a Shown operation. The alert opens only when onAnswer gets a fitting answer to it while
 * the lobby is still free. choose records the answer and, if accepted, starts the native review,
 * whose result comes back through onNativeStatus. State is tied to an account scope, so
 * bindAccount has to come before _account is used.
 */
#include "client/ui/prompt/GooglePlayReviewManager.h"

#include "client/config/BuildConfig.h"
#include "client/lang/TextManager.h"
#include "client/manager/AnalyticsManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/hub/AccountScope.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/Descriptor.h"
#include "client/util/PlatformUtil.h"
#include "client/util/Save.h"
#include "platform/controls/PopUps.h"
#include "platform/controls/Toast.h"
#include "platform/core/Calendar.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/host/UrlOpener.h"

namespace brannoc {
namespace {

constexpr std::string_view INSTALLATION_DUE_KEY = "googlePlayReviewNextInvitationAt";
// Tries are a second apart and the count starts again at onMenuReady, so one lobby visit gets ten
// at most.
constexpr int MAX_PRESENTATION_ATTEMPTS = 10;
constexpr std::size_t MAX_DETAIL_LENGTH = 256;
constexpr double FAILURE_TOAST_SECONDS = 2;

/// Each event has members of its own, which analytics and the server keep as they come.
void record(std::string_view event, Value members, bool toServer = true) {
    members.set("market", "googleplay").set("source", "googleplay_choice_v2");
    AnalyticsManager::instance().logEvent(event, members);
    if (toServer) {
        RecordTraffic::instance().requestRecordEvent(event, members);
    }
}

void showFailure() {
    Toast::show(TextManager::getString("googleplay_review_open_failed"), FAILURE_TOAST_SECONDS);
}

}  // namespace

GooglePlayReviewManager& GooglePlayReviewManager::instance() {
    return service<GooglePlayReviewManager>();
}

bool GooglePlayReviewManager::isGooglePlay() {
    return BuildConfig::knownMarket() == Market::GooglePlay;
}

GooglePlayReviewManager::GooglePlayReviewManager() {
    listen(Hub::events(), DISCONNECT, &GooglePlayReviewManager::abandonInvitation);
    listen(_bridge, EXTENSION_STATUS, &GooglePlayReviewManager::onNativeStatus);
}

// The ReviewSync is replaced when the account scope changes, so a pointer from an earlier call
// must not be kept. The alert and the awaited request belong to the old account and go with it.
ReviewSync* GooglePlayReviewManager::bindAccount() {
    if (!isGooglePlay() || !Hub::serverTarget() || !hasAccount()) {
        return nullptr;
    }
    const std::string scope = accountScope();
    if (!_account || _account->scope() != scope) {
        closeAlert();
        _showRequestId.clear();
        _account = std::make_unique<ReviewSync>(scope);
        listen(*_account, REVIEW_OPERATION_ANSWERED, &GooglePlayReviewManager::onAnswer);
    }
    return _account.get();
}

void GooglePlayReviewManager::onStats(const std::optional<ReviewDocument>& reviewState) {
    if (ReviewSync* account = bindAccount()) {
        account->onStats(reviewState);
        scheduleInvitation();
    }
}

void GooglePlayReviewManager::afterBattle() {
    if (const ReviewSync* account = bindAccount()) {
        // The scope is kept rather than a flag, so that a battle of one account does not invite
        // another.
        _postBattleScope = account->scope();
    }
}

void GooglePlayReviewManager::onMenuReady(std::function<bool()> isIdle) {
    if (ReviewSync* account = bindAccount()) {
        _lobbyIsIdle = std::move(isIdle);
        _presentationAttempts = 0;
        account->resend();
        scheduleInvitation();
    }
}

void GooglePlayReviewManager::onMenuLeave() {
    _lobbyIsIdle = nullptr;
    abandonInvitation();
}

// Needs a bound _account, which it dereferences. An active timer is left alone, so calls from
// several places do not add up.
void GooglePlayReviewManager::scheduleInvitation() {
    if (!_presentationTimer.active() && _lobbyIsIdle && _account->scope() == _postBattleScope &&
        !_attemptedThisSession && _presentationAttempts < MAX_PRESENTATION_ATTEMPTS) {
        _presentationTimer = after(SECOND_MS, [this] { tryToInvite(); });
    }
}

void GooglePlayReviewManager::tryToInvite() {
    ++_presentationAttempts;
    // When not due, no new try is planned here; a later onStats, onMenuReady or answer can start
    // one.
    if (!_account->isInvitationDue() || Save::readAuxValue(INSTALLATION_DUE_KEY).asInt64() > wallMs()) {
        return;
    }
    if (!canPresent()) {
        scheduleInvitation();
    } else if (!PlatformUtil::isDesktop() && PlatformUtil::isAndroid() && _bridge.available()) {
        // Set on sending, so a refusal by the server also uses up this run's attempt.
        _attemptedThisSession = true;
        _showRequestId = _account->queue(ReviewAction::Shown, ReviewSync::newToken());
        // An answer to a later send comes too late to open anything.
        after(ReviewSync::ANSWER_TIMEOUT_MS, [this] { _showRequestId.clear(); });
    }
}

bool GooglePlayReviewManager::canPresent() const {
    return _lobbyIsIdle && _lobbyIsIdle() && popUps().count() == 0;
}

void GooglePlayReviewManager::onAnswer(const ReviewAnswer& answer) {
    const auto& state = _account->state();
    // A request id cleared by the timeout or by abandonInvitation no longer matches, and the state
    // must still be unanswered for the same prompt.
    const bool granted = std::exchange(_showRequestId, {}) == answer.operation.requestId && answer.success && state &&
                         state->choice == ReviewChoice::Unanswered && state->promptId == answer.operation.promptId;
    // Checked again, since a popup may have opened or the player accepted in the settings while
    // the answer was on its way.
    if (granted && _account->scope() == _postBattleScope && !_account->hasAccepted() && canPresent()) {
        _postBattleScope.clear();
        openInvitation(answer.operation.promptId, *state);
    }
    scheduleInvitation();
}

void GooglePlayReviewManager::openInvitation(const std::string& promptId, const ReviewState& state) {
    using TextManager::getString;
    const std::int64_t pauseMs = state.followupDays * DAY_MS;
    // Saved on opening, so the pause also holds if the game is closed without an answer. With
    // followupDays at 7 the next invitation waits a week.
    Save::saveAuxValue(INSTALLATION_DUE_KEY, wallMs() + pauseMs);
    _alert = Alert::show(
        {.title = getString("googleplay_review_title"),
         .message = getString("googleplay_review_body"),
         .buttons = {{getString("ok"), [=, this] { choose(true, promptId, pauseMs); }, styles::CALL_TO_ACTION_BUTTON},
                     {getString("later"), [=, this] { choose(false, promptId, pauseMs); }}},
         .name = KeshTheme::POPUP_NAME_NO_OVERLAY_CLOSE});
    listen(*_alert, REMOVED_FROM_STAGE, [this] {
        _alert = nullptr;
        record("review_unanswered", Value::object());
    });
    record("review_prompt", Value::object({{"promptId", promptId}, {"totalBattles", state.totalBattles}}));
}

void GooglePlayReviewManager::choose(bool accepted, const std::string& promptId, std::int64_t pauseMs) {
    // A change of account closes the alert.
    ReviewSync* const account = bindAccount();
    // Read after bindAccount, which may have closed the alert; the choice is then dropped.
    const bool stillOpen = _alert != nullptr;
    closeAlert();
    if (!account || !stillOpen) {
        return;
    }
    playSound("sfx_gui_click");
    account->recordChoice(accepted ? ReviewSync::ACCEPTED : "deferred", wallMs() + pauseMs);
    account->queue(accepted ? ReviewAction::Accepted : ReviewAction::Later, promptId);
    record("review_choice", Value::object({{"choice", accepted ? "ok" : "later"}, {"promptId", promptId}}), false);
    if (accepted) {
        // Kept apart from _account, because the native status can arrive after another account is
        // bound.
        _nativeScope = account->scope();
        _nativePromptId = promptId;
        // Stored before the start, so that it does not overwrite a status that the start brings.
        ReviewSync::storeNativeOutcome(_nativeScope, "start_requested");
        _bridge.start(Descriptor::application().packageID);
    }
}

void GooglePlayReviewManager::closeAlert() {
    if (_alert) {
        // Without this the removal would reach the listener from openInvitation and be recorded as
        // unanswered.
        unlisten(*_alert);
        _alert.disposeAndReset();
    }
}

// Runs on leaving the menu and on a disconnect. Clearing the request id keeps a late answer from
// opening the alert, but _attemptedThisSession stays set.
void GooglePlayReviewManager::abandonInvitation() {
    _showRequestId.clear();
    _presentationTimer.cancel();
    if (_alert) {
        const ReviewState* state = _account && _account->state() ? &*_account->state() : nullptr;
        record("review_unanswered", Value::object({{"promptId", state ? state->promptId : ""}}));
        closeAlert();
    }
}

void GooglePlayReviewManager::openStoreListing() {
    ReviewSync* const account = bindAccount();
    if (!account) {
        return;
    }
    const std::string promptId = ReviewSync::newToken();
    account->recordChoice(ReviewSync::ACCEPTED);
    account->queue(ReviewAction::Accepted, promptId);
    record("review_choice", Value::object({{"choice", "ok"}, {"promptId", promptId}, {"placement", "settings"}}),
           false);

    const bool opened = service<UrlOpener>().open(concat(
        BuildConfig::settings().storeListingUrl, "?id=", encodeUriComponent(Descriptor::application().packageID)));
    ReviewSync::storeNativeOutcome(account->scope(), opened ? "store_open_requested" : "store_open_failed");
    opened ? record("review_store_open", Value::object({{"promptId", promptId}})) : showFailure();
}

void GooglePlayReviewManager::onNativeStatus(const ExtensionStatus& status) {
    if (!_nativeScope.empty()) {
        ReviewSync::storeNativeOutcome(_nativeScope, status.code);
    }
    // The event goes to the server only if the account that started the review is still bound;
    // analytics gets it either way.
    record("review_native",
           Value::object({{"code", status.code},
                          {"detail", cutToLength(status.level, MAX_DETAIL_LENGTH)},
                          {"promptId", _nativePromptId}}),
           _account && _account->scope() == _nativeScope);
    // Outside the lobby the failure is recorded without a toast.
    if (status.code == GooglePlayReviewBridge::REVIEW_ERROR && _lobbyIsIdle) {
        showFailure();
    }
}

}  // namespace brannoc
