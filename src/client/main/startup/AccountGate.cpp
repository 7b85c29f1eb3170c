/*
 * Takes the player from the data saved on the device to a proven account, and then hands over to
 * the lobby entry. checkSavedData picks the path: prove the saved account, stop at one that can't
 * be read, ask whether the player is new, or sign up a guest. Requests go out through
 * SessionTraffic, and their answers come back as hub events, with the watchdog started before a
 * request and cleared by its answer. A proven account may still owe a new name, and then joins
 * only after the server has accepted one. Refusals end in an alert.
 */
#include "client/main/startup/AccountGate.h"

#include "client/config/BuildConfig.h"
#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/main/startup/ConnectionAlerts.h"
#include "client/main/startup/LobbyEntry.h"
#include "client/main/startup/StartupFlow.h"
#include "client/main/startup/StartupWatchdog.h"
#include "client/manager/AudioManager.h"
#include "client/scene/tutorial/TutorialSection.h"
#include "client/server/model/PlayerSettings.h"
#include "client/stage/Assets.h"
#include "client/ui/general/AnimatedPopup.h"
#include "client/ui/general/GateAlert.h"
#include "client/ui/menu/component/InputPanel.h"
#include "client/util/LocalStore.h"
#include "client/util/PlatformUtil.h"
#include "client/util/Save.h"
#include "client/util/SaveAuth.h"
#include "client/util/SaveTutorial.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Toast.h"
#include "platform/core/Calendar.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/host/UrlOpener.h"
#include "protocol/SignIn.h"

#include <algorithm>

namespace brannoc {
namespace {

using TextManager::getString;

constexpr int MIN_NAME_LENGTH = 3;
constexpr int MAX_NAME_LENGTH = 15;
constexpr double RENAME_FIELD_WIDTH = 400;
constexpr double RENAME_TOAST_SECONDS = 0.5;

// The word "null" counts as empty too, so it is never shown to the player or used as a text key.
std::string orElse(const std::string& text, std::string_view fallback) {
    return text.empty() || text == "null" ? std::string(fallback) : text;
}

/// The server knows that the player is through the tutorial, and the device's progress would send them back into it:
/// that progress was lost or damaged, and is written again as finished. A player who stopped in the last lesson, past
/// every section that the start-up leads to, goes on with that lesson.
void adoptFinishedTutorial(StartupWatchdog& watchdog) {
    // Progress that is not under way needs no repair and is left as it is.
    if (!TutorialEntry::isUnderway())
        return;
    watchdog.trace("tutorial_progress_repaired");
    // The step table is written afresh before the steps are marked, so that the marks don't rest
    // on a damaged one.
    Save::saveTutorialSteps(assetsKesh().object("tutorial_steps"));
    Save::markAllTutorialsPassed();
}

/// What the server may hold for the account, the stored digest first: it may have taken a new password, or a recovery
/// by e-mail of this very account, whose answer never came.
std::vector<std::string> possibleDigests(const AccountRecord& account) {
    // The order is the order of trying. Stored A, pending B and a recovery with B give A, B.
    // Duplicates must stay out: onValidateCredentials finds the refused digest by value and tries
    // the one after it, so A, B, A would lead from the second A back to B without end.
    std::vector<std::string> digests{account.passwordMd5};
    for (const std::string& other :
         {account.pendingPasswordMd5, account.unansweredRecovery ? account.unansweredRecovery->passwordMd5 : ""}) {
        if (!other.empty() && std::ranges::find(digests, other) == digests.end())
            digests.push_back(other);
    }
    return digests;
}

// The link is read when the button is pressed, not when it is made, so one that arrives in between
// is used. The support channel stands in only in a regional market; elsewhere the fallback is
// empty.
ButtonEntry supportButton() {
    return {getString("support"), [] {
                const bool hasChannel = isRegionalMarket(fromWireName<Market>(BuildConfig::market()));
                service<UrlOpener>().open(
                    orElse(PlayerSettings::supportLink(), hasChannel ? BuildConfig::settings().supportChannelUrl : ""));
            }};
}

std::string buildBanAlertBody(const CredentialsResult& ban) {
    const std::string code = orElse(ban.refused.banReason.value_or(""), "moderation_ban");
    const std::string reasonKey = "moderation_reason_" + code;
    std::string expiry = "-";
    // An absent expiry compares as less than 0, so it keeps the dash just as 0 does. A ban with an
    // end shows the device's local time, with 9:05 written as 09:05.
    if (ban.refused.expiresAt > 0) {
        const DateTime end = localDateTime(*ban.refused.expiresAt);
        expiry = formatText("{} {:02}:{:02}", dateText(end), end.hour, end.minute);
    }
    // A reason that has no text of its own is shown as its bare code.
    const std::string reason = TextManager::hasString(reasonKey) ? getString(reasonKey) : code;
    return replaceFirst(replaceFirst(getString("auth_banned_body"), "###", reason), "@@@", expiry);
}

// What the demand says wins over the saved account, which may hold an older name. A line whose
// text is empty is left out, and the reason has no saved value to fall back on.
std::string buildForcedRenameDescription(const RenameDemand& demand) {
    const AccountRecord account = Save::readAuthObject().value_or(AccountRecord());
    std::string description = getString("force_rename_desc");
    for (const auto& [key, text] :
         {std::pair{"force_rename_current_name", orElse(demand.reportedUsername, account.username)},
          std::pair{"force_rename_player_tag", orElse(demand.targetPlayerTag, account.playerTag)},
          std::pair{"force_rename_reason", orElse(demand.reasonCode, "")}}) {
        if (!text.empty()) {
            description += concat("\n", getString(key), ": ", text);
        }
    }
    return description;
}

}  // namespace

AccountGate::AccountGate(Root& root) : _root(root) {
    // Listens for the gate's whole life, not just while the panel is up, so onForceRenameResult
    // must cope with having no panel.
    listen(Hub::events(), FORCE_RENAME_RESULT, &AccountGate::onForceRenameResult);
}

AccountGate::~AccountGate() = default;

// Also the way back in after a failed sign-up, so it must bear being run more than once.
void AccountGate::checkSavedData() {
    // The device's own preferences, whatever becomes of the account.
    AudioManager::instance().setMuteMusic(LocalStore::readValue(StoreKey::MuteMusic).asBool());
    AudioManager::instance().setMuteSounds(LocalStore::readValue(StoreKey::MuteSounds).asBool());
    const bool hasCredentials = Save::readAuthObject().has_value();
    _root.watchdog().trace(
        "check_saved_data",
        Value::object({{"hasCredentials", hasCredentials},
                       {"hasAuthFile", Save::isAuthFileSaved()},
                       {"hasPendingAccountRecovery", Save::hasPendingAccountRecoveryForSelectedTarget()},
                       {"serverTarget", Hub::serverTargetName()}}));
    // A pending recovery outranks the other routes. Otherwise a Recovery route is left alone: a
    // player who said they had played before, and whose sign-up then failed, comes through here
    // again and must not lose that choice.
    if (Save::hasPendingAccountRecoveryForSelectedTarget()) {
        _root.lobbyEntry().setRoute(Route::MandatoryRecovery);
    } else if (_root.lobbyEntry().route() != Route::Recovery) {
        _root.lobbyEntry().setRoute(Route::FirstScene);
    }
    if (hasCredentials) {
        LocalStore::saveValue(StoreKey::SessionCount, LocalStore::readValue(StoreKey::SessionCount).asInt() + 1);
        // Only a device without progress gets a new tutorial file; an existing one is not
        // overwritten.
        if (!Save::readTutorialSteps().hasValue()) {
            Save::startTutorialFile(assetsKesh().object("tutorial_steps"));
        }
        validateCredentials();
    } else if (Save::hasAuthDataForSelectedServerTarget()) {
        // This must come before the sign-up branches. There is an account here that can't be read,
        // and a successful sign-up would reset the account state and save a new one over it.
        handleUnreadableSavedCredentials();
    } else if (!Save::hasAnyAuthData() && !LocalStore::readValue(StoreKey::NewUserQuestionAnswered).asBool()) {
        // The question is for a device without account data for any server target. One with data
        // for another target only, or where it was answered before, signs up without asking.
        addNewUserPopup();
    } else {
        signUpGuest();
    }
}

// Both answers go on to onNewUserAnswered. CLOSE means a new player and SELECT one who has played
// before.
void AccountGate::addNewUserPopup() {
    destroyNewUserPopup();
    _root.watchdog().trace("new_user_popup_shown");
    _newUserPopup = _root.addChild(make<AnimatedPopup>("new_user_title", "new_user_message", "im_new", "ive_played"));
    listen(*_newUserPopup, CLOSE, [this] {
        // The question stays over the start, untouched, until the first scene takes its place.
        unlisten(*_newUserPopup);
        _newUserPopup->setTouchable(false);
        onNewUserAnswered(false);
    });
    listen(*_newUserPopup, SELECT, [this] {
        destroyNewUserPopup();
        onNewUserAnswered(true);
    });
    _newUserPopup->show();
}

// Either answer signs up a guest. Having played only changes the route, so that the recovery comes
// once that guest account is in.
void AccountGate::onNewUserAnswered(bool hasPlayed) {
    LocalStore::saveValue(StoreKey::NewUserQuestionAnswered, true);
    // Written out before the sign-up starts, so that the question is not asked again if the app
    // ends while it waits.
    LocalStore::flushNow();
    _root.watchdog().trace("new_user_answered", Value::object({{"hasPlayed", hasPlayed}}));
    if (hasPlayed) {
        _root.lobbyEntry().setRoute(Route::Recovery);
    }
    signUpGuest();
}

void AccountGate::destroyNewUserPopup() {
    _newUserPopup.disposeAndReset();
}

void AccountGate::signUpGuest() {
    EventDispatcher& hub = Hub::events();
    // A sign-up whose answer was lost goes out again as it was, so that the server gives back the account it made.
    std::optional<UnansweredSignup> signup = Save::readUnansweredSignup();
    if (!signup) {
        // The random password itself is not kept. Its digest is what gets stored and sent, and is
        // all that a retry needs.
        signup = UnansweredSignup{StringUtil::generateGuestName(), hashPassword(StringUtil::generateRandomString()),
                                  std::string(LanguageLoader::instance().currentLanguageId())};
        try {
            // Saved before the request goes out; saved later, it could be lost together with the
            // answer.
            Save::saveUnansweredSignup(signup);
        } catch (const FileError&) {
            // It goes out all the same; only a retry after a lost answer makes another account then.
            _root.watchdog().trace("signup_not_kept");
        }
    }
    _root.watchdog().trace("signup_requested", Value::object({{"username", signup->username}}));
    _root.watchdog().start("signup");
    // The listener is in place before the request is sent, and belongs to the start-up's waits
    // rather than to the gate.
    _root.startup().waits().listenOnce(hub, SIGNUP, [this](const SignupResult& result) { onSignup(result); });
    SessionTraffic::instance().signup(signup->username, signup->language, PlatformUtil::appVersion(),
                                      signup->passwordMd5);
}

void AccountGate::onSignup(const SignupResult& result) {
    _root.watchdog().clear();
    const SignInAnswer& account = result.account;
    // A success without an id, a name or a player tag is treated as a refusal, since the account
    // saved below is made of them.
    if (!result.success || account.userId <= 0 || account.username.empty() || account.playerTag.empty()) {
        _root.watchdog().trace("signup_failed", Value::object({{"messageId", result.messageId}}));
        try {
            // Forgets the refused sign-up, so that signUpGuest makes a new name and password on
            // the next try.
            Save::saveUnansweredSignup(std::nullopt);
        } catch (const FileError&) {
            // A retry repeats it, and the server refuses it again.
        }
        // Its own alert, beside the start-up's: the sign-up was answered, so a retry signs up afresh under a new name.
        GateAlert::show(getString("error"), getString(orElse(result.messageId, wireName(SignInRefusal::SignupFailed))),
                        {{getString("retry"),
                          [this] {
                              // The start-up's alert goes first, so that it does not stay over the
                              // new attempt.
                              _root.alerts().clearStartupAlert();
                              checkSavedData();
                          }},
                         supportButton(),
                         exitButton()});
        return;
    }
    _root.watchdog().trace("signup_success", Value::object({{"dbUserId", account.userId}}));
    // The resets come before the saves below, which they could otherwise wipe out.
    Save::resetAccountState();
    LocalStore::resetAccountState();
    Save::saveAuthObject({account.username, result.passwordMd5, account.playerTag, account.userId});
    LocalStore::saveValue(StoreKey::Language, LanguageLoader::instance().currentLanguageId());
    // This start counts as the first, and the next one that finds credentials makes it 2 in
    // checkSavedData.
    LocalStore::saveValue(StoreKey::SessionCount, 1);
    Save::startTutorialFile(assetsKesh().object("tutorial_steps"));
    // Needs the tutorial file that the line above starts.
    TutorialEntry::recordCheckpoint(TUTORIAL_BATTLE_1, "signupSuccess");
    _root.lobbyEntry().joinLobby();
}

// Reads the account again instead of relying on the caller's check, and falls back to the same
// alert if it can't be read now.
void AccountGate::validateCredentials() {
    const auto account = Save::readAuthObject();
    if (!account) {
        handleUnreadableSavedCredentials();
        return;
    }
    _root.watchdog().trace("validate_credentials_requested", Value::object({{"username", account->username}}));
    _root.watchdog().setSplashLoadingText("startup_validating_account");
    proveAccount(account->username, account->passwordMd5);
}

// One attempt with one digest. The digest is captured with the listener, because the answer is
// judged by which one was tried.
void AccountGate::proveAccount(const std::string& username, const std::string& digest) {
    EventDispatcher& hub = Hub::events();
    _root.watchdog().start("validate_credentials");
    _root.startup().waits().listenOnce(hub, CREDENTIALS_VALIDATION, [this, digest](const CredentialsResult& result) {
        onValidateCredentials(result, digest);
    });
    SessionTraffic::instance().validateCredentials(username, digest);
}

void AccountGate::onValidateCredentials(const CredentialsResult& result, const std::string& digest) {
    _root.watchdog().clear();
    const SignInAnswer& proven = result.account;
    // Comes before the success check, so an answer that can't be used is never taken for a refusal
    // of the password. A success also needs a user id and a language.
    if (!result.missing.empty() || (result.success && (proven.userId == 0 || proven.language.empty()))) {
        onUnusableValidation(result);
        return;
    }
    const auto account = Save::readAuthObject();
    const std::vector<std::string> digests = account ? possibleDigests(*account) : std::vector<std::string>();
    if (!result.success) {
        const auto tried = std::ranges::find(digests, digest);
        // Only wrong credentials lead on to the next digest; a ban or a server fault would be the
        // same for each. With A and B possible, a refused A tries B, and a refused B has nothing
        // after it and goes to onCredentialsRefused.
        if (result.refusal == SignInRefusal::WrongCredentials && tried != digests.end() && tried + 1 != digests.end()) {
            _root.watchdog().trace("validate_credentials_pending_password");
            // The account is there: without one the list is empty, and the search above finds
            // nothing.
            proveAccount(account->username, *(tried + 1));
            return;
        }
        onCredentialsRefused(result);
        return;
    }
    AccountFields fields{.isAdmin = proven.isAdmin, .isTestUser = proven.isTestUser};
    if (account && !account->pendingPasswordMd5.empty()) {
        // Whichever digest the server took is the password now.
        fields.passwordMd5 = digest;
        // An empty text ends the pending change, so later starts have one digest fewer to try.
        fields.pendingPasswordMd5 = "";
    }
    // A recovery with another digest is left as it is, since this answer says nothing about it.
    if (const auto recovery = account ? account->unansweredRecovery : std::nullopt;
        recovery && recovery->passwordMd5 == digest) {
        // The recovery was of this very account, and the server took it.
        fields.passwordMd5 = digest;
        fields.unansweredRecovery = UnansweredRecovery();
        Save::saveAuxValue(Save::AUX_EMAIL, recovery->email);
    }
    // Saved before anything below can leave this method, so the digest that worked is kept even if
    // the player stops at the rename.
    Save::saveAuthFields(fields);
    // Must come before the player is sent to a room, so that the repaired progress is what the
    // entry finds.
    if (proven.tutorialFinished)
        adoptFinishedTutorial(_root.watchdog());
    LanguageLoader::instance().changeLanguage(proven.language);
    LocalStore::saveValue(StoreKey::Language, LanguageLoader::instance().currentLanguageId());

    // With a rename due, the player does not join here. onForceRenameResult does it once the new
    // name is accepted.
    if (proven.requiresRename.value_or(false)) {
        const RenameDemand demand = proven.rename.value_or(RenameDemand());
        _root.watchdog().trace("validate_credentials_requires_rename",
                               Value::object({{"dbUserId", proven.userId}, {"enforcementId", demand.enforcementId}}));
        addForcedRenameInputPanel(demand);
    } else {
        _root.watchdog().trace("validate_credentials_success", Value::object({{"dbUserId", proven.userId}}));
        _root.lobbyEntry().joinProperRoom();
    }
}

// Handles two cases: an answer that doesn't say whether it succeeded, and a success that lacks its
// id or language. Neither proves or disproves the account, so the saved data stays untouched and
// the player gets the connection alert, with the server assumed to be at fault.
void AccountGate::onUnusableValidation(const CredentialsResult& result) {
    const bool saysNothing = !result.saysSuccess;
    _root.watchdog().trace(saysNothing ? "validate_credentials_invalid_payload" : "validate_credentials_missing_fields",
                           Value::object({{"missing", result.missing}}));
    _root.watchdog().recordError(
        Value::object({{"error", "server_event_ignored"},
                       {"handler", "onValidateCredentials"},
                       {"detail", saysNothing ? "missing success" : "missing db_user_id or language"}}));
    _root.alerts().setConnectionStatus({.assumeServer = true});
    _root.alerts().showCurrentConnectionRecoveryAlert();
}

// Reached for wrong credentials only when no possible digest is left. The order of the cases
// decides the alert: a server fault gets the recovery alert, a ban its own text, and the rest a
// general error.
void AccountGate::onCredentialsRefused(const CredentialsResult& result) {
    ConnectionAlerts& alerts = _root.alerts();
    _root.watchdog().trace("validate_credentials_failed");
    if (result.refusal == SignInRefusal::ServerFault) {
        alerts.showStartupRecoveryAlert(getString(wireName(SignInRefusal::ServerFault)),
                                        getString("auth_server_error_title"));
        return;
    }
    std::vector buttons{supportButton(), exitButton()};
    if (result.refusal == SignInRefusal::Banned) {
        playSound("sfx_gui_deny");
        alerts.showStartupAlert(getString("auth_banned_title"), buildBanAlertBody(result), buttons);
        return;
    }
    // Restoring restarts the start-up, so it is offered only while the splash is showing. It is
    // put in front of support and exit.
    if (result.refusal == SignInRefusal::WrongCredentials && _root.scenes().splash()) {
        buttons.insert(buttons.begin(), {getString("restore_account"), [this] { onStartupAccountRecoveryTapped(); }});
    }
    alerts.showStartupAlert(getString("error"),
                            getString(orElse(result.messageId, wireName(SignInRefusal::ValidationFailed))), buttons);
}

// The recovery must be prepared before the restart. If that fails nothing is restarted, and the
// saved account is reported as unreadable.
void AccountGate::onStartupAccountRecoveryTapped() {
    if (!Save::prepareSelectedAccountRecovery()) {
        handleUnreadableSavedCredentials();
        return;
    }
    _root.watchdog().trace("wrong_credentials_recovery_requested");
    _root.startup().restart("wrong_credentials_recovery");
}

// Stops here without signing up or deleting anything, so the saved data stays on the device. The
// watchdog is cleared because no answer is awaited any more.
void AccountGate::handleUnreadableSavedCredentials() {
    _root.watchdog().clear();
    _root.watchdog().trace("saved_credentials_unreadable", Value::object({{"hasAuthFile", Save::isAuthFileSaved()}}));
    playSound("sfx_gui_deny");
    _root.alerts().showStartupAlert(getString("error"), getString("validation_failure"),
                                    {supportButton(), exitButton()});
}

void AccountGate::addForcedRenameInputPanel(const RenameDemand& demand) {
    // Alerts and an earlier panel are cleared away first, so that the new panel is the one thing
    // to answer.
    _root.alerts().removeReconnectionAlert(false);
    _root.alerts().clearStartupAlert();
    destroyForcedRenameInputPanel();
    playSound("sfx_gui_deny");
    const InputPanelConfig config{.titleKey = "force_rename_title",
                                  .promptKey = "force_rename_prompt",
                                  .description = buildForcedRenameDescription(demand),
                                  .minLength = MIN_NAME_LENGTH,
                                  .maxLength = MAX_NAME_LENGTH,
                                  .fieldWidth = RENAME_FIELD_WIDTH,
                                  .normalize = [](const std::string& entered) { return trim(entered); }};
    _forcedRenameInputPanel = _root.addChild(make<InputPanel>(true, config));
    // Submitting only sends the name. The panel stays up until the result arrives, because a
    // refusal is shown in it.
    listen(*_forcedRenameInputPanel, SUBMIT,
           [](const std::string& name) { SessionTraffic::instance().requestForceRename(name); });
}

void AccountGate::destroyForcedRenameInputPanel() {
    _forcedRenameInputPanel.disposeAndReset();
}

// A refusal keeps the panel for another try, and a success closes it and goes on with the entry
// that onValidateCredentials held back.
void AccountGate::onForceRenameResult(const ForceRenameResult& result) {
    if (!result.success) {
        playSound("sfx_gui_fail");
        const std::string message = getString(orElse(result.messageId, wireName(SignInRefusal::ValidationFailed)));
        if (_forcedRenameInputPanel) {
            // The button has to be enabled again here, or the player could not send another name.
            _forcedRenameInputPanel->setConfirmEnabled(true);
            _forcedRenameInputPanel->showError(message);
        } else {
            Toast::show(message, RENAME_TOAST_SECONDS);
        }
        return;
    }
    // A success with no panel open has nothing to resume. This also keeps a repeated result from
    // joining a second time.
    if (!_forcedRenameInputPanel) {
        return;
    }
    destroyForcedRenameInputPanel();
    Toast::show(getString(orElse(result.messageId, "force_rename_success")), RENAME_TOAST_SECONDS);
    _root.watchdog().trace("force_rename_success", Value::object({{"username", result.username}}));
    // Away from the splash there is no loading text to follow, so the reconnection progress is
    // shown while the player joins.
    if (!_root.scenes().splash()) {
        _root.alerts().showReconnectProgress();
    }
    _root.lobbyEntry().joinProperRoom();
}

}  // namespace brannoc
