#pragma once

// One player as the versus and result screens present them.

#include "client/server/battle/BattleData.h"
#include "client/ui/menu/component/cartridge/CartridgeLevelRange.h"

namespace brannoc {

struct ParticipantStats {
    int hp = 0;
    int score = 0;
};

struct Participant {
    BattlePlayer player;
    std::optional<battle::TankParts> tankParts;
    /// Before a battle.
    std::vector<std::string> deck;
    /// After it.
    std::optional<ParticipantStats> stats;
    bool isMyTeam = false;
    bool isMe = false;
    bool isMVP = false;
    bool allowReports = false;
    CartridgeLevelRange levelRange = CartridgeLevelRange::globalRange();
};

}  // namespace brannoc
