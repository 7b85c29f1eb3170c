/*
 * Keeps layout lazy: a change sets flags here and on the ancestors, and queues the control if it
 * is on the stage. Validation then works downwards, in passes: style and commit, measure, arrange,
 * then the children. Sizes are remembered for each hint that was asked for, and a parent is laid
 * out again only if one of those answers has changed. Reading a size that is not decided yet runs
 * the same validation at once.
 */
#include "platform/controls/Control.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/ValidationQueue.h"
#include "platform/core/Runtime.h"

namespace brannoc {
namespace {

// Ends the work when controls keep invalidating each other; what is left stays flagged.
constexpr int MAX_PASSES = 6;
constexpr std::size_t MAX_ANSWERS = 4;

// Lowers the flag on every way out, early returns included. It lowers it to false and not to its
// former value, so two must not be nested on one flag.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~ScopedFlag() { _flag = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& _flag;
};

// NaN means no explicit size. A length of 50 at scale -0.5 gives 100, and at scale 0 it is taken
// as it is.
std::optional<double> unscaled(double length, double scale) {
    if (std::isnan(length))
        return std::nullopt;
    return std::max(0.0, scale != 0 ? length / std::abs(scale) : length);
}

}  // namespace

Control::Control() {
    // Changes made off the stage were not queued, so the control queues itself on arrival.
    _wiring.listen(*this, ADDED_TO_STAGE, [this] {
        enqueue();
        ensureSetUp();
    });
    _wiring.listen(*this, REMOVED, [this] { imposeSize({}); });
}

double Control::width() const {
    return rotation() == 0 ? actualWidth() * std::abs(scaleX()) : Sprite::width();
}

double Control::height() const {
    return rotation() == 0 ? actualHeight() * std::abs(scaleY()) : Sprite::height();
}

void Control::setWidth(double width) {
    assign(_width, unscaled(width, scaleX()));
}

void Control::setHeight(double height) {
    assign(_height, unscaled(height, scaleY()));
}

// A decided side is answered without any layout. Otherwise the read validates first, except during
// validation or measuring, when it gives the latest stored size.
double Control::actualWidth() const {
    if (const auto decided = decidedSize().width)
        return *decided;
    const_cast<Control*>(this)->validate();
    return _size.width;
}

double Control::actualHeight() const {
    if (const auto decided = decidedSize().height)
        return *decided;
    const_cast<Control*>(this)->validate();
    return _size.height;
}

Rect Control::localBounds() const {
    return {0, 0, actualWidth(), actualHeight()};
}

Rect Control::touchArea() const {
    const Rect box = localBounds();
    // A control 30 wide with a minimum of 44 grows by 7 on each side.
    return box.inflated(std::max(0.0, _minTouchSize->width - box.width) / 2,
                        std::max(0.0, _minTouchSize->height - box.height) / 2);
}

DisplayObject* Control::hitTest(Point point) {
    return _touchedWhole ? hitTouchArea(point) : Sprite::hitTest(point);
}

void Control::setPadding(const Insets& padding) {
    setPaddingTop(padding.top);
    setPaddingRight(padding.right);
    setPaddingBottom(padding.bottom);
    setPaddingLeft(padding.left);
}

void Control::setEnabled(bool enabled) {
    update(_enabled, enabled);
}

void Control::setStyleName(std::string name) {
    std::vector<std::string> names;
    if (!name.empty())
        names.push_back(std::move(name));
    if (update(_styleNames, std::move(names)))
        takeStyleBack();
}

void Control::setIncludeInLayout(bool include) {
    if (std::exchange(_includeInLayout, include) == include)
        return;
    imposeSize({});
    if (Control* container = parentControl())
        container->invalidateLayout();
}

void Control::setPresent(bool present) {
    setVisible(present);
    setIncludeInLayout(present);
}

void Control::setLayoutData(const LayoutData& data) {
    if (std::exchange(_layoutData, data) == data)
        return;
    if (Control* container = parentControl())
        container->invalidateLayout();
}

void Control::invalidate() {
    _needsCommit = true;
    invalidateLayout();
}

void Control::invalidateLayout() {
    // The size of each ancestor may depend on this one. Only this control is arranged again for
    // now; `refreshAnswers` tells the parent if a size really changed.
    for (Control* control = this; control; control = control->parentControl())
        control->_answersAreStale = true;
    requestArranging();
}

// The remembered answers stay valid, as each belongs to its own hint.
void Control::imposeSize(SizeHint size) {
    if (std::exchange(_imposed, size) != size)
        requestArranging();
}

void Control::requestArranging() {
    _needsArranging = true;
    // Leaves a trail, so that validation starting at an ancestor finds its way down here.
    for (Control* above = parentControl(); above; above = above->parentControl())
        above->_childNeedsValidation = true;
    enqueue();
}

void Control::enqueue() {
    if (!_queued && isOnStage() && !isDisposed())
        service<ValidationQueue>().add(*this);
}

void Control::validate() {
    if (_validating || _measuring || isDisposed())
        return;
    ensureSetUp();
    const Extent before = _size;
    {
        const ScopedFlag validating(_validating);
        for (int pass = 0; pass < MAX_PASSES && (_needsArranging || _childNeedsValidation) && !isDisposed(); ++pass) {
            if (_needsArranging) {
                _size = preferredSize(_imposed);
                // Cleared after measuring, whose commit may set it, and before arranging, so that
                // a change made there gets another pass.
                _needsArranging = false;
                if (isDisposed())
                    return;
                _background.stretch(backgroundArea());
                arrange();
            }
            validateChildren();
        }
    }
    // Raised after the passes, so listeners hear once of the final size and not of those in
    // between.
    if (_size != before)
        dispatch(RESIZED);
}

void Control::validateChildren() {
    // Works on a copy, because validating a child may add or remove nodes.
    for (const auto& node : std::vector(nodes())) {
        if (auto* child = dynamic_cast<Control*>(node.get()))
            child->validate();
    }
    // Worked out afresh, since children may have been flagged again meanwhile.
    _childNeedsValidation = std::any_of(nodes().begin(), nodes().end(), [](const auto& node) {
        const auto* child = dynamic_cast<const Control*>(node.get());
        return child && (child->_needsArranging || child->_childNeedsValidation);
    });
}

Extent Control::preferredSize(SizeHint hint) {
    if (_measuring)
        return _size;
    ensureSetUp();
    if (isDisposed())
        return _size;
    const ScopedFlag measuring(_measuring);
    // Comes before the answers, because style and commit may change properties that they depend
    // on.
    prepare();
    refreshAnswers();

    const auto known =
        std::find_if(_answers.begin(), _answers.end(), [&](const Answer& each) { return each.hint == hint; });
    if (known != _answers.end()) {
        // The latest answer moves to the back, and the front one is dropped when room is needed.
        // After A B C D, asking for B gives A C D B, and a new E then drops A.
        std::rotate(known, known + 1, _answers.end());
    } else {
        if (_answers.size() == MAX_ANSWERS)
            _answers.erase(_answers.begin());
        _answers.push_back({hint, computeSize(hint)});
    }
    return _answers.back().size;
}

void Control::refreshAnswers() {
    if (!_answersAreStale)
        return;
    bool changed = false;
    // Measures again for the hints asked before. If all sizes come out the same, the parent's
    // layout still holds and is left alone.
    for (Answer& answer : _answers) {
        const Extent size = computeSize(answer.hint);
        changed |= std::exchange(answer.size, size) != size;
    }
    _answersAreStale = false;
    if (Control* container = parentControl(); container && changed && _includeInLayout)
        container->invalidateLayout();
}

// A hint beats the explicit size, and only the hint is capped: 500 with a maximum of 300 gives
// 300. A side with neither stays empty and is measured.
SizeHint Control::resolve(SizeHint hint) const {
    return {hint.width ? std::min(*hint.width, *_maxWidth) : *_width,
            hint.height ? std::min(*hint.height, *_maxHeight) : *_height};
}

Extent Control::computeSize(SizeHint hint) {
    hint = resolve(hint);
    if (hint.width && hint.height)
        return {*hint.width, *hint.height};

    const Extent skin = _background.naturalSize();
    Extent content = measure(hint);
    if (!hint.width) {
        // The maximum is applied last and wins over the minimum. Content 900 wide under a maximum
        // of 700 is measured again at 700, unless its height is already decided.
        hint.width = std::min(std::max({content.width, skin.width, *_minWidth}), *_maxWidth);
        // What wraps grows higher when it is held back.
        if (*hint.width < content.width && !hint.height)
            content = measure(hint);
    }
    return {*hint.width,
            hint.height.value_or(std::min(std::max({content.height, skin.height, *_minHeight}), *_maxHeight))};
}

Extent Control::measure(SizeHint) {
    return padding().around({});
}

void Control::ensureSetUp() {
    // The flag goes up before `setUp` runs, so a size read in there does not start it again.
    if (!isDisposed() && !std::exchange(_setUp, true))
        setUp();
}

void Control::prepare() {
    // The style comes first, as it sets properties that `commit` passes on.
    if (std::exchange(_needsStyle, false))
        applyStyle();
    if (!_needsCommit)
        return;
    if (_background.show(currentBackground(), state()))
        addBackChrome(_background.get(), 0);
    commit();
    // Cleared only now, so setters called within `commit` do not ask for another one.
    _needsCommit = false;
}

void Control::takeStyleBack() {
    // Undone from last to first: a value that went from A to B to C returns to B, then A. The new
    // style is applied at the next `prepare`.
    for (auto undo = std::exchange(_styleUndo, {}); !undo.empty(); undo.pop_back())
        undo.back()();
    _needsStyle = true;
}

void Control::applyStyle() {
    // While this is up, `assign` records how to undo each value and leaves explicitly set
    // properties alone.
    const ScopedFlag styling(_styling);
    service<StyleRegistry>().apply(*this, styleClass(), std::vector(_styleNames));
}

Control* Control::parentControl() const {
    return dynamic_cast<Control*>(parent());
}

void Control::releaseResources() {
    Sprite::releaseResources();
    _wiring.cancelAll();
}

}  // namespace brannoc
