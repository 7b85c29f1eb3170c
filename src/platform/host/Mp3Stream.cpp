#include "platform/host/Mp3Stream.h"

#include "platform/core/Files.h"
#include "platform/core/SharedLibrary.h"

#include <fcntl.h>
#include <mpg123.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

namespace brannoc {
namespace {

constexpr int CHANNELS = 2;
constexpr int BYTES_PER_FRAME = CHANNELS * 2;
/// About one MP3 frame and a bit: enough for the decoder to have set itself up before the mixer first asks.
constexpr int AHEAD_FRAMES = 2048;
/// A frame may take its data from up to 511 bytes back, six of the smallest frames, and overlaps the one before: a seek
/// decodes this many frames first so that what follows is what decoding from the start gives. Four, the default, was
/// heard to fall short in quiet music.
constexpr long SEEK_PREFRAMES = 8;
/// A system's usual read-ahead window: the most that one request to read ahead is sure to bring.
constexpr off_t READ_AHEAD_BYTES = 128 * 1024;

[[noreturn]] void fail(const char* what, const std::string& why) {
    throw FileError(std::string("cannot stream the sound: ") + what + ": " + why);
}

/// libmpg123, opened with the speaker rather than with the game.
class Decoders {
public:
    static const Decoders& instance() {
        static const Decoders decoders;
        return decoders;
    }

    /// Whether it opened with every function below; `error` says why not.
    bool isOpen() const { return _library.isComplete(); }
    const std::string& error() const { return _library.error(); }

private:
    Decoders() = default;

    SharedLibrary _library{"libmpg123.so.0"};

public:
    BRANNOC_LIBRARY_FUNCTION(create, mpg123_new);
    BRANNOC_LIBRARY_FUNCTION(destroy, mpg123_delete);
    BRANNOC_LIBRARY_FUNCTION(plainError, mpg123_plain_strerror);
    BRANNOC_LIBRARY_FUNCTION(message, mpg123_strerror);
    BRANNOC_LIBRARY_FUNCTION(param, mpg123_param);
    BRANNOC_LIBRARY_FUNCTION(formatNone, mpg123_format_none);
    BRANNOC_LIBRARY_FUNCTION(format, mpg123_format);
    BRANNOC_LIBRARY_FUNCTION(replaceReader, mpg123_replace_reader_handle);
    BRANNOC_LIBRARY_FUNCTION(open, mpg123_open_handle);
    BRANNOC_LIBRARY_FUNCTION(getFormat, mpg123_getformat);
    BRANNOC_LIBRARY_FUNCTION(length, mpg123_length);
    BRANNOC_LIBRARY_FUNCTION(scan, mpg123_scan);
    BRANNOC_LIBRARY_FUNCTION(seek, mpg123_seek);
    BRANNOC_LIBRARY_FUNCTION(read, mpg123_read);
};

const Decoders& decoders() {
    return Decoders::instance();
}

}  // namespace

/// The open file, which the decoder reads and seeks in as it goes; a read that fails ends the stream there, as damage
/// does.
struct Mp3Stream::Source {
    explicit Source(const std::string& path) : file(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (file < 0) {
            fail("open", path + ": " + std::strerror(errno));
        }
        readAhead();
    }
    ~Source() { ::close(file); }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    static mpg123_ssize_t read(void* source, void* out, size_t count) {
        const int file = static_cast<Source*>(source)->file;
        ssize_t got = 0;
        do {
            got = ::read(file, out, count);
        } while (got < 0 && errno == EINTR);
        return got;
    }

    static off_t seek(void* source, off_t offset, int whence) {
        return ::lseek(static_cast<Source*>(source)->file, offset, whence);
    }

    /// The mixer's thread reads the file as it is heard, and a read that waited for the disk would be heard as a gap.
    /// The system is asked for the whole file at once, which it reads into its cache in the background, outside the
    /// game's memory; a stretch at a time, as it reads no more than its read-ahead window for each request.
    void readAhead() const {
        struct stat status {};
        if (::fstat(file, &status) != 0) {
            return;
        }
        for (off_t at = 0; at < status.st_size; at += READ_AHEAD_BYTES) {
            ::posix_fadvise(file, at, READ_AHEAD_BYTES, POSIX_FADV_WILLNEED);
        }
    }

    int file;
};

Mp3Stream::Mp3Stream(const std::string& path, int rate, int repetitions, std::int64_t startFrame)
    : _source(std::make_unique<Source>(path)),
      _decoder(nullptr, decoders().destroy),
      _repetitionsLeft(std::max(1, repetitions)),
      _endless(repetitions == INT_MAX) {
    const Decoders& lib = decoders();
    if (!lib.isOpen()) {
        fail("no decoder", lib.error());
    }
    int error = MPG123_OK;
    _decoder.reset(lib.create(nullptr, &error));
    if (!_decoder) {
        fail("no decoder", lib.plainError(error));
    }
    mpg123_handle* const decoder = _decoder.get();
    const auto check = [&lib, decoder](int result, const char* what) {
        if (result != MPG123_OK) {
            fail(what, lib.message(decoder));
        }
    };
    // Gapless decoding drops the encoder's delay at the start and its padding at the end, as the file's tag records
    // them; that is what lets a piece of music repeat without a seam.
    check(lib.param(decoder, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET | MPG123_FORCE_STEREO, 0), "flags");
    check(lib.param(decoder, MPG123_REMOVE_FLAGS, MPG123_FUZZY, 0), "flags");
    check(lib.param(decoder, MPG123_PREFRAMES, SEEK_PREFRAMES, 0), "frames");
    check(lib.formatNone(decoder), "format");
    check(lib.format(decoder, rate, MPG123_STEREO, MPG123_ENC_SIGNED_16), "format");
    check(lib.replaceReader(decoder, Source::read, Source::seek, nullptr), "reader");
    check(lib.open(decoder, _source.get()), "open");

    long fileRate = 0;
    int channels = 0;
    int encoding = 0;
    check(lib.getFormat(decoder, &fileRate, &channels, &encoding), "format");
    if (fileRate != rate || channels != MPG123_STEREO || encoding != MPG123_ENC_SIGNED_16) {
        fail("format", "not " + std::to_string(rate) + " Hz");
    }
    _length = lib.length(decoder);
    if (_length < 0) {
        check(lib.scan(decoder), "scan");
        _length = lib.length(decoder);
    }
    if (_length <= 0) {
        fail("length", "no samples");
    }
    _startFrame = std::clamp<std::int64_t>(startFrame, 0, _length);
    if (_startFrame > 0 && lib.seek(decoder, static_cast<off_t>(_startFrame), SEEK_SET) < 0) {
        fail("seek", lib.message(decoder));
    }
    _ahead.resize(size_t{CHANNELS} * AHEAD_FRAMES);
    _ahead.resize(size_t{CHANNELS} * static_cast<size_t>(decode(_ahead.data(), AHEAD_FRAMES)));
}

Mp3Stream::~Mp3Stream() = default;

std::string Mp3Stream::missingDecoder() {
    return decoders().error();
}

void Mp3Stream::fill(std::int16_t* samples, int frames) noexcept {
    const auto fromAhead = std::min(static_cast<size_t>(CHANNELS * frames), _ahead.size() - _aheadHandedOver);
    std::copy_n(_ahead.data() + _aheadHandedOver, fromAhead, samples);
    _aheadHandedOver += fromAhead;
    const int taken = static_cast<int>(fromAhead / CHANNELS);
    const int decoded = taken < frames ? decode(samples + CHANNELS * taken, frames - taken) : 0;
    std::fill(samples + CHANNELS * (taken + decoded), samples + CHANNELS * frames, std::int16_t{0});
    if (_decoderDone && _aheadHandedOver == _ahead.size()) {
        _ended.store(true, std::memory_order_release);
    }
}

int Mp3Stream::decode(std::int16_t* samples, int frames) noexcept {
    int written = 0;
    while (written < frames && !_decoderDone) {
        size_t bytes = 0;
        const int result = decoders().read(_decoder.get(), samples + CHANNELS * written,
                                           size_t{BYTES_PER_FRAME} * static_cast<size_t>(frames - written), &bytes);
        const int got = static_cast<int>(bytes / BYTES_PER_FRAME);
        written += got;
        _framesThisRepetition += got;
        if (result == MPG123_DONE) {
            _decoderDone = !repeat();
        } else if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            // A file damaged past what the decoder resynchronises over ends where it breaks.
            _decoderDone = true;
        }
    }
    return written;
}

bool Mp3Stream::repeat() noexcept {
    if (_framesThisRepetition == 0 || (!_endless && --_repetitionsLeft == 0)) {
        return false;
    }
    _framesThisRepetition = 0;
    return decoders().seek(_decoder.get(), static_cast<off_t>(_startFrame), SEEK_SET) >= 0;
}

}  // namespace brannoc
