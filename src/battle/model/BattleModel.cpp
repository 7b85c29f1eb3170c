/*
 * Looks up and changes the players' energy and fuel, which are stored in the teams themselves. One
 * `update` and one `snapshot` serve both: the member pointer that they are handed says which of
 * the two is meant.
 */
#include "battle/model/BattleModel.h"

namespace brannoc::battle {

int BattleModel::getTeamIndexById(int playerID) const {
    for (int index = 0; index < std::ssize(_teams); ++index) {
        for (const PlayerInfo& player : _teams[index].playerInfos) {
            if (player.playerID == playerID)
                return index;
        }
    }
    return -1;
}

void BattleModel::updateEnergies(const ByID<int>& energies) {
    update(&PlayerInfo::currentEnergy, energies);
}

// The maximum is replaced even when the map is empty.
void BattleModel::updateFuels(const ByID<int>& fuels, int maxFuel) {
    _maxFuel = maxFuel;
    update(&PlayerInfo::currentFuel, fuels);
}

int BattleModel::getEnergyByID(int playerID) const {
    const PlayerInfo* player = findPlayer(playerID);
    return player ? player->currentEnergy : -1;
}

int BattleModel::getFuelByID(int playerID) const {
    const PlayerInfo* player = findPlayer(playerID);
    return player ? player->currentFuel : 0;
}

// Goes through the players rather than the map, so ids that belong to no player are passed over.
void BattleModel::update(int PlayerInfo::*budget, const ByID<int>& values) {
    for (TeamModel& team : _teams) {
        for (PlayerInfo& player : team.playerInfos) {
            if (const auto value = values.find(player.playerID); value != values.end())
                player.*budget = value->second;
        }
    }
}

ByID<int> BattleModel::snapshot(int PlayerInfo::*budget) const {
    ByID<int> values;
    for (const TeamModel& team : _teams) {
        for (const PlayerInfo& player : team.playerInfos)
            values[player.playerID] = player.*budget;
    }
    return values;
}

// An id listed twice gives its first entry here, while `snapshot` keeps the value of the last.
const PlayerInfo* BattleModel::findPlayer(int playerID) const {
    for (const TeamModel& team : _teams) {
        for (const PlayerInfo& player : team.playerInfos) {
            if (player.playerID == playerID)
                return &player;
        }
    }
    return nullptr;
}

}  // namespace brannoc::battle
