/*
 * Drives per-frame steps and delayed calls from one elapsed time that moves only in `advance`.
 * Callbacks run through the guard and may add or cancel animations meanwhile, so cancelled entries
 * stay in the list until the end of an `advance`.
 */
#include "platform/core/AnimationClock.h"

#include <algorithm>

namespace brannoc {

class AnimationClock::Animation final : public Binding {
public:
    Animation(Step step, std::function<void()> onPurged) : _step(std::move(step)), _onPurged(std::move(onPurged)) {}

    void advance(double seconds, const CallGuard& guard) {
        const Running running(*this);
        guard([this, seconds] { _step(seconds); });
    }

    void purge(const CallGuard& guard) {
        const Running running(*this);
        // Comes before the callback, which therefore sees the animation as ended. `running` puts
        // off the release, or `_onPurged` would be gone by the next line.
        cancel();
        if (_onPurged) {
            guard(_onPurged);
        }
    }

private:
    void releaseCallback() override {
        _step = nullptr;
        _onPurged = nullptr;
    }

    Step _step;
    std::function<void()> _onPurged;
};

AnimationClock::AnimationClock(CallGuard guard) : _guard(std::move(guard)) {}
AnimationClock::~AnimationClock() = default;

BindingHandle AnimationClock::add(Owner& owner, Step step, std::function<void()> onPurged) {
    return owner.own(_animations.emplace_back(std::make_shared<Animation>(std::move(step), std::move(onPurged))));
}

Timer AnimationClock::delayCall(Owner& owner, double seconds, std::function<void()> callback,
                                std::function<void()> onPurged) {
    // Due times are on this clock's own scale, and a negative delay counts as 0.
    return owner.own(_delayedCalls.add(_elapsed + std::max(0.0, seconds), 0, std::move(callback), std::move(onPurged)));
}

void AnimationClock::advance(double seconds) {
    _elapsed += seconds;
    const std::size_t count = _animations.size();  // what is added meanwhile starts next frame
    _delayedCalls.run(_elapsed, _guard);
    // Goes by index because a step that adds an animation can reallocate the vector.
    for (std::size_t index = 0; index < count; ++index) {
        if (Animation& animation = *_animations[index]; animation.active()) {
            animation.advance(seconds, _guard);
        }
    }
    std::erase_if(_animations, [](const auto& animation) { return !animation->active(); });
}

void AnimationClock::purge() {
    // Walks a copy, since a purge callback may add to the list.
    for (const auto& animation : std::vector(_animations)) {
        if (animation->active()) {
            animation->purge(_guard);
        }
    }
    _delayedCalls.purge(_guard);
}

}  // namespace brannoc
