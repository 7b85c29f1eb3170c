/*
 * Runs the input panels that the account dialogs share. A dialog passes ask() a configuration and
 * callbacks; submitting leaves the panel open, and the handler of the server's answer later closes
 * it, replaces it or lets the player try again. Since the player can cancel in between, the panel
 * is held weakly and checked before use. The e-mail step passes its address to the code step
 * through the save, not through a member.
 */
#include "client/scene/menu/account/AccountDialog.h"

#include "client/lang/TextManager.h"
#include "client/scene/Menu.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/AccountTraffic.h"
#include "client/util/Save.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Toast.h"

namespace brannoc {
namespace {

constexpr int MAX_EMAIL_LENGTH = 40;
constexpr int CODE_LENGTH = 4;
constexpr double CODE_FIELD_WIDTH = 120;
constexpr int MIN_PASSWORD_LENGTH = 4;
constexpr int MAX_PASSWORD_LENGTH = 32;

}  // namespace

// Counts UTF-16 units, with both limits included. A character outside the basic plane counts as
// two, so one emoji (2) is too short and two (4) pass.
bool AccountDialog::hasNameLength(const std::string& name) {
    const auto length = static_cast<int>(utf16Length(name));
    return length >= MIN_NAME_LENGTH && length <= MAX_NAME_LENGTH;
}

InputPanelConfig AccountDialog::codePanel(std::string descriptionKey) {
    return {.titleKey = "enter_verification",
            .promptKey = "enter_verification_prompt",
            .descriptionKey = std::move(descriptionKey),
            .maxLength = CODE_LENGTH,
            .fieldWidth = CODE_FIELD_WIDTH,
            .errorMessageKey = "enter_verification_criteria",
            .normalize = [](const std::string& code) { return toAsciiDigits(trim(code)); },
            .validate = StringUtil::validateVerificationFormat};
}

InputPanelConfig AccountDialog::passwordPanel(std::string titleKey, std::string promptKey, std::string descriptionKey) {
    return {.titleKey = std::move(titleKey),
            .promptKey = std::move(promptKey),
            .descriptionKey = std::move(descriptionKey),
            .minLength = MIN_PASSWORD_LENGTH,
            .maxLength = MAX_PASSWORD_LENGTH,
            .fieldWidth = FIELD_WIDTH,
            .displayAsPassword = true,
            .errorMessageKey = "password_criteria"};
}

// Read from the save because the panel where the address was typed has been replaced by the time
// the code is entered.
std::string AccountDialog::pendingEmail() {
    return Save::readAuxValue(Save::AUX_TEMP_EMAIL).asText();
}

void AccountDialog::showOutcome(const Outcome& outcome) {
    const std::string known = outcome.messageId.empty() ? "" : TextManager::getString(outcome.messageId);
    // Trimming drops the line break when either part is missing: an empty id with the message
    // "Busy" gives "\nBusy" and shows "Busy". With both empty nothing is left, and no toast
    // appears.
    const std::string text = trim(concat(known, "\n", outcome.message));
    if (!text.empty()) {
        Toast::show(text);
    }
}

void AccountDialog::ask(InputPanelConfig config, OnSubmit onSubmit, OnCancel onCancel, bool isForce) {
    closePanel();
    _panel = menu().addChild(make<InputPanel>(isForce, std::move(config)));
    listen(*_panel, SUBMIT, std::move(onSubmit));
    listen(*_panel, CLOSE, [this, onCancel = std::move(onCancel)] {
        // Closed before the callback runs, because the callback may open the next panel, which a
        // later close would take down, or show a chooser that refuses to appear while a panel is
        // open.
        closePanel();
        if (onCancel) {
            onCancel();
        }
    });
}

void AccountDialog::askForEmail(std::string titleKey, EmailPurpose purpose, std::function<void()> onCodeSent,
                                OnCancel onCancel) {
    const auto onSubmit = [this, purpose, onCodeSent = std::move(onCodeSent)](const std::string& email) {
        // Stored before the code step can open, which reads it back through pendingEmail().
        Save::saveAuxValue(Save::AUX_TEMP_EMAIL, email);
        AccountTraffic::instance().requestSubmitEmail(email, purpose);
        // Both purposes have the same answer, so only the panel that asked listens for it.
        _panel->listen(Hub::events(), RECEIVE_SUBMIT_EMAIL_RESULT, [onCodeSent](const Outcome& outcome) {
            showOutcome(outcome);
            if (outcome.success) {
                // The callback usually opens the next panel through ask(), which disposes of this
                // one and ends its listening.
                onCodeSent();
            }
        });
    };
    ask({.titleKey = std::move(titleKey),
         .promptKey = "enter_email_prompt",
         .descriptionKey = "enter_email_desc",
         .maxLength = MAX_EMAIL_LENGTH,
         .fieldWidth = FIELD_WIDTH,
         .errorMessageKey = "enter_email_criteria",
         .normalize = StringUtil::normalizeEmailAddress,
         .validate = StringUtil::validateEmailFormat},
        onSubmit, std::move(onCancel));
}

// The answer may arrive after the player has cancelled, and then there is no panel to enable.
void AccountDialog::allowAnotherTry() {
    if (_panel) {
        _panel->setConfirmEnabled(true);
    }
}

}  // namespace brannoc
