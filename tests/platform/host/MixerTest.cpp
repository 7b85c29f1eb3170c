#include "platform/host/Mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace brannoc {
namespace {

/// Mixed `frames` at a time.
std::vector<std::int16_t> mixed(Mixer& mixer, int frames) {
    std::vector<std::int16_t> out(2 * static_cast<size_t>(frames), 1);
    mixer.mix(out.data(), frames);
    return out;
}

// What the speaker is handed of known samples, to the sample: a voice panned to the right and at half volume, and one
// at full volume beside it, each scaled with its fractions dropped, then added, loud enough at one point to saturate.
// The mixer is asked for more at once than it mixes in one piece.
TEST(Mixer, PansScalesAndAddsVoicesWithSaturation) {
    Mixer mixer(3);
    const std::vector<std::int16_t> a{1000, -1000, 12345, -12345, 32767, -32768, -7, 7};
    const std::vector<std::int16_t> b{500, 500, 20000, 20000, 30000, -30000, 1, -1};
    mixer.play(0, a.data(), 4, 1, Mixer::MAX_VOLUME / 2, 128, Mixer::FULL_LEVEL);
    mixer.play(1, b.data(), 4, 1, Mixer::MAX_VOLUME, Mixer::FULL_LEVEL, Mixer::FULL_LEVEL);
    EXPECT_EQ(mixed(mixer, 5), (std::vector<std::int16_t>{750, 0, 23098, 13828, 32767, -32768, 0, 2, 0, 0}));
    EXPECT_EQ(mixer.playingVoices(), 0);

    // A volume changed as it plays, and a voice muted.
    mixer.play(0, a.data(), 2, 1, Mixer::MAX_VOLUME, Mixer::FULL_LEVEL, Mixer::FULL_LEVEL);
    mixer.play(1, b.data(), 2, 1, 0, Mixer::FULL_LEVEL, Mixer::FULL_LEVEL);
    EXPECT_EQ(mixed(mixer, 1), (std::vector<std::int16_t>{1000, -1000}));
    mixer.setVolume(0, Mixer::MAX_VOLUME / 4);
    EXPECT_EQ(mixed(mixer, 1), (std::vector<std::int16_t>{3086, -3086}));
}

// A stopped voice dies away over 20 ms, sample by sample, and is then given back.
TEST(Mixer, AStoppedVoiceRampsDownAndIsGivenBack) {
    Mixer mixer(100);
    const std::vector<std::int16_t> steady(2 * 10'000, 10'000);
    mixer.play(0, steady.data(), 10'000, Mixer::ENDLESS, Mixer::MAX_VOLUME, Mixer::FULL_LEVEL, Mixer::FULL_LEVEL);
    EXPECT_EQ(mixed(mixer, 2), (std::vector<std::int16_t>(4, 10'000)));
    mixer.fadeOut(0);
    const std::vector<std::int16_t> ramp = mixed(mixer, Mixer::STOP_FADE_FRAMES + 10);
    for (const auto& [frame, value] : {std::pair{0, 10'000}, {1, 9988}, {2, 9977}, {441, 5000}, {881, 11}, {882, 0}}) {
        EXPECT_EQ(ramp[2 * frame], value) << frame;
        EXPECT_EQ(ramp[2 * frame + 1], value) << frame;
    }
    EXPECT_EQ(ramp.back(), 0);
    EXPECT_FALSE(mixer.isPlaying(0));

    // What comes next on the voice plays whole, at its own volume.
    mixer.play(0, steady.data(), 2, 1, Mixer::MAX_VOLUME / 2, Mixer::FULL_LEVEL, Mixer::FULL_LEVEL);
    EXPECT_EQ(mixed(mixer, 3), (std::vector<std::int16_t>{5000, 5000, 5000, 5000, 0, 0}));
}

TEST(Mixer, RepeatsWithoutAGapAndEnds) {
    Mixer mixer(2);
    const std::vector<std::int16_t> three{1, -1, 2, -2, 3, -3};
    mixer.play(0, three.data(), 3, 2, Mixer::MAX_VOLUME, Mixer::FULL_LEVEL, Mixer::FULL_LEVEL);
    EXPECT_EQ(mixed(mixer, 7), (std::vector<std::int16_t>{1, -1, 2, -2, 3, -3, 1, -1, 2, -2, 3, -3, 0, 0}));
    EXPECT_FALSE(mixer.isPlaying(0));

    mixer.play(0, three.data(), 3, Mixer::ENDLESS, Mixer::MAX_VOLUME, Mixer::FULL_LEVEL, Mixer::FULL_LEVEL);
    mixed(mixer, 3 * 1000 + 1);
    EXPECT_TRUE(mixer.isPlaying(0));
    mixer.halt(0);
    EXPECT_EQ(mixed(mixer, 1), (std::vector<std::int16_t>{0, 0}));

    // A sound started past its end plays nothing, and holds no voice, endless or not.
    mixer.play(1, three.data(), 0, Mixer::ENDLESS, Mixer::MAX_VOLUME, Mixer::FULL_LEVEL, Mixer::FULL_LEVEL);
    EXPECT_FALSE(mixer.isPlaying(1));
    EXPECT_EQ(mixed(mixer, 1), (std::vector<std::int16_t>{0, 0}));
}

}  // namespace
}  // namespace brannoc
