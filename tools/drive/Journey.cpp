/*
 * Runs a script against the game. The parsed statements form a tree: `runOne` fills in the
 * variables, handles blocks and loops itself, and looks up other verbs among the registered
 * commands. Conditions are decided by `holds`, from registered tests, figures or targets on the
 * screen. Waiting and touching advance the game's virtual time, and the client starts when
 * something first needs it. `_place` follows the running statement so that an error can name it.
 */
#include "drive/Journey.h"

#include "drive/Screen.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"

namespace brannoc::drive {
namespace {

constexpr int FINGER = 0;
constexpr int MAX_ROUNDS = 2000;
constexpr double TAP_MS = 50;
constexpr double LOOK_EVERY_MS = 100;
/// A pulsing button is at rest; a sliding screen is not.
constexpr double REST_DISTANCE = 4;

bool compare(const std::string& actual, const std::string& relation, const std::string& expected) {
    const double difference = parseNumber(actual) - parseNumber(expected);
    // "=" and "!=" compare the texts and the ordering relations the numbers: "1.0" = "1" is false,
    // while "1.0" <= "1" holds.
    const std::map<std::string, bool> relations{{"=", actual == expected},
                                                {"!=", actual != expected},
                                                {"<", difference < 0},
                                                {"<=", difference <= 0},
                                                {">", difference > 0},
                                                {">=", difference >= 0},
                                                {"has", contains(actual, expected)}};
    if (!relations.contains(relation)) {
        throw JourneyError(concat(relation, " is not a comparison"));
    }
    return relations.at(relation);
}

}  // namespace

Journey::Journey(Options options) : _options(std::move(options)), _game(_options.seed) {
    if (!_options.language.empty()) {
        // The device must be set up before the client starts, as a start reads it.
        _game.device().language = _options.language;
    }
    addVocabulary(*this);
}

void Journey::run(std::string_view script, const std::string& path) {
    // Outside the `try`, because no statement of this script has run yet that `_place` could name.
    const std::vector<Statement> statements = parseScript(script, path);
    try {
        runAll(statements);
    } catch (const std::exception& error) {
        throw JourneyError(concat(_place, ": ", error.what()));
    }
}

void Journey::runAll(const std::vector<Statement>& statements) {
    for (const Statement& statement : statements) {
        runOne(statement);
    }
}

void Journey::runOne(const Statement& statement) {
    // Filled in at each run rather than at parsing, so a loop's body sees variables changed in an
    // earlier round.
    const std::vector<std::string> words = expand(statement.words);
    const std::string& verb = words[0];
    const Words arguments = Words(words).subspan(1);
    // Not restored after a body, so an error is blamed on the innermost statement begun last.
    _place = concat(statement.place, ": ", joined(words));

    if (verb == "include" || verb == "if") {
        if (verb == "include" || holds(arguments)) {
            runAll(statement.body);
        }
    } else if (verb == "repeat") {
        // The count is read once; zero or less runs nothing.
        for (int left = toNumber(wordAt(arguments, 0)); left > 0; --left) {
            runAll(statement.body);
        }
    } else if (verb == "until") {
        // The condition is tested before each round, with its variables as they were on entry. The
        // body runs at most 2000 times. The error names the loop's own place, since `_place` has
        // moved on to the body.
        for (int round = 0; !holds(arguments); ++round) {
            if (round == MAX_ROUNDS) {
                throw JourneyError(concat("the loop of ", statement.place, " never ends"));
            }
            runAll(statement.body);
        }
    } else if (const auto command = _commands.find(verb); command != _commands.end()) {
        command->second(*this, arguments);
    } else {
        throw JourneyError("there is no such command");
    }
}

std::vector<std::string> Journey::expand(const std::vector<std::string>& words) const {
    std::vector<std::string> expanded = words;
    for (std::string& word : expanded) {
        // In descending order, so that "$gems" is never taken for "$gem".
        for (const auto& [name, value] : _variables) {
            word = replaceAll(word, concat("$", name), value);
        }
    }
    return expanded;
}

// Starts the client only at the first call. One that has since exited or been killed stays down,
// so a script can observe that and start it again itself.
Game& Journey::started() {
    if (!std::exchange(_everStarted, true) && !_game.isRunning()) {
        _game.start();
    }
    return _game;
}

bool Journey::holds(Words condition) {
    const std::string& first = wordAt(condition, 0);
    if (first == "no") {
        return !holds(condition.subspan(1));
    }
    // A test needs at least one argument; a single word is always taken for a target, even if a
    // test has its name.
    if (const auto test = _conditions.find(first); test != _conditions.end() && condition.size() > 1) {
        return test->second(*this, condition.subspan(1));
    }
    if (condition.size() == 3) {
        return compare(probe(first), condition[1], unquoted(condition[2]));
    }
    if (condition.size() > 1) {
        throw JourneyError(concat(joined(condition), " is not a condition"));
    }
    // With no client running, a target simply is not there, and the condition is false.
    return started().isRunning() && !findAll(first).empty();
}

std::string Journey::probe(const std::string& name) {
    const auto found = _probes.find(name);
    // Checked first, so that a misspelt name fails without starting the client.
    if (found == _probes.end()) {
        throw JourneyError(concat("there is no figure called ", name));
    }
    started();
    return found->second();
}

Point Journey::reach(const std::string& target) {
    std::optional<Point> last;
    for (double waited = 0; waited < DEFAULT_WAIT_MS && started().isRunning(); waited += LOOK_EVERY_MS) {
        const std::optional<Point> point = reachablePoint(target);
        // At rest means seen at two successive looks, 100 ms apart, less than 4 units from each
        // other: a shift of 3 passes, one of 5 waits on. A look that finds no point clears `last`,
        // so rest must then be shown anew.
        if (point && last && point->distanceTo(*last) < REST_DISTANCE) {
            return *point;
        }
        if (!point) {
            scrollTowards(target);
        }
        last = point;
        _game.advance(LOOK_EVERY_MS);
    }
    // `last` is set only if the final look found the target, which then was still moving;
    // otherwise it was out of reach.
    throw JourneyError(!_game.isRunning() ? "the game is not running"
                       : last             ? concat(target, " never comes to rest")
                                          : explainUnreachable(target));
}

void Journey::touch(Point from, Point to, double milliseconds) {
    started();
    loop().runProtected([&] { stage().touches().press(FINGER, from); });
    // At least one tick passes between press and release, however short the touch.
    const int ticks = std::max(1, roundToInt(milliseconds / TICK_MS));
    for (int tick = 1; tick <= ticks; ++tick) {
        _game.tick();
        if (from != to) {
            // Even steps that end exactly on `to`: with 4 ticks, at 1/4, 1/2, 3/4 and the whole
            // way. A touch that stays in place sends no moves.
            loop().runProtected([&] { stage().touches().move(FINGER, from + (to - from) * (double(tick) / ticks)); });
        }
    }
    loop().runProtected([&] { stage().touches().release(FINGER, to); });
    // Gives both ends a turn after the release before the next statement looks at the result.
    _game.tick();
}

void Journey::tap(Point point) {
    touch(point, point, TAP_MS);
}

}  // namespace brannoc::drive
