#pragma once

/// A display object that shows a skeleton and plays its animations, on any number of tracks.

#include <map>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/skeleton/Skeleton.h"

namespace brannoc {

struct SkeletonEvent {
    std::string animationName;
    int trackIndex = 0;
    double floatValue = 0;
    std::string stringValue;
};

/// Raised when an animation reaches its end, and after each round of a loop.
inline constexpr EventType<SkeletonEvent> SKELETON_COMPLETE{"complete"};
/// A keyed event is raised as every `EventType<SkeletonEvent>` of its name that is listened to on the sprite. This is
/// the usual one for "the show is over".
inline constexpr EventType<SkeletonEvent> SKELETON_PLAYED{"played"};

enum class Playback { Once, Loop };

class SkeletonSprite : public DisplayObject {
public:
    explicit SkeletonSprite(std::shared_ptr<const SkeletonData> data);

    Skeleton& skeleton() { return _skeleton; }
    const Skeleton& skeleton() const { return _skeleton; }
    /// The size that the skeleton's file declares, unscaled and whatever the pose: the one to lay out by.
    Point declaredSize() const;
    /// False, changing nothing, if there is no such skin.
    bool setSkin(std::string_view name);

    bool hasAnimation(std::string_view name) const;
    /// Shows the first frame; it moves on only while the sprite plays. An unknown name is missing content.
    void setAnimation(std::string_view name, Playback playback = Playback::Once, int track = 0);
    /// Holds the end of an animation, raising none of its events.
    void showLastFrame(std::string_view name, int track = 0);
    /// Empty for a track without one.
    std::string_view currentAnimation(int track = 0) const;
    /// Ends every animation, and returns what they moved to the setup pose.
    void clearTracks();
    void setTimeScale(double timeScale);

    /// Joins the animation clock, until `pause` or the end of the scene.
    void play();
    void pause();
    bool isPlaying() const;
    void advanceTime(double seconds);

    /// A side on which nothing is shown takes its declared size.
    Rect localBounds() const override;
    void paint(Painter& painter) override;
    void stopAnimating() override { pause(); }

protected:
    void onListenerAdded(EventKey key) override;

private:
    struct Track {
        const SkeletonAnimation* animation = nullptr;
        Playback playback = Playback::Once;
        double time = 0;
        std::size_t nextEvent = 0;
        bool finished = false;
    };

    struct Notice {
        std::string_view name;
        SkeletonEvent event;
    };

    static void advanceTrack(Track& track, int index, double seconds, std::vector<Notice>& notices);
    void applyTracks();

    Skeleton _skeleton;
    /// Higher tracks override lower ones.
    std::map<int, Track> _tracks;
    double _timeScale = 1;
    BindingHandle _clock;
    /// The skeleton events listened to here, each once: a notice is raised as those of its name.
    std::vector<EventKey> _heardEvents;
};

}  // namespace brannoc
