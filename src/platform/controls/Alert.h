#pragma once

/// A modal question: a title, a message and a row of buttons.

#include "platform/controls/ButtonGroup.h"
#include "platform/controls/Panel.h"

namespace brannoc {

struct AlertOptions {
    std::string title = {};
    std::string message = {};
    std::vector<ButtonEntry> buttons = {};
    /// The alert's display name.
    std::string name = {};
};

/// A button runs its action; the alert then raises CLOSE and disposes itself. Any other removal raises only
/// REMOVED_FROM_STAGE. Without a message its children are placed freely, as in any panel.
class Alert : public Panel {
public:
    explicit Alert(AlertOptions options = {});

    /// `Alert::show({.title = title, .message = text, .buttons = {{yes, [this] { leave(); }}, {no}}})`
    static Ref<Alert> show(AlertOptions options);

    const std::string& message() const { return _message->text(); }
    void setMessage(std::string message);
    void setTextFormat(const TextFormat& format) { assign(_format, format); }
    /// Between the message and further children.
    void setGap(double gap) { assign(_gap, gap); }
    void setButtons(std::vector<ButtonEntry> buttons);
    Button* buttonAt(int index) const { return _buttons->buttonAt(index); }
    /// The button that closed it, for listeners of CLOSE.
    std::optional<int> chosenIndex() const { return _chosenIndex; }

    void close();

protected:
    void commit() override;
    std::type_index styleClass() const override { return typeid(Alert); }
    const char* headerStyleName() const override { return styles::ALERT_HEADER; }

private:
    Ref<Caption> _message;
    Ref<ButtonGroup> _buttons;
    Styled<TextFormat> _format;
    Styled<double> _gap;
    std::optional<int> _chosenIndex;
    bool _closing = false;
};

}  // namespace brannoc
