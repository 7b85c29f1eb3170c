#pragma once

/// Keeps the inbox while the battle tab shows, and opens it.

#include "client/ui/menu/screen/battle/buttons/SideButton.h"

namespace brannoc {

class InboxController;
struct ClaimedInboxReward;

class InboxButton final : public SideButton {
public:
    InboxButton() : SideButton("inbox_button", "icon_inbox_") {}

    void refresh() override;

private:
    void initialize() override;
    void onDispose() override;
    void onTap() override;
    void onRewardClaimed(const ClaimedInboxReward& claimed);

    Ref<InboxController> _inbox;
};

}  // namespace brannoc
