#pragma once

/// Stands in for the server in a replay: hands a session one frame after another, on a clock of whole ticks. A step
/// goes to a checkpoint where there is one, and otherwise runs ahead in silence.

#include <span>

#include "client/battle/replay/BattleReplayTimeline.h"
#include "client/server/replay/ReplayData.h"

namespace brannoc {

class BattleSession;

class ReplayPlayback final : public Owner {
public:
    /// `memory` may be null. All three must outlive the playback.
    ReplayPlayback(BattleSession& session, std::span<const ReplayFrame> frames, BattleMemoryOverlay* memory);

    void start() { applyFrame(0); }
    /// Once for each drawn frame.
    void update();
    /// One frame back (-1) or on (+1), counted from where a running seek will end.
    void seek(int direction);

    int numFrames() const { return static_cast<int>(_frames.size()); }
    /// The frame that is playing, or is being sought.
    int position() const { return _seekTarget.value_or(_index); }
    bool isSeeking() const { return _seekTarget.has_value(); }
    bool hasFinished() const;

    /// Calls back after so much of the replay's own time, instead of whatever was to happen next.
    void schedule(double seconds, std::function<void()> action);
    /// Runs as a step goes back to an earlier frame, before it is played again.
    void setOnRestore(std::function<void()> onRestore) { _onRestore = std::move(onRestore); }

private:
    void tick();
    void showProgress() const;

    void applyFrame(int index);
    void scheduleNextFrame(double seconds);
    void onShootingTimeout();
    void driveToNextLocations() const;

    ReplayCheckpoint capture() const;
    void restore(int index);

    BattleSession& _session;
    std::span<const ReplayFrame> _frames;
    BattleMemoryOverlay* _memory;
    BattleReplayTimeline _timeline;

    int _index = -1;
    std::optional<int> _seekTarget;
    std::function<void()> _action;
    std::function<void()> _onRestore;
    int _ticksToAction = 0;
    bool _awaitsShots = false;

    std::optional<std::int64_t> _updatedAtMs;
    /// Wall time that has not been played yet.
    double _backlogTicks = 0;
};

}  // namespace brannoc
