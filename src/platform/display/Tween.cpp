/*
 * Runs chains of tweens on the animation clock. Starting one creates a run that holds the links of
 * the chain, and the clock's callback owns that run; handles refer to links weakly and do nothing
 * once they are gone. Each tick goes to the current link, which hands back the time it did not
 * need for the next one. A registry keyed by target finds the runs to query or cancel. Setters and
 * callbacks may cancel the run they are called from, so its binding is checked again after them.
 */
#include "platform/display/Tween.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "platform/core/Runtime.h"
#include "platform/display/Sprite.h"

namespace brannoc {
namespace {

/// Sums of sixtieths fall just short of whole durations.
constexpr double TIME_TOLERANCE = 1e-9;
/// Gives the passes of a repeating tween a length, so that it cannot spin within one frame.
constexpr double MIN_PASS_SECONDS = 1e-4;
constexpr double ENDLESS = std::numeric_limits<double>::infinity();

struct Run;
using RunsByTarget = std::unordered_multimap<const Owner*, Run*>;

/// Shared with the runs, which the clock may hold on to for longer than services last.
struct TweenRegistry {
    std::shared_ptr<RunsByTarget> runs = std::make_shared<RunsByTarget>();
};

/// A chain of tweens on one target. The animation clock owns it.
struct Run : std::enable_shared_from_this<Run> {
    explicit Run(Owner& owner) : target(owner) { registry->emplace(&target, this); }
    ~Run() {
        // A target can have several runs, so the entry is found by run. Only the target's address
        // is used here, not the object itself.
        const auto [first, last] = registry->equal_range(&target);
        registry->erase(std::find_if(first, last, [this](const auto& entry) { return entry.second == this; }));
    }

    Tween append(double seconds);
    void advance(double seconds);

    Owner& target;
    std::shared_ptr<RunsByTarget> registry = service<TweenRegistry>().runs;
    BindingHandle binding;
    // The owning references to the links. They stay in place after finishing, so a handle to an
    // earlier link can still extend or cancel the chain.
    std::vector<std::shared_ptr<Tween::State>> links;
    // Equals the number of links once the chain is over; by then the binding is cancelled, which
    // keeps it from being used as an index.
    std::size_t current = 0;
};

template <class T>
T& targetAs(Owner& target) {
    auto* typed = dynamic_cast<T*>(&target);
    if (!typed)
        throw std::logic_error("The target of a tween does not have the property asked for");
    return *typed;
}

void call(const Tween::Callback& callback) {
    if (callback)
        callback();
}

void cancelRun(Run& run) {
    // Cancelling may release the clock's callback, and with it the last other owner of the run.
    const auto held = run.shared_from_this();
    run.binding.cancel();
}

}  // namespace

struct Tween::State {
    struct Track {
        // Empty for a track whose start value was given outright.
        std::function<double()> get;
        Setter set;
        double from;
        double to;
    };

    /// Uses up as much of `seconds` as it needs, and says whether it has reached its end.
    bool advance(double& seconds);
    void start();
    void apply();
    bool isRunning() const { return run->binding.active(); }

    Run* run = nullptr;
    double duration = 0;
    std::vector<Track> tracks;
    std::function<double(double)> curve;
    // A double, so that it can be infinite.
    double passes = 1;
    bool reverses = false;
    bool disposesTarget = false;
    double repeatDelay = 0;
    Callback onStart, onUpdate, onRepeat, onComplete;

    /// Within the current pass; negative while it waits.
    double time = 0;
    // Passes completed, which is also the index of the current one from 0; odd ones run backwards
    // when reversing.
    std::int64_t pass = 0;
    bool started = false;
};

void Tween::State::start() {
    started = true;
    // Called before the start values are read, so what it changes on the target becomes the
    // starting point. They are read once, and later passes reuse them.
    call(onStart);
    if (!isRunning())
        return;
    for (Track& track : tracks) {
        if (track.get)
            track.from = track.get();
    }
}

void Tween::State::apply() {
    // A tween without length counts as complete and jumps to its end values.
    const double elapsed = duration > 0 ? time / duration : 1;
    // A quarter of the way through a backward pass the ratio is 0.75. The curve is applied after
    // the flip, so the way back retraces the way out.
    const double ratio = reverses && pass % 2 == 1 ? 1 - elapsed : elapsed;
    const double progress = curve ? curve(ratio) : ratio;
    for (const Track& track : tracks) {
        // At full progress the exact end value is set, free of the rounding in the sum. The
        // binding is checked for each track because the setter before it may have cancelled the
        // run.
        if (isRunning())
            track.set(progress == 1 ? track.to : track.from + (track.to - track.from) * progress);
    }
    if (isRunning())
        call(onUpdate);
}

// Takes all the time offered and returns some only on completing the last pass. One call can cover
// several passes, or none while a delay lasts.
bool Tween::State::advance(double& seconds) {
    if (passes > 1)
        duration = std::max(duration, MIN_PASS_SECONDS);
    time += std::exchange(seconds, 0);
    while (time >= -TIME_TOLERANCE && isRunning()) {
        if (!started)
            start();
        const double surplus = time - duration;
        const bool passEnded = surplus >= -TIME_TOLERANCE;
        // Held to the pass, so that a late frame still shows the exact end. The overshoot is kept
        // apart in the surplus.
        time = passEnded ? duration : std::max(time, 0.0);
        apply();
        if (!passEnded || !isRunning())
            return false;
        if (static_cast<double>(++pass) >= passes) {
            // With a duration of 0.25 and a time of 0.3, the next link starts with 0.05.
            seconds = std::max(surplus, 0.0);
            return true;
        }
        // Carries the overshoot over, less the pause: a surplus of 0.2 with a repeat delay of 0.5
        // gives -0.3, so 0.3 seconds of waiting remain.
        time = surplus - repeatDelay;
        call(onRepeat);
        // Without time left for the next pass, its start is not applied yet, and the end of this
        // one stays visible for the frame.
        if (time <= TIME_TOLERANCE)
            break;
    }
    return false;
}

namespace {

// Adds to the end of the whole chain, whichever link's handle asked for it. Negative lengths
// become 0.
Tween Run::append(double seconds) {
    auto& link = *links.emplace_back(std::make_shared<Tween::State>());
    link.run = this;
    link.duration = seconds > 0 ? seconds : 0;
    return Tween(links.back());
}

void Run::advance(double seconds) {
    // Callbacks may cancel the binding, which can drop the clock's hold on this run while it is
    // still in use.
    const auto held = shared_from_this();
    // Goes on to further links while time is left over, so short ones can finish within a single
    // frame.
    while (binding.active() && links[current]->advance(seconds)) {
        const Tween::State& finished = *links[current];
        // The completion callback may itself end the target, which must then not be disposed
        // again.
        const Weak<Owner> watched(&target);
        // It is over before its callback runs, so that the callback can start the next one.
        if (++current == links.size())
            binding.cancel();
        call(finished.onComplete);
        if (finished.disposesTarget && watched)
            targetAs<Object>(target).dispose();
    }
}

}  // namespace

// Does nothing when the link no longer exists. Returning the same handle is what lets settings be
// chained.
template <class Change>
Tween Tween::edit(Change change) const {
    if (const auto state = _state.lock())
        change(*state);
    return *this;
}

Tween Tween::displayProperty(double (DisplayObject::*get)() const, double to,
                             void (DisplayObject::*set)(double)) const {
    return edit([&](State& state) {
        // A target of the wrong type throws here, while the tween is being set up, and not during
        // a frame.
        DisplayObject* const object = &targetAs<DisplayObject>(state.run->target);
        property(std::bind_front(get, object), to, std::bind_front(set, object));
    });
}

Tween Tween::moveTo(double x, double y) const {
    return xTo(x).yTo(y);
}

Tween Tween::xTo(double x) const {
    return displayProperty(&DisplayObject::x, x, &DisplayObject::setX);
}

Tween Tween::yTo(double y) const {
    return displayProperty(&DisplayObject::y, y, &DisplayObject::setY);
}

Tween Tween::scaleTo(double x, double y) const {
    return scaleXTo(x).scaleYTo(y);
}

Tween Tween::scaleXTo(double scale) const {
    return displayProperty(&DisplayObject::scaleX, scale, &DisplayObject::setScaleX);
}

Tween Tween::scaleYTo(double scale) const {
    return displayProperty(&DisplayObject::scaleY, scale, &DisplayObject::setScaleY);
}

Tween Tween::rotateTo(double radians) const {
    return displayProperty(&DisplayObject::rotation, radians, &DisplayObject::setRotation);
}

Tween Tween::fadeTo(double alpha) const {
    return displayProperty(&DisplayObject::alpha, alpha, &DisplayObject::setAlpha);
}

Tween Tween::widthTo(double width) const {
    return displayProperty(&DisplayObject::width, width, &DisplayObject::setWidth);
}

Tween Tween::heightTo(double height) const {
    return displayProperty(&DisplayObject::height, height, &DisplayObject::setHeight);
}

Tween Tween::tintTo(Color color) const {
    return edit([&](State& state) {
        value(0, 1,
              [object = &targetAs<Tinted>(state.run->target), color,
               from = std::optional<Color>()](double progress) mutable {
                  // Read at the first step rather than when the tween is set up, so a colour
                  // changed during the delay is the one it starts from.
                  from = from.value_or(object->color());
                  object->setColor(mixColors(*from, color, progress));
              });
    });
}

Tween Tween::value(double from, double to, Setter set) const {
    return edit([&](State& state) { state.tracks.push_back({nullptr, std::move(set), from, to}); });
}

Tween Tween::property(std::function<double()> get, double to, Setter set) const {
    // The first `to` only fills the place of the start value until the getter is asked.
    return edit([&](State& state) { state.tracks.push_back({std::move(get), std::move(set), to, to}); });
}

Tween Tween::field(double& variable, double to) const {
    return property([&variable] { return variable; }, to, [&variable](double value) { variable = value; });
}

Tween Tween::color(Color from, Color to, std::function<void(Color)> set) const {
    return value(0, 1, [from, to, set = std::move(set)](double progress) { set(mixColors(from, to, progress)); });
}

Tween Tween::ease(Ease curve) const {
    return ease(std::bind_front(eased, curve));
}

Tween Tween::ease(std::function<double(double)> curve) const {
    return edit([&](State& state) { state.curve = std::move(curve); });
}

Tween Tween::delay(double seconds) const {
    // Waiting is negative time: a delay of 0.5 sets it to -0.5. This overwrites the tween's time,
    // so call it before the tween runs.
    return edit([&](State& state) { state.time = -std::max(0.0, seconds); });
}

Tween Tween::repeat(int passes) const {
    // Checked after a pass ends, so 0 or less still gives one pass.
    return edit([&](State& state) { state.passes = passes; });
}

Tween Tween::forever() const {
    return edit([](State& state) { state.passes = ENDLESS; });
}

Tween Tween::reverse() const {
    return edit([](State& state) { state.reverses = true; });
}

Tween Tween::repeatDelay(double seconds) const {
    return edit([&](State& state) { state.repeatDelay = std::max(0.0, seconds); });
}

Tween Tween::onStart(Callback callback) const {
    return edit([&](State& state) { state.onStart = std::move(callback); });
}

Tween Tween::onUpdate(Callback callback) const {
    return edit([&](State& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::onRepeat(Callback callback) const {
    return edit([&](State& state) { state.onRepeat = std::move(callback); });
}

Tween Tween::onComplete(Callback callback) const {
    return edit([&](State& state) { state.onComplete = std::move(callback); });
}

Tween Tween::thenDispose() const {
    return edit([](State& state) { state.disposesTarget = true; });
}

Tween Tween::then(double seconds) const {
    const auto state = _state.lock();
    return state ? state->run->append(seconds) : Tween();
}

Tween Tween::advance(double seconds) const {
    // Moves the chain's current link, which need not be the one this handle refers to.
    return edit([&](State& state) { state.run->advance(seconds); });
}

bool Tween::isActive() const {
    const auto state = _state.lock();
    return state && state->isRunning();
}

void Tween::cancel() const {
    edit([](State& state) { cancelRun(*state.run); });
}

Tween tween(Owner& target, double seconds) {
    const auto run = std::make_shared<Run>(target);
    // The first link must exist before the clock ticks, as the run indexes its links without
    // checking for none.
    const Tween first = run->append(seconds);
    // The callback's copy of the pointer keeps the run alive, so the returned handle can be
    // dropped.
    run->binding = loop().animations().add(target, [run](double elapsed) { run->advance(elapsed); });
    return first;
}

bool isTweening(const Owner& target) {
    const auto [first, last] = service<TweenRegistry>().runs->equal_range(&target);
    // A cancelled run stays registered until it is destroyed, for instance during its last
    // completion callback, so being listed is not enough.
    return std::any_of(first, last, [](const auto& entry) { return entry.second->binding.active(); });
}

void removeTweens(const Owner& target) {
    const auto [first, last] = service<TweenRegistry>().runs->equal_range(&target);
    std::vector<BindingHandle> bindings;  // copied first, since cancelling a run takes it out of the registry
    std::transform(first, last, std::back_inserter(bindings), [](const auto& entry) { return entry.second->binding; });
    for (BindingHandle& binding : bindings)
        binding.cancel();
}

void stopAnimations(DisplayObject& root) {
    removeTweens(root);
    root.stopAnimating();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&root)) {
        // Walks a copy of the list, so changes to the children on the way cannot disturb the loop.
        for (const auto& node : std::vector(sprite->nodes()))
            stopAnimations(*node);
    }
}

}  // namespace brannoc
