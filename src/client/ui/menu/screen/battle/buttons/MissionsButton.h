#pragma once

/// Opens the daily missions, and calls for attention when they are new, nearly done or done.

#include "client/ui/menu/screen/battle/buttons/SideButton.h"

namespace brannoc {

class MissionsPanel;

class MissionsButton final : public SideButton {
public:
    MissionsButton() : SideButton("missions_button", "icon_todo_") {}

    void refresh() override;

private:
    void initialize() override;
    void onDispose() override;
    void onTap() override;

    Weak<MissionsPanel> _panel;
};

}  // namespace brannoc
