#pragma once

/// The pop-ups: children of the stage above the scene, each modal one over an overlay that blocks what lies beneath.

#include <functional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace brannoc {

class Button;

struct PopUpOptions {
    bool modal = true;
    /// Also when it or the stage changes size.
    bool centered = true;
    /// Stretched over the stage behind a modal pop-up, instead of the theme's.
    Ref<DisplayObject> overlay = {};
};

/// A pop-up stops being one, and loses its overlay, however it leaves the stage. Its owner should hold it weakly.
class PopUps : private Owner {
public:
    using OverlayFactory = std::function<Ref<DisplayObject>()>;

    PopUps();
    ~PopUps() override;

    /// Does nothing for what is a pop-up already. Hands it back: `_pane = popUps().add(make<Pane>());`
    template <class Pointer>
    Pointer add(Pointer popUp, PopUpOptions options = {}) {
        open(*popUp, std::move(options));
        return popUp;
    }
    /// It lives on only if someone holds it.
    void remove(DisplayObject* popUp);
    /// Disposes every pop-up; none raises CLOSE.
    void disposeAll();

    bool isPopUp(const DisplayObject* object) const;
    int count() const { return static_cast<int>(_entries.size()); }
    /// From the bottom to the top.
    std::vector<DisplayObject*> all() const;
    DisplayObject* top() const;

    void center(DisplayObject& popUp) const;
    void setOverlayFactory(OverlayFactory factory) { _overlayFactory = std::move(factory); }

private:
    struct Entry;

    void open(DisplayObject& popUp, PopUpOptions options);
    void fitToStage(const Entry& entry) const;
    void forget(const DisplayObject& popUp);

    std::vector<std::shared_ptr<Entry>> _entries;
    OverlayFactory _overlayFactory;
};

PopUps& popUps();

/// A plain sheet for `PopUpOptions::overlay`, which raises TRIGGERED when it is tapped.
Ref<Button> makeOverlay(double alpha, Color color = COLOR_BLACK);

}  // namespace brannoc
