/*
 * Holds an on/off selection apart from the thumb's position, so that the thumb can slide or be
 * dragged while the selection is already, or still, decided. Both setSelected() and trigger()
 * change the selection at once, but the first puts the thumb in place and the second lets it
 * slide. Track, thumb and labels are child controls that commit() and arrange() bring up to date.
 */
#pragma once

/// An on/off switch: a thumb that slides along a track, uncovering the label of its state.

#include "platform/controls/Label.h"
#include "platform/controls/ToggleButton.h"
#include "platform/display/Tween.h"

namespace brannoc {

/// Raises CHANGE. Track and thumb are toggle buttons that follow its state.
class ToggleSwitch : public Control {
public:
    ToggleSwitch();

    bool isSelected() const { return _selected; }
    void setSelected(bool selected);

    void setOnText(std::string text) { _onLabel->setText(std::move(text)); }
    void setOffText(std::string text) { _offLabel->setText(std::move(text)); }
    // Falls back to a default format when none is resolved for the state.
    TextFormat onFormat(ControlState state = ControlState::Up) const {
        return _onFormats.resolved(state).value_or(TextFormat{});
    }
    TextFormat offFormat(ControlState state = ControlState::Up) const {
        return _offFormats.resolved(state).value_or(TextFormat{});
    }
    void setOnFormat(const TextFormat& format, ControlState state = ControlState::Up) {
        assign(_onFormats[state], format);
    }
    void setOffFormat(const TextFormat& format, ControlState state = ControlState::Up) {
        assign(_offFormats[state], format);
    }
    void setTrackStyleName(std::string name) { assign(_trackStyle, std::move(name)); }
    void setThumbStyleName(std::string name) { assign(_thumbStyle, std::move(name)); }

    void trigger() override { slideTo(!_selected); }
    bool takesFocus() const override { return true; }

protected:
    void commit() override;
    Extent measure(SizeHint hint) override;
    void arrange() override;
    std::type_index styleClass() const override { return typeid(ToggleSwitch); }

private:
    void onTouch(const Touch& touch);
    void slideTo(bool selected);
    void setThumbRatio(double ratio);
    // Depends on the thumb's current width, so it is right only once arrange() has sized the
    // thumb.
    double travel() const { return actualWidth() - _thumb->width(); }

    Ref<ToggleButton> _track;
    Ref<Caption> _onLabel;
    Ref<Caption> _offLabel;
    Ref<ToggleButton> _thumb;
    PerState<std::optional<TextFormat>> _onFormats, _offFormats;
    Styled<std::string> _trackStyle, _thumbStyle;
    // Kept so that a new slide, a drag or setSelected() can cancel it.
    Tween _slide;
    /// 0 is off, 1 is on.
    double _thumbRatio = 0;
    // The touch that holds the switch, from its beginning to its end; other touches are ignored
    // meanwhile.
    std::optional<int> _touchId;
    bool _dragging = false;
    // During a slide this is already the new state, while the ratio is still on its way.
    bool _selected = false;
};

}  // namespace brannoc
