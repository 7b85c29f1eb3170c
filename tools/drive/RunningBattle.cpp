/*
 * Finds the battle that the client shows, aims in it for the player and checks it against the
 * server. Most of it starts from findBattle, which reads the current scene; runningBattle and
 * runningReplay build on that and throw where it gives null. For an aim, solveAim copies the
 * client's battle into a headless one and asks the bots' Gunner, and dragAim then turns the answer
 * into a finger's stroke. The checks compare the client's predicted state, or just its turn, with
 * what the server reports, and give text that is empty when there is nothing to tell.
 */
#include "drive/RunningBattle.h"

#include <algorithm>
#include <cmath>

#include "battle/controller/HeadlessBattle.h"
#include "battle/controller/LocalPlayer.h"
#include "battle/controller/TerrainController.h"
#include "battle/manager/MineManager.h"
#include "battle/manager/Snapshots.h"
#include "battle/manager/TankManager.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/InputManager.h"
#include "client/config/LoginConfigs.h"
#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/scene/BattleReplay.h"
#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleSnapshot.h"
#include "client/server/model/UserData.h"
#include "client/stage/Canvas.h"
#include "drive/Journey.h"
#include "localserver/Server.h"
#include "localserver/bots/Gunner.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

namespace brannoc::drive {
namespace {

constexpr double AIM_DRAG_MS = 250;
/// Clear of the console and the menu.
constexpr Point DRAG_CENTER{DESIGN_CENTER.x, 280};

// Starts from the setup that the session's data builds, then overwrites the terrain, turrets,
// mines and tank places with those of the client's world at this moment. Health is not updated
// here, so solveAim sets it on the field afterwards.
battle::BattleSetup currentSetup(BattleSession& session) {
    battle::BattleController& world = session.controller();
    battle::BattleSetup setup = session.data().buildSetup();
    setup.terrainData = world.terrain().getDataString();
    setup.turrets = getSnapshotTurrets(world.units());
    setup.mines = world.mines().getSnapshotMines();
    for (const auto& [id, x] : getSnapshotLocations(world.units()))
        setup.tanks.at(id).x = x;
    return setup;
}

// The finger's offset that stands for an aim: angle 0 at full power is (FIRE_CONTROL_RADIUS, 0),
// and half power gives half that length.
Point pullOf(battle::Aim aim) {
    return Point(std::cos(aim.angle), std::sin(aim.angle)) * (aim.power * InputManager::FIRE_CONTROL_RADIUS);
}

// Walks the server's ids only, so something that the client alone has goes unnoticed here;
// describeDisagreement compares the counts of turrets and mines for that.
void compare(std::string& report, std::string_view what, const battle::ByID<double>& ours,
             const battle::ByID<double>& theirs) {
    for (const auto& [id, value] : theirs) {
        const double own = ours.contains(id) ? ours.at(id) : battle::UNSET;
        // Written as a negated "less than" so that a difference that is not a number is reported
        // too.
        if (!(std::abs(own - value) < battle::SYNC_TOLERANCE))
            report += concat(" ", what, " of ", id, " is ", own, " but the server says ", value, ";");
    }
}

template <class Record>
battle::ByID<double> placesOf(const battle::ByID<Record>& records) {
    battle::ByID<double> places;
    for (const auto& [id, record] : records)
        places[id] = record.position.x;
    return places;
}

}  // namespace

BattleSession* findBattle() {
    // The runtime is asked first, so that Root is not touched before there is one.
    Root* const root = Runtime::exists() ? Root::instance() : nullptr;
    auto* const scene = root ? dynamic_cast<Battle*>(root->scenes().currentScene()) : nullptr;
    // A battle scene counts only while the reserved scene is the one showing, which gives null
    // during a change of scenes.
    return scene && root->scenes().isShowing(root->scenes().reserved().sceneName) ? scene->session() : nullptr;
}

// Goes through runningBattle first, so outside any battle the error is that none is running, and
// in a live battle that it is no replay.
ReplayPlayback& runningReplay() {
    if (const auto* const scene = dynamic_cast<BattleReplay*>(&runningBattle().scene()))
        return *scene->playback();
    throw JourneyError("this battle is no replay");
}

BattleSession& runningBattle() {
    if (BattleSession* const session = findBattle())
        return *session;
    throw JourneyError("no battle is running");
}

// The target is the enemy with the smallest horizontal distance: of enemies 300 and 120 away, the
// second is taken. At equal distance the first one listed stays.
battle::Aim solveAim(BattleSession& session) {
    const battle::TankController& mine = session.me().tank();
    battle::HeadlessBattle field(loginConfigs().game, currentSetup(session));
    const battle::TankController* target = nullptr;
    for (const battle::TankController* tank : session.controller().units().allTanks()) {
        // Done for all tanks, not just enemies, because the setup does not carry their present
        // health.
        field.setHealth(tank->battleID(), tank->health());
        const bool isNearer = !target || std::abs(tank->x() - mine.x()) < std::abs(target->x() - mine.x());
        if (tank->teamID() != mine.teamID() && !tank->isDestroyed() && isNearer)
            target = tank;
    }
    if (!target)
        throw JourneyError("no enemy is left");
    // The field has to be in the session's turn, with its setup and health complete, before the
    // Gunner plays on it.
    field.beginMoving(session.turn());
    // A level below 1 is raised to 1 for the Gunner.
    const battle::WeaponChoice weapon{mine.weapon().id, std::max(1, mine.weapon().level)};
    return localserver::Gunner(field, session.myID()).attack(weapon, target->collider()).aim;
}

void dragAim(Journey& journey, battle::Aim aim) {
    BattleSession& session = runningBattle();
    // The stroke is the difference between two pulls, not the wanted pull itself, so it can start
    // at DRAG_CENTER wherever the aim is now. From power 0.5 to power 1 at angle 0 it is half of
    // FIRE_CONTROL_RADIUS along x.
    const Point stroke = pullOf(aim) - pullOf({session.me().myAimAngle(), session.me().myAimPowerRatio()});
    const Sprite& scene = session.scene();
    journey.touch(scene.localToGlobal(DRAG_CENTER), scene.localToGlobal(DRAG_CENTER + stroke), AIM_DRAG_MS);
}

std::string describeDisagreement(BattleSession& session, const BattleSnapshot& scoring) {
    battle::BattleController& world = session.controller();
    const battle::ByID<battle::MineModel> mines = world.mines().getSnapshotMines();
    // Only the server sets off the mines that tanks stand on.
    if (std::ranges::any_of(mines, [](const auto& mine) { return mine.second.predictedTriggered; }))
        return {};

    battle::ByID<double> healths = scoring.healths.value();
    battle::ByID<double> ownHealths = getPredictedSnapshotHealths(world.units());
    // And only the server knows what a hero leaves a tank that it has saved.
    std::erase_if(healths, [&](const auto& health) {
        // Dropping the tank from the server's side is enough, as compare walks only that side.
        return ownHealths[health.first] <= 0 && world.units().getTankByID(health.first)->canBeRevivedByHero();
    });
    battle::ByID<double> ownTurrets = getPredictedSnapshotTurretHealths(world.units());
    // A turret that the client predicts to be destroyed would otherwise still count in the
    // comparison of sizes below.
    std::erase_if(ownTurrets, [](const auto& turret) { return turret.second <= 0; });

    std::string report;
    compare(report, "health", ownHealths, healths);
    compare(report, "x", getSnapshotLocations(world.units()), scoring.locations.value());
    compare(report, "turret health", ownTurrets, scoring.turretHealths.value());
    compare(report, "turret x", placesOf(getSnapshotTurrets(world.units())), placesOf(scoring.turrets.value()));
    compare(report, "mine x", placesOf(mines), placesOf(scoring.mines.value()));
    // Catches what compare cannot see: with three mines here and two on the server, the two may
    // agree while the third is extra.
    if (ownTurrets.size() != scoring.turretHealths->size() || mines.size() != scoring.mines->size())
        report += " there are other turrets or mines;";
    // The terrain has no tolerance: its data must be equal to the last character.
    if (world.terrain().getDataString() != scoring.terrainData)
        report += " the terrain differs;";
    return report;
}

// Asks the local server for its battles and takes the first one with a tank whose id is the
// user's.
std::optional<int> serverTurn(Journey& journey) {
    const Value battles = parseJson(journey.game().server().command("battles"));
    for (const Value& battle : battles.items()) {
        for (const Value& tank : battle["tanks"].items()) {
            if (tank["id"].asInt() == UserData::instance().userID())
                return battle["turn"].asInt();
        }
    }
    return std::nullopt;
}

std::string differenceFromServer(Journey& journey) {
    BattleSession* const shown = findBattle();
    if (!shown)
        return {};
    const std::optional<int> turn = serverTurn(journey);
    // A server without a battle of the player's counts as no difference.
    if (!turn || shown->turn() == *turn)
        return {};
    return concat("the client's battle is at turn ", shown->turn(), ", the server's at ", *turn);
}

}  // namespace brannoc::drive
