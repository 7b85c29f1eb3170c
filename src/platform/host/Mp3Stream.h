#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct mpg123_handle_struct;

namespace brannoc {

/// An MP3 file decoded as it is heard, to 16-bit stereo at the output's rate, without the encoder's delay or padding:
/// one repetition runs into the next without a seam. It reads the file a frame at a time as it decodes, and holds none
/// of it: a piece of music is a megabyte and more.
///
/// The loop makes it, which parses the file, seeks and decodes the first samples; from then on only the mixer's thread
/// fills from it, and the loop only asks `hasEnded()`.
class Mp3Stream {
public:
    /// A repetition count of INT32_MAX is endless. Every repetition begins at `startFrame` (clamped to the piece), as
    /// the mixer repeats a sound decoded whole. Throws FileError when the file is no MP3 that decodes to stereo at
    /// `rate`, or when the file cannot be opened.
    Mp3Stream(const std::string& path, int rate, int repetitions, std::int64_t startFrame = 0);
    ~Mp3Stream();
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    /// Why no stream can be decoded here, or nothing where one can.
    static std::string missingDecoder();

    /// One repetition, in frames.
    std::int64_t length() const { return _length; }

    /// Writes `frames` stereo frames, running on into the next repetition, and silence after the last.
    void fill(std::int16_t* samples, int frames) noexcept;
    /// Whether the last repetition has been handed to the mixer whole.
    bool hasEnded() const { return _ended.load(std::memory_order_acquire); }

private:
    struct Source;

    /// Decodes up to `frames`, repetition after repetition; fewer once the last is over.
    int decode(std::int16_t* samples, int frames) noexcept;
    /// Begins the next repetition, if there is one.
    bool repeat() noexcept;

    std::unique_ptr<Source> _source;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> _decoder;
    std::int64_t _length = 0;
    int _repetitionsLeft;
    bool _endless;
    bool _decoderDone = false;
    std::int64_t _startFrame = 0;
    /// Frames decoded in this repetition, to stop a piece that yields none from repeating for ever.
    std::int64_t _framesThisRepetition = 0;
    /// What the loop decoded ahead, handed over first.
    std::vector<std::int16_t> _ahead;
    std::size_t _aheadHandedOver = 0;
    std::atomic<bool> _ended = false;
};

}  // namespace brannoc
