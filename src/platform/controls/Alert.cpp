/*
 * Builds a panel from a message and a button row, and closes it once when a button is chosen or
 * `close` is called.
 */
#include "platform/controls/Alert.h"

#include "platform/controls/PopUps.h"

namespace brannoc {

Alert::Alert(AlertOptions options)
    : Panel(std::move(options.title)), _message(make<Caption>()), _buttons(make<ButtonGroup>()) {
    setName(std::move(options.name));
    setHorizontalScrollPolicy(ScrollPolicy::Off);
    _message->setWordWrap(true);
    setMessage(std::move(options.message));

    _buttons->setStyleName(styles::ALERT_BUTTON_GROUP);
    setButtons(std::move(options.buttons));
    wiring().listen(*_buttons, BUTTON_CHOSEN, [this](int index) {
        // Set before closing, because listeners of CLOSE read it.
        _chosenIndex = index;
        close();
    });
}

Ref<Alert> Alert::show(AlertOptions options) {
    return popUps().add(make<Alert>(std::move(options)));
}

void Alert::setMessage(std::string message) {
    _message->setText(std::move(message));
    // An empty message leaves the content altogether, so that `commit` sees no parent and keeps
    // the free layout.
    if (_message->text().empty()) {
        _message->removeFromParent();
    } else {
        addChildAt(_message, 0);
    }
    invalidate();
}

void Alert::setButtons(std::vector<ButtonEntry> buttons) {
    // Decided before the move below empties the list.
    setFooter(buttons.empty() ? nullptr : _buttons.get());
    _buttons->setButtons(std::move(buttons));
}

void Alert::close() {
    // A listener of CLOSE that calls `close` again ends here.
    if (std::exchange(_closing, true))
        return;
    dispatch(CLOSE);
    dispose();
}

void Alert::commit() {
    _message->setTextFormat(*_format);
    Panel::commit();
    // Only a free layout is replaced by the column; one that the caller has chosen stays.
    if (_message->parent() && std::holds_alternative<FreeLayout>(layout())) {
        content().setLayout(VerticalLayout{.gap = *_gap, .hAlign = HAlign::Center, .stretch = true});
    }
}

}  // namespace brannoc
