/*
 * Keeps the open pop-ups in a list from bottom to top, each entry holding the pop-up, its overlay
 * and its event subscriptions. open() lists the entry first and then puts overlay and pop-up on
 * the stage. A pop-up that leaves the stage by any route ends in forget(), which drops the entry,
 * the listeners and the overlay together. A resize of the stage fits every entry again.
 */
#include "platform/controls/PopUps.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/Button.h"
#include "platform/core/Runtime.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

constexpr double PLAIN_OVERLAY_ALPHA = 0.5;

/// Takes no style, and the Tab key passes it by.
class Overlay final : public Button {
    std::type_index styleClass() const override { return typeid(Overlay); }
};

}  // namespace

struct PopUps::Entry {
    Ref<DisplayObject> popUp;
    Ref<DisplayObject> overlay;
    bool centered = false;
    Owner subscriptions;
};

PopUps& popUps() {
    return service<PopUps>();
}

Ref<Button> makeOverlay(double alpha, Color color) {
    const Ref<Button> overlay = make<Overlay>();
    overlay->setSkin(make<Quad>(1, 1, color, alpha));
    return overlay;
}

PopUps::PopUps() : _overlayFactory([] { return makeOverlay(PLAIN_OVERLAY_ALPHA); }) {
    listen(stage(), STAGE_RESIZED, [this] {
        // Loops over a copy, since resizing or moving things can run listeners that open or close
        // pop-ups and so change _entries.
        for (const auto& entry : std::vector(_entries))
            fitToStage(*entry);
    });
}

PopUps::~PopUps() = default;

void PopUps::open(DisplayObject& popUp, PopUpOptions options) {
    if (popUp.isDisposed() || isPopUp(&popUp))
        return;
    // Detached before the listener below exists, so that leaving an earlier place on the stage is
    // not taken for closing.
    popUp.removeFromParent();

    const auto entry = std::make_shared<Entry>();
    entry->popUp = &popUp;
    entry->centered = options.centered;
    if (options.modal)
        entry->overlay = options.overlay ? options.overlay : _overlayFactory();
    // Listed before it reaches the stage, so that a removal while it is being added already finds
    // its entry.
    _entries.push_back(entry);
    entry->subscriptions.listen(popUp, REMOVED_FROM_STAGE, [this, &popUp] { forget(popUp); });
    if (options.centered)
        entry->subscriptions.listen(popUp, RESIZED, [this, &popUp] { center(popUp); });

    try {
        if (entry->overlay) {
            entry->overlay->setUsesHandCursor(false);
            // The overlay goes in first, to lie beneath its pop-up.
            stage().addChild(entry->overlay);
        }
        stage().addChild(&popUp);
        if (auto* control = dynamic_cast<Control*>(&popUp))
            control->validate();
    } catch (...) {
        // An overlay without its pop-up would block the screen for good.
        remove(&popUp);
        throw;
    }
    // Code run by adding or validating may have closed the pop-up again; then there is nothing
    // left to place.
    if (isPopUp(&popUp))
        fitToStage(*entry);
}

void PopUps::fitToStage(const Entry& entry) const {
    if (entry.overlay)
        entry.overlay->setSize(stage().width(), stage().height());
    if (entry.centered)
        center(*entry.popUp);
}

void PopUps::center(DisplayObject& popUp) const {
    const Rect box = popUp.bounds();
    // Rounded to whole units: a box 400 wide on a stage 801 wide goes to x 201, not 200.5.
    placeAt(popUp, {std::round((stage().width() - box.width) / 2), std::round((stage().height() - box.height) / 2)});
}

void PopUps::remove(DisplayObject* popUp) {
    if (!isPopUp(popUp))
        return;
    // Forgetting first cancels the REMOVED_FROM_STAGE listener, so the removal below does not come
    // back here.
    forget(*popUp);
    popUp->removeFromParent();
}

void PopUps::forget(const DisplayObject& popUp) {
    const auto found =
        std::find_if(_entries.begin(), _entries.end(), [&](const auto& entry) { return entry->popUp == &popUp; });
    if (found == _entries.end())
        return;
    // This copy keeps the entry alive after the erase, even when one of its own subscriptions made
    // the call.
    const std::shared_ptr<Entry> entry = *found;
    _entries.erase(found);
    entry->subscriptions.cancelAll();
    if (entry->overlay)
        entry->overlay->removeFromParent();
}

void PopUps::disposeAll() {
    // A copy again, because disposed pop-ups that leave the stage drop out of _entries during the
    // loop.
    const std::vector<DisplayObject*> open = all();
    std::for_each(open.rbegin(), open.rend(), [](DisplayObject* popUp) { popUp->dispose(); });
}

bool PopUps::isPopUp(const DisplayObject* object) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [object](const auto& entry) { return entry->popUp == object; });
}

std::vector<DisplayObject*> PopUps::all() const {
    std::vector<DisplayObject*> open;
    for (const auto& entry : _entries)
        open.push_back(entry->popUp);
    return open;
}

DisplayObject* PopUps::top() const {
    return _entries.empty() ? nullptr : _entries.back()->popUp.get();
}

}  // namespace brannoc
