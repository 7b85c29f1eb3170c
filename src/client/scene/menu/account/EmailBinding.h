#pragma once

/// Binds an e-mail address to the account: the address, then the code that was sent to it.

#include "client/scene/menu/account/AccountDialog.h"

namespace brannoc {

class EmailBinding final : public AccountDialog {
public:
    using AccountDialog::AccountDialog;

private:
    void initialize() override;
    void open();
    void askForCode();
    void onAnswer(const Outcome& outcome);

    /// The address whose code was last sent to be checked.
    std::string _email;
};

}  // namespace brannoc
