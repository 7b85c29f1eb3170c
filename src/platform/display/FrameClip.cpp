/*
 * Keeps a fractional playhead, counted in frames, and shows the texture it falls on. While
 * playing, the runtime's animation loop feeds elapsed seconds into the same step that callers can
 * make by hand. A finished clip rests with its playhead at the frame count, one past the last
 * index, which is how a restart is told from a resume.
 */
#include "platform/display/FrameClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"

namespace brannoc {
namespace {

/// Sums of sixtieths fall just short of whole frames.
constexpr double FRAME_TOLERANCE = 1e-9;

}  // namespace

FrameClip::FrameClip(std::vector<Texture> frames, double fps) : _frames(std::move(frames)), _fps(fps) {
    show(0);
}

void FrameClip::play() {
    if (_playhead >= numFrames())
        setCurrentFrame(0);
    if (!isPlaying())
        _running = loop().animations().add(*this, [this](double seconds) { advance(seconds); });
}

void FrameClip::playOnce() {
    // Looping stays off after this pass, until `setLoop(true)`.
    _loops = false;
    setCurrentFrame(0);
    play();
}

void FrameClip::pause() {
    _running.cancel();
}

void FrameClip::stop() {
    pause();
    setCurrentFrame(0);
}

void FrameClip::setCurrentFrame(int frame) {
    show(frame);
    _playhead = _current;
}

void FrameClip::advance(double seconds) {
    if (!_loops && !_frames.empty() && _playhead >= numFrames())
        return;
    _playhead += std::max(0.0, seconds * _fps) + FRAME_TOLERANCE;
    const bool passEnded = _playhead >= numFrames();
    if (passEnded && _loops && !_frames.empty()) {
        // Keeps the surplus, so the rhythm holds across passes: with 10 frames, 10.2 becomes 0.2.
        _playhead = std::fmod(_playhead, numFrames());
    } else if (passEnded) {
        _playhead = numFrames();
        pause();
    }
    show(static_cast<int>(_playhead));
    if (passEnded)
        dispatch(COMPLETE);
}

void FrameClip::show(int frame) {
    if (_frames.empty())
        return;
    _current = std::clamp(frame, 0, numFrames() - 1);
    setTexture(_frames[_current]);
    readjustSize();
}

}  // namespace brannoc
