#pragma once

/// The base of every control: a sprite with a size of its own, a style, and layout that waits until it is needed.

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/controls/SkinSlot.h"
#include "platform/controls/StyleRegistry.h"
#include "platform/controls/layout/Layout.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace brannoc {

/// Raised by a control once it has been laid out at a new size.
inline constexpr EventType<> RESIZED{"resize"};

/// The frame drawn around a control that the Tab key has reached.
struct FocusIndicator {
    Texture texture = {};
    std::optional<Rect> grid = {};
    /// From the control's edges inwards.
    double padding = 0;

    bool operator==(const FocusIndicator&) const = default;
};

/// Setters only mark a control; it is validated (styled, measured, arranged) before the next picture, or as soon as a
/// size that depends on it is read. A side without an explicit size is measured.
class Control : public Sprite {
public:
    /// In the parent's units, as for any display object; setting them leaves the scale alone.
    double width() const override;
    double height() const override;
    void setWidth(double width) override;
    void setHeight(double height) override;
    /// Lets the side be measured again.
    void clearWidth() { assign(_width, {}); }
    void clearHeight() { assign(_height, {}); }
    SizeHint explicitSize() const { return {*_width, *_height}; }
    /// In the control's own units.
    double actualWidth() const;
    double actualHeight() const;
    Rect localBounds() const override;

    /// Limits of a measured size, in the control's own units.
    void setMinWidth(double width) { assign(_minWidth, width); }
    void setMinHeight(double height) { assign(_minHeight, height); }
    void setMaxWidth(double width) { assign(_maxWidth, width); }
    void setMaxHeight(double height) { assign(_maxHeight, height); }
    Extent minSize() const { return {*_minWidth, *_minHeight}; }
    Extent maxSize() const { return {*_maxWidth, *_maxHeight}; }

    Insets padding() const { return {.top = *_top, .right = *_right, .bottom = *_bottom, .left = *_left}; }
    void setPadding(const Insets& padding);
    void setPadding(double all) { setPadding(Insets{all}); }
    void setPaddingTop(double padding) { assign(_top, padding); }
    void setPaddingRight(double padding) { assign(_right, padding); }
    void setPaddingBottom(double padding) { assign(_bottom, padding); }
    void setPaddingLeft(double padding) { assign(_left, padding); }

    /// Stretched behind the control, which measures to at least its size. Null overrules the theme's, too.
    void setBackgroundSkin(Ref<DisplayObject> skin) { assign(_backgroundSkin, std::move(skin)); }
    DisplayObject* backgroundSkin() const { return *_backgroundSkin; }

    bool isEnabled() const { return _enabled; }
    virtual void setEnabled(bool enabled);
    virtual ControlState state() const { return _enabled ? ControlState::Up : ControlState::Disabled; }

    /// Replaces all names; an empty one leaves the default style. The former style's values are taken back.
    void setStyleName(std::string name);
    const std::vector<std::string>& styleNames() const { return _styleNames; }

    /// An invisible control still takes its place in a layout; one that is not included does not.
    bool includeInLayout() const { return _includeInLayout; }
    void setIncludeInLayout(bool include);
    /// Visible and included, or neither.
    void setPresent(bool present);
    const LayoutData& layoutData() const { return _layoutData; }
    void setLayoutData(const LayoutData& data);

    /// The area that takes touches is grown about its centre to at least this.
    void setMinTouchSize(double width, double height) { assign(_minTouchSize, {width, height}); }
    void setFocusIndicator(FocusIndicator indicator) { assign(_focusIndicator, std::move(indicator)); }
    const FocusIndicator& focusIndicator() const { return *_focusIndicator; }
    /// Whether the Tab key stops here, and what Enter then does.
    virtual bool takesFocus() const { return false; }
    virtual void trigger() {}
    /// Whether the focus gives it the keyboard.
    virtual bool takesText() const { return false; }
    DisplayObject* hitTest(Point point) override;

    /// Also needed after moving, resizing or scaling a child that the control cannot hear from.
    void invalidate();
    /// Brings the control and the controls in it up to date now, on or off the stage.
    void validate();
    bool isSetUp() const { return _setUp; }

    // For containers, in the control's own units.
    /// The size that it takes when its container decides the given sides.
    Extent preferredSize(SizeHint hint = {});
    /// Decides sides for it, above its explicit size, until it leaves its parent.
    void imposeSize(SizeHint size);

protected:
    Control();

    /// Runs once, on first entering the stage or on the first validation: build here what needs the owner's settings.
    /// The controls' own classes leave this and `initialize` empty.
    virtual void setUp() {}
    /// Validation, in order. `commit` hands changed properties to the parts; `measure` gives the size that the content
    /// and the padding need, and changes nothing; `arrange` places the parts within the actual size.
    virtual void commit() {}
    virtual Extent measure(SizeHint hint);
    virtual void arrange() {}

    /// The class under which the theme keeps this control's styles.
    virtual std::type_index styleClass() const { return typeid(Control); }
    virtual DisplayObject* currentBackground() const { return backgroundSkin(); }
    virtual Rect backgroundArea() const { return localBounds(); }
    DisplayObject* shownBackground() const { return _background.get(); }
    Extent actualSize() const { return {actualWidth(), actualHeight()}; }
    /// The sides that are not measured.
    SizeHint decidedSize() const { return resolve(_imposed); }
    /// The actual size less the padding.
    Rect innerArea() const { return padding().inside(actualSize()); }
    Rect touchArea() const;
    /// The control itself, where the point lies in its touch area.
    DisplayObject* hitTouchArea(Point point) { return touchArea().contains(point) ? this : nullptr; }
    /// Makes the control the target of every touch in its touch area, wherever its parts lie or do not.
    void setTouchedWhole(bool whole) { _touchedWhole = whole; }

    /// Asks for a new measuring and arranging without a `commit`.
    void invalidateLayout();
    /// Holds a control's own listeners, out of reach of a subclass's `cancelAll` and `unlisten`.
    Owner& wiring() { return _wiring; }
    void releaseResources() override;

    /// The setter of a property that a theme may set too.
    template <class T>
    void assign(Styled<T>& property, typename Styled<T>::ValueType value) {
        if (!_styling) {
            property._explicit = true;
        } else if (property._explicit) {
            return;
        } else {
            _styleUndo.push_back([&property, before = property._value] {
                if (!property._explicit)
                    property._value = before;
            });
        }
        update(property._value, std::move(value));
    }
    /// Hands such a property out to be changed in place, which makes it the view's.
    template <class T>
    T& edit(Styled<T>& property) {
        property._explicit = true;
        invalidate();
        return property._value;
    }
    /// The setter of any other property; says whether it changed.
    template <class T>
    bool update(T& property, std::type_identity_t<T> value) {
        if (property == value)
            return false;
        property = std::move(value);
        invalidate();
        return true;
    }

private:
    friend class ValidationQueue;

    /// A size that was asked for. When one of them changes, the parent has to lay out again.
    struct Answer {
        SizeHint hint;
        Extent size;
    };

    Control* parentControl() const;
    void ensureSetUp();
    void takeStyleBack();
    void applyStyle();
    void prepare();
    void refreshAnswers();
    SizeHint resolve(SizeHint hint) const;
    Extent computeSize(SizeHint hint);
    void requestArranging();
    void validateChildren();
    void enqueue();

    Owner _wiring;
    Styled<std::optional<double>> _width, _height;
    Styled<double> _minWidth, _minHeight, _maxWidth{UNBOUNDED}, _maxHeight{UNBOUNDED};
    Styled<double> _top, _right, _bottom, _left;
    Styled<Extent> _minTouchSize;
    Styled<FocusIndicator> _focusIndicator;
    Styled<Ref<DisplayObject>> _backgroundSkin;
    SkinSlot _background;
    std::vector<std::string> _styleNames;
    std::vector<std::function<void()>> _styleUndo;
    LayoutData _layoutData;
    SizeHint _imposed;
    Extent _size;
    std::vector<Answer> _answers;

    bool _enabled = true;
    bool _includeInLayout = true;
    bool _touchedWhole = false;
    bool _setUp = false;
    bool _needsStyle = true;
    bool _needsCommit = true;
    bool _needsArranging = true;
    bool _childNeedsValidation = false;
    bool _answersAreStale = false;
    bool _queued = false;
    bool _styling = false;
    bool _measuring = false;
    bool _validating = false;
};

}  // namespace brannoc
