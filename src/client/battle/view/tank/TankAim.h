#pragma once

#include <optional>

#include "battle/model/BattleRecords.h"
#include "client/battle/view/BotAimPresentation.h"

namespace brannoc {

/// The angle at which a tank's barrel is drawn, on its way to the tank's aim.
class TankAim {
public:
    void jumpTo(double angle);
    void turnToward(double angle);
    /// Ignored once its cutoff has passed.
    void rotateWithin(const battle::AimRotation& rotation);
    void finishRotation();

    void beginBotPresentation(int tankID, const battle::BotAimWindow& window);
    void settleBotPresentation();
    void stopBotPresentation();

    /// Once a tick.
    void update();
    /// The angle to draw now, a bot's feints included.
    double sample();

private:
    struct TimedRotation {
        double from = 0;
        double delta = 0;
        std::int64_t startMs = 0;
        std::int64_t endMs = 0;
        bool smooth = false;
    };

    void followRotation();

    double _target = 0;
    double _current = 0;
    std::optional<TimedRotation> _rotation;
    std::optional<BotAimPresentation> _bot;
};

}  // namespace brannoc
