#pragma once

#include "platform/controls/Panel.h"
#include "protocol/Support.h"

namespace brannoc {

class Button;
class PickerList;
class TextBox;
class TextInput;

inline constexpr Color SUPPORT_ERROR_COLOR = 0xFFB5AD;

/// The conversation of the SupportManager's selected ticket, or without one the form for a new ticket.
class SupportPanel final : public Panel {
private:
    /// What the list shows. Polls redraw often, and unchanged rows are kept.
    struct Drawn {
        bool operator==(const Drawn&) const = default;
        std::int64_t ticketId = 0;
        std::vector<SupportMessage> messages;
    };

    void initialize() override;
    void buildCategoryRow();
    void buildControlsRow();
    void buildComposeRow();

    void render();
    void renderMessages();
    void fillList();
    void updateSendButton();
    void send();
    bool isAtEnd();
    void acknowledge();

    Ref<TextBox> _info;
    Ref<LayoutGroup> _categoryRow;
    Ref<PickerList> _category;
    Ref<ScrollContainer> _list;
    Ref<LayoutGroup> _controlsRow;
    Ref<Button> _moreButton;
    Ref<Button> _statusButton;
    Ref<TextInput> _composer;
    Ref<Button> _sendButton;
    std::optional<Drawn> _drawn;
    Timer _acknowledgement;
};

}  // namespace brannoc
