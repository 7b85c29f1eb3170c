#pragma once

#include "platform/core/Owner.h"
#include "platform/core/TimerQueue.h"

namespace brannoc {

/// The clock of tweens, clips and delayed calls. It stands still in the background and is purged with the scene.
class AnimationClock {
public:
    using Step = std::function<void(double seconds)>;

    explicit AnimationClock(CallGuard guard);
    ~AnimationClock();

    /// Calls `step` every frame from the next one on, until the handle is cancelled, the owner ends or the clock is
    /// purged. `onPurged` runs in the last case only.
    BindingHandle add(Owner& owner, Step step, std::function<void()> onPurged = {});
    Timer delayCall(Owner& owner, double seconds, std::function<void()> callback, std::function<void()> onPurged = {});

    void advance(double seconds);
    void purge();

private:
    class Animation;

    CallGuard _guard;
    std::vector<std::shared_ptr<Animation>> _animations;
    TimerQueue _delayedCalls;
    double _elapsed = 0;
};

}  // namespace brannoc
