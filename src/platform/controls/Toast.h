#pragma once

/// Short notices that show above everything, one after the other, and go by themselves.

#include "platform/controls/ButtonGroup.h"
#include "platform/controls/Label.h"

namespace brannoc {

/// Raises CLOSE when it goes. It lets touches through unless it has actions. It shows at full strength for its seconds,
/// with a short fade on either side.
class Toast : public LayoutGroup {
public:
    static constexpr double DEFAULT_SECONDS = 4;

    Toast(Ref<DisplayObject> content, double seconds);

    static Ref<Toast> show(std::string message, double seconds = DEFAULT_SECONDS);
    static Ref<Toast> showContent(Ref<DisplayObject> content, double seconds = DEFAULT_SECONDS);

    /// Empty for one with other content.
    std::string message() const { return _message ? _message->text() : std::string(); }
    void setTextFormat(const TextFormat& format) { assign(_format, format); }
    /// Buttons beside the message; each closes the toast after its action.
    void setActions(std::vector<ButtonEntry> actions);
    void setGap(double gap) { assign(_gap, gap); }
    void close();

protected:
    void commit() override;
    std::type_index styleClass() const override { return typeid(Toast); }

private:
    void onFrame(double seconds);

    Ref<Caption> _message;
    Ref<ButtonGroup> _actions;
    Styled<TextFormat> _format;
    Styled<double> _gap;
    double _seconds;
    double _age = 0;
    bool _closing = false;
};

/// The service that queues them. A toast never hides an open alert: where it would, it moves to the band above the
/// alert or, failing that, below it, and it ends when neither has room.
class Toasts : private Owner {
public:
    Toasts();

    /// How a toast stands on the stage.
    void setLayout(const VerticalLayout& layout);
    void add(Ref<Toast> toast);
    Toast* current() const { return _current; }

private:
    void showNext();
    void keepClearOfAlerts();

    Ref<LayoutGroup> _container;
    VerticalLayout _layout;
    Weak<Toast> _current;
    std::vector<Ref<Toast>> _waiting;
};

/// A handheld device with a small screen.
bool isPhone();

}  // namespace brannoc
