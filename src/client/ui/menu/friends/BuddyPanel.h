#pragma once

/// The friends pane: adding friends, the list of them, and inviting some to a friendly battle.

#include "client/ui/menu/component/CatalogPane.h"

namespace brannoc {

struct UncaughtError;

class BuddyList;
class TextBox;
class TextInput;

class BuddyPanel final : public CatalogPane {
public:
    BuddyPanel();

    void show() override;

private:
    void initialize() override;
    Ref<Button> createHeaderAction() override;
    void addActionsCard();
    void addListCard();

    /// However many changes a frame brings, each section is built once.
    void scheduleRefresh(bool& section);
    void refresh();
    /// If `work` throws, the error is reported and the pane closes.
    void attempt(std::string_view phase, const std::function<void()>& work);
    void report(std::string_view phase, const UncaughtError& error);

    void addFriend();
    void updateModeLine();
    void inviteToBattle();
    void setInvitationPending(bool pending);

    Ref<TextInput> _input;
    Ref<Button> _addButton;
    Ref<TextBox> _modeLine;
    Ref<Button> _battleButton;
    Ref<BuddyList> _list;
    bool _friendsStale = true;
    bool _requestsStale = true;
};

}  // namespace brannoc
