#include "platform/host/SoundOutput.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include "content/audio/Mp3.h"
#include "platform/core/Files.h"
#include "platform/host/Mp3Stream.h"
#include "support/TestRuntime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <numbers>
#include <thread>

namespace brannoc {
namespace {

constexpr int RATE = 44100;
constexpr double AMPLITUDE = 16000;
/// Not a whole number of MP3 frames (1152 each), so that a repetition ends inside one.
constexpr int GLIDE_FRAMES = RATE / 2 + 123;

/// A tone gliding between two pitches, quieter on the right: no stretch of it repeats, so a sample out of place shows.
content::Stereo glide(double fromHz, double toHz, int frames = GLIDE_FRAMES) {
    content::Stereo samples;
    double phase = 0;
    for (int i = 0; i < frames; ++i) {
        phase += 2 * std::numbers::pi * std::lerp(fromHz, toHz, static_cast<double>(i) / frames) / RATE;
        const double value = AMPLITUDE / 32768 * std::sin(phase);
        samples[0].push_back(static_cast<float>(value));
        samples[1].push_back(static_cast<float>(0.6 * value));
    }
    return samples;
}

/// The highest pitch of the glides: no step between two samples is larger than it makes.
constexpr double TOP_HZ = 900;

std::string wavFile(const content::Stereo& samples) {
    std::vector<int16_t> frames;
    for (size_t i = 0; i < samples[0].size(); ++i) {
        frames.push_back(static_cast<int16_t>(std::lround(samples[0][i] * 32767)));
        frames.push_back(static_cast<int16_t>(std::lround(samples[1][i] * 32767)));
    }
    const auto bytes = static_cast<uint32_t>(frames.size() * 2);
    std::string file = "RIFF....WAVEfmt ";
    const auto put = [&](auto value) { file.append(reinterpret_cast<const char*>(&value), sizeof value); };
    put(uint32_t{16});
    put(uint16_t{1});
    put(uint16_t{2});
    put(uint32_t{RATE});
    put(uint32_t{RATE * 4});
    put(uint16_t{4});
    put(uint16_t{16});
    file += "data";
    put(bytes);
    file.append(reinterpret_cast<const char*>(frames.data()), bytes);
    const uint32_t riff = static_cast<uint32_t>(file.size() - 8);
    std::memcpy(file.data() + 4, &riff, 4);
    return file;
}

/// A WAV file's samples, interleaved, as SDL reads them.
std::vector<int16_t> wavSamples(const std::string& file) {
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &format, &buffer, &length)) {
        return {};
    }
    const auto* samples = reinterpret_cast<const int16_t*>(buffer);
    std::vector<int16_t> whole(samples, samples + length / 2);
    SDL_FreeWAV(buffer);
    return whole;
}

/// An MP3 file's samples, interleaved, decoded from start to end in one go.
std::vector<int16_t> mp3Samples(const std::string& path) {
    try {
        Mp3Stream stream(path, RATE, 1);
        std::vector<int16_t> whole(2 * static_cast<size_t>(stream.length()));
        stream.fill(whole.data(), static_cast<int>(stream.length()));
        return whole;
    } catch (const FileError&) {
        return {};
    }
}

/// What comes out of the speaker, as the mixer hands it over.
struct Speaker {
    std::mutex lock;
    std::vector<int16_t> heard;

    static void listen(void* speaker, const int16_t* samples, int frames) {
        auto& self = *static_cast<Speaker*>(speaker);
        const std::scoped_lock locked(self.lock);
        self.heard.insert(self.heard.end(), samples, samples + 2 * frames);
    }
    size_t frames() {
        const std::scoped_lock locked(lock);
        return heard.size() / 2;
    }
    void waitFor(size_t more) {
        const size_t target = frames() + more;
        for (int tries = 0; tries < 500 && frames() < target; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_GE(frames(), target);
    }
    /// What was heard from the first sound on.
    std::vector<int16_t> fromFirstSound() {
        const std::scoped_lock locked(lock);
        const auto first = std::find_if(heard.begin(), heard.end(), [](int16_t sample) { return sample != 0; });
        return {heard.begin() + (first - heard.begin()) / 2 * 2, heard.end()};
    }
    void clear() {
        const std::scoped_lock locked(lock);
        heard.clear();
    }
};

class Heard : public testing::Test, public TestRuntime, public Owner {
protected:
    void SetUp() override {
        output.open();
        // The tests run with the dummy sound driver, which always opens.
        ASSERT_TRUE(output.isAudible()) << "the dummy sound device did not open";
        output.hear(Speaker::listen, &speaker);
    }
    void TearDown() override { output.hear(nullptr, nullptr); }

    /// A file decoded whole: a WAV file as it is read, and an MP3 file as it is decoded from start to end.
    std::vector<int16_t> decodedWhole(const std::string& file) {
        if (file.starts_with("RIFF")) {
            return wavSamples(file);
        }
        const std::string path = dataFolder() + "/whole" + std::to_string(++_files) + ".mp3";
        writeFile(path, file);
        return mp3Samples(path);
    }

    std::shared_ptr<const Sound> load(const std::string& file) {
        const std::string path = dataFolder() + "/sound" + std::to_string(++_files);
        writeFile(path, file);
        return loadFrom(path);
    }

    std::shared_ptr<const Sound> loadFrom(const std::string& path) {
        std::shared_ptr<const Sound> sound;
        bool loaded = false;
        const auto done = [&](std::shared_ptr<const Sound> result) {
            sound = std::move(result);
            loaded = true;
        };
        output.load(*this, path, done);
        for (int tries = 0; tries < 500 && !loaded; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            tick();
        }
        return sound;
    }

    /// Plays until the channel has completed and the voice is given back; the times it completed.
    int playOut(const Ref<SoundChannel>& channel) {
        int completions = 0;
        // Listened to for this call alone: a completion told after it returns must not count for the next one.
        Owner counting;
        counting.listen(*channel, COMPLETE, [&] { ++completions; });
        for (int tries = 0; tries < 500 && (tries == 0 || output.playingVoices() != 0); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            tick();
        }
        // The mixer may let the voice go after the last tick looked: its end is told on the next one.
        tick();
        speaker.waitFor(RATE / 20);
        return completions;
    }

    /// The mixer mixes in its own thread: this starts what is played inside it all in the same call.
    template <class Start>
    void together(Start start) {
        SDL_AudioDeviceID device = 1;
        while (device < 16 && SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_PLAYING)
            ++device;
        SDL_LockAudioDevice(device);
        start();
        SDL_UnlockAudioDevice(device);
    }

    Speaker speaker;
    SoundOutput output;

private:
    int _files = 0;
};

TEST_F(Heard, AStoppedSoundDiesAwayInsteadOfClicking) {
    const content::Stereo samples = glide(300, TOP_HZ);
    for (const bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "streamed" : "decoded whole");
        const auto sound = load(streamed ? content::encodeMp3(samples) : wavFile(samples));
        ASSERT_TRUE(sound);
        speaker.clear();
        const Ref<SoundChannel> channel = output.play(sound, {});
        ASSERT_TRUE(channel);
        speaker.waitFor(RATE / 10);
        channel->stop();
        speaker.waitFor(RATE / 10);
        tick();
        speaker.waitFor(RATE / 20);

        // No step of the glide is larger than this; being cut off makes one of up to its amplitude.
        const double steepest = AMPLITUDE * 2 * std::numbers::pi * TOP_HZ / RATE;
        const std::vector<int16_t> heard = speaker.fromFirstSound();
        ASSERT_LT(heard.size(), 2u * GLIDE_FRAMES) << "the sound played to its end";
        double loudest = 0;
        double largestStep = 0;
        for (size_t i = 2; i < heard.size(); i += 2) {
            loudest = std::max(loudest, std::abs(static_cast<double>(heard[i])));
            largestStep = std::max(largestStep, std::abs(static_cast<double>(heard[i]) - heard[i - 2]));
        }
        EXPECT_GT(loudest, 0.9 * AMPLITUDE);
        EXPECT_LT(largestStep, 1.2 * steepest);
        // Once quiet, the voice is given back.
        EXPECT_EQ(heard.back(), 0);
        EXPECT_EQ(output.playingVoices(), 0);
    }
}

// A voice plays out before the loop has seen it, and a stop that comes then leaves nothing on it of the sound's
// panning, volume or ramp for the next one.
TEST_F(Heard, AVoiceGivenBackKeepsNothingForTheNextSound) {
    const std::string file = wavFile(glide(300, TOP_HZ));
    const auto sound = load(file);
    ASSERT_TRUE(sound);
    const Ref<SoundChannel> first = output.play(sound, {.volume = 0.5, .panning = 0.7});
    ASSERT_TRUE(first);
    ASSERT_NE(output.playingVoices(), 0);
    for (int tries = 0; tries < 500 && output.playingVoices() != 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(output.playingVoices(), 0);
    first->stop();
    tick();

    speaker.clear();
    playOut(output.play(sound, {}));
    std::vector<int16_t> heard = speaker.fromFirstSound();
    const std::vector<int16_t> whole = decodedWhole(file);
    ASSERT_GE(heard.size(), whole.size());
    heard.resize(whole.size());
    EXPECT_EQ(heard, whole);
}

TEST_F(Heard, AStreamedSoundRepeatsWithoutASeamAndThenCompletes) {
    const std::string file = content::encodeMp3(glide(300, TOP_HZ));
    const std::vector<int16_t> whole = decodedWhole(file);
    // The encoder's delay and padding are gone.
    ASSERT_EQ(whole.size(), 2u * GLIDE_FRAMES);
    const auto sound = load(file);
    ASSERT_TRUE(sound);

    const Ref<SoundChannel> channel = output.play(sound, {.repetitions = 2});
    ASSERT_TRUE(channel);
    EXPECT_EQ(playOut(channel), 1);

    std::vector<int16_t> twice = whole;
    twice.insert(twice.end(), whole.begin(), whole.end());
    std::vector<int16_t> heard = speaker.fromFirstSound();
    ASSERT_GT(heard.size(), twice.size());
    EXPECT_TRUE(std::all_of(heard.begin() + static_cast<std::ptrdiff_t>(twice.size()), heard.end(),
                            [](int16_t sample) { return sample == 0; }));
    heard.resize(twice.size());
    const auto differ = std::mismatch(heard.begin(), heard.end(), twice.begin());
    EXPECT_EQ(differ.first, heard.end()) << "first differs at frame " << (differ.first - heard.begin()) / 2;
}

// A package updated while the game runs puts new files in place of the old ones: a sound that plays goes on with the
// file that it opened, through every repetition, and its next playback takes the file that lies there then, or none
// when it has gone.
TEST_F(Heard, AStreamedSoundPlaysOnThroughItsFileReplacedOrRemoved) {
    const std::string path = dataFolder() + "/replaced.mp3";
    const std::string file = content::encodeMp3(glide(300, TOP_HZ));
    const std::string update = content::encodeMp3(glide(TOP_HZ, 300));
    writeFile(path, file);
    const auto sound = loadFrom(path);
    ASSERT_TRUE(sound);

    const Ref<SoundChannel> playing = output.play(sound, {.repetitions = 2});
    ASSERT_TRUE(playing);
    writeFile(path, update);
    EXPECT_EQ(playOut(playing), 1);
    const std::vector<int16_t> whole = decodedWhole(file);
    std::vector<int16_t> twice = whole;
    twice.insert(twice.end(), whole.begin(), whole.end());
    std::vector<int16_t> heard = speaker.fromFirstSound();
    ASSERT_GE(heard.size(), twice.size());
    heard.resize(twice.size());
    EXPECT_TRUE(heard == twice) << "the playing sound changed with its file";

    speaker.clear();
    EXPECT_EQ(playOut(output.play(sound, {})), 1);
    const std::vector<int16_t> updated = decodedWhole(update);
    heard = speaker.fromFirstSound();
    ASSERT_GE(heard.size(), updated.size());
    heard.resize(updated.size());
    EXPECT_TRUE(heard == updated) << "the next playback is not the file that lies there";

    ASSERT_TRUE(removeFile(path));
    EXPECT_FALSE(output.play(sound, {}));
    EXPECT_EQ(output.playingVoices(), 0);
}

#ifdef __GLIBC__
// A piece of music is a megabyte and more of MP3: a sound that streams is read from its file as it plays, and loading
// it holds none of the file.
TEST_F(Heard, AStreamedSoundHoldsNoneOfItsFile) {
    const auto heldBytes = [] {
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
    };
    const std::string file = content::encodeMp3(glide(300, TOP_HZ, 20 * RATE));
    ASSERT_GT(file.size(), 100'000u);
    ASSERT_TRUE(load(content::encodeMp3(glide(300, TOP_HZ))));
    {
        // What the speaker hears meanwhile, silence included, must not grow the heap while it is measured.
        const std::scoped_lock locked(speaker.lock);
        speaker.heard.clear();
        speaker.heard.reserve(size_t{2} * 60 * RATE);
    }
    const std::int64_t before = heldBytes();
    const auto sound = load(file);
    ASSERT_TRUE(sound);
    EXPECT_LT(heldBytes() - before, static_cast<std::int64_t>(file.size() / 4));

    speaker.clear();
    const Ref<SoundChannel> channel = output.play(sound, {});
    ASSERT_TRUE(channel);
    speaker.waitFor(RATE / 5);
    channel->stop();
    std::vector<int16_t> heard = speaker.fromFirstSound();
    ASSERT_GE(heard.size(), size_t{RATE / 10});
    heard.resize(RATE / 10);
    const std::vector<int16_t> whole = decodedWhole(file);
    EXPECT_EQ(heard, std::vector(whole.begin(), whole.begin() + RATE / 10));
}
#endif

#ifdef __linux__
/// The share of a file's pages that are in the system's cache.
double cachedShare(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (file < 0 || ::fstat(file, &status) != 0 || status.st_size == 0) {
        return 0;
    }
    void* const mapped = ::mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_SHARED, file, 0);
    ::close(file);
    if (mapped == MAP_FAILED) {
        return 0;
    }
    const auto page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> resident((static_cast<size_t>(status.st_size) + page - 1) / page);
    const bool known = ::mincore(mapped, static_cast<size_t>(status.st_size), resident.data()) == 0;
    ::munmap(mapped, static_cast<size_t>(status.st_size));
    const auto cached = std::count_if(resident.begin(), resident.end(), [](unsigned char bits) { return bits & 1; });
    return known ? static_cast<double>(cached) / static_cast<double>(resident.size()) : 0;
}

/// Whether the system reads a folder's files from a disk, rather than keeping them in memory (tmpfs, ramfs), where a
/// read has nothing to wait for and nothing can be dropped from the cache.
bool onDisk(const std::string& folder) {
    constexpr long TMPFS = 0x01021994;
    constexpr long RAMFS = 0x858458f6;
    struct statfs facts {};
    return ::statfs(folder.c_str(), &facts) == 0 && facts.f_type != TMPFS && facts.f_type != RAMFS;
}

/// A folder whose files the system reads from a disk: the test data's folder, or else the one the test runs in.
std::string diskFolder(const std::string& data) {
    return onDisk(data) ? data : std::filesystem::current_path().string();
}

// The mixer's thread reads a streamed sound's file as it is heard: the whole file is asked of the disk as the sound
// starts, so that none of those reads waits for it, however far into the file the sound has come.
TEST_F(Heard, AStreamedSoundsFileIsReadAheadWholeAsItStarts) {
    // Two megabytes past the sound's last frame: far more than the sound reads as it starts, or in the test's time.
    const std::string folder = diskFolder(dataFolder());
    const std::string path = folder + "/long-tail-" + std::to_string(::getpid()) + ".mp3";
    struct Removed {
        std::string path;
        ~Removed() { std::filesystem::remove(path); }
    } const removed{path};
    writeFile(path, content::encodeMp3(glide(300, TOP_HZ)) + std::string(size_t{2} << 20, '\0'));
    const auto sound = loadFrom(path);
    ASSERT_TRUE(sound);
    // Read whole, which waits for any read of it still under way, then dropped from the cache.
    ASSERT_FALSE(readFile(path).empty());
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    ::fdatasync(file);
    ::posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED);
    ::close(file);
    // On a disk the file has left the cache, so that only the stream's read-ahead can bring it back whole; where every
    // folder is kept in memory it never leaves, and the stream must still play it from there.
    if (onDisk(folder)) {
        EXPECT_LT(cachedShare(path), 0.5);
    }

    speaker.clear();
    const Ref<SoundChannel> channel = output.play(sound, {.repetitions = ENDLESS_REPETITIONS});
    ASSERT_TRUE(channel);
    double share = 0;
    for (int tries = 0; tries < 300 && share < 1; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        share = cachedShare(path);
    }
    EXPECT_EQ(share, 1);
    speaker.waitFor(RATE / 10);
    channel->stop();
    EXPECT_FALSE(speaker.fromFirstSound().empty());
}
#endif

// Whatever the file holds past its damage, the stream plays what decodes, then ends and gives its voice back.
TEST_F(Heard, ADamagedStreamEndsWhereItBreaks) {
    const std::string file = content::encodeMp3(glide(300, TOP_HZ));
    const std::vector<int16_t> whole = decodedWhole(file);
    std::string scrambled = file;
    for (size_t i = file.size() / 2; i < file.size() * 3 / 4; ++i)
        scrambled[i] = static_cast<char>(i * 7919 % 251);
    for (const auto& damaged : {file.substr(0, file.size() / 2), scrambled}) {
        const auto sound = load(damaged);
        ASSERT_TRUE(sound);
        speaker.clear();
        EXPECT_EQ(playOut(output.play(sound, {.repetitions = 2})), 1);
        EXPECT_EQ(output.playingVoices(), 0);
        std::vector<int16_t> heard = speaker.fromFirstSound();
        ASSERT_GE(heard.size(), size_t{RATE / 5});
        heard.resize(RATE / 5);
        EXPECT_EQ(heard, std::vector(whole.begin(), whole.begin() + RATE / 5));
    }
}

TEST_F(Heard, AStreamedSoundStartsAtItsPosition) {
    const std::string file = content::encodeMp3(glide(300, TOP_HZ));
    const std::vector<int16_t> whole = decodedWhole(file);
    const auto sound = load(file);
    ASSERT_TRUE(sound);
    // Inside the first MP3 frame, and deep in the piece.
    for (const auto& [positionMs, frame] : {std::pair{20.0, 882}, {250.0, RATE / 4}}) {
        SCOPED_TRACE(positionMs);
        speaker.clear();
        playOut(output.play(sound, {.positionMs = positionMs}));
        std::vector<int16_t> heard = speaker.fromFirstSound();
        const std::vector<int16_t> expected(whole.begin() + 2 * frame, whole.end());
        ASSERT_GE(heard.size(), expected.size());
        heard.resize(expected.size());
        EXPECT_EQ(heard, expected);
    }
}

// A sound decoded whole and a streamed one repeat alike: every repetition from the position on.
TEST_F(Heard, EveryRepetitionStartsAtThePosition) {
    const content::Stereo samples = glide(300, TOP_HZ);
    for (const bool streamed : {false, true}) {
        const std::string file = streamed ? content::encodeMp3(samples) : wavFile(samples);
        const std::vector<int16_t> whole = decodedWhole(file);
        ASSERT_EQ(whole.size(), 2u * GLIDE_FRAMES);
        const auto sound = load(file);
        ASSERT_TRUE(sound);
        // Past the end, nothing is heard, and the voice is not held for ever.
        for (const auto& [positionMs, frame] : {std::pair{250.0, RATE / 4}, {600.0, GLIDE_FRAMES}}) {
            SCOPED_TRACE(testing::Message() << (streamed ? "streamed " : "decoded whole ") << positionMs);
            speaker.clear();
            EXPECT_EQ(playOut(output.play(sound, {.repetitions = 2, .positionMs = positionMs})), 1);
            EXPECT_EQ(output.playingVoices(), 0);

            std::vector<int16_t> expected(whole.begin() + 2 * frame, whole.end());
            expected.insert(expected.end(), whole.begin() + 2 * frame, whole.end());
            std::vector<int16_t> heard = speaker.fromFirstSound();
            ASSERT_GE(heard.size(), expected.size());
            EXPECT_TRUE(std::all_of(heard.begin() + static_cast<std::ptrdiff_t>(expected.size()), heard.end(),
                                    [](int16_t sample) { return sample == 0; }));
            heard.resize(expected.size());
            EXPECT_EQ(heard, expected);
        }
    }
}

TEST_F(Heard, StreamsCrossingInVolumeAddUp) {
    const std::string rising = content::encodeMp3(glide(300, TOP_HZ));
    const std::string falling = content::encodeMp3(glide(TOP_HZ, 400));
    const auto in = load(rising);
    const auto out = load(falling);
    ASSERT_TRUE(in && out);
    Ref<SoundChannel> fadingIn;
    Ref<SoundChannel> fadingOut;
    together([&] {
        fadingIn = output.play(in, {.volume = 0.25});
        fadingOut = output.play(out, {.volume = 0.75});
    });
    ASSERT_TRUE(fadingIn && fadingOut);
    playOut(fadingIn);

    // Each voice is scaled to its volume (of 128), then added.
    const std::vector<int16_t> a = decodedWhole(rising);
    const std::vector<int16_t> b = decodedWhole(falling);
    std::vector<int16_t> heard = speaker.fromFirstSound();
    ASSERT_GE(heard.size(), a.size());
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        worst = std::max(worst, std::abs(heard[i] - (a[i] * 32 / 128 + b[i] * 96 / 128)));
    }
    EXPECT_LE(worst, 1);
}

}  // namespace
}  // namespace brannoc
