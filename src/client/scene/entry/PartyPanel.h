#pragma once

// The choice of the friends to take into a ranked team battle.

#include "platform/controls/LayoutGroup.h"

#include <map>

namespace brannoc {

class BuddyRowPlain;
class Button;
class ScrollContainer;
class TextBox;

class PartyPanel final : public LayoutGroup {
public:
    /// With the tags of the chosen friends. The panel then waits until it is told how that went.
    static constexpr EventType<std::vector<std::string>> INVITE{"partyInvite"};

    explicit PartyPanel(int maxGuests) : _maxGuests(maxGuests) {}

    void fitInto(const Rect& visible);
    void showPending();
    /// After a party that came to nothing.
    void reopen();

private:
    void initialize() override;
    void refreshRows();
    void refreshLoadState();
    void limitSelection(BuddyRowPlain& changed);
    void invite();

    int _maxGuests;
    bool _hasInvited = false;
    bool _refreshScheduled = false;
    Ref<ScrollContainer> _list;
    Ref<TextBox> _status;
    Ref<Button> _retryButton;
    Ref<Button> _inviteButton;
    /// By user id.
    std::map<int, Ref<BuddyRowPlain>> _rows;
};

}  // namespace brannoc
