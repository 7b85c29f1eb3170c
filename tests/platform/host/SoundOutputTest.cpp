#include "platform/host/SoundOutput.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "support/TestRuntime.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <numbers>
#include <thread>

namespace brannoc {
namespace {

constexpr int RATE = 44100;
constexpr double AMPLITUDE = 16000;
constexpr double PITCH = 441;

/// Two seconds of a steady tone, as a stereo WAV file.
std::string steadyTone() {
    std::vector<int16_t> samples;
    for (int i = 0; i < 2 * RATE; ++i) {
        const auto sample = static_cast<int16_t>(AMPLITUDE * std::sin(2 * std::numbers::pi * PITCH * i / RATE));
        samples.insert(samples.end(), {sample, sample});
    }
    const auto bytes = static_cast<uint32_t>(samples.size() * 2);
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
    file.append(reinterpret_cast<const char*>(samples.data()), bytes);
    const uint32_t riff = static_cast<uint32_t>(file.size() - 8);
    std::memcpy(file.data() + 4, &riff, 4);
    return file;
}

/// What comes out of the speaker, as the mixer hands it over.
struct Speaker {
    std::mutex lock;
    std::vector<int16_t> heard;

    static void listen(void* speaker, Uint8* stream, int length) {
        auto& self = *static_cast<Speaker*>(speaker);
        const std::scoped_lock locked(self.lock);
        const auto* samples = reinterpret_cast<const int16_t*>(stream);
        self.heard.insert(self.heard.end(), samples, samples + length / 2);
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
};

TEST(SoundOutput, AStoppedSoundDiesAwayInsteadOfClicking) {
    TestRuntime test;
    SoundOutput output;
    output.open();
    // The tests run with the dummy sound driver, which always opens.
    ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the dummy sound device did not open";
    const std::string path = test.dataFolder() + "/tone.wav";
    writeFile(path, steadyTone());
    std::shared_ptr<const Sound> tone;
    bool loaded = false;
    output.load(test.runtime(), path, [&](std::shared_ptr<const Sound> sound) {
        tone = std::move(sound);
        loaded = true;
    });
    for (int tries = 0; tries < 500 && !loaded; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        test.tick();
    }
    ASSERT_TRUE(tone);

    Speaker speaker;
    Mix_SetPostMix(Speaker::listen, &speaker);
    const Ref<SoundChannel> channel = output.play(tone, {});
    ASSERT_TRUE(channel);
    speaker.waitFor(RATE / 10);
    channel->stop();
    speaker.waitFor(RATE / 10);
    test.tick();
    speaker.waitFor(RATE / 20);
    Mix_SetPostMix(nullptr, nullptr);

    // A steady tone moves by at most this much from one sample to the next; being cut off, by up to its amplitude.
    const double steepest = AMPLITUDE * 2 * std::numbers::pi * PITCH / RATE;
    const std::vector<int16_t>& heard = speaker.heard;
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
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace brannoc
