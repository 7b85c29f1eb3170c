#pragma once

/// The themed button: a skin, a label and an icon, each of which may change with its state.

#include "platform/controls/Control.h"
#include "platform/display/text/TextField.h"

namespace brannoc {

enum class IconPosition { Left, Right, Top, Manual };

/// Raises TRIGGERED, which from this button does not bubble. Children are drawn above the label; only those that are
/// buttons themselves take touches from it.
class Button : public Control {
public:
    explicit Button(std::string label = {}, std::string styleName = {});

    const std::string& label() const { return _field->text(); }
    void setLabel(std::string label);
    /// The format that the state would use.
    TextFormat textFormat(ControlState state = ControlState::Up) const {
        return _formats.resolved(state).value_or(TextFormat{});
    }
    void setTextFormat(const TextFormat& format, ControlState state = ControlState::Up) {
        assign(_formats[state], format);
    }
    /// For styles that never show a label.
    void setShowsLabel(bool shows) { assign(_showsLabel, shows); }
    /// A label that is too wide, wrapped or not, is scaled down.
    void setWordWrap(bool wordWrap) { assign(_wordWrap, wordWrap); }

    /// Stretched to the button, which measures to at least its size. One `StateSkin` can serve all states.
    void setSkin(Ref<DisplayObject> skin, ControlState state = ControlState::Up) {
        assign(_skins[state], std::move(skin));
    }
    DisplayObject* skin(ControlState state = ControlState::Up) const { return _skins.exactly(state); }
    DisplayObject* currentSkin() const { return _skins.resolved(state()); }

    /// After resizing an icon, set it again.
    void setIcon(Ref<DisplayObject> icon, ControlState state = ControlState::Up);
    void setIcon(const Texture& texture, ControlState state = ControlState::Up);
    DisplayObject* icon(ControlState state = ControlState::Up) const { return _icons.exactly(state); }
    IconPosition iconPosition() const { return *_iconPosition; }
    /// `Manual` leaves the icon out of the content, at the top left of the padding plus its offset.
    void setIconPosition(IconPosition position) { assign(_iconPosition, position); }

    /// Between label and icon. `UNBOUNDED` sends them to opposite ends, at least the minimum gap apart.
    double gap() const { return *_gap; }
    void setGap(double gap) { assign(_gap, gap); }
    void setMinGap(double gap) { assign(_minGap, gap); }
    void setHorizontalAlign(HAlign align) { assign(_hAlign, align); }
    void setVerticalAlign(VAlign align) { assign(_vAlign, align); }
    void setLabelOffsetX(double offset) { assign(_labelOffsetX, offset); }
    void setLabelOffsetY(double offset) { assign(_labelOffsetY, offset); }
    /// Icons are placed by their bounds, so a pivot needs no offset.
    void setIconOffsetX(double offset) { assign(_iconOffsetX, offset); }
    void setIconOffsetY(double offset) { assign(_iconOffsetY, offset); }
    /// Only the picture shrinks: bounds and layout stay.
    void setScaleWhenDown(double scale) { assign(_scaleWhenDown, scale); }

    bool isDown() const { return _down; }
    /// For a button that is part of a control which handles the touches.
    void setDown(bool down) { update(_down, down); }
    ControlState state() const override;
    void setEnabled(bool enabled) override;

    /// As if it had been tapped.
    void trigger() override { dispatch(TRIGGERED); }
    bool takesFocus() const override { return static_cast<bool>(focusIndicator().texture); }
    DisplayObject* hitTest(Point point) override;
    void paint(Painter& painter) override;

protected:
    void commit() override;
    Extent measure(SizeHint hint) override;
    void arrange() override;
    std::type_index styleClass() const override { return typeid(Button); }
    DisplayObject* currentBackground() const override { return currentSkin(); }

private:
    struct Content {
        Extent label;
        Extent icon;
        double gap = 0;
        Extent whole;
    };

    Content contentWithin(std::optional<double> width) const;
    void onTouch(const Touch& touch);
    void endPress();

    Ref<TextField> _field;
    SkinSlot _icon;
    PerState<Ref<DisplayObject>> _skins, _icons;
    PerState<std::optional<TextFormat>> _formats;
    Styled<bool> _showsLabel{true}, _wordWrap;
    Styled<IconPosition> _iconPosition{IconPosition::Left};
    Styled<HAlign> _hAlign{HAlign::Center};
    Styled<VAlign> _vAlign{VAlign::Center};
    Styled<double> _gap, _minGap, _labelOffsetX, _labelOffsetY, _iconOffsetX, _iconOffsetY, _scaleWhenDown{1};
    std::optional<int> _touchId;
    bool _down = false;
};

}  // namespace brannoc
