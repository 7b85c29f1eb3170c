#pragma once

#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class Button;
class TextBox;

/// The settings' card with the player's name and tag, the server, and what a change of name costs.
class ProfileCard final : public LayoutGroup {
public:
    void refresh();

private:
    void initialize() override;
    Ref<Button> addIconButton(std::string name, std::string_view icon, double y);

    Ref<TextBox> _playerName;
    Ref<TextBox> _nameChangeStatus;
};

}  // namespace brannoc
