/*
 * Builds skeleton sprites from small JSON texts and checks their poses through bounds, and their
 * events through a log of strings. `spriteOf` stands in numbered squares for pictures, so a bound
 * tells at once which picture is shown. `record` writes events to `heard` in the order they
 * arrive, which the tests compare whole. Some tests move a sprite by hand with `advanceTime`; the
 * others call `play` and let the runtime's clock move it.
 */
#include "platform/display/skeleton/SkeletonSprite.h"

#include <gmock/gmock.h>

#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/display/Bitmap.h"
#include "platform/display/skeleton/SkeletonReader.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

using testing::ElementsAre;

// At rest the lid is a square of 10 at (100, 50): x comes from the body, y from its own slot, and
// the pivot [0, 0] puts its top left corner there.
constexpr const char* CHEST = R"({
    "size": [200, 100],
    "bones": {"body": {"x": 100}},
    "slots": {"lid": {"parent": "body", "y": 50, "image": "10", "pivot": [0, 0]}},
    "skins": {"big": {"lid": "30"}, "bare": {"lid": null}},
    "animations": {
        "slide": {"body.x": [[0, 0], [1, 40, "linear"]], "events": [[0, "played"], [0.5, "played", 2, "half"]]},
        "open": {"lid.image": [[0.5, "20"]], "body.rotation": [[0, 0], [1, 90, "step"]]}
    }})";

class SkeletonSpriteTest : public testing::Test, public TestRuntime, public Owner {
protected:
    /// A picture's name is the length of its sides.
    static Ref<SkeletonSprite> spriteOf(std::string_view json) {
        // Picture names must be numbers: `std::stoi` throws `std::invalid_argument` on others,
        // which is not the `std::runtime_error` that the test of mistakes expects.
        const auto squares = [](const std::string& name) {
            return Texture::fromBitmap(Bitmap(std::stoi(name), std::stoi(name)));
        };
        return make<SkeletonSprite>(std::make_shared<SkeletonData>(readSkeleton(parseJson(json), squares)));
    }

    // Listeners hear an event in the order they were added, so a test calls this before adding
    // listeners that react; the log then has the event before its consequences.
    void record(SkeletonSprite& sprite) {
        listen(sprite, SKELETON_PLAYED, [this](SkeletonEvent& event) {
            heard.push_back(concat("played ", event.floatValue, event.stringValue));
        });
        listen(sprite, SKELETON_COMPLETE, [this](SkeletonEvent& event) {
            heard.push_back(concat(event.animationName, " on ", event.trackIndex));
        });
    }

    std::vector<std::string> heard;
};

TEST_F(SkeletonSpriteTest, AnimationsPoseBonesAndSlotsAndLeaveNoTrace) {
    const Ref<SkeletonSprite> chest = spriteOf(CHEST);
    chest->setAnimation("slide");
    // A quarter of the way from 0 to 40 moves the body by 10, so the lid goes from 100 to 110.
    chest->advanceTime(0.25);
    EXPECT_EQ(chest->localBounds(), Rect(110, 50, 10, 10));
    chest->setAnimation("open");
    // The new animation has not advanced yet, but the shift left by "slide" must already be gone.
    EXPECT_EQ(chest->localBounds(), Rect(100, 50, 10, 10));
    // The picture changed at 0.5, while the "step" key holds the rotation at 0 until a full
    // second.
    chest->advanceTime(0.9);
    EXPECT_EQ(chest->localBounds(), Rect(100, 50, 20, 20));
    chest->showLastFrame("open");
    // Turned by 90 degrees about the body at x = 100, the lid's span of 50 to 70 below it becomes
    // 50 to 70 to the left, so the left edge is 100 - 70 = 30.
    EXPECT_NEAR(chest->localBounds().x, 30, 1e-4);
    chest->clearTracks();
    EXPECT_EQ(chest->localBounds(), Rect(100, 50, 10, 10));
    chest->showLastFrame("dance");
    EXPECT_EQ(chest->currentAnimation(), "");
}

TEST_F(SkeletonSpriteTest, SkinsSwapPicturesAndAnEmptyPoseHasTheDeclaredSize) {
    const Ref<SkeletonSprite> chest = spriteOf(CHEST);
    EXPECT_TRUE(chest->setSkin("big"));
    EXPECT_FALSE(chest->setSkin("unknown"));
    // The refused skin leaves "big" in place.
    EXPECT_EQ(chest->width(), 30);
    chest->setSkin("bare");
    chest->setScale(0.5);
    // With no picture to measure, the declared 200 by 100 counts, halved by the scale.
    EXPECT_EQ(chest->width(), 100);
    EXPECT_EQ(chest->height(), 50);
}

TEST_F(SkeletonSpriteTest, EventsComeOncePerRoundAndOnlyOnTheClock) {
    const Ref<SkeletonSprite> chest = spriteOf(CHEST);
    record(*chest);
    chest->setAnimation("slide", Playback::Loop);
    chest->setAnimation("open", Playback::Once, 1);
    advance(500);
    EXPECT_TRUE(heard.empty());
    chest->play();
    advance(2200);
    // At one second the looping track comes first: it completes and raises the event at the start
    // of its next round before track 1 completes. The 2.2 seconds end before a third "half".
    EXPECT_THAT(heard, ElementsAre("played 0", "played 2half", "slide on 0", "played 0", "open on 1", "played 2half",
                                   "slide on 0", "played 0"));
}

TEST_F(SkeletonSpriteTest, AKeyedEventIsRaisedAsEverySkeletonEventOfItsNameHeardHere) {
    static constexpr EventType<SkeletonEvent> PLAYED_HERE{"played"};
    static constexpr EventType<> PLAYED_WITHOUT_PAYLOAD{"played"};
    const Ref<SkeletonSprite> chest = spriteOf(CHEST);
    record(*chest);
    listen(*chest, PLAYED_HERE, [this](SkeletonEvent& event) { heard.push_back(concat("here ", event.stringValue)); });
    // The name alone is not enough: a type without the skeleton payload must not be matched.
    listen(*chest, PLAYED_WITHOUT_PAYLOAD, [this] { heard.emplace_back("wrong payload"); });
    chest->setAnimation("slide");
    chest->play();
    advance(600);
    EXPECT_THAT(heard, ElementsAre("played 0", "here ", "played 2half", "here half"));
}

TEST_F(SkeletonSpriteTest, AListenerMayStartAnotherAnimationOrDisposeTheSprite) {
    const Ref<SkeletonSprite> chest = spriteOf(CHEST);
    record(*chest);
    listen(*chest, SKELETON_COMPLETE, [&] { chest->setAnimation("slide", Playback::Loop); });
    listen(*chest, SKELETON_PLAYED, [&] { chest->dispose(); });
    chest->setAnimation("open");
    chest->play();
    advance(3000);
    // The first event of "slide" disposes the sprite, so neither its event at 0.5 nor another
    // round is heard.
    EXPECT_THAT(heard, ElementsAre("open on 0", "played 0"));
}

TEST_F(SkeletonSpriteTest, MeshesFollowTheBonesThatCodeMoves) {
    const Ref<SkeletonSprite> ground = spriteOf(R"({
        "bones": {"bone": {"count": 3, "y": 40, "step": [16, 0]}},
        "slots": {"soil": {"image": "8", "ribbon": {"bones": "bone", "floor": 100}}}})");
    ground->play();
    ground->skeleton().findBone("bone2")->y = 10;
    tick(2);
    // The ribbon spans the bones' x from 0 to 32 and reaches from the raised bone at 10 down to
    // the floor at 100, hence a height of 90.
    EXPECT_EQ(ground->localBounds(), Rect(0, 10, 32, 90));

    const Ref<SkeletonSprite> flag = spriteOf(R"({
        "bones": {"tip": {"x": 60}},
        "slots": {"flag": {"image": "8", "mesh": {
            "vertices": [[0, 0, 0, 0], [0, 40, 0, 1], [60, 0, 1, 0, {"tip": 3, "root": 1}]], "triangles": [0, 1, 2]}}}})");
    // The weights 3 and 1 are shares of their sum, so the corner follows three quarters of the 40
    // and lands at 60 + 30 = 90.
    flag->skeleton().findBone("tip")->x += 40;
    EXPECT_EQ(flag->localBounds(), Rect(0, 0, 90, 40));
}

TEST_F(SkeletonSpriteTest, RefusesMistakesInTheFile) {
    // Each text is well-formed JSON, so it is the reading as a skeleton that must throw. The
    // triangle, for instance, names vertex 1 where there is only vertex 0, and the keys [1, 0],
    // [0, 1] run back in time.
    for (const char* json : {
             R"({"slot": {}})",
             R"({"bones": {"a": {"parent": "b"}}})",
             R"({"slots": {"a": {"color": "red"}}})",
             R"({"slots": {"a": {"mesh": {"vertices": [[0, 0, 0, 0]], "triangles": [0, 0, 1]}}}})",
             R"({"animations": {"a": {"root.size": 1}}})",
             R"({"animations": {"a": {"root.alpha": 1}}})",
             R"({"animations": {"a": {"root.x": [[1, 0], [0, 1]]}}})",
             R"({"animations": {"a": {"root.x": [[0, 0, "bouncy"]]}}})",
         }) {
        EXPECT_THROW(spriteOf(json), std::runtime_error) << json;
    }
}

}  // namespace
}  // namespace brannoc
