#pragma once

/// Opens the friends pane, and lights up for a friend who is online or a request that waits.

#include "client/ui/menu/screen/battle/buttons/SideButton.h"

namespace brannoc {

class FriendsButton final : public SideButton {
public:
    FriendsButton() : SideButton("friends_list_button", "icon_friends_") {}

    void refresh() override;

private:
    void initialize() override;
    void onDispose() override { _panel.disposeAndReset(); }
    void onTap() override;

    Weak<DisplayObject> _panel;
};

}  // namespace brannoc
