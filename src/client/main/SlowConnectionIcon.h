#pragma once

#include "platform/display/Image.h"

namespace brannoc {

/// Pulses in the middle of the screen while the connection, or a battle's synchronisation, is slow.
class SlowConnectionIcon final : public Image {
public:
    void startWatching();
    /// Hides it until the next warning.
    void reset();
    /// Shows and pulses it as the warnings say. A scene change stops the pulse, perhaps while it is see-through.
    void refresh();

private:
    bool _transportSlow = false;
    bool _battleSyncSlow = false;
};

}  // namespace brannoc
