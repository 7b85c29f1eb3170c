/*
 * Mixes up to 48 voices into one interleaved 16-bit stereo buffer. Each `play` resets a voice
 * through `start`, gives it its source and raises its `playing` flag last. `mix` then pulls every
 * flagged voice through `mixVoice`, which borrows `_piece` as scratch for one voice at a time, so
 * only one mix may run at once. When `mixVoice` reports a voice's end, `mix` drops its pointers
 * before it lowers the flag, which tells other threads that the source is free.
 */
#include "platform/host/Mixer.h"

#include "platform/host/Mp3Stream.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr int CHANNELS = 2;
constexpr int LOWEST = -32768;
constexpr int HIGHEST = 32767;

float levelOf(int level) {
    return static_cast<float>(std::clamp(level, 0, Mixer::FULL_LEVEL)) / Mixer::FULL_LEVEL;
}

/// A sample scaled, cut towards zero.
std::int16_t scaled(std::int16_t sample, float gain) {
    return static_cast<std::int16_t>(static_cast<float>(sample) * gain);
}

/// `sample` at `volume`, cut towards zero, added to `onto`: whatever lies beyond full scale is lost.
std::int16_t addedAt(std::int16_t onto, std::int16_t sample, int volume) {
    // With 30000 already there, a sample of 10000 at volume 64 adds 5000, and 35000 is held at
    // 32767.
    return static_cast<std::int16_t>(std::clamp(onto + sample * volume / Mixer::MAX_VOLUME, LOWEST, HIGHEST));
}

}  // namespace

// At least one frame, since `mix` steps by the piece's size and would never advance with an empty
// one.
Mixer::Mixer(int pieceFrames) : _piece(static_cast<std::size_t>(CHANNELS * std::max(pieceFrames, 1))) {}

Mixer::Voice& Mixer::start(int voice, int volume, int left, int right) {
    Voice& started = _voices.at(static_cast<std::size_t>(voice));
    started.samples = nullptr;
    started.stream = nullptr;
    started.frames = 0;
    started.at = 0;
    started.repetitionsLeft = 0;
    started.fadeFramesLeft = NOT_FADING;
    // At full level on both sides the gains are 1, so `mixVoice` skips the panning.
    started.panned = left < FULL_LEVEL || right < FULL_LEVEL;
    started.left = levelOf(left);
    started.right = levelOf(right);
    setVolume(voice, volume);
    return started;
}

void Mixer::play(int voice, const std::int16_t* samples, std::int64_t frames, int repetitions, int volume, int left,
                 int right) {
    Voice& started = start(voice, volume, left, right);
    started.samples = samples;
    started.frames = std::max<std::int64_t>(frames, 0);
    started.repetitionsLeft = std::max(repetitions, 1);
    // An empty sound never starts: with ENDLESS repetitions, `take` would go round for ever
    // copying nothing.
    started.playing.store(started.frames > 0, std::memory_order_release);
}

void Mixer::play(int voice, Mp3Stream& stream, int volume, int left, int right) {
    Voice& started = start(voice, volume, left, right);
    started.stream = &stream;
    started.playing.store(true, std::memory_order_release);
}

void Mixer::setVolume(int voice, int volume) {
    // `mixVoice` loads this once per piece, so a change is heard from the next piece on.
    _voices.at(static_cast<std::size_t>(voice))
        .volume.store(std::clamp(volume, 0, MAX_VOLUME), std::memory_order_relaxed);
}

void Mixer::fadeOut(int voice) {
    Voice& fading = _voices.at(static_cast<std::size_t>(voice));
    // A second call leaves a running ramp alone; starting it again would jump back to full
    // loudness.
    if (fading.fadeFramesLeft == NOT_FADING) {
        fading.fadeFramesLeft = STOP_FADE_FRAMES;
    }
}

void Mixer::halt(int voice) {
    Voice& halted = _voices.at(static_cast<std::size_t>(voice));
    halted.playing.store(false, std::memory_order_release);
    halted.samples = nullptr;
    halted.stream = nullptr;
}

bool Mixer::isPlaying(int voice) const {
    return _voices.at(static_cast<std::size_t>(voice)).playing.load(std::memory_order_acquire);
}

int Mixer::playingVoices() const {
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [](const Voice& voice) {
        return voice.playing.load(std::memory_order_acquire);
    }));
}

void Mixer::mix(std::int16_t* out, int frames) noexcept {
    std::fill(out, out + std::ptrdiff_t{CHANNELS} * frames, std::int16_t{0});
    const int pieceFrames = static_cast<int>(_piece.size() / CHANNELS);
    // With pieces of 1024 frames, an ask for 2500 is mixed as 1024, 1024 and 452.
    for (int done = 0; done < frames; done += pieceFrames) {
        const int piece = std::min(pieceFrames, frames - done);
        for (Voice& voice : _voices) {
            if (voice.playing.load(std::memory_order_relaxed) && mixVoice(voice, out + CHANNELS * done, piece)) {
                voice.samples = nullptr;
                voice.stream = nullptr;
                // The last that this thread reads of what the voice played: from here on it may go.
                voice.playing.store(false, std::memory_order_release);
            }
        }
    }
}

bool Mixer::mixVoice(Voice& voice, std::int16_t* out, int frames) noexcept {
    std::int16_t* const in = _piece.data();
    int taken = frames;
    bool ended = false;
    // A stream pads with silence after its end, so `taken` stays the whole piece.
    if (voice.stream != nullptr) {
        voice.stream->fill(in, frames);
        ended = voice.stream->hasEnded();
    } else {
        taken = take(voice, in, frames);
        // Seen in the same piece that takes the last frame, so the voice ends without an extra,
        // empty round.
        ended = voice.at == voice.frames && voice.repetitionsLeft == 1;
    }
    // Panned, then ramped down, then at its volume, as each may be changed apart from the others.
    const int volume = voice.volume.load(std::memory_order_relaxed);
    for (int frame = 0; frame < taken; ++frame) {
        std::int16_t left = in[CHANNELS * frame];
        std::int16_t right = in[CHANNELS * frame + 1];
        if (voice.panned) {
            left = scaled(left, voice.left);
            right = scaled(right, voice.right);
        }
        if (voice.fadeFramesLeft != NOT_FADING) {
            // The gain falls from 882/882 to 1/882, a step per frame, and carries on across
            // pieces.
            const float gain = static_cast<float>(voice.fadeFramesLeft) / STOP_FADE_FRAMES;
            left = scaled(left, gain);
            right = scaled(right, gain);
            // Held at 0, as one step further is NOT_FADING and the rest of the piece would sound
            // at full loudness.
            voice.fadeFramesLeft = std::max(0, voice.fadeFramesLeft - 1);
        }
        out[CHANNELS * frame] = addedAt(out[CHANNELS * frame], left, volume);
        out[CHANNELS * frame + 1] = addedAt(out[CHANNELS * frame + 1], right, volume);
    }
    return ended || voice.fadeFramesLeft == 0;
}

int Mixer::take(Voice& voice, std::int16_t* into, int frames) noexcept {
    int taken = 0;
    while (taken < frames) {
        if (voice.at == voice.frames) {
            // Leaves `at` at the end, which `mixVoice` reads as the voice being over.
            if (voice.repetitionsLeft == 1) {
                break;
            }
            if (voice.repetitionsLeft != ENDLESS) {
                --voice.repetitionsLeft;
            }
            voice.at = 0;
        }
        // With 10 frames left of a 100-frame sound and 30 asked for, the first round copies 10 and
        // the next 20 from the start.
        const auto count = static_cast<int>(std::min<std::int64_t>(frames - taken, voice.frames - voice.at));
        std::copy_n(voice.samples + CHANNELS * voice.at, CHANNELS * count, into + CHANNELS * taken);
        voice.at += count;
        taken += count;
    }
    return taken;
}

}  // namespace brannoc
