#pragma once

#include "platform/host/SoundOutput.h"

#include <map>
#include <set>
#include <string>

namespace brannoc {

/// Plays every effect and piece of music by name, loading each the first time it is asked for.
///
/// An id containing "music_" is music and one containing "sfx_" an effect. A muted sound still plays, at volume 0.
/// Every sound is read from its file and decoded as it plays, holding none of the file. An effect stays loaded; a piece
/// of music is let go of once nothing plays it.
class AudioManager final : public Owner {
public:
    AudioManager();
    static AudioManager& instance();

    /// Null when the sound must load first (it plays once it has), cannot start, or a replay is seeking. `onComplete`
    /// runs when it has played to its end, not when it is stopped.
    Ref<SoundChannel> playSound(std::string_view id, double volume = 1, int repetitions = 1, double panning = 0,
                                double positionMs = 0, std::function<void()> onComplete = {});
    void playRandomSound(const std::vector<std::string>& ids, double volume = 1, int repetitions = 1,
                         double panning = 0);
    /// These act on the id's latest playback.
    void stopSound(std::string_view id);
    void setVolume(std::string_view id, double volume);
    double volumeOf(std::string_view id) const;

    bool soundIsAdded(std::string_view id) const { return _sounds.contains(id); }
    bool soundIsPlaying(std::string_view id) const { return _currPlayingAudios.contains(id); }
    bool soundIsPending(std::string_view id) const { return _pendingPlayRequests.contains(id); }

    /// A one-second cross-fade into music that repeats without end. Asking again for the current music starts it again
    /// if it was stopped, and calls off any music asked for meanwhile that has not loaded yet.
    void crossFadeMusic(std::string_view id, double volume = 1);
    void crossFade(std::string_view fadeOutId, std::string_view fadeInId, double seconds = 2, double fadeInVolume = 1,
                   int fadeInRepetitions = 1);
    /// With `doStop`, a fade to 0 stops the sound. A fade that a scene change interrupts jumps to its end.
    void tweenVolume(std::string_view id, double volume = 0, double seconds = 2, double delay = 0, bool doStop = true);

    bool muteSounds() const { return _muteSounds; }
    bool muteMusic() const { return _muteMusic; }
    void setMuteSounds(bool mute);
    void setMuteMusic(bool mute);

private:
    template <class T>
    using ById = std::map<std::string, T, std::less<>>;

    struct PlayRequest {
        SoundPlayback playback;
        std::function<void()> onComplete;
    };
    struct FadeIn {
        double volume = 1;
        double seconds = 0;
    };
    struct Playing {
        Ref<SoundChannel> channel;
        BindingHandle fade;
    };

    Ref<SoundChannel> start(const std::string& id, PlayRequest request);
    void scheduleSoundLoad(const std::string& id);
    void onSoundLoaded(const std::string& id, std::shared_ptr<const Sound> sound);
    void applyPendingTweens(const std::string& id);
    void letGoOfMusic(std::string_view id);
    void resetVolumes(std::string_view category);
    double audibleVolume(std::string_view id, double volume) const;

    SoundOutput& _output;
    ById<std::shared_ptr<const Sound>> _sounds;
    ById<Playing> _currPlayingAudios;
    ById<std::vector<PlayRequest>> _pendingPlayRequests;
    ById<FadeIn> _pendingVolumeTweens;
    std::set<std::string> _loadingAudioIds;
    std::string _currentPlayingMusicID;
    bool _muteSounds = false;
    bool _muteMusic = false;
};

/// Short for `AudioManager::instance().playSound(id, volume)`.
void playSound(std::string_view id, double volume = 1);

}  // namespace brannoc
