#pragma once

/// The root of the display tree, and its link to the screen, the fingers and the keys.

#include <cstdint>

#include "platform/display/HeldBackdrop.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchRouter.h"

namespace brannoc {

struct Frame;

/// Raised by the stage at the end of every frame, drawn or not, and before a picture is taken: the last chance to lay
/// out.
inline constexpr EventType<> PRE_RENDER{"preRender"};
/// Raised by the stage when its size in units has changed, and when the screen's size in pixels has.
inline constexpr EventType<> STAGE_RESIZED{"stageResized"};
inline constexpr EventType<> SCREEN_RESIZED{"screenResized"};

/// Its `width()` and `height()` are the units that the screen shows, whatever it holds. It takes the touches that hit
/// nothing.
class Stage final : public Sprite {
public:
    void setStageSize(double width, double height);

    int screenWidth() const { return _screenWidth; }
    int screenHeight() const { return _screenHeight; }
    void setScreenSize(int width, int height);
    /// Pixels for each stage unit: the stage is scaled to cover the screen.
    double density() const;
    /// Stage units for each inch of the screen.
    double unitsPerInch() const;

    /// For diagnostics; empty without a window.
    const std::string& graphicsDriver() const { return _graphicsDriver; }
    void setGraphicsDriver(std::string description) { _graphicsDriver = std::move(description); }
    /// The kind and version of the drawing context, such as "es 3.0". Empty, as is the driver, without a window.
    const std::string& graphicsProfile() const { return _graphicsProfile; }
    void setGraphicsProfile(std::string profile) { _graphicsProfile = std::move(profile); }

    void setBackground(Color color) { _background = color; }
    /// What is drawn from now on belongs to a new scene, which need not keep what the last one drew at hand.
    void beginScene() { ++_scene; }
    /// While a cover closes over the screen and hides it, no frame is hurried: the renderer may spend some of each on
    /// work that it has put off.
    void setSpareTime(bool spare) { _spareTime = spare; }
    /// A layer above all of the stage's children, and not one of them.
    Sprite& overlay() { return *_overlay; }

    TouchRouter& touches() { return _touches; }
    void claimTouch(int id, DisplayObject& claimant) { _touches.claim(id, claimant); }
    Keyboard& keyboard() { return _keyboard; }

    /// Raises PRE_RENDER now.
    void prepareFrame();
    /// Paints the tree as it stands. What the frames have begun with alike for a while comes from one picture of it.
    void record(Frame& frame);
    const HeldBackdrop& backdrop() const { return _backdrop; }

    Rect localBounds() const override { return {0, 0, _size.x, _size.y}; }
    DisplayObject* hitTest(Point point) override;

private:
    void initialize() override;

    Point _size;
    int _screenWidth = 0;
    int _screenHeight = 0;
    std::string _graphicsDriver;
    std::string _graphicsProfile;
    HeldBackdrop _backdrop;
    Color _background = COLOR_BLACK;
    std::uint32_t _scene = 0;
    bool _spareTime = false;
    Ref<Sprite> _overlay;
    TouchRouter _touches{*this};
    Keyboard _keyboard{*this};
};

/// The runtime's one stage. It starts with the size of the device's screen, a unit for each pixel.
Stage& stage();

}  // namespace brannoc
