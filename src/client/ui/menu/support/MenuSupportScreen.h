#pragma once

#include "client/ui/menu/screen/MenuScreenAbstract.h"
#include "protocol/Support.h"

namespace brannoc {

class Button;
class SupportPanel;
class TextBox;

/// The list of the player's support tickets. It holds no data of its own: it draws what the SupportManager has.
class MenuSupportScreen final : public MenuScreenAbstract {
public:
    void resizeViewport() override;

private:
    /// What the rows show. Polls redraw often, and unchanged rows are kept.
    struct Drawn {
        bool operator==(const Drawn&) const = default;
        std::vector<SupportTicket> tickets;
        bool hasPendingWrite = false;
        std::int64_t selectedId = 0;
    };

    void setUp() override;
    void onDispose() override;

    void onViewChanged();
    void render();
    void rebuildRows();
    void startTicket();
    void openTicket(std::int64_t id);
    void showPanel();
    void goBack();

    Ref<LayoutGroup> _column;
    Ref<Button> _newButton;
    Ref<TextBox> _error;
    Ref<ScrollContainer> _list;
    Ref<Button> _moreButton;
    Weak<SupportPanel> _panel;
    std::optional<Drawn> _drawn;
};

}  // namespace brannoc
