#pragma once

/// The dark sheet under a full-screen overlay, which keeps touches from the lobby.

#include "platform/display/Quad.h"

namespace brannoc {

/// It covers the design canvas, and fades in by itself.
class Backdrop : public Quad {
public:
    static constexpr double FADE_SECONDS = 0.25;

    explicit Backdrop(double fadeSeconds = FADE_SECONDS);

    /// Until then taps are swallowed.
    void armAfter(double seconds, std::function<void()> onTap);

protected:
    void initialize() override;

private:
    double _fadeSeconds;
};

}  // namespace brannoc
