/*
 * Checks how JSON records and messages become the values that a battle runs on, and which of them
 * are refused. Most tests take the toy data, add a record or two that matter and build a config
 * from it; then they read the finished weapon or tank, or expect a refusal whose text names the
 * culprit. The arena test reads the shipped data instead, and the last two cover the readers that
 * turn a world state and a list of shots into a setup and a plan.
 */
#include "battle/BattleFixture.h"
#include "battle/config/ArenaConfig.h"
#include "battle/config/ConfigCheck.h"
#include "battle/model/TerrainModel.h"
#include "battle/util/BattleReaders.h"
#include "battle/util/TurnRecords.h"
#include "platform/core/Json.h"
#include "protocol/BattleOpening.h"
#include "protocol/WorldState.h"

namespace brannoc::battle {
namespace {

using testing::ElementsAre;

TEST(WeaponBuild, CutsWholeNumbersAfterEachRatioAndAlwaysStartsFromTheRecord) {
    const auto config = ToyData()
                            .weapon("grows", R"({"destructionRange": 45, "damageRange": null, "maxDamage": 15,
        "upgradeProps1": ["destructionRange", "maxDamage"], "upgradeProps2": ["destructionRange"], "upgradeProps3": ["radius"]})")
                            .build();
    Weapon weapon;
    // Level 2 applies the first two upgrade lists, each by a tenth: 45 becomes 49.5, cut to 49,
    // then 53.9, cut to 53. Cutting only at the end would give 54. The second build must not go on
    // from 53.
    for (int build = 0; build < 2; ++build)
        config->setWeaponProp(weapon, {"grows", 2}, WeaponList::Weapons);
    EXPECT_EQ(weapon.bullet->destructionRange, 53);
    // The missing damageRange takes over the destructionRange of the record, before any upgrade.
    EXPECT_EQ(weapon.bullet->damageRange, 45);
    EXPECT_DOUBLE_EQ(weapon.bullet->maxDamage, 16.5);
    EXPECT_EQ(weapon.bullet->radius, 5);

    EXPECT_THAT([&] { config->setWeaponProp(weapon, {"lob", 1}, WeaponList::Weapons); }, refusesWith("lob"));
    // A refused build leaves the weapon as it was.
    EXPECT_EQ(weapon.level, 2);
    config->setWeaponProp(weapon, {"grows", 99}, WeaponList::Weapons);
    // A level far beyond the upgrade lists gives the plain value of the record.
    EXPECT_EQ(weapon.bullet->destructionRange, 45);
}

TEST(TankSchemes, ScaleOnceAndReadHeroNumbersStrictly) {
    ToyData data;
    data.part("bases", "grows", R"({"health": 45, "upgradeProps1": ["health"], "upgradeProps2": ["health"]})");
    data.part("heroes", "odd",
              R"({"overchargeChance": 12.25, "iceDamage": "7", "aimingMoveAmount": "7", "firepowerLevel": 1})");
    const auto config = data.build();
    const TankScheme scheme = config->buildTankScheme({{"grows", 2, "gold"}, {"cannon"}, {"odd", 5}});
    // 45 with two upgrades is 54 here, because a tank part is not cut between the steps as a
    // weapon is; that would give 53.
    EXPECT_EQ(scheme.health(), 54);
    EXPECT_EQ(scheme.baseScheme.selectedSkin, "gold");
    EXPECT_EQ(scheme.baseScheme.origin, scheme.baseScheme.joint);
    // The chance is rounded to one decimal. Of the two numbers written as strings, iceDamage is
    // accepted and aimingMoveAmount counts as 0, while firepowerLevel comes from the hero's level
    // and not from the record.
    EXPECT_EQ(scheme.heroScheme.overchargeChance, 12.3);
    EXPECT_EQ(scheme.heroScheme.iceDamage, 7);
    EXPECT_EQ(scheme.heroScheme.aimingMoveAmount, 0);
    EXPECT_EQ(scheme.heroScheme.firepowerLevel, 5);
    EXPECT_THAT(
        [&] {
            // A part is looked up among its own kind, so the id of a cannon is unknown in the
            // place of the base.
            config->buildTankScheme({{"cannon"}, {"cannon"}, {"odd"}});
        },
        refusesWith("Unknown tank part: cannon"));
}

TEST(ConfigCheck, RefusesWeaponsThatWouldHangOrBreakAPhase) {
    // The untouched toy data has to pass first; otherwise the refusals below could have another
    // cause than their row.
    EXPECT_NO_THROW(checkGameConfig(*ToyData().build()));
    // Each row gives the field that the refusal must name, the changed element and, where needed,
    // the changed record. The weapon goes into the triggerWeapons list under the name "bad", so
    // the row that triggers "bad" describes a weapon that sets itself off without end.
    const struct {
        const char* field;
        const char* element;
        const char* record = "{}";
    } cases[] = {
        {"delayBetweenFires", "{}", R"({"behaviourProperties": {"numElementsPerFire": 1, "numFires": 2}})"},
        {"stopBounceSpeed", R"({"onHitTerrain": "b", "stopBounceSpeed": 1})"},
        {"bounceRatio", R"({"onHitTerrain": "ob", "bounceRatio": null})"},
        {"maxDamage", R"({"maxDamage": null})"},
        {"moveMethodsString", R"({"moveMethodsString": "p:10,h:-1"})"},
        {"moveMethodsString", R"({"moveMethodsString": "x:10"})"},
        {"linearFixedSpeed", R"({"moveMethodsString": "l:-1"})"},
        {"maxTerrainDive", R"({"onHitTerrain": "n"})"},
        {"onHitTank", R"({"onHitTank": "e"})"},
        {"triggerWeapon", R"({"triggerWeapon": "bad"})"},
        {"triggerWeapon", R"({"triggerWeapon": "shell"})"},
        {"spawnTurret", R"({"spawnTurret": "tower"})"},
        {"upgradeProps2", R"({"upgradeProps2": ["graphicName"]})"},
        {"audioNames", R"({"audioNames": null})"},
    };
    for (const auto& [field, element, record] : cases) {
        const auto config = ToyData().weapon("bad", element, record, "triggerWeapons").build();
        EXPECT_THAT([&] { checkGameConfig(*config); }, refusesWith(concat("\"bad\": ", field))) << element;
    }
}

TEST(ConfigCheck, RefusesBrokenPartsAndTurretsThatBreed) {
    // The inner lambda keeps its own copy of the data and builds it only when the matcher calls
    // it, so that the exception is thrown where the matcher can catch it.
    const auto check = [](ToyData data) { return [=] { checkGameConfig(*data.build()); }; };
    EXPECT_THAT(check(ToyData().part("bases", "bad", R"({"speed": null})")), refusesWith("\"bad\": speed"));
    EXPECT_THAT(check(ToyData().part("turrets", "bad", R"({"weaponID": "shell"})")), refusesWith("\"bad\": weaponID"));
    // The hive fires "bad", and "bad" puts up another hive, which would go on for ever. The weapon
    // must be in the turretWeapons list, or the check would stop at weaponID as in the case above.
    EXPECT_THAT(check(ToyData()
                          .part("turrets", "hive", R"({"weaponID": "bad"})")
                          .weapon("bad", R"({"spawnTurret": "hive"})", "{}", "turretWeapons")),
                refusesWith("\"bad\": spawnTurret"));
}

TEST(Progress, CountsTheThresholdsReached) {
    const ProgressConfig progress(parseJson(R"({"levelXPs": [0, 20, 60], "arenaMedals": [0, 150, 350]})"));
    const auto level = [&](int xp) {
        return std::vector{progress.getLevelForXp(xp), progress.getLevelXPMin(xp), progress.getLevelXPMax(xp)};
    };
    EXPECT_THAT(level(19), ElementsAre(1, 0, 20));
    EXPECT_THAT(level(20), ElementsAre(2, 20, 60));
    // At the last level the minimum and the maximum are both 60, so their difference is 0, which
    // matters to code that divides by it.
    EXPECT_THAT(level(999), ElementsAre(3, 60, 60));
    // Arenas start at 1 even for negative medals. Three thresholds make only two arenas: passing
    // 350 does not lead to a third.
    for (const auto& [medals, arena] : {std::pair{-5, 1}, {149, 1}, {150, 2}, {9999, 2}})
        EXPECT_EQ(progress.getArenaForMedal(medals), arena);
}

TEST(ShippedArenas, EveryArenaHasGroundAndRoomForEveryMode) {
    const ArenaConfig arenas(shippedData("arenas.json"));
    EXPECT_EQ(std::ssize(arenas.arenas()), shippedConfig()->progress().getMaxArena());
    for (const ArenaDefinition& arena : arenas.arenas()) {
        for (const std::string& terrain : arena.terrains)
            EXPECT_TRUE(TerrainModel(terrain).contains({800, 600})) << arena.name;
    }
    for (const std::vector<int>& sizes : {std::vector{1, 1}, {3, 3}, {1, 3}, {1, 1, 1, 1, 1}}) {
        // The places of all teams go into one sorted list, since neighbours may belong to
        // different teams.
        std::vector<double> all;
        for (const auto& team : arenas.spawnLocations(sizes))
            all.insert(all.end(), team.begin(), team.end());
        std::sort(all.begin(), all.end());
        // Far enough apart that the plates over neighbours, some 100 wide, do not meet.
        for (std::size_t i = 1; i < all.size(); ++i)
            EXPECT_GE(all[i] - all[i - 1], 130);
        // And near enough to the sides that a narrow screen still shows the outer ones' plates whole.
        EXPECT_GE(all.front(), 220);
        EXPECT_LE(all.back(), 1380);
    }
}

TEST(BattleReaders, ReadAStartAndSkipWhatIsUnusable) {
    // Player ids are the keys, as text, and may be negative. Of the mines only "5" is usable: "x"
    // is no number, "-1" is negative and "6" has no data.
    const WorldState world = readWorldState(parseJson(R"({
        "key_player_aim_angles": {"-3": 3}, "key_player_aim_powers": {"-3": 0.5},
        "key_player_locations": {"7": 300, "-3": 1200},
        "key_mine_data": {"5": {"key_x": 800, "key_mine_properties": {"maxDamage": 9.5, "damageRange": 30.9}}, "x": {},
                          "-1": {}, "6": null}})"));
    const BattleOpening opening{
        .teams = {{{.playerID = 7, .healthMultiplier = 2}}, {{.playerID = -3, .healthMultiplier = 0}}},
        .tankParts = {{-3, {{.id = "base"}, {.id = "cannon", .level = 4}}}},
        .bots = {{-3, BotBehavior::Steady}}};
    const BattleSetup setup = readBattleSetup(world, opening, Value(), false);
    EXPECT_EQ(setup.rules.shieldCollisionVersion, ShieldCollisionRules::Legacy);
    EXPECT_EQ(setup.teams[0].playerInfos[0].healthMultiplier, 2);
    // A multiplier of 0 is replaced by 1.
    EXPECT_EQ(setup.teams[1].playerInfos[0].healthMultiplier, 1);
    EXPECT_EQ(setup.tanks.at(-3).x, 1200);
    EXPECT_EQ(setup.tanks.at(-3).parts.cannon.level, 4);
    EXPECT_EQ(setup.tanks.at(-3).parts.hero.skin, "default") << "a part that the list lacks";
    ASSERT_EQ(setup.mines.size(), 1u);
    // The record has no radius, so the mine gets 10, and its damageRange of 30.9 is cut to 30.
    EXPECT_EQ(setup.mines.at(5).radius, 10);
    EXPECT_EQ(setup.mines.at(5).properties->damageRange, 30);
    EXPECT_THAT(setup.botIDs, ElementsAre(-3));

    EXPECT_THAT([&] { readBattleSetup(world, opening, Value(4), false); },
                refusesWith("Unsupported shield collision version: 4"));
    // The version has to be a number; the string "2" is refused as invalid, not read as 2.
    EXPECT_THAT([&] { readBattleSetup(world, opening, Value("2"), false); },
                refusesWith("Invalid shield collision version: 2"));
}

TEST(BattleReaders, AShotPlanTakesAnAimForATurretAndACardForATank) {
    // The plan keeps the order of the shots. What a shooter cannot use is dropped: the turret's
    // card and the tanks' aim.
    const ShotPlan plan = shotPlanOf({{Shooter::Turret, 9, ShotAim{30, 0.5}, "shell"},
                                      {Shooter::Tank, -3, ShotAim{10, 1}, std::nullopt},
                                      {Shooter::Tank, 7, std::nullopt, "dome"}});
    ASSERT_EQ(plan.size(), 3U);
    EXPECT_TRUE(plan[0].isTurret && plan[0].turretAim && plan[0].turretAim->angle == 30);
    EXPECT_EQ(plan[0].weaponID, "");
    EXPECT_TRUE(!plan[1].isTurret && !plan[1].turretAim);
    EXPECT_EQ(plan[1].weaponID, "") << "a tank that fires no card";
    EXPECT_EQ(plan[2].weaponID, "dome");
}

}  // namespace
}  // namespace brannoc::battle
