/*
 * Answers whether the bots are still driving, switches their aim show on and off, and tells the
 * listener when awaited tanks have arrived and the bots stand still. The ids are looked up in the
 * tank manager on every call, so a bot without a tank drops out of these answers. A tank has to be
 * handed to `awaitArrival` while it is still short of its target; later calls of `update` notice
 * its arrival.
 */
#include "battle/controller/BotDirector.h"

#include <algorithm>

#include "battle/controller/BattleContext.h"
#include "battle/manager/TankManager.h"
#include "platform/core/Value.h"

namespace brannoc::battle {
namespace {

bool hasArrived(const TankController* tank) {
    return tank->hasReachedTargetX();
}

}  // namespace

std::vector<TankController*> BotDirector::tanksOf(const std::vector<int>& ids) const {
    std::vector<TankController*> tanks;
    for (const int id : ids) {
        if (TankController* tank = _units.getTankByID(id))
            tanks.push_back(tank);
    }
    return tanks;
}

void BotDirector::beginBotAimPresentation(const std::vector<int>& ids, const BotAimWindow& window) const {
    for (TankController* tank : tanksOf(ids)) {
        if (tank != _units.myTank())
            tank->view().beginBotAimPresentation(window);
    }
}

void BotDirector::settleBotAimPresentation() const {
    for (TankController* tank : tanksOf(_botIDs))
        tank->view().settleBotAimPresentation();
}

void BotDirector::stopBotAimPresentation() const {
    for (TankController* tank : tanksOf(_botIDs))
        tank->view().stopBotAimPresentation();
}

// A bot without a tank does not count, and with no tanks at all the answer is false.
bool BotDirector::areBotsMoving() const {
    const std::vector<TankController*> tanks = tanksOf(_botIDs);
    return !std::all_of(tanks.begin(), tanks.end(), hasArrived);
}

Value BotDirector::getBotMovementDiagnostic() const {
    Value records = Value::array();
    for (const int id : _botIDs) {
        const TankController* tank = _units.getTankByID(id);
        // A missing tank still gets a record, which keeps the list as long as `_botIDs` and in its
        // order.
        if (!tank) {
            records.push(Value::object({{"missingTank", true}}));
            continue;
        }
        records.push(Value::object({{"id", id},
                                    {"x", tank->x()},
                                    {"targetX", tank->targetX()},
                                    {"reached", hasArrived(tank)},
                                    {"health", tank->health()},
                                    {"frozen", tank->model().isFrozen},
                                    {"knockback", tank->isInKnockback()}}));
    }
    return records;
}

void BotDirector::awaitArrival(const TankController& tank) {
    // A tank already at its target would make the next `update` report an arrival that nobody
    // waited for.
    if (!hasArrived(&tank) && std::count(_awaited.begin(), _awaited.end(), &tank) == 0)
        _awaited.push_back(&tank);
}

void BotDirector::update() {
    // Asking only after something was erased keeps a standing crowd from being reported on each
    // tick. If two awaited bots arrive on ticks 10 and 14, tick 10 finds one still moving and
    // stays silent, and tick 14 reports.
    if (std::erase_if(_awaited, hasArrived) > 0 && !areBotsMoving())
        _units.context().listener().onBotsStoppedMoving();
}

}  // namespace brannoc::battle
