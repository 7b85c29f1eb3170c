#pragma once

/// An image that plays through a list of textures.

#include <vector>

#include "platform/display/Image.h"

namespace brannoc {

/// It stands on its first frame until `play`, loops unless told not to, takes the size of each frame, and raises
/// COMPLETE at the end of every pass.
class FrameClip : public Image {
public:
    static constexpr double DEFAULT_FPS = 12;

    explicit FrameClip(std::vector<Texture> frames, double fps = DEFAULT_FPS);

    /// Goes on from the current frame, or from the start if it had finished.
    void play();
    void playOnce();
    void pause();
    /// Pauses on the first frame.
    void stop();
    bool isPlaying() const { return _running.active(); }
    /// Moves on by hand; playing does it for every frame.
    void advance(double seconds);

    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const { return _current; }
    /// Clamped to the frames that there are.
    void setCurrentFrame(int frame);
    double fps() const { return _fps; }
    void setFps(double fps) { _fps = fps; }
    bool loops() const { return _loops; }
    void setLoop(bool loops) { _loops = loops; }
    double duration() const { return numFrames() / _fps; }

    void stopAnimating() override { pause(); }

private:
    void show(int frame);

    std::vector<Texture> _frames;
    double _fps;
    bool _loops = true;
    int _current = 0;
    /// In frames, with the part of the current one that has passed.
    double _playhead = 0;
    BindingHandle _running;
};

}  // namespace brannoc
