#pragma once

#include <array>
#include <atomic>
#include <climits>
#include <cstdint>
#include <vector>

namespace brannoc {

class Mp3Stream;

/// The speaker's mixer: voices of 16-bit stereo at the output's rate, each scaled by its panning and its volume, then
/// added one after the other with saturation into what the speaker plays. A voice plays samples decoded whole, a given
/// number of times, or a stream, which it fills from as it goes. A stopped voice dies away over STOP_FADE_FRAMES, as
/// one cut off in the middle of a wave would click.
///
/// `mix` runs on the sound device's thread, where it neither allocates nor waits for anything but the stream's decoder.
/// Every other call but `setVolume`, `isPlaying` and `playingVoices` is made while that thread is kept out (the
/// device's lock), so that none meets a mix half done. What a voice plays stays where it is until the voice is halted
/// or is seen to play no more.
class Mixer {
public:
    static constexpr int VOICES = 48;
    static constexpr int MAX_VOLUME = 128;
    /// Each side's level in panning.
    static constexpr int FULL_LEVEL = 255;
    static constexpr int STOP_FADE_FRAMES = 44100 / 50;
    /// As a number of repetitions: for ever.
    static constexpr int ENDLESS = INT_MAX;

    /// `pieceFrames` is as many frames as the speaker usually asks for at once: a longer ask is mixed in pieces.
    explicit Mixer(int pieceFrames);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Starts a voice on `frames` interleaved frames, played `repetitions` times, each from their start. Nothing plays
    /// of none.
    void play(int voice, const std::int16_t* samples, std::int64_t frames, int repetitions, int volume, int left,
              int right);
    /// Starts a voice on a stream, which repeats itself; the voice plays until the stream has ended.
    void play(int voice, Mp3Stream& stream, int volume, int left, int right);
    /// Of MAX_VOLUME.
    void setVolume(int voice, int volume);
    /// Begins to die away, unless it already does or plays no more.
    void fadeOut(int voice);
    /// Stops at once, and lets go of what the voice played.
    void halt(int voice);

    /// Whether it still plays, or dies away. Asked at any time: once it says no, the mixer has let go of what the voice
    /// played.
    bool isPlaying(int voice) const;
    int playingVoices() const;

    /// Writes `frames` stereo frames of every voice that plays, in voice order, over silence.
    void mix(std::int16_t* out, int frames) noexcept;

private:
    static constexpr int NOT_FADING = -1;

    struct Voice {
        const std::int16_t* samples = nullptr;
        std::int64_t frames = 0;
        std::int64_t at = 0;
        /// This one included.
        int repetitionsLeft = 0;
        Mp3Stream* stream = nullptr;
        /// Set as the voice plays, without keeping the mixer out.
        std::atomic<int> volume = MAX_VOLUME;
        bool panned = false;
        float left = 1;
        float right = 1;
        int fadeFramesLeft = NOT_FADING;
        std::atomic<bool> playing = false;
    };

    Voice& start(int voice, int volume, int left, int right);
    /// Mixes one piece of a voice in, and says whether the voice has played its last.
    bool mixVoice(Voice& voice, std::int16_t* out, int frames) noexcept;
    /// Takes up to `frames` of a voice decoded whole, repetition after repetition; fewer once its last is over.
    int take(Voice& voice, std::int16_t* into, int frames) noexcept;

    std::array<Voice, VOICES> _voices;
    /// A voice's piece, taken or decoded, before it is scaled and added.
    std::vector<std::int16_t> _piece;
};

}  // namespace brannoc
