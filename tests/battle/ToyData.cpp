/*
 * Builds small battle data with round numbers for tests and benchmarks, and gives access to the
 * game's own data files. Weapons and parts are JSON records made by copying a template and
 * replacing some fields, and they collect in _documents, from which a configuration is built. The
 * free functions make matching setups: ground as text, teams at given places, and a phase with two
 * shields. A test can add its own weapons and parts in the same way before it builds.
 */
#include "battle/ToyData.h"

#include "battle/config/ArenaConfig.h"
#include "battle/config/ConfigCheck.h"
#include "battle/controller/HeadlessBattle.h"
#include "battle/controller/ShootingPhase.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace brannoc::battle {
namespace {

// The template of the weapons below, which state just what differs from it. Its round values, such
// as a damage of 100 and no random spread, let tests predict results by hand, and a change here
// reaches each weapon that does not override the field.
constexpr char SHELL[] = R"({"family": 0, "rarity": "common", "randomEffect": 0, "energy": 2,
    "behaviourProperties": {"numElementsPerFire": 1, "numFires": 1, "delayBetweenFires": 0},
    "elementProperties": {"maxDamage": 100, "radius": 5, "destructionRange": 40, "damageRange": 75,
        "moveMethodsString": "p:-1", "onHitTerrain": "e", "onHitTank": "d", "onHitShield": "e", "onHitBullet": "e",
        "bounceRatio": 0.5, "stopBounceSpeed": 0, "audioNames": {"shoot": ["bang"], "explode": ["boom"]}}})";

// The first record of a list doubles as the template for part(), so the order matters. The power
// factor of 10 turns a shot's power of 0.5 into a speed of 5.
constexpr char TANKS[] = R"({
    "bases": [{"id": "base", "rarity": "common", "health": 1000, "radius": 20, "speed": 2, "jointX": 0, "jointY": -20}],
    "cannons": [{"id": "cannon", "rarity": "common", "health": 0, "radius": 0, "powerFactor": 10, "bodyJointX": 0, "bodyJointY": 0}],
    "heroes": [{"id": "hero_none", "rarity": "common"}],
    "turrets": [{"id": "mortar", "category": "ground", "weaponID": "lob", "health": 100, "powerFactor": 12,
                 "groundOffset": 20, "bodyRadius": 20, "cannonLength": 20}]})";

constexpr char UPGRADES[] = R"({"maxCartridgeLevel": 2, "upgradeRatios1": [1, 1, 1.1], "upgradeRatios2": [1, 1, 1.1],
    "requiredCartridges": {"common": [0, 1], "rare": [0, 1], "epic": [0, 1], "legendary": [0, 1]}})";

// Replaces whole values and does not merge nested objects. A record with new behaviourProperties
// must therefore name each field it needs: "volley" repeats numElementsPerFire although it keeps
// the template's 1.
void overlay(Value& record, std::string_view fields) {
    const Value replacements = parseJson(fields);
    for (const auto& [key, value] : replacements.members())
        record.set(key, value);
}

// Writes the state into both criteria and puts the fields between them, so these must be a
// non-empty list of members without braces. The final quote closes either the effect or, when that
// is empty, the state: the bomber ends in "val_battle_state_shooting"}} and has no effectKey.
std::string timedHero(std::string_view state, std::string_view effect, std::string_view fields) {
    return concat(
        R"({"previewCriteria": {"state": "val_battle_state_)", state, R"("}, )", fields,
        R"(, "actionCriteria": {"criteriaKey": "numTurns", "criteriaValues": [2, 4, 6], "state": "val_battle_state_)",
        state, effect.empty() ? "" : R"(", "effectKey": ")", effect, R"("}})");
}

std::string dataFolder() {
    return joinPath(defaultPackageFolder(), "data");
}

}  // namespace

// The templates have to be parsed before parts are added, since part() copies the first record of
// its list. turretLaser3 overrides just its weapon and keeps the mortar's ground category and
// health of 100.
ToyData::ToyData()
    : _documents{Value::object(), parseJson(TANKS), parseJson(UPGRADES),
                 parseJson(R"({"levelXPs": [0, 10], "arenaMedals": [0, 100]})")} {
    addWeapons();
    addHeroes();
    part("turrets", "turretUFO", R"({"category": "air", "weaponID": "ray", "groundOffset": 150})");
    part("turrets", "turretLaser3", R"({"weaponID": "ray"})");
}

// IDs such as "fragments" or "turretUFO" are plain text at this point, so a weapon may name a
// turret or another weapon that is added later. The last argument chooses the list, which keeps
// weapons of turrets and triggers apart from those that tanks are dealt.
void ToyData::addWeapons() {
    weapon("none", "{}", R"({"family": -1})");
    weapon("shell");
    weapon(
        "volley", R"({"maxDamage": 40})",
        R"({"randomEffect": 0.02, "behaviourProperties": {"numElementsPerFire": 1, "numFires": 3, "delayBetweenFires": 10}})");
    weapon("bouncer", R"({"onHitTerrain": "b", "maxBounce": 2})");
    weapon("hopper", R"({"onHitTerrain": "ob", "maxBounce": 2, "destructionMethod": 2})");
    weapon("drill", R"({"onHitTerrain": "n", "maxTerrainDive": 2})");
    weapon("wall", R"({"destructionMethod": 3, "maxDamage": 0})");
    weapon("mine", R"({"onHitTerrain": "m"})");
    weapon("missile", R"({"bulletClass": "missile", "moveMethodsString": "p:20,h:400", "homingFixedSpeed": 6})");
    weapon("beam", R"({"bulletClass": "beam", "moveMethodsString": "l:-1", "linearFixedSpeed": 8, "onHitTank": "p",
                       "onHitTerrain": "i", "onHitBullet": "i", "onHitShield": "d"})");
    weapon("cluster", R"({"onHitTerrain": "t", "onHitTank": "t", "triggerWeapon": "fragments"})");
    weapon("mortar_kit", R"({"onHitTerrain": "s", "spawnTurret": "mortar", "destructionRange": 0})");
    weapon("ufo_kit", R"({"onHitTerrain": "s", "spawnTurret": "turretUFO", "destructionRange": 0})");
    weapon("shield", R"({"shieldRadius": 60, "healRatio": 0.5, "shieldSegments": [{"x": -45, "y": 45}]})",
           R"({"family": 1})");

    weapon("lob", "{}", R"({"aiming": "parabola", "randomEffect": 0.002})", "turretWeapons");
    weapon("ray", R"({"moveMethodsString": "l:-1", "linearFixedSpeed": 10, "maxDamage": 30})", "{}", "turretWeapons");
    // With y pointing down, 90 degrees is straight down, so the bomb keeps the x it was dropped
    // at. The fragments start at -90, upwards.
    weapon("bomb", R"({"trigInitAngle": 90, "trigInitVelocity": 5})", "{}", "triggerWeapons");
    weapon("fragments", R"({"maxDamage": 20, "trigInitAngle": -90, "trigInitVelocity": 2, "trigRelativePosY": -10})",
           R"({"randomEffect": 0.1, "behaviourProperties": {"numElementsPerFire": 4, "numFires": 1}})",
           "triggerWeapons");
}

/// The timed ones act in turns 2, 4 and 6.
void ToyData::addHeroes() {
    part("heroes", "hero_ghost", timedHero("moving", "vanish", R"("moveSpeedBonusPercent": 50)"));
    part("heroes", "hero_driver", timedHero("moving", "speedUp", R"("aimingMoveAmount": 40)"));
    part("heroes", "hero_gunner", timedHero("shooting", "directBulletDamageMultiplier", R"("damageMultiplier": 1.5)"));
    part("heroes", "hero_owl", timedHero("shooting", "terrainPenetration", R"("terrainPenetrationLen": 10)"));
    part("heroes", "hero_bomber", timedHero("shooting", "", R"("triggerWeapon": "bomb")"));
    part("heroes", "hero_yeti", timedHero("scoring", "freezeRandomEnemy", R"("iceDamage": 10)"));
    part("heroes", "hero_spark", timedHero("scoring", "overcharge", R"("overchargeChance": 20, "energyDelta": 1)"));
    // Carries no list of turns, so unlike the timed heroes it already acts in turn 1.
    part(
        "heroes", "hero_racer",
        R"({"actionCriteria": {"state": "val_battle_state_moving", "criteriaKey": "speedUp", "criteriaValues": [1.25]}})");
    part("heroes", "hero_phoenix", R"({"reviveHealth": 90,
         "actionCriteria": {"state": "val_battle_state_scoring", "criteriaKey": "healthProtect", "oneTime": true}})");
}

// Parses the template anew on each call, so no weapon shares fields with another. The element
// fields go in before the record's, which means that a record with its own elementProperties would
// discard them. The result is appended without a check for an existing ID.
ToyData& ToyData::weapon(std::string_view id, std::string_view element, std::string_view record,
                         std::string_view list) {
    Value weapon = parseJson(SHELL).set("id", id);
    overlay(weapon.edit("elementProperties"), element);
    overlay(weapon, record);
    _documents.weaponConfig.edit(list).push(weapon);
    return *this;
}

// Copies the first record of the list, which must therefore exist, and then replaces its ID and
// the given fields. Later additions go to the end and leave the template in place.
ToyData& ToyData::part(std::string_view list, std::string_view id, std::string_view fields) {
    Value record = _documents.tankConfig[list].items().front();
    overlay(record.set("id", id), fields);
    _documents.tankConfig.edit(list).push(record);
    return *this;
}

std::shared_ptr<const GameConfig> shippedConfig() {
    return loadGameConfig(dataFolder());
}

Value shippedData(std::string_view fileName) {
    return parseJson(readFile(joinPath(dataFolder(), fileName)));
}

// Writes an x and a height rounded to a whole number for each 16 units, then the corners at 1600
// and 0 with y = 1500 to close the outline below. Those corners fit a MAX_WIDTH of 1600. The
// parameter is a function pointer, so a lambda passed here cannot capture.
std::string terrainOf(double (*heightAt)(double x)) {
    std::string text;
    for (int x = 0; x <= MAX_WIDTH; x += 16)
        text += concat(x, ",", roundToInt(heightAt(x)), ",");
    return text + "1600,1500,0,1500";
}

std::string flatTerrain() {
    return terrainOf([](double) { return 400.0; });
}

// Numbers the players from 1 on, across the teams in the order given: {{400, 250}, {1000, 1200}}
// puts tanks 1 and 2 at 400 and 250 and tanks 3 and 4 at 1000 and 1200. Everyone gets the plain
// base and cannon and no hero.
BattleSetup toySetup(const std::vector<std::vector<double>>& teamLocations) {
    BattleSetup setup{.rules = {ShieldCollisionRules::FilledSector}, .terrainData = flatTerrain()};
    int playerID = 0;
    for (const auto& locations : teamLocations) {
        TeamModel& team = setup.teams.emplace_back();
        for (const double x : locations) {
            team.playerInfos.push_back({++playerID});
            setup.tanks[playerID] = {{{"base"}, {"cannon"}, {NO_HERO_ID}}, x};
        }
    }
    return setup;
}

BattleSetup toyThreeOnThree() {
    // The teams mirror each other, as in 250 + 1350 = 1600, and are listed from the edge inwards,
    // so tanks 3 and 6 stand in front.
    BattleSetup setup = toySetup({{250, 360, 470}, {1350, 1240, 1130}});
    setup.terrainData = buildTerrainData({400, 450, 420, 330, 440, 460, 410});
    return setup;
}

// Puts up the shields of tanks 1 and 4, the rearmost of each team in toyThreeOnThree(). It enters
// the shooting state and fires the plan directly instead of resolving the phase, which leaves the
// world running for the caller to update tick by tick. Both shots must be set before the plan is
// fired.
void shootBehindTwoShields(HeadlessBattle& battle) {
    battle.setShot(1, {{"shield"}, {-2, 0}});
    battle.setShot(4, {{"shield"}, {-1, 0}});
    BattleController& world = battle.world();
    world.setBattleState(BattleState::Shooting);
    world.shooting().fireShotPlan(nullptr, 1, {{false, 1}, {false, 4}});
}

}  // namespace brannoc::battle
