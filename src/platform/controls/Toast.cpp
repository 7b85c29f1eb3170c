/*
 * Shows toasts one at a time and times their fading and their end. A new toast waits in the queue
 * until the container is empty, and the removal of the current one brings up the next. Each frame
 * a toast advances its own age, while the queue moves it out of the way of open alerts or closes
 * it. A toast ends through close(), whether its time is up, an action was chosen or an alert
 * leaves it no room.
 */
#include "platform/controls/Toast.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/Alert.h"
#include "platform/controls/PopUps.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

constexpr double FADE_SECONDS = 0.1;
constexpr double LARGEST_PHONE_INCHES = 7;

}  // namespace

// The message stays null when the content is not a Caption; commit() then leaves the content's
// format alone.
Toast::Toast(Ref<DisplayObject> content, double seconds)
    : _message(dynamic_cast<Caption*>(content.get())), _seconds(seconds) {
    addChild(std::move(content));
    setTouchable(false);
    setAlpha(0);
    // Not a tween: it has to go even if the scene changes under it.
    wiring().listen(*this, ENTER_FRAME, [this](double frameSeconds) { onFrame(frameSeconds); });
}

Ref<Toast> Toast::show(std::string message, double seconds) {
    const Ref<Caption> caption = make<Caption>();
    caption->setText(std::move(message));
    caption->setWordWrap(true);
    caption->setLayoutData({.percentWidth = 100});
    return showContent(caption, seconds);
}

Ref<Toast> Toast::showContent(Ref<DisplayObject> content, double seconds) {
    const Ref<Toast> toast = make<Toast>(std::move(content), seconds);
    service<Toasts>().add(toast);
    return toast;
}

// Replaces earlier actions. An empty list removes the buttons and lets touches through again.
void Toast::setActions(std::vector<ButtonEntry> actions) {
    _actions.disposeAndReset();
    setTouchable(!actions.empty());
    if (actions.empty())
        return;
    _actions = addChild(make<ButtonGroup>());
    _actions->setStyleName(styles::TOAST_ACTIONS);
    _actions->setButtons(std::move(actions));
    wiring().listen(*_actions, BUTTON_CHOSEN, [this] { close(); });
}

void Toast::close() {
    // The flag is set before CLOSE goes out, so a listener that calls close() again returns here
    // and CLOSE is raised once.
    if (std::exchange(_closing, true))
        return;
    dispatch(CLOSE);
    dispose();
}

void Toast::commit() {
    setLayout(HorizontalLayout{.gap = *_gap, .hAlign = HAlign::Center, .vAlign = VAlign::Center});
    if (!_message)
        return;
    TextFormat format = *_format;
    format.align = HAlign::Center;
    _message->setTextFormat(format);
}

void Toast::onFrame(double seconds) {
    _age += seconds;
    // It fades in before its time and out after it, so that it stands at full strength for the whole of it.
    const double left = _seconds + 2 * FADE_SECONDS - _age;
    // With 4 seconds the whole life is 4.2: the ratio is 0.5 at age 0.05, at least 1 from 0.1 to
    // 4.1, 0.5 again at 4.15, and at 4.2 the toast closes.
    setAlpha(std::min(_age, left) / FADE_SECONDS);
    if (left <= 0)
        close();
}

// At index 0 the container lies beneath whatever else the overlay holds.
Toasts::Toasts() : _container(stage().overlay().addChildAt(make<LayoutGroup>(), 0)) {
    _container->fillStage();
    setLayout({.hAlign = HAlign::Center, .vAlign = VAlign::Center});
    // An alert may open, grow or close under a toast at any time.
    listen(*_container, ENTER_FRAME, [this] { keepClearOfAlerts(); });
}

void Toasts::setLayout(const VerticalLayout& layout) {
    _layout = layout;
    _container->setLayout(layout);
}

void Toasts::add(Ref<Toast> toast) {
    _waiting.push_back(std::move(toast));
    showNext();
}

void Toasts::showNext() {
    // The caller of show() holds the toast as well and may have closed it while it waited.
    std::erase_if(_waiting, [](const Ref<Toast>& toast) { return toast->isDisposed(); });
    if (_container->numChildren() > 0 || _waiting.empty())
        return;
    _current = _container->addChild(_waiting.front());
    _waiting.erase(_waiting.begin());
    listen(*_current, REMOVED, [this] { showNext(); });
}

void Toasts::keepClearOfAlerts() {
    if (!_current)
        return;
    // Several alerts count as one box around them all, so a gap between two of them is not used.
    std::optional<Rect> alerts;
    for (DisplayObject* popUp : popUps().all()) {
        if (!dynamic_cast<Alert*>(popUp))
            continue;
        const Rect box = popUp->stageBounds();
        alerts = alerts ? alerts->united(box) : box;
    }
    // Starting from the usual layout each time brings the toast back to its place once the alerts
    // are gone.
    VerticalLayout placed = _layout;
    if (alerts) {
        // The height decides where it fits, so pending changes must be laid out before it is read.
        _current->validate();
        const double height = _current->height();
        const double stageHeight = _container->height();
        const double usualTop = _layout.vAlign == VAlign::Top      ? _layout.padding.top
                                : _layout.vAlign == VAlign::Bottom ? stageHeight - _layout.padding.bottom - height
                                                                   : (stageHeight - height) / 2;
        const double above = alerts->y;
        const double below = stageHeight - alerts->bottom();
        const bool overlaps = usualTop < alerts->bottom() && usualTop + height > alerts->y;
        // On a stage 600 high a centred toast of 50 usually stands at 275. An alert from 200 to
        // 400 overlaps it and leaves 200 above, so the toast moves to the top with a padding of
        // (200 - 50) / 2 = 75.
        if (overlaps && height <= above) {
            placed.vAlign = VAlign::Top;
            placed.padding.top = (above - height) / 2;
        } else if (overlaps && height <= below) {
            placed.vAlign = VAlign::Bottom;
            placed.padding.bottom = (below - height) / 2;
        } else if (overlaps) {
            _current->close();
            return;
        }
    }
    _container->setLayout(placed);
}

bool isPhone() {
    const DeviceFacts& facts = device();
    const bool handheld = facts.platformCode == "AND" || facts.platformCode == "IOS";
    // Compares the diagonal in pixels with the limit in inches times the density. A screen of 1080
    // by 2400 at 400 dpi has about 2632 against 2800 and is a phone.
    return handheld && std::hypot(facts.screenWidth, facts.screenHeight) < LARGEST_PHONE_INCHES * facts.screenDpi;
}

}  // namespace brannoc
