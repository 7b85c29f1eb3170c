#pragma once

// One of the day's missions.

#include "client/stage/SceneEvent.h"

#include <vector>

namespace brannoc {

class Value;

struct Mission {
    static constexpr char ANY_KEY[] = "any";

    static Mission read(const Value& stored);
    Value toValue() const;

    bool isDone() const { return isComplete || value >= goal; }
    /// "Win 2 battles"; empty for a category that this client does not know.
    std::string label() const;

    bool operator==(const Mission&) const = default;

    MissionCategory category = MissionCategory::PlayBattle;
    /// The weapon to fire.
    std::string key = ANY_KEY;
    int value = 0;
    int goal = 0;
    bool isComplete = false;
};

/// Four of the five categories, at random. Without a weapon there is no mission to fire one.
std::vector<Mission> drawMissions(std::vector<std::string> ownedWeapons);

}  // namespace brannoc
