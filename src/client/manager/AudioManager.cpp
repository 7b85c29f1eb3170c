/*
 * Plays sounds by id, with loading, music changes, fades and muting built around one table that
 * holds the latest playback of each id. A request for a sound that is not loaded waits in a list
 * and starts when the load ends, and a fade-in for it waits likewise. Fades look their sound up by
 * id at each step, so a playback that takes over an id must first have the old fade cancelled.
 * Volumes pass through the mute test on their way to a channel, which lets muted sounds keep
 * running.
 */
#include "client/manager/AudioManager.h"

#include "client/stage/BattleReplayContext.h"
#include "platform/core/Files.h"
#include "platform/core/MissingContent.h"
#include "platform/core/Text.h"

#include <cmath>

namespace brannoc {
namespace {

constexpr std::string_view MUSIC = "music_";
constexpr std::string_view EFFECT = "sfx_";
constexpr double MUSIC_FADE_SECONDS = 1;

}  // namespace

AudioManager::AudioManager() : _output(SoundOutput::instance()) {}

AudioManager& AudioManager::instance() {
    return service<AudioManager>();
}

Ref<SoundChannel> AudioManager::playSound(std::string_view id, double volume, int repetitions, double panning,
                                          double positionMs, std::function<void()> onComplete) {
    // Ids can come from the server, and end up in a path.
    if (BattleReplayContext::silent() || !isSafeFileName(id)) {
        return nullptr;
    }
    const std::string name(id);
    PlayRequest request{{volume, repetitions, panning, positionMs}, std::move(onComplete)};
    // A sound that is not loaded has its whole request queued, callback included. Several requests
    // for one id each start when it arrives, and the last to start becomes the playback that
    // stopSound() and the fades act on.
    if (soundIsAdded(id)) {
        return start(name, std::move(request));
    }
    _pendingPlayRequests[name].push_back(std::move(request));
    scheduleSoundLoad(name);
    return nullptr;
}

void AudioManager::playRandomSound(const std::vector<std::string>& ids, double volume, int repetitions,
                                   double panning) {
    if (!ids.empty()) {
        playSound(Runtime::current().random().pick(ids), volume, repetitions, panning);
    }
}

// The sound must already be in _sounds, as at() throws without it.
Ref<SoundChannel> AudioManager::start(const std::string& id, PlayRequest request) {
    request.playback.volume = audibleVolume(id, request.playback.volume);
    if (contains(id, MUSIC)) {
        _currentPlayingMusicID = id;
    }
    Ref<SoundChannel> channel = _output.play(_sounds.at(id), request.playback);
    if (!channel) {
        return nullptr;
    }
    // A sound that has played to its end is no longer playing, whether or not its caller waits for that end.
    listen(*channel, COMPLETE, [this, id, finished = channel.get(), onComplete = std::move(request.onComplete)] {
        // Compared by channel and not by id, so the end of an older playback leaves a newer one of
        // the same id in the table. The entry must go before letGoOfMusic(), which keeps music
        // that still counts as playing. The callback comes last, when the table is up to date, and
        // may play the sound again.
        std::erase_if(_currPlayingAudios, [&](const auto& entry) { return entry.second.channel == finished; });
        letGoOfMusic(id);
        if (onComplete) {
            onComplete();
        }
    });
    // A fade left from the previous playback would change the new channel's volume, since it finds
    // the sound by id. The previous channel itself is not stopped here.
    std::exchange(_currPlayingAudios[id], {channel}).fade.cancel();
    applyPendingTweens(id);
    return channel;
}

void AudioManager::scheduleSoundLoad(const std::string& id) {
    // A load already under way will serve this request too.
    if (!_loadingAudioIds.insert(id).second) {
        return;
    }
    const std::string path = Runtime::current().packagePath(concat("asset/audio/", id, ".mp3"));
    _output.load(*this, path, [this, id](std::shared_ptr<const Sound> sound) { onSoundLoaded(id, std::move(sound)); });
}

void AudioManager::onSoundLoaded(const std::string& id, std::shared_ptr<const Sound> sound) {
    // Erased before the check, so that a later request can try again after a failed load.
    _loadingAudioIds.erase(id);
    if (!sound) {
        reportMissingContent("sound", id);
        return;
    }
    _sounds[id] = std::move(sound);
    // Taken out of the map first, so the loop runs over a list that nothing else can change while
    // start() runs.
    if (auto waiting = _pendingPlayRequests.extract(id)) {
        for (PlayRequest& request : waiting.mapped()) {
            start(id, std::move(request));
        }
    }
}

void AudioManager::stopSound(std::string_view id) {
    if (const auto playing = _currPlayingAudios.find(id); playing != _currPlayingAudios.end()) {
        // The entry leaves the table before the channel stops, and the extracted node keeps the
        // channel alive until stop() returns.
        _currPlayingAudios.extract(playing).mapped().channel->stop();
        letGoOfMusic(id);
    }
}

void AudioManager::letGoOfMusic(std::string_view id) {
    // A voice still fading keeps what it plays; the next playback loads the file again.
    if (contains(id, MUSIC) && !soundIsPlaying(id)) {
        if (const auto sound = _sounds.find(id); sound != _sounds.end()) {
            _sounds.erase(sound);
        }
    }
}

void AudioManager::setVolume(std::string_view id, double volume) {
    if (const auto playing = _currPlayingAudios.find(id); playing != _currPlayingAudios.end()) {
        playing->second.channel->setVolume(audibleVolume(id, volume));
    }
}

double AudioManager::volumeOf(std::string_view id) const {
    const auto playing = _currPlayingAudios.find(id);
    // A result of 0 can mean a sound that is not playing as well as a silent or muted one.
    return playing == _currPlayingAudios.end() ? 0 : playing->second.channel->volume();
}

void AudioManager::crossFadeMusic(std::string_view id, double volume) {
    // Music still on its way would start later, beside this one, with nothing left to fade it out.
    const bool calledOff = std::erase_if(_pendingPlayRequests, [this](const auto& entry) {
                               if (!contains(entry.first, MUSIC)) {
                                   return false;
                               }
                               // A fade-in left behind would be applied to a later playback of
                               // that music.
                               _pendingVolumeTweens.erase(entry.first);
                               return true;
                           }) > 0;
    // _currentPlayingMusicID changes when music starts, not when it is asked for. With "music_a"
    // playing and "music_b" still loading, asking for "music_a" calls off "music_b" and lands in
    // the second branch, which raises "music_a" again.
    if (id != _currentPlayingMusicID) {
        // Passed as a copy, because start() can overwrite the member while crossFade() still needs
        // the old id.
        crossFade(std::string(_currentPlayingMusicID), id, MUSIC_FADE_SECONDS, volume, ENDLESS_REPETITIONS);
    } else if (calledOff || !soundIsPlaying(id)) {
        // The current music was fading out for the music just called off, or a scene stopped it: it comes back.
        crossFade({}, id, MUSIC_FADE_SECONDS, volume, ENDLESS_REPETITIONS);
    }
}

void AudioManager::crossFade(std::string_view fadeOutId, std::string_view fadeInId, double seconds, double fadeInVolume,
                             int fadeInRepetitions) {
    const std::string fadeIn(fadeInId);
    if (!soundIsPlaying(fadeIn)) {
        playSound(fadeIn, 0, fadeInRepetitions);
    } else if (contains(fadeIn, MUSIC)) {
        // Music that is already playing does not go through start(), so it is made the current one
        // here.
        _currentPlayingMusicID = fadeIn;
    }
    tweenVolume(fadeOutId, 0, seconds);
    // Stored even when the sound is already playing: applyPendingTweens() then takes it at once,
    // and otherwise start() does so after the load.
    _pendingVolumeTweens[fadeIn] = {fadeInVolume, seconds};
    applyPendingTweens(fadeIn);
}

void AudioManager::applyPendingTweens(const std::string& id) {
    if (!soundIsPlaying(id)) {
        return;
    }
    if (const auto pending = _pendingVolumeTweens.extract(id)) {
        // doStop is false, so a fade-in to volume 0 leaves the sound running.
        tweenVolume(id, pending.mapped().volume, pending.mapped().seconds, 0, false);
    }
}

void AudioManager::tweenVolume(std::string_view id, double volume, double seconds, double delay, bool doStop) {
    const auto playing = _currPlayingAudios.find(id);
    if (playing == _currPlayingAudios.end()) {
        return;
    }
    const std::string name(id);
    const auto finish = [this, name, volume, doStop] {
        // Tests the volume asked for and not the audible one, so a muted sound fading to 0.5 is
        // not stopped.
        if (doStop && volume == 0) {
            stopSound(name);
        } else if (const auto entry = _currPlayingAudios.find(name); entry != _currPlayingAudios.end()) {
            entry->second.fade.cancel();
            setVolume(name, volume);
        }
    };
    auto& [channel, fade] = playing->second;
    // elapsed begins below zero by the delay. With a delay of 1, 2 seconds and a fade from 1 to 0,
    // the volume holds for the first second, is 0.5 after two and reaches 0 after three. The
    // starting volume is read now, not when the delay ends. With 0 seconds, finish() runs and the
    // division is not reached.
    const auto step = [=, this, from = channel->volume(), elapsed = -delay](double passed) mutable {
        elapsed += passed;
        if (elapsed >= seconds) {
            finish();
        } else if (elapsed > 0) {
            setVolume(name, std::lerp(from, volume, elapsed / seconds));
        }
    };
    fade.cancel();
    fade = loop().animations().add(*channel, guarded(step), guarded(finish));
}

void AudioManager::setMuteSounds(bool mute) {
    // Set before the reset, which reads the flag through audibleVolume().
    _muteSounds = mute;
    resetVolumes(EFFECT);
}

void AudioManager::setMuteMusic(bool mute) {
    _muteMusic = mute;
    resetVolumes(MUSIC);
}

void AudioManager::resetVolumes(std::string_view category) {
    for (const auto& [id, playing] : _currPlayingAudios) {
        if (contains(id, category)) {
            // The volume asked for is not stored, so a sound playing at 0.3 is at 1 after muting
            // and unmuting. A running fade sets its own value again at its next step.
            playing.channel->setVolume(audibleVolume(id, 1));
        }
    }
}

double AudioManager::audibleVolume(std::string_view id, double volume) const {
    // An id with neither marker is not affected by muting.
    return (_muteMusic && contains(id, MUSIC)) || (_muteSounds && contains(id, EFFECT)) ? 0 : volume;
}

void playSound(std::string_view id, double volume) {
    AudioManager::instance().playSound(id, volume);
}

}  // namespace brannoc
