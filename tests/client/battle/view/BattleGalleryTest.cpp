// Plays everything that a battle can show, so that missing art or sound fails. Pictures go to shots/battle-*.png.
#include <gtest/gtest.h>

#include "battle/config/GameConfig.h"
#include "battle/controller/ServerSync.h"
#include "battle/controller/TracerControl.h"
#include "client/battle/view/ShownBattle.h"
#include "client/battle/view/TankView.h"
#include "client/config/LoginConfigs.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/host/StageCamera.h"

namespace brannoc {
namespace {

using battle::BattleState;

constexpr int NUM_ARENAS = 12;

// The battle is a base and the camera a member, so the battle is set up before the camera and
// outlives it.
class BattleGalleryTest : public testing::Test, public ShownBattle {
protected:
    void photograph(const std::string& name) {
        const std::string folder = runtime().packagePath("../shots");
        makeFolders(folder);
        // A picture that cannot be saved fails the test but lets it go on to the next one.
        EXPECT_TRUE(_camera.capture().savePng(joinPath(folder, concat("battle-", name, ".png"))));
    }

    /// Plays on, with a picture after each of these numbers of ticks.
    void photographAt(const std::string& name, std::initializer_list<int> ticks) {
        int played = 0;
        for (const int tick : ticks) {
            // The numbers count from the call and must rise. exchange gives the previous number
            // while storing the new one, so 4, 30, 235 plays 4, 26 and then 205 ticks.
            play(tick - std::exchange(played, tick));
            photograph(concat(name, "-", tick));
        }
    }

    int numShown(FieldLayer layer) { return field().layer(layer).numChildren(); }

    /// The stand-in that a bullet without a picture flies as.
    bool showsUnknownBullet() {
        return field().findChildIf([](DisplayObject& each) {
            const auto* image = dynamic_cast<Image*>(&each);
            return image && image->texture().name() == "bullet_unknown";
        });
    }

private:
    StageCamera _camera;
};

// Fires each weapon from tank 1 at tank 2 and watches the whole phase tick by tick, then checks
// that the field's layers are empty again.
TEST_F(BattleGalleryTest, EveryWeaponHasItsArtAndLeavesNothingBehind) {
    // Ends the loop for a weapon whose shooting never finishes.
    constexpr int LONGEST_PHASE_TICKS = 3600;
    constexpr int BLOOM_TICKS = 7;
    int count = 0;
    for (const battle::WeaponDefinition& weapon : gameConfig().weapons().list(battle::WeaponList::Weapons)) {
        SCOPED_TRACE(weapon.id);
        EXPECT_TRUE(assetsKesh().hasTexture("weapon_icon_" + weapon.id));
        // Goes round the arenas: the first weapon gets 1, the twelfth 12 and the thirteenth 1
        // again.
        begin(count++ % NUM_ARENAS + 1);
        arm(1, weapon.id, 2);
        // A shield by itself meets no bullet, so the other tank fires at it.
        if (weapon.family == battle::WeaponFamily::Shield)
            arm(2, "triple_shot", 1);
        world().tracer().setBulletTracerVisible(true);
        play(2);

        fire();
        presenter().tank(1)->showAimUI(false);
        int ticksOfEffect = 0;
        for (int tick = 0; tick < LONGEST_PHASE_TICKS && isShooting(); ++tick) {
            play();
            // ASSERT leaves the whole test at the first missing picture, so the weapons after it
            // are not tried.
            ASSERT_FALSE(showsUnknownBullet());
            // Counts just the ticks on which an effect is on the field, in a row or not. The
            // seventh takes the picture, and the equality keeps it to one for each weapon.
            if (numShown(FieldLayer::Effects) > 0 && ++ticksOfEffect == BLOOM_TICKS)
                photograph("weapon-" + weapon.id);
        }
        // A weapon with fewer ticks of effects has no picture yet, so it gets one as its shooting
        // ends.
        if (ticksOfEffect < BLOOM_TICKS)
            photograph("weapon-" + weapon.id);

        enter(BattleState::Scoring);
        // Gives trails and effects time to fade before the layers are counted.
        play(240);
        for (const FieldLayer layer :
             {FieldLayer::Trails, FieldLayer::Shields, FieldLayer::Shots, FieldLayer::Effects, FieldLayer::Overlay})
            EXPECT_EQ(numShown(layer), 0) << static_cast<int>(layer);
    }
}

TEST_F(BattleGalleryTest, ATurnOfSixTanks) {
    begin(1, 3);
    const char* weapons[] = {"heavy_shell", "cluster_bomb", "buckler", "breaker", "rocket", "dome"};
    // Tanks 1, 2 and 3 aim at 4, 5 and 6, while 4, 5 and 6 aim at 3, 2 and 1.
    for (int id = 1; id <= 6; ++id)
        arm(id, weapons[id - 1], id <= 3 ? id + 3 : 7 - id);
    world().tracer().setBulletTracerVisible(true);
    world().tracer().forceSetTracerLen(300);
    presenter().tank(1)->showAimUI(true);
    play(400);
    photograph("aiming");

    fire();
    presenter().tank(1)->showAimUI(false);
    photographAt("volley", {4, 30, 235, 280});
}

TEST_F(BattleGalleryTest, WhatWeaponsLeaveOnTheField) {
    begin(3, 3);
    const char* weapons[] = {"mortar_turret", "minefield", "heavy_shell", "ufo", "trencher", "rampart"};
    for (int id = 1; id <= 6; ++id) {
        arm(id, weapons[id - 1], id <= 3 ? 6 : 3);
        // Negative angles point upward. Tanks 1 to 3 get -0.6 to -0.8 and fire to the right; 4 to
        // 6 get -2.5 to -2.3 and fire to the left.
        tank(id).setAimAngle(id <= 3 ? -0.5 - id * 0.1 : -2.9 + id * 0.1);
        // Scales the power the tank already has, so arming comes first. The factors are 0.7, 0.8
        // and 0.6 for tanks 1 to 3, and the same again for 4 to 6.
        tank(id).setAimPower(tank(id).aimPower() * (0.6 + id % 3 * 0.1));
    }
    fire();
    photographAt("aftermath", {150, 400});
}

TEST_F(BattleGalleryTest, StatusesAndADeath) {
    begin(5, 3, "hero_mentor");
    play(60);
    presenter().tank(1)->showSurrenderIcon();
    tank(2).setFrozen(true);
    tank(2).view().previewIceDamage(12.345, tank(2).health());
    tank(3).setAimScrambled(true);
    tank(3).view().previewHeroEnergyGain(2);
    tank(4).addHealthChange(-10'000);
    tank(5).view().applyStealthVisual({.vanished = true, .alpha = 0, .animate = true, .playCue = true});
    tank(6).addHealthChange(-300);
    field().showCriticalDamageSkeleton();
    field().showCriticalDamageIcon({1000, 300});
    field().showLightning({800, 320}, {760, 480});
    play(15);
    // Comes 15 ticks after the other effects, so that the picture catches it 3 ticks old and them
    // 18.
    field().onBulletHitBound({160, 200}, -1);
    play(3);
    photograph("statuses");

    play(60);
    // The death comes as a health of 0 forced through the sync, and the pictures follow it from
    // there.
    world().sync().forceUpdateHealths({{4, 0}});
    photographAt("death", {60, 85, 110, 300});
}

}  // namespace
}  // namespace brannoc
