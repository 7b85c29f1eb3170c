#pragma once

/// The plain button: a texture for each state, which shrinks while it is pressed. The themed one is `Button`.

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace brannoc {

/// It bubbles TRIGGERED. Children stand still above it; those of `overlay()` shrink with it.
class ImageButton : public Sprite {
public:
    enum class State { Up, Over, Down, Disabled };

    explicit ImageButton(Texture up, std::optional<Rect> scale9Grid = std::nullopt);

    /// A state without a texture shows the up one. A new texture keeps the button's size.
    const Texture& texture(State state = State::Up) const { return _textures[static_cast<int>(state)]; }
    void setTexture(Texture texture, State state = State::Up);
    /// Takes the size of the up texture again.
    void readjustSize();
    void setScale9Grid(std::optional<Rect> grid) { _body->setScale9Grid(grid); }
    void setColor(Color color) { _body->setColor(color); }
    Image& body() { return *_body; }
    Sprite& overlay() { return *_overlay; }

    bool isEnabled() const { return _enabled; }
    virtual void setEnabled(bool enabled);
    State state() const { return _state; }
    void setScaleWhenDown(double scale) { _scaleWhenDown = scale; }
    /// Only without a disabled texture.
    void setAlphaWhenDisabled(double alpha) { _alphaWhenDisabled = alpha; }

    /// These stretch the picture, and leave the scale and the children alone.
    void setWidth(double width) override;
    void setHeight(double height) override;
    void paint(Painter& painter) override;

protected:
    /// Subclasses may bring their own rules.
    virtual void onTouch(const Touch& touch);
    void setState(State state);
    void onRemovedFromStage() override;

private:
    void refresh();
    void endPress();

    Texture _textures[4];
    Ref<Sprite> _overlay;
    Ref<Image> _body;
    State _state = State::Up;
    bool _enabled = true;
    double _scaleWhenDown = 0.9;
    double _alphaWhenDisabled = 0.5;
    std::optional<int> _touchId;
    /// In stage units.
    Rect _releaseArea;
};

}  // namespace brannoc
