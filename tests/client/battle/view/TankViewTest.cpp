/*
 * Checks what tanks, their bars and name plates, and turrets show as a battle goes on. The tests
 * change the battle through its controllers or call a tank's view directly, play some ticks where
 * an animation has to run, and then look up pictures and texts on the field. Restoring a
 * checkpoint plays the part of a seek in a replay, and has to bring the views along with the
 * state. The first fixture begins a 1v1 as it is constructed; the tests of the second begin a 2v2
 * themselves.
 */
#include "client/battle/view/TankView.h"

#include <gtest/gtest.h>

#include "battle/controller/BattleCheckpoint.h"
#include "battle/controller/ServerSync.h"
#include "battle/manager/TankManager.h"
#include "client/battle/view/ShownBattle.h"
#include "client/battle/view/TurretView.h"
#include "client/battle/view/tank/TankReadout.h"
#include "client/ui/text/AsSeen.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

class TankViewTest : public testing::Test, public ShownBattle {
protected:
    TankViewTest() {
        begin(1);
        play(40);
    }

    // Looked up on each call, since begin replaces the presenter and the views.
    TankView& view() { return *presenter().tank(2); }

    /// On the tank, or on its health bar, which follows it in a layer of its own.
    DisplayObject* picture(std::string_view texture) {
        const auto isIt = [&](DisplayObject& each) {
            const auto* image = dynamic_cast<Image*>(&each);
            return image && image->texture().name() == texture;
        };
        if (DisplayObject* onTank = view().findChildIf(isIt))
            return onTank;
        // A bar is matched to its tank by exactly equal position, so this relies on no other
        // tank's bar being at the same spot. Null means that neither place has the picture.
        for (DisplayObject* tag : field().layer(FieldLayer::Bars).children()) {
            if (tag->position() == view().position())
                return static_cast<Sprite*>(tag)->findChildIf(isIt);
        }
        return nullptr;
    }

    // False both for a picture that is missing and for one that is there but hidden.
    bool shows(std::string_view texture) { return picture(texture) && picture(texture)->isShown(); }

    bool showsText(std::string_view text) {
        return field().findChildIf([&](DisplayObject& each) {
            const auto* box = dynamic_cast<TextBox*>(&each);
            return box && box->isShown() && box->text() == text;
        });
    }
};

TEST_F(TankViewTest, PendingDamageShowsInYellowAndForetellsADeath) {
    const double health = tank(2).health();
    tank(2).addHealthChange(-0.3 * health);
    play(20);
    // Red shows what will be left once the pending damage lands, 1 - 0.3 = 0.7, while yellow still
    // marks the present health.
    EXPECT_NEAR(picture("health_bar_red")->scaleX(), 0.7, 1e-9);
    EXPECT_EQ(picture("health_bar_yellow")->scaleX(), 1);
    EXPECT_FALSE(shows("icon_tank_skull"));

    tank(2).addHealthChange(-health);
    // Looked at before any tick: the skull comes with the change itself, not with the bar's
    // animation.
    EXPECT_TRUE(shows("icon_tank_skull"));
    play(20);

    // The three changes sum to -0.3 - 1 + 2 = +0.7 of the health, so the tank is no longer doomed,
    // and the red bar stops at its full length instead of growing past it.
    tank(2).addHealthChange(2 * health);
    play(20);
    EXPECT_FALSE(shows("icon_tank_skull"));
    EXPECT_EQ(picture("health_bar_red")->scaleX(), 1);

    tank(2).setHealth(76.2);
    play(40);
    // Health is rounded up: to the nearest, 76.2 would read 76.
    EXPECT_TRUE(showsText("77"));
}

TEST_F(TankViewTest, ADeathEndsInATombstoneWhichARevivalOrASeekTakesBack) {
    int landings = 0;
    field().listen(field(), RIP_LAND, [&] { ++landings; });
    // Freezing adds the ice cube to the pictures that have to go with a death and return with a
    // revival or a seek.
    tank(2).setFrozen(true);
    const battle::BattleCheckpoint alive = world().captureReplayState();
    const auto expectAlive = [&](bool isAlive) {
        for (const char* texture : {"base_scout_default", "health_bg_bar", "tank_ice_cube"})
            EXPECT_EQ(shows(texture), isAlive) << texture;
        EXPECT_NE(shows("tank_rip"), isAlive);
    };

    world().sync().forceUpdateHealths({{2, 0}});
    // Long enough for the death to be under way, too short for the tombstone to land. The 200
    // ticks after the revival then show that the landing was called off, not just delayed.
    play(90);
    tank(2).reviveByHero();
    tank(2).setHealth(50);
    world().units().revive(tank(2));
    play(200);
    expectAlive(true);
    EXPECT_EQ(view().parent(), &field().layer(FieldLayer::Tanks));
    EXPECT_EQ(landings, 0);

    world().sync().forceUpdateHealths({{2, 0}});
    play(220);
    expectAlive(false);
    EXPECT_EQ(landings, 1);

    const battle::BattleCheckpoint dead = world().captureReplayState();
    world().restoreReplayState(alive);
    // No tick runs between the restore and this check, so the restore itself has to bring the
    // tank's pictures back.
    expectAlive(true);
    world().restoreReplayState(dead);
    play(220);
    expectAlive(false);
    // A seek to a tank already dead shows the tombstone without announcing a second landing.
    EXPECT_EQ(landings, 1);
}

TEST_F(TankViewTest, AVanishedTankTakesItsLabelsAlong) {
    view().applyStealthVisual({.vanished = true, .alpha = 0, .animate = true});
    play(30);
    for (const FieldLayer layer : {FieldLayer::Labels, FieldLayer::Bars, FieldLayer::Badges}) {
        // Tags at the vanished tank's position are its own and have faded out; the other tank's
        // stay opaque.
        for (const DisplayObject* tag : field().layer(layer).children())
            EXPECT_EQ(tag->alpha(), tag->position() == view().position() ? 0 : 1);
    }
}

TEST_F(TankViewTest, TheBarrelTurnsTheShortWayAndKeepsToItsTimetable) {
    view().showAimAngle(3);
    view().turnAimToward(-3);
    play();
    // From 3 to -3 is 6 the long way round but 2 * PI - 6, about 0.283, across the seam at PI. One
    // tick covers 5% of that, so the angle grows to about 3.014 instead of shrinking.
    EXPECT_NEAR(view().shownAimAngle(), 3 + (2 * PI - 6) * 0.05, 1e-9);

    view().showAimAngle(0);
    // The cutoff is already now, so the turn is not begun at all.
    view().rotateAimWithin({.targetAngle = 1, .cutoffMs = uptimeMs()});
    EXPECT_EQ(view().shownAimAngle(), 0) << "too late";

    // Joins a turn that is 300 of its 600 ms along, so the barrel stands halfway between 0 and 1
    // at once, without a tick.
    view().rotateAimWithin({.targetAngle = 1,
                            .cutoffMs = uptimeMs() + 5000,
                            .smooth = true,
                            .motionElapsedMs = 300,
                            .motionDurationMs = 600});
    EXPECT_DOUBLE_EQ(view().shownAimAngle(), 0.5);
    view().finishTimedAimRotation();
    EXPECT_EQ(view().shownAimAngle(), 1);

    // At its own pace this turn would take 9 seconds; the cutoff 100 ms away squeezes it, so the
    // barrel arrives within the 8 ticks.
    view().rotateAimWithin({.fromAngle = 1, .targetAngle = 2, .durationMs = 9000, .cutoffMs = uptimeMs() + 100});
    play(8);
    EXPECT_EQ(view().shownAimAngle(), 2) << "hurried by the cutoff";
}

TEST_F(TankViewTest, ThePowerBarLightsItsEndOnceADragCanAddNoMore) {
    const auto barLength = [&](std::string_view texture) {
        // The bar is cut to length through its texture, not scaled, so its length is read from the
        // texture.
        return static_cast<Image*>(picture(texture))->texture().width();
    };
    view().showAimPower(0.5);
    const double halfLength = barLength("power_bar");
    // 0.999 has to keep the ordinary bar, as only a full 1 lights the end; 0.3 after it checks
    // that the light goes out again. Half power gives the measure: 0.6 should be 1.2 times as
    // long.
    for (const double power : {0.6, 0.999, 1.0, 0.3}) {
        view().showAimPower(power);
        EXPECT_EQ(picture("power_bar_full") != nullptr, power == 1) << power;
        if (power < 1) {
            EXPECT_NEAR(barLength("power_bar"), 2 * halfLength * power, 1) << power;
        }
    }
}

TEST_F(TankViewTest, TheLevelBadgeCountsOnlyRealParts) {
    battle::TankScheme scheme = tank(2).scheme();
    scheme.baseScheme.level = 3;
    scheme.cannonScheme.level = 4;
    // 3 and 4 average 3.5, shown as 4. The setup's hero part has level 1; counted in, it would
    // pull the average down to 8 / 3, about 2.67.
    EXPECT_EQ(averagePartLevel(scheme), 4);
    scheme.baseScheme.level = scheme.cannonScheme.level = 0;
    EXPECT_EQ(averagePartLevel(scheme), 0);
}

// Persian and Arabic write the sign after the number, and see it left of the digits, as English does.
TEST_F(TankViewTest, AnEnergyGainShowsItsSignLeftOfTheNumber) {
    for (const auto& [language, shown] : {std::pair{"en", "+2"}, {"fa", "2+"}, {"ar", "2+"}}) {
        SCOPED_TRACE(language);
        // The language is set before begin, so that the new battle's views are made in it.
        speak(language);
        const std::string written = shown;
        begin(1, 1, "hero_spark");
        play(40);
        view().previewHeroEnergyGain(2);
        auto* gain = static_cast<TextBox*>(field().findChildIf([&](DisplayObject& each) {
            const auto* box = dynamic_cast<TextBox*>(&each);
            return box && box->text() == written;
        }));
        ASSERT_NE(gain, nullptr);
        // The text is laid out first, because asSeen reads the order in which the field shows it,
        // not the order in which it was written.
        gain->validate();
        EXPECT_EQ(asSeen(gain->textField()), "+2");
    }
}

TEST_F(TankViewTest, ADeadTurretLeavesNothingBehind) {
    // Counted with just the two tanks on the field, so a tag that outlives its turret shows as a
    // surplus.
    const int labels = field().layer(FieldLayer::Labels).numChildren();
    const int bars = field().layer(FieldLayer::Bars).numChildren();
    for (const char* kind : {"turretMortar", "turretLaser3"}) {
        ASSERT_TRUE(world().units().addTurret({.turretID = kind, .ownerID = 1, .position = {700, 300}, .level = 1}));
        play(2);
        // The list names no turret, which is what ends the one just added: a turret left out
        // counts as dead.
        world().sync().forceUpdateTurretHealths({});
        play(45);
        EXPECT_FALSE(field().findChild<TurretView>()) << kind;
        EXPECT_EQ(field().layer(FieldLayer::Labels).numChildren(), labels);
        EXPECT_EQ(field().layer(FieldLayer::Bars).numChildren(), bars);
    }
}

class TeamPlatesTest : public testing::Test, public ShownBattle {
protected:
    // An empty rectangle stands for a name that is hidden or absent, so isEmpty() tells whether it
    // can be read.
    Rect nameOf(std::string_view name) {
        const auto* box = static_cast<TextBox*>(field().findChildIf([&](DisplayObject& each) {
            const auto* text = dynamic_cast<TextBox*>(&each);
            return text && text->isShown() && text->text() == name;
        }));
        return box ? box->stageBounds() : Rect();
    }

    // Finds hidden names too, unlike nameOf, and gives the text's parent, the child of the labels
    // layer whose place in the drawing order the tests compare.
    const DisplayObject* tagOf(std::string_view name) {
        const DisplayObject* box = field().findChildIf([&](DisplayObject& each) {
            const auto* text = dynamic_cast<TextBox*>(&each);
            return text && text->text() == name;
        });
        return box ? box->parent() : nullptr;
    }
};

TEST_F(TeamPlatesTest, ADeadTeamMatesNameLiesOnItsTombstoneBeneathThePlayersPlate) {
    begin(1, 2);
    world().units().forceSetLocation(2, tank(1).x() + 30);
    play(40);
    const Rect ann = nameOf("Ann");
    const double annBar = ann.bottom() + 12;  // the bar hangs just beneath the name
    const Rect brannoc = nameOf("Brannoc");
    ASSERT_LT(brannoc.y, annBar) << "the two stand side by side";
    const Sprite& labels = field().layer(FieldLayer::Labels);
    // Later children are drawn over earlier ones, so the last index is the top and 0 the bottom.
    EXPECT_EQ(labels.childIndex(tagOf("Ann")), labels.numChildren() - 1) << "the player's own is read over the others";
    const battle::BattleCheckpoint alive = world().captureReplayState();

    world().units().applyAuthoritativeHealths({{2, 0.0}});
    // The name changes its order at death but its place only later: 120 ticks in it still hangs
    // where the tank stood, and the 160 more below bring it down onto the stone.
    play(120);
    ASSERT_FALSE(nameOf("Brannoc").isEmpty()) << "a dead tank keeps its name";
    EXPECT_NEAR(nameOf("Brannoc").y, brannoc.y, 5) << "where it stood while it falls";
    EXPECT_EQ(labels.childIndex(tagOf("Brannoc")), 0) << "beneath the plates of the living";
    EXPECT_EQ(labels.childIndex(tagOf("Ann")), labels.numChildren() - 1);
    play(160);
    const Rect onStone = nameOf("Brannoc");
    EXPECT_GT(onStone.y, annBar) << "on its tombstone, clear of the living one's plate";
    EXPECT_LT(onStone.bottom(), presenter().tank(2)->localToGlobal({0, 0}).y) << "above the ground";

    const battle::BattleCheckpoint dead = world().captureReplayState();
    world().restoreReplayState(alive);
    EXPECT_NEAR(nameOf("Brannoc").y, brannoc.y, 5) << "a seek back brings it back";
    world().restoreReplayState(dead);
    EXPECT_NEAR(nameOf("Brannoc").y, onStone.y, 1) << "and a seek forward onto the stone at once";

    tank(2).reviveByHero();
    tank(2).setHealth(50);
    world().units().revive(tank(2));
    play(2);
    EXPECT_NEAR(nameOf("Brannoc").y, brannoc.y, 5) << "a revival puts it back";

    world().units().applyAuthoritativeHealths({{1, 0.0}});
    play(120);
    // Brannoc is alive again by now, so Ann's is the one dead plate: even the player's own sinks
    // to the bottom.
    EXPECT_EQ(labels.childIndex(tagOf("Ann")), 0);
    tank(1).reviveByHero();
    tank(1).setHealth(50);
    world().units().revive(tank(1));
    play(2);
    EXPECT_EQ(labels.childIndex(tagOf("Ann")), labels.numChildren() - 1) << "the player's own is back over the others";
}

// Knocked onto one spot, a living tank stands on the other's wreck: the dead name would read as the living tank's.
TEST_F(TeamPlatesTest, ADeadTanksNameGivesWayToALivingTankThatStandsOnItsWreck) {
    begin(1, 2);
    world().units().forceSetLocation(2, tank(1).x());
    play(40);
    world().units().applyAuthoritativeHealths({{2, 0.0}});
    play(280);
    EXPECT_TRUE(nameOf("Brannoc").isEmpty()) << "hidden under the living one's plate";
    ASSERT_FALSE(nameOf("Ann").isEmpty());

    // A tank that the player cannot see stands nowhere.
    presenter().tank(1)->applyStealthVisual({.vanished = true, .alpha = 0, .animate = false});
    play(2);
    EXPECT_FALSE(nameOf("Brannoc").isEmpty()) << "shown over a vanished tank";
    presenter().tank(1)->applyStealthVisual({.vanished = false, .alpha = 1, .animate = false});
    play(2);
    EXPECT_TRUE(nameOf("Brannoc").isEmpty());

    world().units().forceSetLocation(1, tank(2).x() + 200);
    play(2);
    const Rect onStone = nameOf("Brannoc");
    ASSERT_FALSE(onStone.isEmpty()) << "back once the living one has driven off";
    EXPECT_NEAR(onStone.center().x, presenter().tank(2)->localToGlobal({0, 0}).x, 1);
}

// Two wrecks at one spot: their stones lie one over the other, and so would their names.
TEST_F(TeamPlatesTest, OfTwoWrecksAtOneSpotOnlyTheNameOfTheStoneOnTopIsRead) {
    begin(1, 2);
    world().units().forceSetLocation(3, tank(2).x());
    play(40);
    // Both die in one update, so neither death comes first by the test's doing; either name may
    // win, as long as it is the upper stone's.
    world().units().applyAuthoritativeHealths({{2, 0.0}, {3, 0.0}});
    play(280);
    const bool brannoc = !nameOf("Brannoc").isEmpty();
    const bool ezhik = !nameOf("Ёжик").isEmpty();
    // On two bools, != holds when exactly one is true, so both names showing fails, and so does
    // neither.
    EXPECT_TRUE(brannoc != ezhik) << "one name, not two written across each other";
    // The count runs on from Sunken into Tanks, so whatever is in Tanks ranks above all of Sunken,
    // and within a layer the later child ranks higher. -1 means that the tank is in neither layer.
    const auto drawnAt = [&](int playerID) {
        int at = 0;
        for (const FieldLayer layer : {FieldLayer::Sunken, FieldLayer::Tanks}) {
            for (const DisplayObject* each : field().layer(layer).children()) {
                if (each == presenter().tank(playerID))
                    return at;
                ++at;
            }
        }
        return -1;
    };
    EXPECT_EQ(ezhik, drawnAt(3) > drawnAt(2)) << "the name of the stone that the player sees";

    world().units().forceSetLocation(3, tank(2).x() + 300);
    play(2);
    EXPECT_FALSE(nameOf("Brannoc").isEmpty()) << "wrecks apart keep both names";
    EXPECT_FALSE(nameOf("Ёжик").isEmpty());
}

}  // namespace
}  // namespace brannoc
