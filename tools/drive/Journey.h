#pragma once

#include "drive/Game.h"
#include "drive/Script.h"
#include "platform/display/Geometry.h"

namespace brannoc::drive {

/// Runs the statements of the journey language (docs/journeys.md) on a game.
class Journey {
public:
    struct Options {
        /// Empty to draw nothing.
        std::string shotFolder;
        /// Follows each shot's name.
        std::string shotSuffix;
        /// Replaces the script's own choice of language.
        std::string language;
        std::uint64_t seed = 1;
    };
    using Command = std::function<void(Journey&, Words arguments)>;
    using Condition = std::function<bool(Journey&, Words arguments)>;
    /// Reads a figure of the running client, such as its gems.
    using Probe = std::function<std::string()>;

    static constexpr double DEFAULT_WAIT_MS = 20'000;

    Journey() : Journey(Options()) {}
    explicit Journey(Options options);

    void addCommand(std::string name, Command command) { _commands[std::move(name)] = std::move(command); }
    void addCondition(std::string name, Condition test) { _conditions[std::move(name)] = std::move(test); }
    void addProbe(std::string name, Probe probe) { _probes[std::move(name)] = std::move(probe); }

    /// Throws a JourneyError that names the failed line.
    void run(std::string_view script, const std::string& path = "script");

    const Options& options() const { return _options; }
    /// The game as it is, and the game with its client started if it never was.
    Game& game() { return _game; }
    Game& started();

    bool holds(Words condition);
    /// Sets what "$name" stands for in later lines.
    void remember(const std::string& name, std::string value) { _variables[name] = std::move(value); }
    std::string probe(const std::string& name);

    /// Waits, scrolling if need be, until the target is at rest where a finger can reach it.
    Point reach(const std::string& target);
    void touch(Point from, Point to, double milliseconds);
    void tap(Point point);

private:
    void runAll(const std::vector<Statement>& statements);
    void runOne(const Statement& statement);
    std::vector<std::string> expand(const std::vector<std::string>& words) const;

    Options _options;
    Game _game;
    bool _everStarted = false;
    std::string _place;
    std::map<std::string, Command> _commands;
    std::map<std::string, Condition> _conditions;
    std::map<std::string, Probe> _probes;
    std::map<std::string, std::string, std::greater<>> _variables;
};

/// Fills a journey's tables of commands, conditions and probes.
void addVocabulary(Journey& journey);

}  // namespace brannoc::drive
