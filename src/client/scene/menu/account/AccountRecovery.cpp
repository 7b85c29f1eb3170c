/*
 * Leads the player through two chains of panels: address and code, or name and password. The last
 * panel of either hands over to AccountCredentials, which stores the result before onAnswer here
 * reacts to it. Each step brings its own cancel callback, and these lead back to the chooser only
 * while the recovery is mandatory. A repeat of a lost recovery comes through the same onAnswer,
 * though no panel of this dialog need be open.
 */
#include "client/scene/menu/account/AccountRecovery.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/scene/Menu.h"
#include "client/scene/menu/account/AccountCredentials.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/HubHooks.h"
#include "client/server/traffic/AccountTraffic.h"
#include "client/ui/general/GateAlert.h"
#include "client/ui/menu/AccountEvents.h"
#include "client/ui/menu/screen/ScreenRoles.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/Save.h"
#include "platform/controls/Alert.h"
#include "platform/core/Runtime.h"
#include "protocol/Rooms.h"

namespace brannoc {

void AccountRecovery::initialize() {
    // Made first, so that the account is stored by the time an answer gets here.
    service<AccountCredentials>();
    listen(Hub::events(), RECEIVE_RECOVER_ACCOUNT_RESULT, &AccountRecovery::onAnswer);
    listen(Hub::events(), RECEIVE_RECOVER_ACCOUNT_PASSWORD_RESULT, &AccountRecovery::onAnswer);
    // The chooser's e-mail button arrives here as well, by dispatching the event on the menu.
    listen(menu(), RESTORE_ACCOUNT, [this] { recoverByEmail([this] { abandonEmail(); }); });
    listen(menu(), RECOVER_ACCOUNT_PASSWORD_ATTEMPT, &AccountRecovery::recoverByPassword);
    // A recovery whose answer was lost, with the connection or with the game, is asked again once the lobby can
    // hear the answer.
    listen(Hub::events(), hook::AFTER_ROOM_JOIN, [](const std::string& room) {
        if (room == VAL_LOBBY_ROOM_NAME) {
            service<AccountCredentials>().repeatLostRecovery();
        }
    });
    // Tried at once too, for a recovery left from an earlier run. If it cannot leave, it stays
    // stored for the next lobby join; if it does, its queued attempt stops that join from sending
    // it again.
    service<AccountCredentials>().repeatLostRecovery();
}

void AccountRecovery::onDispose() {
    // The chooser is only weakly held, so it is disposed of explicitly.
    _chooser.disposeAndReset();
}

void AccountRecovery::onOpened() {
    // A mandatory recovery takes precedence: its cancelled steps must return to the chooser, not
    // go on to a battle.
    if (menu().isRecoveryMandatory()) {
        showChooser();
    } else if (menu().data().startRecoverAccount) {
        // A player who said "I have played before" and thinks better of it goes on to the first battle.
        recoverByEmail([this] { playAsNewcomer(); });
    }
}

bool AccountRecovery::offersChooser() const {
    return menu().isRecoveryMandatory();
}

void AccountRecovery::showChooser() {
    // At most one of chooser and panel is up, so repeated calls are harmless.
    if (!offersChooser() || panel() || _chooser) {
        return;
    }
    _chooser = Alert::show({
        .title = TextManager::getString("restore_account"),
        .message = TextManager::getString("recover_account_choose_method"),
        .buttons = {{TextManager::getString("recover_by_email"), [this] { menu().dispatch(RESTORE_ACCOUNT); }},
                    {TextManager::getString("recover_by_password"), [this] { recoverByPassword(); }},
                    {TextManager::getString("exit"), exitApp, styles::DANGER_BUTTON}},
        .name = KeshTheme::POPUP_NAME_NO_OVERLAY_CLOSE,
    });
}

void AccountRecovery::playAsNewcomer() {
    // Does nothing if the battle tab is not the active screen.
    if (auto* battleTab = menu().activeScreen<BattleTabScreen>()) {
        battleTab->forcePressBattle();
    }
}

void AccountRecovery::stepBack() {
    if (menu().isRecoveryMandatory() && panel()) {
        // Dispatching CLOSE, instead of closing directly, runs the step's own cancel callback.
        // From the password it leads to the name, and from the name to the chooser.
        panel()->dispatch(CLOSE);
    } else {
        showChooser();
    }
}

// The callback covers only the address step, where callers differ: back to the chooser, or on to
// the first battle. Cancelling the code step always goes through abandonEmail.
void AccountRecovery::recoverByEmail(OnCancel onAddressCancelled) {
    playSound("sfx_gui_click");
    askForEmail(
        "enter_recovery_email", EmailPurpose::Recover, [this] { askForCode(); }, std::move(onAddressCancelled));
}

void AccountRecovery::askForCode() {
    const auto onSubmit = [](const std::string& code) {
        service<AccountCredentials>().recoverByEmail(code, pendingEmail());
    };
    ask(codePanel("enter_recover_verification_desc"), onSubmit, [this] { abandonEmail(); });
}

// When the recovery is not mandatory, the panel just closes and the temporary address stays in the
// save.
void AccountRecovery::abandonEmail() {
    if (offersChooser()) {
        Save::saveAuxValue(Save::AUX_TEMP_EMAIL, nullptr);
        Save::saveAuxValue(Save::AUX_TEMP_PASSWORD, nullptr);
        showChooser();
    }
}

void AccountRecovery::recoverByPassword() {
    playSound("sfx_gui_click");
    // One character too many can be typed, so that a name that is too long is refused instead of cut.
    const InputPanelConfig config{.titleKey = "recover_with_password_title",
                                  .promptKey = "recover_with_password_username_prompt",
                                  .descriptionKey = "recover_with_password_username_desc",
                                  .maxLength = MAX_NAME_LENGTH + 1,
                                  .fieldWidth = FIELD_WIDTH,
                                  .errorMessageKey = "recover_with_password_username_criteria",
                                  .validate = hasNameLength};
    ask(
        config, [this](const std::string& username) { askForPassword(username); }, [this] { showChooser(); });
}

// The name is copied into the submit callback, which runs after this reference may have ended.
// Cancelling goes back one step, to the name, and not straight to the chooser.
void AccountRecovery::askForPassword(const std::string& username) {
    const auto onSubmit = [username](const std::string& password) {
        service<AccountCredentials>().recoverByPassword(username, password);
    };
    const auto onCancel = [this] {
        if (offersChooser()) {
            recoverByPassword();
        }
    };
    ask(passwordPanel("recover_with_password_title", "recover_with_password_password_prompt",
                      "recover_with_password_password_desc"),
        onSubmit, onCancel);
}

// AccountCredentials began listening first, so answeredRepeat() already speaks of this very
// answer. Only a failed repeat is passed over: a successful one has replaced the stored account,
// and the host must hear of it.
void AccountRecovery::onAnswer(const RecoveredAccount& account) {
    // The player did not ask for a repeat, and has nothing to try again.
    if (!account.success && service<AccountCredentials>().answeredRepeat()) {
        return;
    }
    showOutcome(account);
    if (!account.success) {
        allowAnotherTry();
        return;
    }
    closePanel();
    // A repeat can succeed while the chooser is showing, so that is closed as well as any panel.
    _chooser.disposeAndReset();
    menu().bubble(ACCOUNT_RECOVERED);
}

}  // namespace brannoc
