#pragma once

/// Sets the password with which the account can be recovered on another device.

#include "client/scene/menu/account/AccountDialog.h"

namespace brannoc {

class PasswordDialog final : public AccountDialog {
public:
    using AccountDialog::AccountDialog;

private:
    void initialize() override;
    void open();
    void onAnswer(const Outcome& outcome);
};

}  // namespace brannoc
