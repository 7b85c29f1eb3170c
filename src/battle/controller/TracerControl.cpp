/*
 * Works out whether the aim tracer may be seen and when it is drawn again. Requests only raise a
 * flag, and update() settles visibility first and then draws once, however many requests came in.
 * Without a view, visibility stays false.
 */
#include "battle/controller/TracerControl.h"

#include <algorithm>

#include "battle/controller/BattleContext.h"
#include "battle/manager/TankManager.h"
#include "battle/model/BattleState.h"

namespace brannoc::battle {
namespace {

// A replay, or a battle without a tank of the player's own, gets no tracer view.
std::shared_ptr<ITracerView> makeTracer(const TankManager& units) {
    BattleContext& context = units.context();
    return units.myTank() && !context.rules().isReplay ? context.presenter().makeTracer(units, units.terrain())
                                                       : nullptr;
}

}  // namespace

TracerControl::TracerControl(const TankManager& units) : _units(units), _view(makeTracer(units)) {}

// The view is tested first because it exists only if there was an own tank when it was made; the
// later use of myTank() relies on that.
bool TracerControl::canShowBulletTracer() const {
    if (!_view || !_isWanted || !isAimingState(_units.context().turn().state) || _units.myTank()->isDestroyed())
        return false;
    return std::any_of(_units.tanks().begin(), _units.tanks().end(), [&](const TankController* tank) {
        return !_units.isMyTeam(tank->teamID()) && !tank->isDestroyed();
    });
}

void TracerControl::setBulletTracerVisible(bool visible) {
    _isWanted = visible;
    refreshVisibility();
    requestShowTracer();
}

void TracerControl::requestShowTracer() {
    if (canShowBulletTracer())
        _needsRedraw = true;
}

void TracerControl::clear() {
    _needsRedraw = false;
    _view->clearAll();
}

void TracerControl::setupTracerLen() {
    if (!_view)
        return;
    const int ticks = _units.myTank()->hero().tracerLen;
    _view->setTracerLen(ticks > 0 ? ticks : DEFAULT_TRACER_LEN);
}

void TracerControl::resetBulletTracer() {
    _view->setTracerLen(DEFAULT_TRACER_LEN);
}

// Works on changes only. Becoming visible forces a redraw, and becoming hidden wipes the drawing
// and any waiting request.
void TracerControl::refreshVisibility() {
    if (_isShown == canShowBulletTracer())
        return;
    _isShown = !_isShown;
    _view->setShown(_isShown);
    if (_isShown) {
        _needsRedraw = true;
    } else {
        clear();
    }
}

// A tracer that has just become visible is drawn in this same tick, because the refresh raises the
// flag before it is read.
void TracerControl::update() {
    refreshVisibility();
    if (std::exchange(_needsRedraw, false) && _isShown)
        _view->showTracer();
}

}  // namespace brannoc::battle
