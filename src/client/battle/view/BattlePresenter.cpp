#include "client/battle/view/BattlePresenter.h"

#include "battle/model/ShieldModel.h"
#include "client/battle/view/BattleView.h"
#include "client/battle/view/BulletTracer.h"
#include "client/battle/view/BulletView.h"
#include "client/battle/view/MineView.h"
#include "client/battle/view/ShieldView.h"
#include "client/battle/view/TankView.h"
#include "client/battle/view/TerrainView.h"
#include "client/battle/view/TurretView.h"
#include "client/battle/view/ViewKit.h"
#include "client/manager/AudioManager.h"
#include "client/manager/TerrainAssets.h"
#include "client/stage/BattleReplayContext.h"
#include "client/util/PlatformUtil.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Text.h"

namespace brannoc {

using namespace battle;

namespace {

constexpr int NUM_SHRAPNEL_KINDS = 3;
constexpr double SHIELD_RISE_SECONDS = 0.1;
constexpr char DEFAULT_SHIELD_TEXTURE[] = "tank_shield1";

/// The simulation knows nothing of `Ref`, so it is given a pointer that holds one.
template <class View>
std::shared_ptr<View> share(Ref<View> view) {
    return {view.get(), [view](View*) {}};
}

}  // namespace

BattlePresenter::BattlePresenter(BattleView& view, int arena)
    : _view(&view), _arena(TerrainAssets::normalizeArena(arena)) {}

TankView* BattlePresenter::tank(int playerID) const {
    const auto found = _tanks.find(playerID);
    return found != _tanks.end() ? found->second.get() : nullptr;
}

void BattlePresenter::setLevelRange(const CartridgeLevelRange& range) {
    for (const auto& [playerID, tank] : _tanks) {
        if (tank)
            tank->setLevelRange(range);
    }
}

std::shared_ptr<ITerrainView> BattlePresenter::makeTerrainView(const Polygon& polygon) {
    const auto terrain = _view->layer(FieldLayer::Terrain).addChildAt(make<TerrainView>(_arena), 0);
    terrain->build(polygon);
    _view->layer(FieldLayer::Environment).addChild(&terrain->environment());
    return share(terrain);
}

std::shared_ptr<ITankView> BattlePresenter::makeTankView(const TankViewSetup& setup) {
    const auto tank = _view->layer(FieldLayer::Tanks).addChild(make<TankView>(*_view, setup));
    tank->setName(concat("tank_", setup.playerID));
    _tanks[setup.playerID] = tank;
    return share(tank);
}

std::shared_ptr<ITurretView> BattlePresenter::makeTurretView(const TurretScheme& scheme, bool isTeammate) {
    const auto turret =
        make<TurretView>(scheme, isTeammate, _view->layer(FieldLayer::Bars), _view->layer(FieldLayer::Labels));
    return share(_view->layer(FieldLayer::Sunken).addChildAt(turret, 0));
}

std::shared_ptr<IMineView> BattlePresenter::makeMineView(const MineModel& mine) {
    const FieldLayer layer = PlatformUtil::isDebugger() ? FieldLayer::Shots : FieldLayer::Sunken;
    return share(_view->layer(layer).addChildAt(make<MineView>(mine), 0));
}

std::shared_ptr<IBulletView> BattlePresenter::makeShrapnelView() {
    WeaponElementPropBullet piece;
    piece.graphicName = concat("shrapnel", MathUtil::randomInt(1, NUM_SHRAPNEL_KINDS), "_arena", _arena);
    const auto view = _view->layer(FieldLayer::Shrapnel).addChild(make<BulletView>(piece, Point(), 0));
    view->showInFlight(false);
    return share(view);
}

std::shared_ptr<ITracerView> BattlePresenter::makeTracer(const TankManager& units, const TerrainModel& terrain) {
    const auto tracer = _view->layer(FieldLayer::Tracer).addChild(make<BulletTracer>(units, terrain));
    _tracer = tracer;
    return share(tracer);
}

std::shared_ptr<IBulletView> BattlePresenter::makeBulletView(const WeaponElementPropBullet& bullet, FieldPoint muzzle,
                                                             double angle) {
    _view->addCannonSmoke(toPoint(muzzle), angle, isOvercharged(bullet.heroBuffEffectKey));
    const auto view = _view->layer(FieldLayer::Shots).addChild(make<BulletView>(bullet, toPoint(muzzle), angle));
    if (!isSilent()) {
        _view->layer(FieldLayer::Trails).addChild(view->makeTrail(bullet));
        _view->trackShot(view);
    }
    return share(view);
}

std::shared_ptr<IShieldView> BattlePresenter::makeShieldView(const WeaponElementPropShield& shield,
                                                             const ShieldModel& model) {
    const std::string texture = shield.graphicName.empty() ? DEFAULT_SHIELD_TEXTURE : shield.graphicName;
    const auto view = _view->layer(FieldLayer::Shields).addChild(make<ShieldView>(shield, model.angle(), texture));
    view->showAt(model.position());
    view->setScale(0.2);
    view->setAlpha(0);
    tween(*view, SHIELD_RISE_SECONDS).scaleTo(1).fadeTo(1).ease(Ease::OutBack);
    return share(view);
}

void BattlePresenter::addExplosionEffect(const HitEffect& hit, std::uint32_t color) {
    _view->addExplosionEffect(hit, color);
}

void BattlePresenter::addAbsorbEffect(const HitEffect& hit, bool isOurs) {
    _view->addAbsorbEffect(hit, isOurs);
}

void BattlePresenter::addUnitExplosion(FieldPoint position, UnitExplosionSize size) {
    _view->addUnitExplosion(toPoint(position), size);
}

void BattlePresenter::addShieldDestruction(const WeaponElementPropShield& shield, const ShieldModel& model) {
    if (isSilent())
        return;
    const auto shards = make<ShieldDestruction>(shield, model.angle());
    shards->showAt(model.position());
    _view->addTransient(shards);
}

void BattlePresenter::showCriticalDamageIcon(FieldPoint position) {
    _view->showCriticalDamageIcon(toPoint(position));
}

void BattlePresenter::showCriticalDamageSkeleton() {
    _view->showCriticalDamageSkeleton();
}

void BattlePresenter::onBulletHitBound(FieldPoint position, int scaleX) {
    _view->onBulletHitBound(toPoint(position), scaleX);
}

void BattlePresenter::showLightning(FieldPoint from, FieldPoint to) {
    _view->showLightning(toPoint(from), toPoint(to));
}

void BattlePresenter::playSound(std::string_view name) {
    brannoc::playSound(name);
}

void BattlePresenter::onTick() {
    _view->update();
}

void BattlePresenter::clearBulletTrails() {
    _view->layer(FieldLayer::Trails).disposeChildren();
}

void BattlePresenter::clearReplayEffects() {
    clearBulletTrails();
    _view->clearReplayEffects();
}

bool BattlePresenter::isSilent() const {
    return BattleReplayContext::silent();
}

double BattlePresenter::cosmeticRandom() {
    return randomUnit();
}

}  // namespace brannoc
