/*
 * Loads sounds on a background task and plays them through numbered mixer voices, in two threads:
 * the loop's thread starts, stops and retires channels, while SDL's audio thread pulls mixed
 * frames through `speak`. Changes to what a voice plays are made under a DeviceLock. A stopped
 * channel gives its samples or stream to a fading entry, which keeps them alive until the mixer is
 * done with that voice. Without a device, channels hold no voice and end by the clock, so callers
 * still get their COMPLETE.
 */
#include "platform/host/SoundOutput.h"

#include <SDL.h>

#include "platform/core/Files.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/host/Mixer.h"
#include "platform/host/Mp3Stream.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace brannoc {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;
constexpr int NO_VOICE = -1;
/// Unheard sounds are not decoded, so their length is a guess.
constexpr double SILENT_LENGTH_MS = 1000;
static_assert(ENDLESS_REPETITIONS == INT_MAX, "a stream takes the same count for endless");
static_assert(ENDLESS_REPETITIONS == Mixer::ENDLESS, "the mixer takes the same count for endless");
static_assert(Mixer::STOP_FADE_FRAMES == SAMPLE_RATE / 50, "a stopped sound dies away over 20 ms");

/// Whether a file can be decoded as it plays.
bool streams(const std::string& path) {
    try {
        // The decoder itself is the test, not the file's extension: what it cannot open, or finds
        // empty, is left to the WAV decoder.
        return Mp3Stream(path, SAMPLE_RATE, 1).length() > 0;
    } catch (const FileError&) {
        return false;
    }
}

// Panning weakens the far side and never boosts the near one: at 0.5 the left side gets half of
// FULL_LEVEL, and the right, at 1.5 clamped to 1, all of it.
int sideLevel(double towardsOtherSide) {
    return toInt32(Mixer::FULL_LEVEL * std::clamp(1 - towardsOtherSide, 0.0, 1.0));
}

int mixerVolume(double volume) {
    return std::clamp(roundToInt(volume * Mixer::MAX_VOLUME), 0, Mixer::MAX_VOLUME);
}

/// A WAV file's samples as the speaker plays them, interleaved.
std::vector<std::int16_t> decodeWav(const std::string& bytes) {
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &buffer,
                       &length) == nullptr) {
        throw FileError(std::string("cannot decode the sound: ") + SDL_GetError());
    }
    // Owns SDL's buffer from here on, so that the throws below free it too.
    const std::unique_ptr<Uint8, void (*)(Uint8*)> file(buffer, SDL_FreeWAV);
    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, CHANNELS,
                          SAMPLE_RATE) < 0) {
        throw FileError(std::string("cannot convert the sound: ") + SDL_GetError());
    }
    // SDL converts in place, so the buffer must hold the largest stage of the conversion. One
    // second of 8-bit mono at 22050 Hz is 22050 bytes, and becomes 176400 as 16-bit stereo at
    // 44100 Hz.
    std::vector<Uint8> converted(std::size_t{length} * static_cast<std::size_t>(std::max(conversion.len_mult, 1)));
    std::copy_n(buffer, length, converted.begin());
    conversion.buf = converted.data();
    conversion.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&conversion) != 0) {
        throw FileError(std::string("cannot convert the sound: ") + SDL_GetError());
    }
    const auto* const samples = reinterpret_cast<const std::int16_t*>(converted.data());
    // The converted length counts, not the buffer's, which may be larger; the division drops an
    // incomplete last frame.
    const auto frames = static_cast<std::size_t>(conversion.len_cvt) / (CHANNELS * sizeof(std::int16_t));
    return {samples, samples + CHANNELS * frames};
}

}  // namespace

class Sound {
public:
    /// Interleaved.
    std::vector<std::int16_t> samples;
    /// Where the MP3 file of a streamed sound lies.
    std::string streamedFrom;
};

// A channel has one exactly while it holds a voice, which is how `hasFinished` tells heard sounds
// from unheard ones. Its stream is null for a sound decoded whole.
struct SoundChannel::Remainder {
    std::unique_ptr<Mp3Stream> stream;
};

/// A stopped voice that the mixer ramps down. It holds the samples, or the stream, that the mixer still reads.
struct SoundOutput::Fading {
    int voice;
    std::shared_ptr<const Sound> sound;
    std::unique_ptr<SoundChannel::Remainder> remainder;
};

/// Keeps the mixer's thread out for as long as it lives.
class SoundOutput::DeviceLock {
public:
    // SDL does not run the callback while the device is locked, so keep the locked scope short: a
    // long one makes the speaker stutter.
    explicit DeviceLock(const SoundOutput& output) : _device(output._device) { SDL_LockAudioDevice(_device); }
    ~DeviceLock() { SDL_UnlockAudioDevice(_device); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID _device;
};

SoundChannel::SoundChannel(SoundOutput& output, std::shared_ptr<const Sound> sound, const SoundPlayback& playback,
                           int voice, std::unique_ptr<Mp3Stream> stream)
    : _output(output), _sound(std::move(sound)), _voice(voice) {
    _volume = playback.volume;
    const int repetitions = std::max(1, playback.repetitions);
    if (_voice == NO_VOICE) {
        // Three repetitions end 3000 ms from now. The sum is made in doubles, so an endless count
        // does not overflow.
        _silentEndMs = static_cast<double>(uptimeMs()) + SILENT_LENGTH_MS * repetitions;
        return;
    }
    _remainder = std::make_unique<Remainder>(Remainder{std::move(stream)});
    const int left = sideLevel(playback.panning);
    const int right = sideLevel(-playback.panning);
    const SoundOutput::DeviceLock locked(_output);
    if (_remainder->stream) {
        // Repetitions and position are not passed here: `play` built them into the stream.
        _output._mixer->play(_voice, *_remainder->stream, mixerVolume(_volume), left, right);
        return;
    }
    const std::vector<std::int16_t>& samples = _sound->samples;
    const auto frames = static_cast<std::int64_t>(samples.size() / CHANNELS);
    // Counted in frames: 500 ms is frame 22050. A position past the end leaves no frames to play,
    // and a negative one starts at the beginning.
    const auto offset = std::clamp(toInt64(playback.positionMs / 1000 * SAMPLE_RATE), std::int64_t{0}, frames);
    // The mixer is given a bare pointer into the samples, so `_sound` must live until the voice is
    // halted or has died away.
    _output._mixer->play(_voice, samples.data() + CHANNELS * offset, frames - offset, repetitions, mixerVolume(_volume),
                         left, right);
}

SoundChannel::~SoundChannel() = default;

void SoundChannel::setVolume(double volume) {
    _volume = volume;
    if (_voice != NO_VOICE) {
        _output._mixer->setVolume(_voice, mixerVolume(volume));
    }
}

bool SoundChannel::hasFinished() const {
    if (!_remainder) {
        return static_cast<double>(uptimeMs()) >= _silentEndMs;
    }
    // A stream that has ended counts as finished even while the mixer still reports its voice as
    // playing.
    return (_remainder->stream && _remainder->stream->hasEnded()) || !_output._mixer->isPlaying(_voice);
}

void SoundChannel::onDispose() {
    if (_voice != NO_VOICE) {
        // The channel forgets its voice at once, though it stays listed until the next sweep; from
        // here the fading entry alone keeps the voice taken.
        _output.fadeOut(std::exchange(_voice, NO_VOICE), std::move(_sound), std::move(_remainder));
    }
}

SoundOutput::SoundOutput() {
    listen(loop(), LOOP_TURN, &SoundOutput::retireFinishedChannels);
}

SoundOutput::~SoundOutput() {
    // Closed first, so that the mixer's thread is gone before what it plays.
    if (_device != 0) {
        SDL_CloseAudioDevice(std::exchange(_device, 0));
    }
    // With `_device` already 0, `fadeOut` returns at once and each sound is freed here instead of
    // dying away.
    for (const auto& channel : _channels) {
        channel->stop();
    }
    _fading.clear();
    if (_audioStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

SoundOutput& SoundOutput::instance() {
    return service<SoundOutput>();
}

// Does nothing once the device is open; after a failure it may be called again, and starts the
// audio subsystem only if that has not succeeded before.
void SoundOutput::open() {
    if (_device != 0) {
        return;
    }
    // Every sound of the game's is an MP3 file: without a decoder for them, it plays on unheard.
    const std::string missing = Mp3Stream::missingDecoder();
    if (!missing.empty()) {
        std::fprintf(stderr, "The game plays unheard: %s\n", missing.c_str());
        return;
    }
    if (!_audioStarted) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "The game plays unheard: %s\n", SDL_GetError());
            return;
        }
        _audioStarted = true;
    }
    // Without a sound device the audio subsystem stays until this closes: stopping it waits up to a tenth of a second
    // for the library's device-watching thread, which would hold up the game's first frame.
    const SDL_AudioSpec wanted{.freq = SAMPLE_RATE,
                               .format = AUDIO_S16SYS,
                               .channels = CHANNELS,
                               .samples = BUFFER_FRAMES,
                               .callback = speak,
                               .userdata = this};
    SDL_AudioSpec given{};
    // The device is given what was asked for, and converts it where the speaker takes another format.
    _mixer = std::make_unique<Mixer>(BUFFER_FRAMES);
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &given, 0);
    if (_device == 0) {
        _mixer.reset();
        std::fprintf(stderr, "The game plays unheard: %s\n", SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(_device, 0);
}

void SoundOutput::speak(void* output, std::uint8_t* stream, int length) {
    const auto& self = *static_cast<SoundOutput*>(output);
    auto* const samples = reinterpret_cast<std::int16_t*>(stream);
    // SDL gives the length in bytes: 4096 of them are 1024 stereo frames.
    const int frames = length / static_cast<int>(CHANNELS * sizeof(std::int16_t));
    self._mixer->mix(samples, frames);
    if (self._listener != nullptr) {
        self._listener(self._listenerContext, samples, frames);
    }
}

void SoundOutput::hear(Listener listener, void* context) {
    if (_device == 0) {
        return;
    }
    // Both fields change under the lock, so the callback never pairs one listener with another's
    // context, and the old listener is no longer called once this returns.
    const DeviceLock locked(*this);
    _listener = listener;
    _listenerContext = context;
}

int SoundOutput::playingVoices() const {
    return _mixer ? _mixer->playingVoices() : 0;
}

void SoundOutput::load(const Owner& owner, const std::string& path,
                       std::function<void(std::shared_ptr<const Sound>)> done) {
    const auto sound = std::make_shared<Sound>();
    // Whether the device is open is read here, on the caller's thread, and kept for the background
    // task. An unheard sound's file is still read, so that a missing one is reported as usual.
    const auto decode = [sound, path, audible = isAudible()] {
        if (audible && streams(path)) {
            sound->streamedFrom = path;
            return;
        }
        const std::string bytes = readFile(path);
        if (audible) {
            sound->samples = decodeWav(bytes);
        }
    };
    loop().runInBackground(owner, decode, [sound, done = std::move(done)](const std::string& error) {
        done(error.empty() ? sound : nullptr);
    });
}

Ref<SoundChannel> SoundOutput::play(std::shared_ptr<const Sound> sound, const SoundPlayback& playback) {
    if (!isAudible()) {
        // Listed like any other channel, so that the sweep raises its COMPLETE.
        return _channels.emplace_back(make<SoundChannel>(*this, std::move(sound), playback, NO_VOICE));
    }
    int voice = 0;
    while (voice < Mixer::VOICES && !voiceIsFree(voice)) {
        ++voice;
    }
    if (voice == Mixer::VOICES) {
        return nullptr;
    }
    std::unique_ptr<Mp3Stream> stream;
    if (!sound->streamedFrom.empty()) {
        // The file was tried when it loaded, so this fails only short of memory or where it has gone since.
        try {
            // Made before the channel, so that a failure leaves no voice taken. 1500 ms becomes
            // frame 66150.
            stream = std::make_unique<Mp3Stream>(sound->streamedFrom, SAMPLE_RATE, playback.repetitions,
                                                 toInt64(std::max(0.0, playback.positionMs) / 1000 * SAMPLE_RATE));
        } catch (const std::exception&) {
            return nullptr;
        }
    }
    return _channels.emplace_back(make<SoundChannel>(*this, std::move(sound), playback, voice, std::move(stream)));
}

// Goes by the lists, not by the mixer: a voice that has fallen silent stays taken until its
// channel is retired, or a new sound on it would make the old channel look unfinished.
bool SoundOutput::voiceIsFree(int voice) const {
    const auto usesVoice = [voice](const auto& user) { return user->_voice == voice; };
    const auto fadesVoice = [voice](const auto& fading) { return fading->voice == voice; };
    return std::none_of(_channels.begin(), _channels.end(), usesVoice) &&
           std::none_of(_fading.begin(), _fading.end(), fadesVoice);
}

void SoundOutput::fadeOut(int voice, std::shared_ptr<const Sound> sound,
                          std::unique_ptr<SoundChannel::Remainder> remainder) {
    if (_device == 0) {
        return;
    }
    // Declared outside the locked scope, so that on the early return the samples or stream are
    // freed after the halt and with the lock released.
    auto fading = std::unique_ptr<Fading>(new Fading{voice, std::move(sound), std::move(remainder)});
    const bool streamEnded = fading->remainder && fading->remainder->stream && fading->remainder->stream->hasEnded();
    {
        const DeviceLock locked(*this);
        if (streamEnded || !_mixer->isPlaying(voice)) {
            // What it played goes now: the mixer no longer reads it.
            _mixer->halt(voice);
            return;
        }
        _mixer->fadeOut(voice);
    }
    _fading.push_back(std::move(fading));
}

void SoundOutput::retireFinishedChannels() {
    // Goes through a copy, because a COMPLETE handler may play another sound and so grow
    // `_channels`. A handler may also stop a later channel, hence the check for disposal on each.
    for (const auto& channel : std::vector(_channels)) {
        if (!channel->isDisposed() && channel->hasFinished()) {
            loop().runProtected([&] { channel->dispatch(COMPLETE); });
            channel->stop();
        }
    }
    std::erase_if(_channels, [](const auto& channel) { return channel->isDisposed(); });
    // The mixer lets go of a voice once it has died away.
    std::erase_if(_fading, [this](const auto& fading) { return !_mixer->isPlaying(fading->voice); });
}

}  // namespace brannoc
