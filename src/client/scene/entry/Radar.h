#pragma once

// The radar of the search for a match, centred on its origin. It stands still until the search begins; while it
// searches, its ring turns and its sweep leaves signals behind.

#include "platform/display/Sprite.h"

namespace brannoc {

class Radar final : public Sprite {
public:
    /// Starting it again changes nothing.
    void startSweep();
    void stopSweep();

private:
    void initialize() override;
    Ref<DisplayObject> addCentered(Sprite& layer, std::string_view texture);
    void maybeAddSignal();

    Ref<DisplayObject> _ring;
    Ref<Sprite> _screen;
    Weak<DisplayObject> _sweep;
};

}  // namespace brannoc
