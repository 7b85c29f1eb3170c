/*
 * Collects changed controls and validates them in rounds just before rendering. A control waits at
 * most once, marked by its flag, and controls queued during a round are taken up in the next.
 * Those still waiting after the last round stay for the next flush.
 */
#include "platform/controls/ValidationQueue.h"

#include <algorithm>

#include "platform/controls/Control.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

/// Controls that keep changing each other go on in the next frame rather than hang this one.
constexpr int MAX_ROUNDS = 12;

int depthOf(const DisplayObject& object) {
    return object.parent() ? depthOf(*object.parent()) + 1 : 0;
}

}  // namespace

ValidationQueue::ValidationQueue() {
    listen(stage(), PRE_RENDER, [this] { flush(); });
}

void ValidationQueue::add(Control& control) {
    if (!std::exchange(control._queued, true))
        _waiting.emplace_back(&control);
}

void ValidationQueue::flush() {
    for (int round = 0; round < MAX_ROUNDS && !_waiting.empty(); ++round) {
        std::vector<std::pair<int, Control*>> batch;
        for (Control* control : std::exchange(_waiting, {})) {
            if (control)
                batch.emplace_back(depthOf(*control), control);
        }
        // Parents go before their children, as a parent's validation may resize them.
        std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& entry : batch) {
            Control& control = *entry.second;
            // Cleared before validating, so that a control changed in the process can queue again.
            control._queued = false;
            if (control.isOnStage())
                loop().runProtected([&control] { control.validate(); });
        }
    }
}

}  // namespace brannoc
