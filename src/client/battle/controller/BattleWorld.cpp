/*
 * Builds the simulation and its views from a battle's data, and follows the player's own shot to
 * explain a miss. The controller reports back to this object while it runs: onBaseShot opens a
 * record, the first bullet to end fills in where and how, and onDamage marks a hurt enemy.
 * onAllExploded then turns the record into a readout and empties it. The remaining methods mostly
 * find a tank or its view by id and pass a request on to it.
 */
#include "client/battle/controller/BattleWorld.h"

#include <algorithm>
#include <cmath>

#include "battle/controller/BulletController.h"
#include "battle/controller/ServerSync.h"
#include "battle/controller/TankController.h"
#include "battle/controller/TerrainController.h"
#include "battle/manager/TankManager.h"
#include "battle/model/BattleModel.h"
#include "client/battle/view/BattleView.h"
#include "client/battle/view/BulletTracer.h"
#include "client/battle/view/TankView.h"
#include "client/battle/view/ViewKit.h"
#include "client/config/LoginConfigs.h"
#include "client/log/GameLog.h"
#include "client/manager/AudioManager.h"
#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleLogSequence.h"
#include "client/server/battle/BattleSnapshot.h"
#include "client/server/battle/BattleStateLog.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/RoomTraffic.h"
#include "client/ui/general/Emote.h"
#include "client/ui/menu/component/cartridge/CartridgeLevelRange.h"
#include "client/util/LocalStore.h"
#include "client/util/SaveRoomLog.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

constexpr double TANK_ZOOM = 1.5;

}  // namespace

// The order of the members matters: the view comes before the drawer, presenter and readout that
// use it, and the presenter before the controller that takes its address. The controller receives
// `this` while `_readout` and `_myShot` are not yet built, so its constructor must not call back
// into the shot handlers.
BattleWorld::BattleWorld(Sprite& scene, const BattleData& data, int myID)
    : _myID(myID),
      _view(scene.addChild(make<BattleView>())),
      _debugDrawer(*_view),
      _presenter(*_view, RoomTraffic::instance().getBattleArena()),
      _controller({loginConfigs().game, myID, &_presenter, this, this}, data.buildSetup()),
      _readout(_view->layer(FieldLayer::Overlay)) {
    _view->fitScreen();
    listen(*_view, RIP_LAND, [this](battle::FieldPoint position) { _controller.onRipLand(position); });
    setLevelRange(data.world().levelRange);
    if (data.world().energies)
        _controller.model().updateEnergies(*data.world().energies);
    if (data.world().fuel)
        _controller.model().updateFuels(data.world().fuel->fuels, data.world().fuel->maxFuel.value_or(0));
    showStartHealths(data);
}

/// A tank may enter short of its full health, as a lesson's enemy does: it shows so from the first frame, rather than
/// being seen to lose health that no shot took once the first turn's healths arrive.
void BattleWorld::showStartHealths(const BattleData& data) {
    if (!data.world().healths)
        return;
    // The sync writes the healths to the models; each tank is then restored from its own model,
    // which sets it outright instead of playing a loss.
    _controller.sync().forceUpdateHealths(*data.world().healths);
    for (battle::TankController* tank : _controller.units().tanks())
        tank->restoreReplayState(tank->model());
}

void BattleWorld::onAllExploded() {
    // Read before the event goes out, so that its listeners find the readout written and the
    // record empty.
    readMyShot();
    dispatch(ALL_EXPLODED);
}

void BattleWorld::onBaseShot(int playerID, std::string_view /*weaponID*/, int /*turn*/) {
    // A further shot by the player while the record is open and no bullet has ended belongs to the
    // same record. Once one has ended, a new shot starts afresh, and the old landing and hurt mark
    // are dropped.
    if (playerID != _myID || (_myShot && !_myShot->hasEnded))
        return;
    _myShot.emplace();
    _readout.clear();
}

void BattleWorld::onDamage(int playerID, const battle::IShooterController& unit, double damage) {
    // Harm to the player's own team does not count as a hit. The mark can still be set after the
    // first bullet has ended, by a later bullet of the same shot.
    if (_myShot && playerID == _myID && damage > 0 && !_controller.units().isMyTeam(unit.teamID()))
        _myShot->hasHurt = true;
}

void BattleWorld::onImpact(const battle::BulletController& bullet) {
    noteEnd(bullet, bullet.position());
}

void BattleWorld::onShielded(const battle::BulletController& bullet) {
    noteEnd(bullet, bullet.position(), ShotEnd::Shielded);
}

void BattleWorld::onLeftField(const battle::BulletController& bullet, battle::FieldPoint at) {
    // Takes the point that the simulation gives for the exit, not the bullet's own position.
    noteEnd(bullet, at, ShotEnd::Out);
}

void BattleWorld::onCollision(const battle::BulletController& bullet) {
    // Shown for every player's bullets; noteEnd sorts out whose it was. With no landing point,
    // readMyShot later stays silent about this shot.
    _readout.showCollision(toPoint(bullet.position()));
    noteEnd(bullet, std::nullopt);
}

/// The first of its bullets to end tells where the shot went.
void BattleWorld::noteEnd(const battle::BulletController& bullet, std::optional<battle::FieldPoint> landed,
                          ShotEnd end) {
    // If three bullets come down at 300, 340 and 380, the one that ends first settles the record
    // and the other two return here.
    if (!_myShot || _myShot->hasEnded || bullet.ownerID() != _myID)
        return;
    _myShot->hasEnded = true;
    _myShot->landed = landed;
    _myShot->end = end;
    // Copied now, because the shot is read when all the shooting is over.
    _myShot->radius = bullet.radius();
}

/// A shot that hurt no enemy says how it missed the nearest one, or what stopped it short of the tank that it was
/// about to hit: a shield, or the side of the field, beyond which a tank at the edge stands in part.
void BattleWorld::readMyShot() {
    // The exchange empties the record on every path out of here, so a shot is read at most once.
    const std::optional<MyShot> shot = std::exchange(_myShot, std::nullopt);
    const battle::TankController* const me = _controller.units().getTankByID(_myID);
    if (!shot || !shot->landed || shot->hasHurt || !me)
        return;
    if (shot->end == ShotEnd::Shielded)
        return _readout.showStopped(toPoint(*shot->landed), Stop::Shield);
    // Leaving the field counts as being stopped just when an enemy's body was within reach at that
    // point. Otherwise it is an ordinary miss, with the last argument of readMiss saying that it
    // went out.
    if (shot->end == ShotEnd::Out && isWithinEnemy(*shot->landed, shot->radius))
        return _readout.showStopped(toPoint(*shot->landed), Stop::FieldSide);
    const battle::TankController* target = nullptr;
    for (const battle::TankController* tank : _controller.units().tanks()) {
        const bool isEnemy = tank->teamID() != me->teamID() && !tank->isDestroyed();
        // Nearest means nearest to the player, and sideways only. With the player at 100 and
        // enemies at 250 and 400, the one at 250 is chosen even if the shot landed at 390. On a
        // tie the first in the list stays.
        if (isEnemy && (!target || std::abs(tank->x() - me->x()) < std::abs(target->x() - me->x())))
            target = tank;
    }
    // There is no target once every enemy is destroyed, and then nothing is shown.
    if (target)
        _readout.showMiss(toPoint(*shot->landed),
                          readMiss(me->x(), target->x(), shot->landed->x, me->aimPower(), shot->end == ShotEnd::Out));
}

/// Within reach of a living enemy's body, as a hit measures it.
bool BattleWorld::isWithinEnemy(battle::FieldPoint point, double radius) {
    battle::TankManager& units = _controller.units();
    return std::ranges::any_of(units.tanks(), [&](const battle::TankController* tank) {
        // The two radii add up: a body of 30 and a bullet of 5 reach each other at a distance of
        // 35, but not at 36.
        return !units.isMyTeam(tank->teamID()) && !tank->isDestroyed() &&
               battle::length(point - tank->collider()) <= tank->bodyRadius() + radius;
    });
}

void BattleWorld::setLevelRange(const std::optional<BattleLevelRange>& range) {
    _presenter.setLevelRange(range ? CartridgeLevelRange::forBattle(range->min, range->max)
                                   : CartridgeLevelRange::forBattle());
}

std::vector<Rect> BattleWorld::aimingSight() {
    // A replay has no tracer, so the list starts empty there.
    std::vector<Rect> sight = tracer() ? tracer()->shownAreas() : std::vector<Rect>();
    for (const battle::TankController* tank : _controller.units().tanks()) {
        // Tanks without a view, or with an empty area, add nothing.
        if (const TankView* view = tankView(tank->battleID()); view && !view->readingArea().isEmpty())
            sight.push_back(view->readingArea());
    }
    return sight;
}

void BattleWorld::showAimUI(bool shown) const {
    // myTankView does not check for null, so the player's own tank must have a view.
    myTankView().showAimUI(shown);
}

void BattleWorld::showTankIndicator(bool shown) const {
    myTankView().showTankIndicator(shown);
}

void BattleWorld::showUserSurrender(int playerID) const {
    if (TankView* const tank = tankView(playerID))
        tank->showSurrenderIcon();
}

void BattleWorld::zoomOnTank(int playerID) {
    if (const battle::TankController* const tank = _controller.units().getTankByID(playerID))
        _view->zoomOnPosition(tank->x(), tank->position().y, TANK_ZOOM);
}

void BattleWorld::showEmote(int playerID, const std::string& emoteID) {
    const battle::TankController* const tank = _controller.units().getTankByID(playerID);
    // Muting returns before the sound, so a muted emote is neither seen nor heard.
    if (!tank || LocalStore::readValue(StoreKey::MuteEmotes).asBool())
        return;
    Emote::playSound(emoteID, MathUtil::randomInt(1, Emote::SOUNDS));

    // The emote is mirrored by the side the tank aims to: 60 degrees has a positive cosine and
    // gives 1, 120 degrees gives -1.
    const int direction = std::cos(tank->aimAngle()) > 0 ? 1 : -1;
    const Ref<Emote> emote = make<Emote>(emoteID);
    emote->setTouchable(false);
    emote->alignPivot();
    emote->setPosition(tank->x(), tank->position().y);
    emote->setScaleX(direction);
    _view->showUserEmote(emote, direction);
}

void BattleWorld::print(std::string_view line) {
    GameLog::print(line);
}

bool BattleWorld::shouldLogBattleDetails() const {
    // Both are needed: logging switched on and a room log open to write to.
    return Save::roomLoggingEnabled() && Save::isRoomLoggerOpen();
}

void BattleWorld::writeRoomLog(std::string_view line) {
    logIndexed(line);
}

}  // namespace brannoc
