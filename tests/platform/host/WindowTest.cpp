#include "platform/host/Window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/host/TickPacer.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

TEST(WindowTest, DrawsOnlyWhatChangedAndTurnsClicksIntoStageUnits) {
    TestRuntime test;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    Window window({.width = 800, .height = 360});
    stage().setStageSize(1600, 720);
    auto quad = stage().addChild(make<Quad>(20, 20));
    EXPECT_TRUE(window.present());
    EXPECT_FALSE(window.present());
    quad->setPosition(190, 90);
    EXPECT_TRUE(window.present());

    quad->listen(*quad, TAPPED, [&] { test.runtime().requestExit(); });
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 100, .y = 50}};
        SDL_PushEvent(&event);
    }
    window.pumpEvents();
    EXPECT_TRUE(test.runtime().exitRequested());
}

// What can wait for the first frame runs once it is on screen: a frame of an empty stage does not count, and in the
// background, where nothing is drawn, it waits for nothing. What follows each frame runs after every one, first.
TEST(WindowTest, RunsWhatCanWaitOnceTheFirstFrameIsShown) {
    constexpr int CONTENT_TURN = 3;
    for (const bool active : {true, false}) {
        TestRuntime test;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        Window window({.width = 800, .height = 360});
        int turns = 0;
        std::vector<int> ranAtTurns;
        bool showedContent = false;
        Owner owner;
        owner.listen(loop(), LOOP_TURN, [&] {
            test.clock().advance(TICK_MS);
            test.runtime().setActive(active);
            if (++turns == CONTENT_TURN)
                stage().addChild(make<Quad>(20, 20));
            if (turns == CONTENT_TURN + 3)
                test.runtime().requestExit();
        });
        std::vector<int> framesAtTurns;
        window.run(
            [&] {
                ranAtTurns.push_back(turns);
                showedContent = window.showsContent();
            },
            [&] {
                EXPECT_TRUE(ranAtTurns.empty() || ranAtTurns.back() < turns) << turns;
                framesAtTurns.push_back(turns);
            });
        EXPECT_EQ(ranAtTurns, std::vector{active ? CONTENT_TURN : 1}) << active;
        EXPECT_EQ(framesAtTurns, (std::vector{1, 2, 3, 4, 5, 6})) << active;
        EXPECT_EQ(showedContent, active);
    }
}

TEST(WindowTest, TicksSixtyTimesASecondOnAnyDisplay) {
    for (const int refreshRate : {24, 30, 60, 75, 144}) {
        TickPacer pacer;
        int ticks = 0;
        for (int frame = 0; frame < refreshRate * 10; ++frame) {
            const int due = pacer.takeTicks(1000.0 * frame / refreshRate + frame % 3 * 0.8);
            EXPECT_TRUE(refreshRate != 60 || due == 1) << "jitter must not make a frame stutter";
            ticks += due;
        }
        EXPECT_NEAR(ticks, 600, 2) << refreshRate;
        EXPECT_LE(pacer.takeTicks(60'000), TickPacer::MAX_TICKS_AT_ONCE);
    }
}

}  // namespace
}  // namespace brannoc
