/*
 * Opens the password panel and shows the server's answer, while AccountCredentials does the
 * sending and storing.
 */
#include "client/scene/menu/account/PasswordDialog.h"

#include "client/manager/AudioManager.h"
#include "client/scene/Menu.h"
#include "client/scene/menu/account/AccountCredentials.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/AccountTraffic.h"
#include "client/ui/menu/AccountEvents.h"
#include "platform/core/Runtime.h"

namespace brannoc {

void PasswordDialog::initialize() {
    // Created before this dialog listens, so that the service hears each answer first and has
    // settled the stored password when onAnswer runs.
    service<AccountCredentials>();
    listen(menu(), SET_PASSWORD_ATTEMPT, &PasswordDialog::open);
    listen(Hub::events(), RECEIVE_SET_PASSWORD_RESULT, &PasswordDialog::onAnswer);
}

void PasswordDialog::open() {
    playSound("sfx_gui_click");
    ask(passwordPanel("set_password_title", "set_password_prompt", "set_password_desc"),
        [](const std::string& password) { service<AccountCredentials>().setPassword(password); });
}

void PasswordDialog::onAnswer(const Outcome& outcome) {
    // Only the message id is copied, so the toast shows the translated text without the server's
    // own words, which showOutcome would put under it.
    Outcome shown;
    shown.messageId = outcome.messageId;
    showOutcome(shown);
    if (outcome.success) {
        closePanel();
    } else {
        allowAnotherTry();
    }
}

}  // namespace brannoc
