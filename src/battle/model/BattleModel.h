#pragma once

#include <string>
#include <vector>

#include "battle/model/Battlefield.h"

namespace brannoc::battle {

struct PlayerInfo {
    int playerID = 0;
    std::string playerName;
    int healthMultiplier = 1;
    int currentEnergy = 0;
    int currentFuel = 0;
};

struct TeamModel {
    std::vector<PlayerInfo> playerInfos;
};

/// Who takes part in a battle, and the energy and fuel that the server grants them. A team's index is its id.
class BattleModel {
public:
    explicit BattleModel(std::vector<TeamModel> teams) : _teams(std::move(teams)) {}

    const std::vector<TeamModel>& teams() const { return _teams; }
    /// -1 for somebody who does not take part.
    int getTeamIndexById(int playerID) const;

    /// Players that a map lacks keep what they have.
    void updateEnergies(const ByID<int>& energies);
    void updateFuels(const ByID<int>& fuels, int maxFuel);

    /// -1 for somebody who does not take part.
    int getEnergyByID(int playerID) const;
    /// 0 for somebody who does not take part.
    int getFuelByID(int playerID) const;
    int maxFuel() const { return _maxFuel; }

    ByID<int> getSnapshotEnergies() const { return snapshot(&PlayerInfo::currentEnergy); }
    ByID<int> getSnapshotFuels() const { return snapshot(&PlayerInfo::currentFuel); }

private:
    void update(int PlayerInfo::*budget, const ByID<int>& values);
    ByID<int> snapshot(int PlayerInfo::*budget) const;
    const PlayerInfo* findPlayer(int playerID) const;

    std::vector<TeamModel> _teams;
    int _maxFuel = 0;
};

}  // namespace brannoc::battle
