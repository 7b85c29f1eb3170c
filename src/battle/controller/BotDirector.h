#pragma once

#include <vector>

#include "battle/model/BattleRecords.h"

namespace brannoc {
class Value;
}

namespace brannoc::battle {

class TankController;
class TankManager;

/// The bots as a client sees them: whether they are still driving, and their show of searching for an aim.
/// What they decide is the server's business.
class BotDirector {
public:
    BotDirector(const TankManager& units, std::vector<int> botIDs) : _units(units), _botIDs(std::move(botIDs)) {}

    /// For the listed tanks, but never the local player's.
    void beginBotAimPresentation(const std::vector<int>& ids, const BotAimWindow& window) const;
    void settleBotAimPresentation() const;
    void stopBotAimPresentation() const;

    bool areBotsMoving() const;
    /// A list with a record for each bot, for the log.
    Value getBotMovementDiagnostic() const;

    /// When this tank arrives and no bot is moving any more, the battle's listener hears of it.
    void awaitArrival(const TankController& tank);
    void update();

private:
    std::vector<TankController*> tanksOf(const std::vector<int>& ids) const;

    const TankManager& _units;
    std::vector<int> _botIDs;
    std::vector<const TankController*> _awaited;
};

}  // namespace brannoc::battle
