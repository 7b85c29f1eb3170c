#pragma once

#include <string>
#include <vector>

namespace brannoc {
class Value;
}

namespace brannoc::battle {

struct ArenaDefinition {
    int arena = 0;
    std::string name;
    std::vector<std::string> terrains;  ///< data strings, ready for a battle and for the wire
};

/// The grounds that battles are fought on, and where the tanks start. Only the server needs it.
class ArenaConfig {
public:
    /// From arenas.json. Throws a BattleError for a terrain or a range that is unusable.
    explicit ArenaConfig(const Value& document);

    const std::vector<ArenaDefinition>& arenas() const { return _arenas; }
    /// The arena of that number, counted from 1, or the nearest that there is.
    const ArenaDefinition& arena(int number) const;

    /// The start x of each player of each team. Two teams face each other, with their first players farthest apart;
    /// any other number is spread over the whole field.
    std::vector<std::vector<double>> spawnLocations(const std::vector<int>& teamSizes) const;

private:
    struct Range {
        double from = 0;
        double to = 0;

        std::vector<double> spread(int count) const;
    };

    static Range readRange(const Value& spawnRoom, const char* name);

    std::vector<ArenaDefinition> _arenas;
    Range _left;
    Range _right;
    Range _freeForAll;
};

/// The data string of a smooth ground through heights that are spaced evenly over the whole width.
std::string buildTerrainData(const std::vector<double>& heights);

}  // namespace brannoc::battle
