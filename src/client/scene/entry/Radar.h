#pragma once

// The radar of the search for a match, centred on its origin. While it searches, its sweep leaves signals behind.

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

    Ref<Sprite> _screen;
    Weak<DisplayObject> _sweep;
};

}  // namespace brannoc
