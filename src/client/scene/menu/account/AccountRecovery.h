#pragma once

/// Signs the device in to another account, by its e-mail address or by its name and password.

#include "client/scene/menu/account/AccountDialog.h"

namespace brannoc {

class Alert;
struct RecoveredAccount;

/// A success bubbles ACCOUNT_RECOVERED, and the host reconnects. While the recovery is mandatory, cancelling a step
/// leads back towards a chooser of the two ways, which cannot be dismissed. A new device's player who has played before
/// is asked for the account's address at once, and one who cancels goes on to the first battle.
class AccountRecovery final : public AccountDialog {
public:
    using AccountDialog::AccountDialog;
    void onOpened() override;

    /// Both do nothing unless the recovery is mandatory.
    void showChooser();
    void stepBack();

private:
    void initialize() override;
    void onDispose() override;
    void recoverByEmail(OnCancel onAddressCancelled);
    void recoverByPassword();
    void askForCode();
    void askForPassword(const std::string& username);
    void abandonEmail();
    bool offersChooser() const;
    void playAsNewcomer();
    void onAnswer(const RecoveredAccount& account);

    Weak<Alert> _chooser;
};

}  // namespace brannoc
