#pragma once

#include <gtest/gtest.h>

#include "platform/controls/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "support/TestRuntime.h"

namespace brannoc {

/// An empty 1600 by 720 stage without a theme, and a finger.
class ControlsFixture : public testing::Test, public TestRuntime {
protected:
    static Ref<Button> box(double width, double height) {
        const Ref<Button> button = make<Button>();
        button->setSkin(make<Quad>(width, height));
        return button;
    }

    void press(Point point) { stage().touches().press(1, _finger = point); }
    void release() { stage().touches().release(1, _finger); }
    void tap(Point point) {
        tick();
        press(point);
        tick();
        release();
        tick();
    }
    void tap(const DisplayObject& object) {
        tick();
        tap(object.stageBounds().center());
    }
    /// Moves the finger evenly, a step in each frame.
    void slide(Point by, int frames = 10) {
        for (int frame = 0; frame < frames; ++frame) {
            stage().touches().move(1, _finger = _finger + by * (1.0 / frames));
            tick();
        }
    }

    /// How often the event has been raised from now on.
    template <class Payload>
    const int& count(EventDispatcher& source, const EventType<Payload>& type) {
        const auto counter = std::make_shared<int>(0);
        _counters.push_back(counter);
        _owner.listen(source, type, [counter] { ++*counter; });
        return *counter;
    }

    Owner _owner;

private:
    Point _finger;
    std::vector<std::shared_ptr<int>> _counters;
};

}  // namespace brannoc
