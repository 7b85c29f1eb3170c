#pragma once

// The newest lines of the log, shown above the game. Only its close button takes touches.

#include "platform/display/Sprite.h"

namespace brannoc {

class TextField;

class DebugOverlay final : public Sprite {
public:
    const std::string& text() const;

private:
    void initialize() override;
    void addCloseButton(double right);
    void onLine(const std::string& line);

    Ref<TextField> _field;
};

namespace GameLog {

/// Opens the overlay on the stage's top layer, in any build, unless it is open.
void showOverlay();
void hideOverlay();

}  // namespace GameLog
}  // namespace brannoc
