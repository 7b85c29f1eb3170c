/*
 * Chains the address panel to the code panel, and moves the address from its temporary place in
 * the save to the permanent one once the server accepts the code.
 */
#include "client/scene/menu/account/EmailBinding.h"

#include "client/manager/AudioManager.h"
#include "client/scene/Menu.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/AccountTraffic.h"
#include "client/ui/menu/AccountEvents.h"
#include "client/util/Save.h"

namespace brannoc {

void EmailBinding::initialize() {
    listen(menu(), BIND_EMAIL, &EmailBinding::open);
    listen(Hub::events(), RECEIVE_BIND_EMAIL_VERIFY, &EmailBinding::onAnswer);
}

void EmailBinding::open() {
    playSound("sfx_gui_click");
    askForEmail("enter_email", EmailPurpose::Bind, [this] { askForCode(); });
}

void EmailBinding::askForCode() {
    ask(codePanel("enter_bind_verification_desc"), [this](const std::string& code) {
        // Copied when the code is sent, since the temporary address in the save can be overwritten
        // before the answer comes.
        _email = pendingEmail();
        AccountTraffic::instance().requestBindVerificationCode(code, _email);
    });
}

void EmailBinding::onAnswer(const Outcome& outcome) {
    showOutcome(outcome);
    if (!outcome.success) {
        return;
    }
    // Without a code sent from here there is no address to store, but the panel still closes and
    // the details still refresh.
    if (!_email.empty()) {
        Save::saveAuxValue(Save::AUX_EMAIL, _email);
        Save::saveAuxValue(Save::AUX_TEMP_EMAIL, nullptr);
    }
    closePanel();
    menu().dispatch(ACCOUNT_DETAILS_CHANGED);
}

}  // namespace brannoc
