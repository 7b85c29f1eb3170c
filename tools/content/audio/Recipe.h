// A sound as the list of tones that make it, read from a recipe file.
#pragma once

#include <string>
#include <vector>

#include "content/base/Files.h"
#include "content/base/SourceError.h"

namespace brannoc::content {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// Frequencies that a tone passes through at even intervals.
using Glide = std::vector<double>;

struct Modulation {
    double rate = 0;
    double depth = 0;
};

struct Tone {
    Wave wave = Wave::Sine;
    Glide pitch;
    double start = 0;
    double length = 0;
    double volume = 1;
    double pan = 0;
    double attack = 0.003;
    double hold = 0;
    Glide lowPass;
    Glide highPass;
    Glide bandPass;
    double resonance = 0.8;
    double drive = 0;
    double detune = 0;
    Modulation fm;  // its rate is a multiple of the pitch
    Modulation vibrato;
    Modulation tremolo;
};

struct Recipe {
    std::string name;
    Location location;
    std::string source;  // all the text that decides how it sounds
    std::vector<Tone> tones;
    double level = 1;
    double reverb = 0;
    double echoDelay = 0;
    double echoFeedback = 0;
    double loopSeconds = 0;  // 0 for a sound that ends
};

std::vector<Recipe> readRecipes(const Path& file);

}  // namespace brannoc::content
