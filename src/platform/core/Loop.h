#pragma once

#include "platform/core/AnimationClock.h"
#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"

#include <string>

namespace brannoc {

inline constexpr int TICKS_PER_SECOND = 60;
inline constexpr double TICK_SECONDS = 1.0 / TICKS_PER_SECOND;
inline constexpr double TICK_MS = 1000.0 / TICKS_PER_SECOND;

struct UncaughtError {
    std::string type;
    std::string message;
};

/// Raised by the loop on every turn, also while frames are paused: the place to poll sockets and devices.
inline constexpr EventType<> LOOP_TURN{"loopTurn"};
/// Raised by the loop once per frame, after the animation clock has moved, with the frame's length in seconds.
inline constexpr EventType<double> ENTER_FRAME{"enterFrame"};
/// Raised by the loop once per frame, when every listener of ENTER_FRAME has run.
inline constexpr EventType<> EXIT_FRAME{"exitFrame"};
/// Raised by the loop for whatever a callback threw. With no listener, the error is printed.
inline constexpr EventType<UncaughtError> UNCAUGHT_ERROR{"uncaughtError"};

/// The one thread that the game runs on. Whoever drives it calls `tick` 60 times a second.
class Loop final : public EventDispatcher {
public:
    explicit Loop(const Clock& clock);
    ~Loop() override;

    /// One turn: posted tasks, due timers, the frame, then the release of unreferenced objects.
    void tick();
    /// A turn without a frame, for whoever drives the loop to take while it waits for the next one, so that what the
    /// network brings is handled as it comes rather than at the next frame.
    void turnBetweenFrames();
    /// Paused frames stop the animation clock and ENTER_FRAME; timers and tasks go on.
    void setFramesPaused(bool paused) { _framesPaused = paused; }
    std::int64_t frameCount() const { return _frameCount; }
    /// While set, a frame that took long is followed by every tick that it held up, rather than by a few at most, so
    /// that what moves keeps to its time: for a while when only animations run, as while a cover hides a scene change.
    void setMakingUpTime(bool makingUp) { _makingUpTime = makingUp; }
    bool makesUpTime() const { return _makingUpTime; }

    AnimationClock& animations() { return _animations; }
    Timer schedule(Owner& owner, double delayMs, double periodMs, std::function<void()> callback);

    /// Runs a task at the start of the next turn, unless its owner has ended.
    void post(const Owner& owner, std::function<void()> task);
    /// Runs `work` off the loop, in the order asked, then `done` on it with the text of what `work` threw, or "".
    /// `work` must not touch the game's objects. It runs even if the owner ends; `done` does not.
    void runInBackground(const Owner& owner, std::function<void()> work,
                         std::function<void(const std::string& error)> done);

    /// Runs a callback, handing what it throws to the listeners of UNCAUGHT_ERROR.
    void runProtected(const std::function<void()>& callback);
    /// Reports the exception being handled; call it inside a catch block.
    void reportCurrentException();

    /// Waits for background work and drops every pending task.
    void shutDown();

private:
    class TaskQueue;
    class Worker;

    /// Posted tasks, LOOP_TURN and due timers.
    void turn();

    const Clock& _clock;
    CallGuard _guard;
    TimerQueue _timers;
    AnimationClock _animations;
    std::shared_ptr<TaskQueue> _tasks;
    std::unique_ptr<Worker> _worker;
    std::int64_t _frameCount = 0;
    bool _framesPaused = false;
    bool _makingUpTime = false;
    bool _reporting = false;
};

}  // namespace brannoc
