/*
 * Turns the arena document into arenas with finished ground outlines, and works out where the
 * players of a battle start. The constructor does all the reading and checking: spawn ranges
 * first, then each arena with its terrains, whose few heights are smoothed into a polygon string.
 * A bad value throws there, so the lookups afterwards can rely on at least one arena, numbered
 * without gaps, and on ranges that run from left to right.
 */
#include "battle/config/ArenaConfig.h"

#include <algorithm>
#include <numeric>

#include "battle/config/RecordCheck.h"
#include "battle/model/TerrainModel.h"
#include "platform/core/Numbers.h"
#include "platform/core/Value.h"

namespace brannoc::battle {
namespace {

/// The ring closes below the field, so that a drill has room to turn round.
constexpr int BEDROCK_Y = 1500;

/// A Catmull-Rom spline through the heights, at a position counted in their spacing.
double smoothHeight(const std::vector<double>& heights, double position) {
    const int index = floorToInt(position);
    const auto at = [&](int offset) {
        // Beyond either end the outermost height is repeated, so the curve needs no extra points
        // there.
        return heights[std::clamp(index + offset, 0, static_cast<int>(heights.size()) - 1)];
    };
    const double before = at(-1), from = at(0), to = at(1), after = at(2);
    const double t = position - index;
    // Gives exactly from at t = 0 and to at t = 1. Halfway between the middle two of 100, 100,
    // 200, 200 it gives 150.
    return from +
           t * (to - before + t * (2 * before - 5 * from + 4 * to - after + t * (3 * (from - to) + after - before))) /
               2;
}

std::string readTerrain(const Value& terrains, const std::string& name) {
    const RecordCheck check{name};
    const std::vector<double> heights = terrains[name].asNumbers();
    check.require(heights.size() >= 2, "terrains", "must give it at least two heights");
    for (const double y : heights) {
        check.require(y >= TerrainModel::MINIMUM_Y && y <= TerrainModel::MAXIMUM_Y, "terrains",
                      "must keep it between y 60 and 560");
    }
    return buildTerrainData(heights);
}

}  // namespace

std::string buildTerrainData(const std::vector<double>& heights) {
    if (heights.empty())
        throw BattleError("A terrain needs heights");
    std::vector<int> coordinates;
    // Both ends are included, which makes NUM_SEGMENTS + 1 points. The first falls on the first
    // height and the last on the last; a single height gives level ground.
    for (int i = 0; i <= TerrainModel::NUM_SEGMENTS; ++i) {
        const double position = static_cast<double>(i * (heights.size() - 1)) / TerrainModel::NUM_SEGMENTS;
        // The spline can swing past the heights it joins: halfway between the middle two of 60,
        // 560, 560, 60 it reaches 622.5, which is cut back to 560.
        const int y =
            std::clamp(roundToInt(smoothHeight(heights, position)), TerrainModel::MINIMUM_Y, TerrainModel::MAXIMUM_Y);
        coordinates.insert(coordinates.end(), {i * TerrainModel::STEP, y});
    }
    // The surface runs from left to right, so the bottom follows from right to left to close the
    // ring.
    coordinates.insert(coordinates.end(), {MAX_WIDTH, BEDROCK_Y, 0, BEDROCK_Y});
    return Polygon(std::move(coordinates)).toDataString();
}

ArenaConfig::ArenaConfig(const Value& document)
    : _left(readRange(document["spawnRoom"], "left")),
      _right(readRange(document["spawnRoom"], "right")),
      _freeForAll(readRange(document["spawnRoom"], "freeForAll")) {
    for (const Value& record : document["arenas"].items()) {
        ArenaDefinition arena{record["arena"].asInt(), record["name"].asText()};
        for (const std::string& name : record["terrains"].asTexts())
            arena.terrains.push_back(readTerrain(document["terrains"], name));
        const RecordCheck check{arena.name};
        // arena() finds an arena by its place in the list, so the numbers must be 1, 2, 3 and so
        // on, in the document's order.
        check.require(arena.arena == std::ssize(_arenas) + 1, "arena", "must count up from 1");
        check.require(!arena.terrains.empty(), "terrains", "must not be empty");
        _arenas.push_back(std::move(arena));
    }
    RecordCheck{"arenas"}.require(!_arenas.empty(), "arenas", "must not be empty");
}

ArenaConfig::Range ArenaConfig::readRange(const Value& spawnRoom, const char* name) {
    const std::vector<double> ends = spawnRoom[std::string_view(name)].asNumbers();
    // The count is tested first, since the other tests read both ends. A range of a single point
    // is allowed.
    RecordCheck{"spawnRoom"}.require(
        ends.size() == 2 && LEFT_LIMIT_X <= ends[0] && ends[0] <= ends[1] && ends[1] <= RIGHT_LIMIT_X, name,
        "must be a range within 160 to 1440");
    return {ends[0], ends[1]};
}

// Number 0 gives the first arena, and a number past the end the last. The constructor refuses an
// empty list, without which the clamp would have no valid bounds.
const ArenaDefinition& ArenaConfig::arena(int number) const {
    return _arenas[std::clamp(number, 1, static_cast<int>(_arenas.size())) - 1];
}

// Both ends are used: 3 players from 200 to 600 stand at 200, 400 and 600. A single one stands in
// the middle, at 400, which also avoids a division by zero. The range may run backwards.
std::vector<double> ArenaConfig::Range::spread(int count) const {
    std::vector<double> locations;
    locations.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        locations.push_back(roundHalfUp(from + (to - from) * (count == 1 ? 0.5 : i / (count - 1.0))));
    return locations;
}

// The right range is turned round: with 200 to 600 and 1000 to 1400, two teams of two start at
// 200, 600 and at 1400, 1000.
std::vector<std::vector<double>> ArenaConfig::spawnLocations(const std::vector<int>& teamSizes) const {
    if (teamSizes.size() == 2)
        return {_left.spread(teamSizes[0]), Range{_right.to, _right.from}.spread(teamSizes[1])};

    // One row is laid out for everybody and cut into consecutive pieces: sizes 1, 2, 1 take the
    // first place, the next two and the last. The sizes must not be negative.
    const std::vector<double> all = _freeForAll.spread(std::accumulate(teamSizes.begin(), teamSizes.end(), 0));
    std::vector<std::vector<double>> teams;
    auto next = all.begin();
    for (const int size : teamSizes) {
        teams.emplace_back(next, next + size);
        next += size;
    }
    return teams;
}

}  // namespace brannoc::battle
