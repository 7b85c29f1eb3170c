/*
 * Parses a line-based recipe file in two passes. RecipeFile's constructor only groups the lines
 * into blocks, so a sound may play a voice that stands further down. Then recipes() expands each
 * sound into one recipe per variant, fills the variables into its lines and turns them into tones:
 * a plain layer goes straight to addLayer, while a play line calls it for each pitch of each note
 * and each layer of the voice. Options are removed as they are read, so whatever is left when a
 * statement is finished is refused as unknown.
 */
#include "content/audio/Recipe.h"

#include <cmath>

#include "content/base/Variants.h"

namespace brannoc::content {
namespace {

constexpr double CONCERT_A = 440;
constexpr double DEFAULT_LENGTH = 0.2;
constexpr double LONGEST_SECONDS = 300;

const std::map<std::string, Wave> WAVES{{"sine", Wave::Sine},
                                        {"tri", Wave::Triangle},
                                        {"saw", Wave::Saw},
                                        {"square", Wave::Square},
                                        {"noise", Wave::Noise}};

struct Line {
    Location location;
    std::string text;
};

/// A `sound` or `voice` line and the layers under it.
struct Block {
    Line head;
    std::vector<Line> layers;
};

/// When and how a layer is played; a sound's own layers use the defaults.
struct Note {
    double pitch = CONCERT_A;
    double start = 0;
    double length = DEFAULT_LENGTH;
    double volume = 1;
    double pan = 0;
};

double semitones(double count) {
    return std::exp2(count / 12);
}

// Accepts three forms: a factor on the note's pitch (x2 on 440 gives 880, a bare x gives 440), a
// frequency in hertz, or a letter with an optional # or b and an octave.
double readPitch(const std::string& text, double notePitch) {
    if (text.starts_with('x'))
        return notePitch * (text.size() > 1 ? requireNumber(text.substr(1)) : 1);
    // The position in this string is the number of semitones above C: D is at 2, F at 5, B at 11.
    const size_t letter = text.empty() ? std::string::npos : std::string_view("C D EF G A B").find(text[0]);
    if (letter == std::string::npos) {
        const double hertz = requireNumber(text);
        if (hertz <= 0)
            throw SyntaxError("a frequency must be above 0");
        return hertz;
    }
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    const double octave = requireNumber(text.substr(accidental ? 2 : 1));
    constexpr int A_ABOVE_C = 9;
    // C5 is 0 - 9 + 12 = 3 semitones above A4, about 523.25 Hz.
    return CONCERT_A * semitones(static_cast<double>(letter) + accidental - A_ABOVE_C + 12 * (octave - 4));
}

// A text such as 440>220 gives two points; an empty one gives an empty glide, which means no pitch
// or no filter.
Glide readGlide(const std::string& text, double notePitch) {
    Glide glide;
    if (text.empty())
        return glide;
    for (const std::string& point : split(text, ">"))
        glide.push_back(readPitch(point, notePitch));
    return glide;
}

/// A line as its plain words and its `key=value` options, each of which must be asked for.
class Statement {
public:
    explicit Statement(const std::string& text) {
        for (const std::string& word : words(text)) {
            const size_t equals = word.find('=');
            if (equals == std::string::npos)
                _plain.push_back(word);
            else
                _options[word.substr(0, equals)] = word.substr(equals + 1);
        }
    }

    std::string word(size_t index) const { return index < _plain.size() ? _plain[index] : ""; }

    // Extracting the option is what lets finish() see the unread ones; asking for the same key
    // twice would yield the fallback the second time.
    std::string text(const std::string& key, const std::string& fallback = "") {
        auto option = _options.extract(key);
        return option ? option.mapped() : fallback;
    }

    double number(const std::string& key, double fallback) {
        const std::string given = text(key);
        return given.empty() ? fallback : requireNumber(given);
    }

    Modulation pair(const std::string& key) {
        const std::vector<double> values = requireNumbers(text(key, "0,0"), 2, 2);
        return {values[0], values[1]};
    }

    // Call this after the last option has been read, with the number of plain words that were
    // used.
    void finish(size_t plainWords) const {
        if (!_options.empty())
            throw SyntaxError("unknown option '" + _options.begin()->first + "'");
        if (_plain.size() > plainWords)
            throw SyntaxError("unexpected '" + _plain[plainWords] + "'");
    }

private:
    Words _plain;
    std::map<std::string, std::string> _options;
};

// The layer's values build on the note's: at and pan are added, vol multiplies, and len replaces
// the length. Filter points may follow the pitch as well, so lp=x4 on a 440 Hz note means 1760 Hz.
Tone readTone(Statement& statement, const Note& note) {
    const auto wave = WAVES.find(statement.word(0));
    if (wave == WAVES.end())
        throw SyntaxError("unknown wave '" + statement.word(0) + "'");
    Tone tone;
    tone.wave = wave->second;
    tone.pitch = readGlide(statement.word(1), note.pitch);
    // Noise is generated without reading a pitch, so only the other waves need one.
    if (tone.pitch.empty() && tone.wave != Wave::Noise)
        throw SyntaxError("the layer needs a pitch");
    tone.start = note.start + statement.number("at", 0);
    tone.length = statement.number("len", note.length);
    tone.volume = note.volume * statement.number("vol", 1);
    tone.pan = note.pan + statement.number("pan", 0);
    tone.attack = statement.number("attack", tone.attack);
    tone.hold = statement.number("hold", 0);
    tone.lowPass = readGlide(statement.text("lp"), note.pitch);
    tone.highPass = readGlide(statement.text("hp"), note.pitch);
    tone.bandPass = readGlide(statement.text("bp"), note.pitch);
    tone.resonance = statement.number("q", tone.resonance);
    tone.drive = statement.number("drive", 0);
    tone.detune = statement.number("detune", 0);
    tone.fm = statement.pair("fm");
    tone.vibrato = statement.pair("vib");
    tone.tremolo = statement.pair("trem");
    // The filter divides by the resonance.
    if (tone.resonance <= 0)
        throw SyntaxError("q must be above 0");
    return tone;
}

// repeat holds a count, a gap in seconds and an optional pitch factor. With repeat=3,0.5,2 a 440
// Hz tone at 0 is added at 0, 0.5 and 1 seconds with 440, 880 and 1760 Hz; the filter glides stay
// as they are.
void addLayer(const std::string& text, const Note& note, Recipe& recipe) {
    Statement statement(text);
    Tone tone = readTone(statement, note);
    const std::vector<double> repeat = requireNumbers(statement.text("repeat", "1,0"), 2, 3);
    statement.finish(2);
    for (int i = 0; i < repeat[0]; ++i) {
        if (tone.start < 0 || tone.length <= 0 || tone.start + tone.length > LONGEST_SECONDS) {
            throw SyntaxError("a layer must lie within the first " + numberText(LONGEST_SECONDS) + " seconds");
        }
        recipe.tones.push_back(tone);
        tone.start += repeat[1];
        for (double& hertz : tone.pitch)
            hertz *= repeat.size() > 2 ? repeat[2] : 1;
    }
}

class RecipeFile {
public:
    explicit RecipeFile(const Path& file) {
        Location location{file, 0};
        Block* block = nullptr;
        for (const std::string& text : split(readFile(file), "\n")) {
            // Counted before blank and comment lines are skipped, so that locations match the
            // file.
            ++location.line;
            if (text.empty() || text.starts_with('#'))
                continue;
            const Line line{location, text};
            if (text.starts_with("sound ")) {
                // Growing the vector may move the earlier blocks; block is replaced at the same
                // moment, so it never points to a moved one.
                block = &_sounds.emplace_back(Block{line, {}});
            } else if (text.starts_with("voice ")) {
                const auto [voice, isNew] = _voices.emplace(words(text).back(), Block{line, {}});
                if (!isNew)
                    throw SourceError(location, "duplicate voice '" + voice->first + "'");
                block = &voice->second;
            } else if (block) {
                block->layers.push_back(line);
            } else {
                throw SourceError(location, "expected 'sound' or 'voice'");
            }
        }
    }

    std::vector<Recipe> recipes() const {
        std::vector<Recipe> result;
        for (const Block& sound : _sounds) {
            blaming(sound.head.location, [&] {
                std::string head = sound.head.text;
                const std::string clauses = cutClauses(head);
                for (const Variables& variables : variants(clauses, {}))
                    result.push_back(read(sound, head, variables));
            });
        }
        return result;
    }

private:
    /// Takes the quoted `for` out of a line, whose other options hold no spaces.
    static std::string cutClauses(std::string& head) {
        // The leading space belongs to the match and goes too: sound hit for="abc" level=2 leaves
        // sound hit level=2 and returns abc.
        constexpr std::string_view OPENING = " for=\"";
        const size_t start = head.find(OPENING);
        if (start == std::string::npos)
            return "";
        const size_t first = start + OPENING.size();
        const size_t end = head.find('"', first);
        if (end == std::string::npos)
            throw SyntaxError("the quote of 'for' is not closed");
        std::string clauses = head.substr(first, end - first);
        head.erase(start, end + 1 - start);
        return clauses;
    }

    Recipe read(const Block& sound, const std::string& head, const Variables& variables) const {
        Recipe recipe;
        recipe.location = sound.head.location;
        recipe.source = substitute(head, variables);
        Statement statement(recipe.source);
        recipe.name = statement.word(1);
        requireName(recipe.name);
        // With bpm=120 a beat lasts 0.5 seconds and loop=8 means 4 seconds; by default a beat is
        // one second.
        const double beat = 60 / statement.number("bpm", 60);
        recipe.loopSeconds = beat * statement.number("loop", 0);
        recipe.level = statement.number("level", 1);
        recipe.reverb = statement.number("reverb", 0);
        const Modulation echo = statement.pair("echo");
        recipe.echoDelay = echo.rate;
        recipe.echoFeedback = echo.depth;
        statement.finish(2);
        if (echo.rate < 0 || echo.depth < 0 || echo.depth >= 1)
            throw SyntaxError("an echo must come later and quieter");
        // Negated so that NaN is refused too: bpm=0 makes the beat infinite, and infinity times a
        // loop of 0 is NaN.
        if (!(recipe.loopSeconds >= 0 && recipe.loopSeconds <= LONGEST_SECONDS))
            throw SyntaxError("the loop is too long");

        for (const Line& line : sound.layers) {
            blaming(line.location, [&] {
                const std::string text = substitute(line.text, variables);
                recipe.source += "\n" + text;
                if (text.starts_with("play "))
                    play(text, beat, recipe);
                else
                    addLayer(text, {}, recipe);
            });
        }
        if (recipe.tones.empty())
            throw SyntaxError("the sound has no layers");
        return recipe;
    }

    void play(const std::string& text, double beat, Recipe& recipe) const {
        const Words halves = split(text, ":");
        if (halves.size() != 2)
            throw SyntaxError("expected 'play voice options : notes'");
        Statement statement(halves[0]);
        const auto voice = _voices.find(statement.word(1));
        if (voice == _voices.end())
            throw SyntaxError("unknown voice '" + statement.word(1) + "'");
        // The voice's lines also decide how the sound comes out, so they join the source text.
        for (const Line& layer : voice->second.layers)
            recipe.source += "\n" + layer.text;

        const double step = beat * statement.number("step", 1);
        const double start = beat * statement.number("at", 0);
        const double shift = semitones(statement.number("shift", 0));
        Note note{.volume = statement.number("vol", 1), .pan = statement.number("pan", 0)};
        const Words pattern = words(halves[1]);
        Words notes;
        // Laying the rounds end to end first lets a - at the start of the pattern lengthen the
        // last note of the round before. A fraction counts as a whole round: times=1.5 gives two.
        for (double times = statement.number("times", 1); times > 0; --times)
            notes.insert(notes.end(), pattern.begin(), pattern.end());
        statement.finish(2);

        // With a step of 0.5, C4 - E4 . gives C4 at 0 for 1 second and E4 at 1 for 0.5; the dot is
        // a rest that still takes up its step.
        for (size_t i = 0; i < notes.size(); ++i) {
            if (notes[i] == "." || notes[i] == "-")
                continue;
            note.start = start + step * static_cast<double>(i);
            note.length = step;
            for (size_t next = i + 1; next < notes.size() && notes[next] == "-"; ++next)
                note.length += step;
            // The names of a chord such as C4+E4 share start and length, and each one gets all the
            // voice's layers.
            for (const std::string& name : split(notes[i], "+")) {
                note.pitch = shift * readPitch(name, CONCERT_A);
                for (const Line& layer : voice->second.layers)
                    blaming(layer.location, [&] { addLayer(layer.text, note, recipe); });
            }
        }
    }

    std::vector<Block> _sounds;
    std::map<std::string, Block> _voices;
};

}  // namespace

std::vector<Recipe> readRecipes(const Path& file) {
    return RecipeFile(file).recipes();
}

}  // namespace brannoc::content
