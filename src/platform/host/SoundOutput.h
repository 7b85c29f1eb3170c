#pragma once

#include "platform/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace brannoc {

/// A sound ready to play any number of times at once: decoded whole, or read from its file and decoded as it plays.
class Sound;
class Mp3Stream;
class Mixer;

/// As a number of repetitions: for ever.
inline constexpr int ENDLESS_REPETITIONS = 2147483647;

struct SoundPlayback {
    double volume = 1;
    int repetitions = 1;
    /// -1 is left and 1 right.
    double panning = 0;
    /// Where each repetition begins.
    double positionMs = 0;
};

class SoundOutput;

/// One playing sound. It raises COMPLETE when it has played to its end, but not when it is stopped. A stopped sound
/// dies away over a few milliseconds, as one cut off in the middle of a wave would click.
class SoundChannel final : public Object {
public:
    /// A streamed sound comes with its stream, already at its position.
    SoundChannel(SoundOutput& output, std::shared_ptr<const Sound> sound, const SoundPlayback& playback, int voice,
                 std::unique_ptr<Mp3Stream> stream = nullptr);
    ~SoundChannel() override;

    double volume() const { return _volume; }
    void setVolume(double volume);
    void stop() { dispose(); }

private:
    friend class SoundOutput;
    struct Remainder;

    bool hasFinished() const;
    void onDispose() override;

    SoundOutput& _output;
    std::shared_ptr<const Sound> _sound;
    std::unique_ptr<Remainder> _remainder;
    int _voice;
    double _volume = 1;
    double _silentEndMs = 0;
};

/// The speaker. Until it is opened, and on a machine without one, sounds load and play as usual, unheard.
class SoundOutput final : public Owner {
public:
    /// What the speaker is handed, as it is mixed: 16-bit stereo frames, on the mixer's thread.
    using Listener = void (*)(void* context, const std::int16_t* samples, int frames);

    SoundOutput();
    ~SoundOutput() override;
    static SoundOutput& instance();

    /// Opens the sound device, if there is one, and says on the standard error when the game plays unheard. Call it
    /// before loading any sound.
    void open();
    /// Whether the device is open.
    bool isAudible() const { return _device != 0; }

    /// Loads a sound file off the loop. `done` gets null when the file is missing or damaged. An MP3 file is left where
    /// it lies, and each playback reads and decodes it as it is heard, where its samples would take ten times its size
    /// and the file itself a megabyte for a piece of music; a WAV file is decoded whole.
    void load(const Owner& owner, const std::string& path, std::function<void(std::shared_ptr<const Sound>)> done);
    /// Null when every voice is busy.
    Ref<SoundChannel> play(std::shared_ptr<const Sound> sound, const SoundPlayback& playback);

    /// Hands everything mixed from now on to `listener` as well, until it is given null: to hear what is played.
    void hear(Listener listener, void* context);
    /// The voices heard, those dying away included.
    int playingVoices() const;

private:
    friend class SoundChannel;
    struct Fading;
    class DeviceLock;

    static void speak(void* output, std::uint8_t* stream, int length);
    void retireFinishedChannels();
    void fadeOut(int voice, std::shared_ptr<const Sound> sound, std::unique_ptr<SoundChannel::Remainder> remainder);
    bool voiceIsFree(int voice) const;

    std::vector<Ref<SoundChannel>> _channels;
    std::vector<std::unique_ptr<Fading>> _fading;
    std::unique_ptr<Mixer> _mixer;
    std::uint32_t _device = 0;
    bool _audioStarted = false;
    Listener _listener = nullptr;
    void* _listenerContext = nullptr;
};

}  // namespace brannoc
