/*
 * Checks two things a bullet's view works out from its weapon: how fast its smoke trail emits and
 * how a beam stretches from the muzzle to its head. Views are built straight from hand-made weapon
 * elements, without a battle.
 */
#include "client/battle/view/BulletView.h"

#include "BattleStage.h"
#include "battle/model/Battlefield.h"
#include "client/stage/Assets.h"
#include "platform/core/Numbers.h"
#include "platform/display/particles/ParticleSystem.h"

namespace brannoc {
namespace {

class BulletViewTest : public BattleStage {};

// The smoke of a bullet comes as fast as the blast is strong, however many of its particles can be alive at once.
TEST_F(BulletViewTest, ATrailEmitsAsFastAsItsWeaponSays) {
    struct Case {
        int destructionRange;
        double maxDamage;
        const char* effect;
        double rate;
    };
    // The rates without a buff fit twice the sum of range and damage size: 2 * (50 + 200) = 500,
    // and 2 * (30 + 20) = 100 for a damage of -20. Unset damage adds nothing, and a negative sum
    // gives 0.
    for (const Case& each : {Case{50, 200, "", 500}, Case{30, -20, "", 100}, Case{40, battle::UNSET, "", 80},
                             Case{50, 50, battle::HERO_BUFF_GUNNER, 270}, Case{-80, 20, "", 0}}) {
        battle::WeaponElementPropBullet bullet;
        bullet.destructionRange = each.destructionRange;
        bullet.maxDamage = each.maxDamage;
        bullet.heroBuffEffectKey = each.effect;
        bullet.radius = 6;
        const auto view = make<BulletView>(bullet, Point(800, 300), 0);
        const Ref<ParticleSystem> trail = view->makeTrail(bullet);
        EXPECT_DOUBLE_EQ(trail->config().rate.value_or(-1), each.rate) << each.destructionRange << each.effect;
    }
}

TEST_F(BulletViewTest, ABeamReachesFromTheMuzzleToItsHead) {
    battle::WeaponElementPropBullet beam;
    beam.hasAnimatedGraphic = beam.hasBeamGraphic = true;
    const double base = coreTexture("bullet_unknown").width();
    const auto view = make<BulletView>(beam, Point(800, 300), 0);
    EXPECT_EQ(view->scaleX(), 0) << "at the muzzle";
    // A distance this small counts as none.
    view->flyTo({800, 300 + 0.00005}, 0);
    EXPECT_EQ(view->scaleX(), 0) << "as good as at the muzzle";
    // Two texture widths straight down give a scale of 2 and a quarter turn.
    view->flyTo({800, 300 + base * 2}, 0);
    EXPECT_DOUBLE_EQ(view->scaleX(), 2);
    EXPECT_DOUBLE_EQ(view->rotation(), PI / 2);
    EXPECT_EQ(view->scaleY(), 1);
}

}  // namespace
}  // namespace brannoc
