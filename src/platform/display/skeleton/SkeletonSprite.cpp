/*
 * Plays animations on numbered tracks and poses one skeleton with them. The clock that `play`
 * joins calls `advanceTime`, which moves each track, poses the skeleton and only then delivers the
 * events that fell due. `_tracks` holds pointers into the skeleton's data, and an entry has an
 * animation from the moment `setAnimation` fills it, so the other methods follow the pointer
 * without a check.
 */
#include "platform/display/skeleton/SkeletonSprite.h"

#include <algorithm>
#include <cmath>

#include "platform/core/MissingContent.h"
#include "platform/core/Runtime.h"

namespace brannoc {

SkeletonSprite::SkeletonSprite(std::shared_ptr<const SkeletonData> data) : _skeleton(std::move(data)) {}

Point SkeletonSprite::declaredSize() const {
    return {_skeleton.data().width, _skeleton.data().height};
}

bool SkeletonSprite::setSkin(std::string_view name) {
    const bool known = _skeleton.setSkin(name);
    // Applied after the skin, so that the tracks' current frames have the last word.
    applyTracks();
    return known;
}

bool SkeletonSprite::hasAnimation(std::string_view name) const {
    return _skeleton.data().animations.contains(name);
}

void SkeletonSprite::setAnimation(std::string_view name, Playback playback, int track) {
    const auto found = _skeleton.data().animations.find(name);
    if (found == _skeleton.data().animations.end()) {
        reportMissingContent("animation", name);
        return;
    }
    // A new track has no animation yet. An old one is undone first, or whatever it moved and its
    // successor does not would stay where it was.
    if (const SkeletonAnimation* previous = _tracks[track].animation) {
        _skeleton.undo(*previous);
    }
    _tracks[track] = {.animation = &found->second, .playback = playback};
    applyTracks();
}

void SkeletonSprite::showLastFrame(std::string_view name, int track) {
    setAnimation(name, Playback::Once, track);
    // With an unknown name `setAnimation` has left the track alone, so it must not be marked as
    // finished.
    if (hasAnimation(name)) {
        _tracks[track].time = _tracks[track].animation->duration;
        _tracks[track].finished = true;
        applyTracks();
    }
}

std::string_view SkeletonSprite::currentAnimation(int track) const {
    const auto found = _tracks.find(track);
    return found != _tracks.end() ? found->second.animation->name : std::string_view();
}

void SkeletonSprite::clearTracks() {
    for (const auto& [index, track] : _tracks) {
        _skeleton.undo(*track.animation);
    }
    _tracks.clear();
}

void SkeletonSprite::setTimeScale(double timeScale) {
    // Time never runs backwards, since `nextEvent` only moves forward within a round.
    _timeScale = std::max(timeScale, 0.0);
}

void SkeletonSprite::play() {
    // A second call while playing must not join the clock again.
    if (!isPlaying()) {
        _clock = loop().animations().add(*this, [this](double seconds) { advanceTime(seconds); });
    }
}

void SkeletonSprite::pause() {
    _clock.cancel();
}

bool SkeletonSprite::isPlaying() const {
    return _clock.active();
}

void SkeletonSprite::advanceTime(double seconds) {
    // Listeners start other animations, so they hear nothing until every track has moved.
    std::vector<Notice> notices;
    for (auto& [index, track] : _tracks) {
        advanceTrack(track, index, seconds * _timeScale, notices);
    }
    applyTracks();
    // A copy, because a listener may add further listeners and so grow `_heardEvents` during the
    // loop.
    const std::vector<EventKey> heard = _heardEvents;
    for (const Notice& notice : notices) {
        for (const EventKey& key : heard) {
            if (key.name == notice.name) {
                // Each delivery gets its own copy, so a change that one listener makes does not
                // reach the next.
                SkeletonEvent event = notice.event;
                deliver(key, &event, false);
            }
        }
    }
}

void SkeletonSprite::onListenerAdded(EventKey key) {
    DisplayObject::onListenerAdded(key);
    // Only keys with this payload are kept, as `advanceTime` delivers a `SkeletonEvent` to every
    // one of them.
    if (key.payloadTag == payloadTagOf<SkeletonEvent>() && std::ranges::find(_heardEvents, key) == _heardEvents.end())
        _heardEvents.push_back(key);
}

// Queues what falls due, round by round. In a loop of 1 second, a step from 0.9 to 1.2 queues the
// rest of the events and the completion, then goes round again at 0.2 for the events up to there.
void SkeletonSprite::advanceTrack(Track& track, int index, double seconds, std::vector<Notice>& notices) {
    const SkeletonAnimation& animation = *track.animation;
    track.time += track.finished ? 0 : seconds;
    while (!track.finished) {
        const bool isOver = track.time >= animation.duration;
        for (; track.nextEvent < animation.events.size(); ++track.nextEvent) {
            const SkeletonAnimation::Event& event = animation.events[track.nextEvent];
            // Stopping at the first later event relies on events sorted by time. At the end of a
            // round all that remain are due.
            if (!isOver && event.time > track.time) {
                break;
            }
            notices.push_back({event.name, {animation.name, index, event.number, event.text}});
        }
        if (!isOver) {
            return;
        }
        notices.push_back({SKELETON_COMPLETE.name, {animation.name, index, 0, {}}});
        // An animation without length finishes even when looped; otherwise this loop would not end
        // and `fmod` would divide by zero.
        track.finished = track.playback == Playback::Once || animation.duration <= 0;
        track.time = track.finished ? animation.duration : std::fmod(track.time, animation.duration);
        track.nextEvent = 0;
    }
}

void SkeletonSprite::applyTracks() {
    for (const auto& [index, track] : _tracks) {
        _skeleton.apply(*track.animation, track.time);
    }
}

Rect SkeletonSprite::localBounds() const {
    const Rect shown = _skeleton.bounds();
    // Each side is decided alone: 0 by 40 shown, with 100 by 80 declared, gives 100 by 40.
    return {shown.x, shown.y, shown.width > 0 ? shown.width : declaredSize().x,
            shown.height > 0 ? shown.height : declaredSize().y};
}

void SkeletonSprite::paint(Painter& painter) {
    _skeleton.paint(painter);
}

}  // namespace brannoc
