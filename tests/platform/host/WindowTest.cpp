#include "platform/host/Window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/host/TickPacer.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

std::optional<std::string> keep(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void restore(const char* name, const std::optional<std::string>& value) {
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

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
        owner.listen(loop(), ENTER_FRAME, [&](double) {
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

// On a high-density desktop the window takes the share of it that it takes of a usual one, and it shrinks to fit a
// small one; in points, so that a desktop that counts in points gets a window drawn at its pixels.
TEST(WindowTest, TakesTheSameShareOfAnyLargerDesktop) {
    const struct {
        int desktopWidth, desktopHeight, width, height;
    } cases[] = {{1920, 1040, 1600, 720}, {3840, 2120, 3140, 1413}, {2560, 1400, 2074, 933}, {1366, 728, 1284, 577}};
    for (const auto& each : cases) {
        EXPECT_EQ(firstWindowSize(each.desktopWidth, each.desktopHeight, 1600, 720), std::pair(each.width, each.height))
            << each.desktopWidth << "x" << each.desktopHeight;
    }
}

// The size and place of the last run come back, F11 goes to full screen and back, and so does the next run; a file
// that cannot be read, or a place that no display shows, opens the window as usual.
TEST(WindowTest, RemembersItsSizePlaceAndFullScreen) {
    TestRuntime test;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const std::string file = joinPath(test.dataFolder(), "window.json");
    const auto opened = [&](std::string_view saved) {
        writeFile(file, saved);
        Window window({.width = 800, .height = 360, .placementFile = file});
        SDL_Window* const shown = SDL_GL_GetCurrentWindow();
        int place[4];
        SDL_GetWindowPosition(shown, &place[0], &place[1]);
        SDL_GetWindowSize(shown, &place[2], &place[3]);
        return std::tuple(std::vector(place, place + 4), (SDL_GetWindowFlags(shown) & SDL_WINDOW_FULLSCREEN) != 0);
    };
    const auto [usual, usualFull] = opened("damaged");
    EXPECT_EQ(usual[2], 800);
    EXPECT_FALSE(usualFull);
    EXPECT_EQ(std::get<0>(opened(R"({"x":40,"y":30,"width":700,"height":400})")), (std::vector{40, 30, 700, 400}));
    EXPECT_EQ(std::get<0>(opened(R"({"x":-9000,"y":30,"width":700,"height":400})")),
              (std::vector{usual[0] + 50, usual[1] - 20, 700, 400}))
        << "centred";

    writeFile(file, R"({"x":40,"y":30,"width":700,"height":400})");
    {
        Window window({.width = 800, .height = 360, .placementFile = file});
        SDL_Event press{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F11}}};
        SDL_PushEvent(&press);
        window.pumpEvents();
        EXPECT_TRUE(SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN);
    }
    const Value saved = parseJson(readFile(file));
    EXPECT_TRUE(saved["fullScreen"].isTrue());
    EXPECT_EQ(saved["width"].asInt(), 700) << "the window's own size is kept for when it leaves full screen";
    EXPECT_TRUE(std::get<1>(opened(readFile(file))));
}

TEST(WindowTest, KnowsTheDriversThatDrawOffscreen) {
    for (const std::string_view drivers : {"offscreen", "dummy", "Offscreen", "x11, offscreen", "wayland,dummy"})
        EXPECT_TRUE(drawsOffscreen(drivers)) << drivers;
    for (const std::string_view drivers : {"", "x11", "wayland,x11", "kmsdrm"})
        EXPECT_FALSE(drawsOffscreen(drivers)) << drivers;
}

TEST(WindowTest, NamesTheDisplayThatCouldNotBeOpened) {
    const struct {
        std::map<std::string, std::string> environment;
        std::string message;
    } cases[] = {
        {{}, "The game needs a display, and found none."},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, "The game needs a display, and found none."},
        {{{"DISPLAY", ":49"}}, "The game could not open a window on display :49."},
        {{{"WAYLAND_DISPLAY", "wayland-1"}}, "The game could not open a window on display wayland-1."},
        {{{"DISPLAY", ":49"}, {"WAYLAND_DISPLAY", "wayland-1"}}, "The game could not open a window on display :49."},
    };
    for (const auto& each : cases) {
        const std::string display = namedDisplay([&](const char* name) {
            const auto found = each.environment.find(name);
            return found == each.environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(noDisplayMessage(display), each.message);
    }
}

// The video library is told that there is no session bus only where looking for one could do nothing but fork the game
// to find that the bus's launcher is not installed.
TEST(WindowTest, DeclaresTheSessionBusAbsentOnlyWhereNoneCanBeFound) {
    const TemporaryFolder folder;
    const std::string& runtime = folder.path();
    const std::string withBus = joinPath(runtime, "with-bus");
    makeFolders(withBus);
    writeFile(joinPath(withBus, "bus"), "");
    const struct {
        std::map<std::string, std::string> environment;
        std::string launcherAt;
        bool outOfReach;
    } cases[] = {
        {{{"PATH", "/opt/a:/opt/b"}}, "", true},
        {{}, "", true},
        {{{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus"}}, "", false},
        {{{"DBUS_SESSION_BUS_ADDRESS", ""}, {"PATH", "/opt/a"}}, "", true},
        {{{"XDG_RUNTIME_DIR", withBus}}, "", false},
        {{{"XDG_RUNTIME_DIR", joinPath(runtime, "none")}}, "", true},
        {{{"PATH", "/opt/a:/opt/b"}}, "/opt/b/dbus-launch", false},
        {{{"PATH", "/opt/a"}}, "/usr/bin/dbus-launch", false},
        {{{"PATH", ":/opt/a"}}, "/dbus-launch", true},
    };
    for (const auto& each : cases) {
        const bool outOfReach = sessionBusIsOutOfReach(
            [&](const char* name) {
                const auto found = each.environment.find(name);
                return found == each.environment.end() ? nullptr : found->second.c_str();
            },
            [&](const std::string& path) { return path == each.launcherAt; });
        EXPECT_EQ(outOfReach, each.outOfReach) << each.launcherAt << " " << each.environment.size();
    }
}

// Opening a window, where no session bus can be found, leaves the bus's address as it was: unset, or set but empty.
TEST(WindowTest, LeavesTheSessionBusAddressAsItFoundIt) {
    TestRuntime test;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const TemporaryFolder nowhere;
    const auto bus = keep("DBUS_SESSION_BUS_ADDRESS");
    const auto runtime = keep("XDG_RUNTIME_DIR");
    const auto path = keep("PATH");
    unsetenv("XDG_RUNTIME_DIR");
    setenv("PATH", nowhere.path().c_str(), 1);
    for (const std::optional<std::string>& address : {std::optional<std::string>(), std::optional<std::string>("")}) {
        restore("DBUS_SESSION_BUS_ADDRESS", address);
        { Window window({.width = 80, .height = 36}); }
        EXPECT_EQ(keep("DBUS_SESSION_BUS_ADDRESS"), address) << address.has_value();
    }
    restore("DBUS_SESSION_BUS_ADDRESS", bus);
    restore("XDG_RUNTIME_DIR", runtime);
    restore("PATH", path);
}

// A display that does not answer makes the library settle for drawing offscreen: the window asks again after a pause
// before it gives up, and then says which display it could not reach.
TEST(WindowTest, AsksAgainForANamedDisplayBeforeGivingUp) {
    TestRuntime test;
    const auto driver = keep("SDL_VIDEODRIVER");
    const auto x = keep("DISPLAY");
    const auto wayland = keep("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
    setenv("DISPLAY", ":987", 1);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);

    const auto started = std::chrono::steady_clock::now();
    std::string message;
    try {
        Window window({.width = 800, .height = 360});
    } catch (const WindowError& error) {
        message = error.what();
    }
    const auto waited = std::chrono::steady_clock::now() - started;
    restore("SDL_VIDEODRIVER", driver);
    restore("DISPLAY", x);
    restore("WAYLAND_DISPLAY", wayland);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);

    EXPECT_EQ(message, "The game could not open a window on display :987.");
    EXPECT_GE(waited, std::chrono::milliseconds(700));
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

TEST(WindowTest, AStallIsDroppedOrMadeUpInFull) {
    TickPacer pacer;
    double now = 0;
    pacer.takeTicks(now);
    // 300 ms held up, and a frame after them: 19 ticks due.
    int ticks = pacer.takeTicks(now += 300);
    ticks += pacer.takeTicks(now += TICK_MS);
    EXPECT_LE(ticks, TickPacer::MAX_TICKS_AT_ONCE + 1);
    ticks = pacer.takeTicks(now += 300, true);
    ticks += pacer.takeTicks(now += TICK_MS, true);
    EXPECT_EQ(ticks, 19);
    EXPECT_LE(pacer.takeTicks(now += 60'000, true), TickPacer::MAX_TICKS_MADE_UP);
}

}  // namespace
}  // namespace brannoc
