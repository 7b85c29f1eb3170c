#pragma once

/// Changes the player's name: a few times for free, and then for gems.

#include "client/scene/menu/account/AccountDialog.h"
#include "client/ui/menu/AccountEvents.h"
#include "protocol/NameChangeQuota.h"

namespace brannoc {

struct NameChange;

/// However its panel goes, the lobby raises TUTORIAL_NAME_INPUT_CLOSE.
class NameChangeDialog final : public AccountDialog {
public:
    using AccountDialog::AccountDialog;

    void open(const NameChangeRequest& request);
    /// Closes the panel, if it is open.
    void dismiss();

private:
    void initialize() override;
    void submit(const std::string& name, const std::string& defaultName);
    void onAnswer(const NameChange& answer);
};

}  // namespace brannoc
