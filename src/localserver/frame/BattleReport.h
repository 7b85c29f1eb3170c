#pragma once

// How a battle ended, for the features that reward or record it.

#include <string>
#include <vector>

#include "localserver/frame/Types.h"
#include "platform/net/TypedObject.h"
#include "protocol/BattleRewards.h"
#include "protocol/GameMode.h"

namespace brannoc::localserver {

/// A battle's mode as the clients are told it: one of the game's, or a word that the server's data names beside them.
using BattleMode = WireWord<brannoc::GameMode>;

enum class Outcome { Win, Loss, Draw };

struct BattleParticipant {
    bool isBot() const { return user < 0; }

    UserId user = 0;
    std::string name;
    int team = 0;
    Outcome outcome = Outcome::Draw;
    bool surrendered = false;
    bool mvp = false;
    int score = 0;
    int damage = 0;
    int kills = 0;
    int shots = 0;
    int coins = 0;
    int xp = 0;
    int medals = 0;                 // gained, or lost
    std::optional<WonChest> chest;  // filled in by the chests
};

struct BattleReport {
    bool isRanked() const { return !friendly && tutorial.empty(); }

    std::int64_t battleId = 0;
    BattleMode mode;
    std::string tutorial;  // the tutorial battle's name, if it is one
    bool friendly = false;
    int arena = 1;
    int turns = 0;
    Millis startedAt = 0;
    TypedObject context;  // whatever the feature that started the battle wants back
    std::vector<BattleParticipant> participants;
    TypedObject actions;  // what listeners put here is sent with the winner
};

}  // namespace brannoc::localserver
