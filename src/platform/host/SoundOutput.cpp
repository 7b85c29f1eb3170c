#include "platform/host/SoundOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/Files.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/host/Mixer.h"
#include "platform/host/Mp3Stream.h"

#include <algorithm>
#include <atomic>
#include <climits>

namespace brannoc {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BYTES_PER_FRAME = 4;  // 16-bit stereo
constexpr int BUFFER_FRAMES = 1024;
constexpr int VOICES = 48;
constexpr int NO_MIXER_CHANNEL = -1;
/// Unheard sounds are not decoded, so their length is a guess.
constexpr double SILENT_LENGTH_MS = 1000;
constexpr int STOP_FADE_FRAMES = SAMPLE_RATE / 50;
constexpr int SILENCE_FRAMES = 4 * BUFFER_FRAMES;
static_assert(ENDLESS_REPETITIONS == INT_MAX, "a stream takes the same count for endless");

/// The part of a sound from a position on, as the mixer wants it. It borrows the samples.
Mix_Chunk chunkFrom(const std::vector<Uint8>& samples, double positionMs) {
    const auto frames = static_cast<std::int64_t>(samples.size() / BYTES_PER_FRAME);
    const auto offset = BYTES_PER_FRAME * std::clamp(toInt64(positionMs / 1000 * SAMPLE_RATE), {}, frames);
    return {0, const_cast<Uint8*>(samples.data()) + offset, static_cast<Uint32>(frames * BYTES_PER_FRAME - offset),
            MIX_MAX_VOLUME};
}

/// Whether a file can be decoded as it plays.
bool streams(const std::string& path) {
    try {
        return Mp3Stream(path, SAMPLE_RATE, 1).length() > 0;
    } catch (const FileError&) {
        return false;
    }
}

Uint8 sideLevel(double towardsOtherSide) {
    return static_cast<Uint8>(toInt32(255 * std::clamp(1 - towardsOtherSide, 0.0, 1.0)));
}

}  // namespace

class Sound {
public:
    std::vector<Uint8> samples;
    /// Where the MP3 file of a streamed sound lies.
    std::string streamedFrom;
};

struct SoundChannel::Remainder {
    Mix_Chunk chunk;
    std::unique_ptr<Mp3Stream> stream;
};

/// A stopped voice that the mixer ramps down, sample by sample, until the loop halts it. It holds the samples, or the
/// stream, that the mixer still reads.
struct SoundOutput::Fading {
    int voice;
    std::shared_ptr<const Sound> sound;
    std::unique_ptr<SoundChannel::Remainder> remainder;
    std::atomic<int> framesLeft = STOP_FADE_FRAMES;
};

namespace {

/// Runs on the mixer's thread before any other effect of the voice, over its copy of the silence it plays.
void decodeInto(int /*voice*/, void* samples, int length, void* stream) {
    static_cast<Mp3Stream*>(stream)->fill(static_cast<Sint16*>(samples), length / BYTES_PER_FRAME);
}

/// Runs on the mixer's thread, over the voice's own copy of its samples.
void rampDown(int /*voice*/, void* stream, int length, void* fading) {
    std::atomic<int>& framesLeft = *static_cast<std::atomic<int>*>(fading);
    auto* const samples = static_cast<Sint16*>(stream);
    int left = framesLeft.load();
    for (int frame = 0; frame < length / BYTES_PER_FRAME; ++frame) {
        const float gain = static_cast<float>(left) / STOP_FADE_FRAMES;
        samples[2 * frame] = static_cast<Sint16>(static_cast<float>(samples[2 * frame]) * gain);
        samples[2 * frame + 1] = static_cast<Sint16>(static_cast<float>(samples[2 * frame + 1]) * gain);
        left = std::max(0, left - 1);
    }
    framesLeft.store(left);
}

/// Stops a voice for good, so that what it played can go.
void releaseVoice(int voice) {
    // Halting takes the effects off a voice that plays, but not off one that has just played out, which may have been
    // given the ramp a moment after: left on, it would read freed memory and ramp the voice's next sound.
    mixer().haltChannel(voice);
    mixer().unregisterAllEffects(voice);
}

}  // namespace

SoundChannel::SoundChannel(SoundOutput& output, std::shared_ptr<const Sound> sound, const SoundPlayback& playback,
                           int mixerChannel, std::unique_ptr<Mp3Stream> stream)
    : _output(output), _sound(std::move(sound)), _mixerChannel(mixerChannel) {
    setVolume(playback.volume);
    const int repetitions = std::max(1, playback.repetitions);
    if (_mixerChannel == NO_MIXER_CHANNEL) {
        _silentEndMs = static_cast<double>(uptimeMs()) + SILENT_LENGTH_MS * repetitions;
        return;
    }
    if (!stream) {
        _remainder = std::unique_ptr<Remainder>(new Remainder{chunkFrom(_sound->samples, playback.positionMs)});
    } else {
        // The voice plays silence for ever, and the stream is written over it before panning and the stop ramp.
        _remainder = std::unique_ptr<Remainder>(new Remainder{chunkFrom(_output._silence, 0), std::move(stream)});
        if (mixer().registerEffect(_mixerChannel, decodeInto, nullptr, _remainder->stream.get()) == 0) {
            return;  // never started, so finished at once
        }
    }
    mixer().setPanning(_mixerChannel, sideLevel(playback.panning), sideLevel(-playback.panning));
    const int loops = repetitions == ENDLESS_REPETITIONS || _remainder->stream ? -1 : repetitions - 1;
    mixer().playChannel(_mixerChannel, &_remainder->chunk, loops);
}

SoundChannel::~SoundChannel() = default;

void SoundChannel::setVolume(double volume) {
    _volume = volume;
    if (_mixerChannel != NO_MIXER_CHANNEL) {
        mixer().volume(_mixerChannel, std::clamp(roundToInt(volume * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME));
    }
}

bool SoundChannel::hasFinished() const {
    if (!_remainder) {
        return static_cast<double>(uptimeMs()) >= _silentEndMs;
    }
    return (_remainder->stream && _remainder->stream->hasEnded()) || mixer().playing(_mixerChannel) == 0;
}

void SoundChannel::onDispose() {
    if (_mixerChannel != NO_MIXER_CHANNEL) {
        _output.fadeOut(std::exchange(_mixerChannel, NO_MIXER_CHANNEL), std::move(_sound), std::move(_remainder));
    }
}

SoundOutput::SoundOutput() {
    listen(loop(), LOOP_TURN, &SoundOutput::retireFinishedChannels);
}

SoundOutput::~SoundOutput() {
    if (_open) {
        mixer().haltChannel(-1);
    }
    for (const auto& channel : _channels) {
        channel->stop();
    }
    if (_open) {
        mixer().closeAudio();
    }
    if (_audioStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

SoundOutput& SoundOutput::instance() {
    return service<SoundOutput>();
}

void SoundOutput::open() {
    // Without the mixer's library the game plays on unheard, as on a machine without a sound device.
    if (_open || !mixer().isOpen()) {
        return;
    }
    if (!_audioStarted) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return;
        }
        _audioStarted = true;
    }
    // Without a sound device the audio subsystem stays until this closes: stopping it waits up to a tenth of a second
    // for the library's device-watching thread, which would hold up the game's first frame.
    _open = mixer().openAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0;
    if (_open) {
        mixer().allocateChannels(VOICES);
        _silence.assign(size_t{SILENCE_FRAMES} * BYTES_PER_FRAME, 0);
    }
}

void SoundOutput::load(const Owner& owner, const std::string& path,
                       std::function<void(std::shared_ptr<const Sound>)> done) {
    const auto sound = std::make_shared<Sound>();
    const auto decode = [sound, path, audible = _open] {
        if (audible && streams(path)) {
            sound->streamedFrom = path;
            return;
        }
        const std::string bytes = readFile(path);
        if (!audible) {
            return;
        }
        SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(mixer().loadWavRw(stream, 1), mixer().freeChunk);
        if (!chunk) {
            throw FileError(Mix_GetError());
        }
        sound->samples.assign(chunk->abuf, chunk->abuf + chunk->alen);
    };
    loop().runInBackground(owner, decode, [sound, done = std::move(done)](const std::string& error) {
        done(error.empty() ? sound : nullptr);
    });
}

Ref<SoundChannel> SoundOutput::play(std::shared_ptr<const Sound> sound, const SoundPlayback& playback) {
    if (!_open) {
        return _channels.emplace_back(make<SoundChannel>(*this, std::move(sound), playback, NO_MIXER_CHANNEL));
    }
    int voice = 0;
    while (voice < VOICES && !voiceIsFree(voice)) {
        ++voice;
    }
    if (voice == VOICES) {
        return nullptr;
    }
    std::unique_ptr<Mp3Stream> stream;
    if (!sound->streamedFrom.empty()) {
        // The file was tried when it loaded, so this fails only short of memory or where it has gone since.
        try {
            stream = std::make_unique<Mp3Stream>(sound->streamedFrom, SAMPLE_RATE, playback.repetitions,
                                                 toInt64(std::max(0.0, playback.positionMs) / 1000 * SAMPLE_RATE));
        } catch (const std::exception&) {
            return nullptr;
        }
    }
    return _channels.emplace_back(make<SoundChannel>(*this, std::move(sound), playback, voice, std::move(stream)));
}

bool SoundOutput::voiceIsFree(int voice) const {
    const auto usesVoice = [voice](const auto& user) { return user->_mixerChannel == voice; };
    const auto fadesVoice = [voice](const auto& fading) { return fading->voice == voice; };
    return std::none_of(_channels.begin(), _channels.end(), usesVoice) &&
           std::none_of(_fading.begin(), _fading.end(), fadesVoice);
}

void SoundOutput::fadeOut(int voice, std::shared_ptr<const Sound> sound,
                          std::unique_ptr<SoundChannel::Remainder> remainder) {
    auto fading = std::unique_ptr<Fading>(new Fading{voice, std::move(sound), std::move(remainder)});
    const bool streamEnded = fading->remainder && fading->remainder->stream && fading->remainder->stream->hasEnded();
    if (mixer().playing(voice) == 0 || streamEnded ||
        mixer().registerEffect(voice, rampDown, nullptr, &fading->framesLeft) == 0) {
        releaseVoice(voice);
        return;
    }
    _fading.push_back(std::move(fading));
}

void SoundOutput::retireFinishedChannels() {
    for (const auto& channel : std::vector(_channels)) {
        if (!channel->isDisposed() && channel->hasFinished()) {
            loop().runProtected([&] { channel->dispatch(COMPLETE); });
            channel->stop();
        }
    }
    std::erase_if(_channels, [](const auto& channel) { return channel->isDisposed(); });
    std::erase_if(_fading, [](const auto& fading) {
        const bool silent = fading->framesLeft.load() == 0 || mixer().playing(fading->voice) == 0;
        if (silent) {
            releaseVoice(fading->voice);
        }
        return silent;
    });
}

}  // namespace brannoc
