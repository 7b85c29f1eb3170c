#pragma once

/// A row of the friends pane: a friend or a blocked player, with a menu of what can be done about them.

#include "client/ui/menu/friends/BuddyRowPlain.h"

namespace brannoc {

class Button;
class Callout;

class BuddyRow final : public BuddyRowPlain {
public:
    static constexpr EventType<> PROFILE_CHOSEN{"buddyProfileChosen"};

    BuddyRow(BuddyData buddy, double width, bool isBlockedRow);

private:
    void initialize() override;
    std::string caption() const override;
    void showOptions();
    void confirmRemoval();
    void toggleBlock();

    bool _isBlockedRow;
    Ref<Button> _optionsButton;
    Weak<Callout> _options;
};

}  // namespace brannoc
