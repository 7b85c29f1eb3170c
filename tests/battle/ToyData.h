#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/config/GameConfig.h"
#include "battle/model/BattleSetup.h"

namespace brannoc::battle {

class HeadlessBattle;

/// Game data with round numbers, which stays the same when the real game is rebalanced. A tank is a circle of radius
/// 20 with its centre and its cannon joint 20 above the ground; it has 1000 health, speed 2 and a power factor of 10.
/// A "shell" has radius 5, does 100 damage within 75, digs 40 and does not scatter.
class ToyData {
public:
    ToyData();

    /// Adds a shell with some of its element properties replaced, and then some fields of its record; both are JSON.
    ToyData& weapon(std::string_view id, std::string_view element = "{}", std::string_view record = "{}",
                    std::string_view list = "weapons");
    /// Adds a record to "bases", "cannons", "heroes" or "turrets": the list's first, with some fields replaced.
    ToyData& part(std::string_view list, std::string_view id, std::string_view fields);

    std::shared_ptr<const GameConfig> build() const { return std::make_shared<const GameConfig>(_documents); }

private:
    void addWeapons();
    void addHeroes();

    ConfigDocuments _documents;
};

/// The data that the game ships with.
std::shared_ptr<const GameConfig> shippedConfig();
Value shippedData(std::string_view fileName);

/// A terrain string with the given y at each x; the ring closes at y 1500.
std::string terrainOf(double (*heightAt)(double x));
std::string flatTerrain();

/// Toy tanks on level ground at y 400, under the newest shield rules. Players count from 1, team after team.
BattleSetup toySetup(const std::vector<std::vector<double>>& teamLocations);
/// Three toy tanks a side on rolling ground.
BattleSetup toyThreeOnThree();
/// The first tank of each side raises a shield, and the shooting begins.
void shootBehindTwoShields(HeadlessBattle& battle);

}  // namespace brannoc::battle
