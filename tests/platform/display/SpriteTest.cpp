/*
 * Checks how sprites behave as a tree: their bounds under nested transforms, the events they get
 * on entering and leaving the stage, and the split between children and chrome. Each test builds a
 * small tree on the stage of the test runtime, changes it, and compares bounds, a log or object
 * counts. Time passes only through explicit ticks, so the order of events is exact.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

using testing::ElementsAre;

struct SpriteTest : testing::Test, TestRuntime {
    Owner owner;
};

void expectNear(const Rect& actual, const Rect& expected) {
    // Rotation leaves rounding errors, so exact comparison would fail.
    EXPECT_NEAR(actual.topLeft().distanceTo(expected.topLeft()), 0, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

TEST_F(SpriteTest, BoundsFollowPivotMirrorAndRotation) {
    auto holder = stage().addChild(make<Sprite>());
    holder->setPosition(100, 50);
    holder->setScale(2);
    auto quad = holder->addChild(make<Quad>(40, 10));
    quad->alignPivot(HAlign::Left, VAlign::Center);
    quad->setScaleX(-1);
    // Setting the width keeps the mirroring, so the scale becomes -2. The quad then spans x from
    // -80 to 0 and y from -5 to 5 in the holder, which doubles that and moves it by (100, 50).
    quad->setWidth(80);
    expectNear(quad->stageBounds(), {-60, 40, 160, 20});

    quad->setRotation(std::numbers::pi / 2);
    // A quarter turn takes (x, y) to (-y, x). Local bounds leave out the holder's own position and
    // scale.
    expectNear(holder->localBounds(), {-5, -80, 10, 80});

    auto other = stage().addChild(make<Sprite>());
    other->setScale(0.5);
    other->setRotation(1);
    const Rect before = quad->stageBounds();
    // The new parent has another scale and rotation, so the quad's own transform must change for
    // it to stay put on the stage.
    other->adoptInPlace(*quad);
    expectNear(quad->stageBounds(), before);
    EXPECT_EQ(holder->numChildren(), 0);
}

TEST_F(SpriteTest, AWholeSubtreeHearsOfTheStageAndGetsFramesOnlyOnIt) {
    auto branch = make<Sprite>();
    auto leaf = branch->addChild(make<Quad>(1, 1));
    std::vector<std::string> log;
    for (const auto* type : {&ADDED_TO_STAGE, &REMOVED_FROM_STAGE}) {
        owner.listen(*leaf, *type, [&](Event& event) { log.emplace_back(event.name()); });
    }
    owner.listen(*leaf, ENTER_FRAME, [&] { log.emplace_back("frame"); });

    tick();
    stage().addChild(branch);
    // Adding it again to the same parent must not announce the stage a second time.
    stage().addChild(branch);
    tick();
    branch->dispose();
    tick();
    EXPECT_THAT(log, ElementsAre("addedToStage", "frame", "removedFromStage"));
    EXPECT_TRUE(leaf->isDisposed());
}

TEST_F(SpriteTest, ListenersMayTearTheTreeDown) {
    // Creates the stage before the count is taken, or it would look like a leak.
    stage();
    const std::size_t before = Object::liveCount();
    for (const auto* type : {&ADDED_TO_STAGE, &REMOVED_FROM_STAGE, &REMOVED}) {
        auto branch = make<Sprite>();
        auto first = branch->addChild(make<Sprite>());
        branch->addChild(make<Sprite>());
        // The raw pointer keeps the listener from owning the branch that it is attached to, which
        // could keep both alive.
        owner.listen(*first, *type, [branch = branch.get()] { branch->dispose(); });
        stage().addChild(branch);
        // In the first round the branch is already gone by now, so this also covers disposing
        // twice. In the others this call sets off the listener, which disposes the parent in the
        // middle of the removal.
        first->dispose();
        EXPECT_EQ(stage().numChildren(), 0) << type->name;
    }
    tick();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(SpriteTest, ChromeIsNotAmongTheChildrenAndAHostHoldsThem) {
    struct Scroller : Sprite {
        Ref<Quad> bar = addFrontChrome(make<Quad>(5, 5));
        Ref<Sprite> content = addBackChrome(make<Sprite>());
        Sprite& childHost() override { return *content; }
    };
    auto scroller = make<Scroller>();
    auto a = scroller->addChild(make<Quad>(9, 9));
    auto b = scroller->addChildAt(make<Quad>(9, 9), 0);
    a->setName("a");
    EXPECT_THAT(scroller->children(), ElementsAre(b.get(), a.get()));
    EXPECT_EQ(scroller->findChild<Quad>("a"), a);
    EXPECT_EQ(scroller->pick({1, 1}), scroller->bar);
    // An index past the end means the last place, so b now lies over a. The point (8, 8) is
    // outside the bar of 5 by 5.
    scroller->setChildIndex(b, 5);
    EXPECT_EQ(scroller->pick({8, 8}), b);

    scroller->removeChildren();
    EXPECT_EQ(scroller->nodes().size(), 2U);
    // The scroller would become its own descendant.
    EXPECT_THROW(scroller->content->addChild(scroller), std::invalid_argument);
}

}  // namespace
}  // namespace brannoc
