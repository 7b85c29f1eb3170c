/*
 * Measures the sounds of the built package against the recipes they come from. The fixture reads
 * the recipes from the content sources, and the tests decode the packaged MP3 of the same name and
 * check its peak, offset, ends and loudness. The longest matching name prefix picks the loudness
 * limits. Looped recipes have a test of their own for the joint, and the last test compares the
 * sounds that weapons pair in their data. The package has to be built from the current sources
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "content/audio/Recipe.h"
#include "content/audio/Synthesizer.h"
#include "content/base/Files.h"
#include "platform/core/Files.h"
#include "platform/host/Mp3Stream.h"

namespace brannoc::content {
namespace {

/// How loud a sound is, as the builder judges it: its loudest 80 ms, in dB below full scale.
constexpr double LOUDNESS_WINDOW = 0.08;
// The magnitude of the lowest 16-bit sample, which therefore decodes to exactly -1.
constexpr double FULL_SCALE = 32768;

/// Sounds heard side by side keep within the band of their kind. The longest prefix decides.
struct Kind {
    const char* name;
    // Both limits are in dB below full scale, and a sound exactly on one passes.
    double quietest;
    double loudest;
};
const Kind TAPS{"taps", -22, -15.5};
const Kind REWARDS{"rewards and notices", -22.5, -13.5};
const Kind BATTLE{"battle", -24, -12};
const Kind VOICES{"voices", -21, -17};
const Kind MUSIC{"music", -22, -17};

// Longer prefixes make exceptions to shorter ones. "sfx_gui_unlocking" matches prefixes of 8, 14
// and 17 characters and ends among the taps, although "sfx_gui_unlock" alone is a reward.
const std::map<std::string, const Kind*, std::less<>> KINDS{
    {"sfx_gui_", &TAPS},           {"sfx_transition_", &TAPS},
    {"sfx_emoji_", &TAPS},         {"sfx_gui_unlocking", &TAPS},
    {"sfx_gui_coin", &REWARDS},    {"sfx_gui_score", &REWARDS},
    {"sfx_gui_ding", &REWARDS},    {"sfx_gui_cricket_ding", &REWARDS},
    {"sfx_gui_event", &REWARDS},   {"sfx_gui_unlock", &REWARDS},
    {"sfx_gui_upgrade", &REWARDS}, {"sfx_gui_sparkling", &REWARDS},
    {"sfx_gui_impact", &REWARDS},  {"sfx_notif", &REWARDS},
    {"sfx_mission_", &REWARDS},    {"sfx_reveal_", &REWARDS},
    {"sfx_chest_", &REWARDS},      {"sfx_outcome_", &REWARDS},
    {"sfx_timer_", &REWARDS},      {"sfx_lock_on", &REWARDS},
    {"sfx_shot_", &BATTLE},        {"sfx_shoot_", &BATTLE},
    {"sfx_blast_", &BATTLE},       {"sfx_explode_", &BATTLE},
    {"sfx_tank_", &BATTLE},        {"sfx_shield_", &BATTLE},
    {"sfx_turret_", &BATTLE},      {"sfx_stone_", &BATTLE},
    {"sfx_bound_", &BATTLE},       {"sfx_mine_", &BATTLE},
    {"sfx_swallow", &BATTLE},      {"sfx_out_of_fuel", &BATTLE},
    {"sfx_energy_", &BATTLE},      {"sfx_emote_", &VOICES},
    {"sfx_hero_", &VOICES},        {"music_", &MUSIC},
};

// Returns null when no prefix matches, which the level test reports as a failure, so a new family
// of names needs an entry in the table.
const Kind* kindOf(const std::string& name) {
    const Kind* kind = nullptr;
    size_t matched = 0;
    for (const auto& [prefix, candidate] : KINDS) {
        if (name.starts_with(prefix) && prefix.size() > matched) {
            kind = candidate;
            matched = prefix.size();
        }
    }
    return kind;
}

double decibels(double amplitude) {
    // The floor keeps the logarithm finite: pure silence reads -180 dB, and an amplitude of 0.5
    // about -6 dB.
    return 20 * std::log10(std::max(amplitude, 1e-9));
}

/// A packaged sound decoded as the game's sound output decodes it, to one channel in -1 to 1.
std::vector<double> decode(const Path& path) {
    try {
        Mp3Stream stream(path.string(), SAMPLE_RATE, 1);
        // The length counts moments in time, and the buffer holds a left and a right sample for
        // each.
        std::vector<int16_t> samples(2 * static_cast<size_t>(stream.length()));
        stream.fill(samples.data(), static_cast<int>(stream.length()));
        std::vector<double> mono(samples.size() / 2);
        // The mean of both channels. The 16-bit samples are added as int, so two loud ones cannot
        // overflow.
        for (size_t i = 0; i < mono.size(); ++i)
            mono[i] = (samples[2 * i] + samples[2 * i + 1]) / (2 * FULL_SCALE);
        return mono;
    } catch (const FileError&) {
        // A file that cannot be read becomes an empty sound, so the length checks fail under the
        // sound's name.
        return {};
    }
}

double peakOf(const std::vector<double>& samples, size_t from, size_t to) {
    double peak = 0;
    for (size_t i = from; i < to; ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

// Keeps a running sum of squares, adding the new sample and dropping the one that leaves the
// window. With a window of 2, the samples 1, 1, 0 give sums 1, 2, 1, and the loudest, 2 / 2, is 0
// dB. A sound shorter than the window is averaged over its own length. An empty one gives NaN,
// which fails any comparison with a limit.
double loudnessOf(const std::vector<double>& samples) {
    const size_t window = std::min(samples.size(), static_cast<size_t>(LOUDNESS_WINDOW * SAMPLE_RATE));
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        loudest = std::max(loudest, energy);
    }
    return decibels(std::sqrt(loudest / static_cast<double>(window)));
}

size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SAMPLE_RATE));
}

/// What a player hears of every sound in the package: no clicks at its ends, no clipping, no offset, a level that
/// matches its kind, and music that runs round its loop without a seam.
class BuiltSounds : public testing::Test {
protected:
    BuiltSounds() {
        // The list comes from the sources and not from the package, so a sound that was never
        // packaged is noticed.
        for (const Path& file : filesUnder(Path(CONTENT_SOURCE_DIR) / "audio", ".sound")) {
            for (Recipe& recipe : readRecipes(file))
                recipes.push_back(std::move(recipe));
        }
    }

    std::vector<double> packaged(const std::string& name) {
        return decode(Path(brannoc::defaultPackageFolder()) / "asset/audio" / (name + ".mp3"));
    }

    std::vector<Recipe> recipes;
};

TEST_F(BuiltSounds, EndInSilenceWithoutClippingAtTheLevelOfTheirKind) {
    // Guards against a wrong source folder, with which the loop would check nothing and pass.
    ASSERT_GT(recipes.size(), 100U);
    for (const Recipe& recipe : recipes) {
        if (recipe.loopSeconds > 0)
            continue;
        SCOPED_TRACE(recipe.name);
        const std::vector<double> samples = packaged(recipe.name);
        // Also keeps the slices below in range: subtracting 5 ms from a shorter sound would wrap
        // round, since sizes are unsigned.
        ASSERT_GT(samples.size(), samplesIn(0.03));
        const double peak = peakOf(samples, 0, samples.size());
        // -1 dB is a peak of about 0.89, which leaves headroom below full scale.
        EXPECT_LT(decibels(peak), -1) << "clips";

        double sum = 0;
        for (const double sample : samples)
            sum += sample;
        EXPECT_LT(std::abs(sum / static_cast<double>(samples.size())), 0.005) << "has an offset";

        // It rises from silence over a ramp, and has died away before it is cut off.
        EXPECT_LT(std::abs(samples.front()), 0.03);
        // The first millisecond is judged relative to the sound's own peak, and the last 5 ms
        // against a fixed level.
        EXPECT_LT(peakOf(samples, 0, samplesIn(0.001)), 0.4 * peak) << "starts with a step";
        EXPECT_LT(peakOf(samples, samples.size() - samplesIn(0.005), samples.size()), 0.01) << "is cut off";

        const Kind* kind = kindOf(recipe.name);
        ASSERT_NE(kind, nullptr) << "belongs to no kind of sound";
        const double loudness = loudnessOf(samples);
        EXPECT_GE(loudness, kind->quietest) << kind->name;
        EXPECT_LE(loudness, kind->loudest) << kind->name;
    }
}

TEST_F(BuiltSounds, MusicDecodesToItsLoopAndJoinsWithoutAJump) {
    int loops = 0;
    for (const Recipe& recipe : recipes) {
        if (recipe.loopSeconds == 0)
            continue;
        SCOPED_TRACE(recipe.name);
        ++loops;
        const std::vector<double> samples = packaged(recipe.name);
        ASSERT_EQ(samples.size(), samplesIn(recipe.loopSeconds)) << "the encoder's padding is heard";
        EXPECT_LT(decibels(peakOf(samples, 0, samples.size())), -1);
        const double loudness = loudnessOf(samples);
        EXPECT_GE(loudness, MUSIC.quietest);
        EXPECT_LE(loudness, MUSIC.loudest);

        // Across the joint, the wave moves by no more and bends by no more than it does on either side of it.
        const size_t count = samples.size();
        // Wraps indices round the loop, so at(-1) is the last sample. An index may not go below
        // -count, as the sum would turn into a huge unsigned number.
        const auto at = [&](ptrdiff_t i) { return samples[(static_cast<ptrdiff_t>(count) + i) % count]; };
        double steepest = 0;
        double sharpest = 0;
        // Starting at 2 keeps the joint out of the reference: the nearest differences use samples
        // 1 to 3 and -1 to -3. At 1, the bend around the last sample would already reach across to
        // sample 0.
        for (ptrdiff_t i = 2; i < static_cast<ptrdiff_t>(samplesIn(0.01)); ++i) {
            for (const ptrdiff_t j : {i, -i}) {
                steepest = std::max(steepest, std::abs(at(j) - at(j - 1)));
                sharpest = std::max(sharpest, std::abs(at(j + 1) - 2 * at(j) + at(j - 1)));
            }
        }
        // The constant leaves some room where the wave is nearly flat and the reference is close
        // to 0.
        EXPECT_LE(std::abs(at(0) - at(-1)), 1.5 * steepest + 0.002) << "jumps";
        // The bend is taken twice, centred on the first sample and then on the last, as both spans
        // cross the joint.
        EXPECT_LE(std::abs(at(1) - 2 * at(0) + at(-1)), 1.5 * sharpest + 0.002) << "bends";
        EXPECT_LE(std::abs(at(0) - 2 * at(-1) + at(-2)), 1.5 * sharpest + 0.002) << "bends";
    }
    EXPECT_GT(loops, 0);
}

TEST_F(BuiltSounds, AWeaponLandsHeavierThanItFires) {
    // The last argument lets the parser skip comments in the data file.
    const auto weapons =
        nlohmann::json::parse(readFile(Path(CONTENT_SOURCE_DIR) / "data/weapons.json"), nullptr, true, true)["weapons"];
    std::map<std::string, double> loudness;
    // Remembers results, since decoding is slow and weapons may share sounds.
    const auto loudnessOfSound = [&](const std::string& name) {
        if (!loudness.contains(name))
            loudness[name] = loudnessOf(packaged(name));
        return loudness[name];
    };
    int compared = 0;
    for (const auto& weapon : weapons) {
        const auto& element = weapon["elementProperties"];
        const auto& sounds = element["audioNames"];
        // A shell that only opens to let what it carries strike, or a burst of many, lands lighter.
        if (element.contains("triggerWeapon") || element.contains("spawnTurret") || element.value("shots", 1) > 1 ||
            sounds["shoot"].empty() || sounds["explode"].empty())
            continue;
        SCOPED_TRACE(weapon["id"].get<std::string>());
        ++compared;
        for (const auto& shot : sounds["shoot"]) {
            // The half decibel is a tolerance: an impact at -18.4 dB still passes after a shot at
            // -18 dB.
            for (const auto& impact : sounds["explode"])
                EXPECT_GE(loudnessOfSound(impact) + 0.5, loudnessOfSound(shot)) << impact << " after " << shot;
        }
    }
    // Fails if the filter above comes to skip nearly all the weapons, which would leave the test
    // empty.
    EXPECT_GT(compared, 10);
}

}  // namespace
}  // namespace brannoc::content
