// The game's start as a player sees it, measured: a program linked as the game is (the client and the local server,
// none of the benchmark's or tests' libraries), so that loading it costs what loading the game costs. Run as
// `brannoc-start-probe --probe start --spawned MS DEVICE SERVER`, it starts a returning player whose account and
// finished tutorial are in DEVICE and the server's data in SERVER, runs until the lobby is open, and prints how long
// after MS each step was shown (among them when the lobby first took a tap), as a probe does, and when it drew the open
// lobby's frames, for their CPU to be read from outside. Run as `--probe first-frame`, it ends once its first frame is
// shown, and says when.
// It starts the game as the game's own program does, with the same function.
#include <GLES3/gl3.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "client/config/BuildConfig.h"
#include "client/main/Main.h"
#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/scene/SceneTransition.h"
#include "client/server/model/UserData.h"
#include "drive/Screen.h"
#include "localserver/transport/ServerThread.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"
#include "platform/host/DeviceDetection.h"
#include "platform/net/CurlTransfer.h"
#include "platform/net/Network.h"
#include "support/ProcessCounts.h"

namespace brannoc {
namespace {

constexpr double GIVE_UP_MS = 60'000;
/// Four seconds of the open lobby, after a second for it to settle.
constexpr int LOBBY_SETTLING_FRAMES = 60;
constexpr int LOBBY_FRAMES = 240;

/// The lobby takes a tap as soon as it is shown, wherever the cover's shutters, opening, no longer lie. A returning
/// player taps first the battle panel's button: the battle's, or the challenge's that a promoted challenge puts in its
/// place.
bool lobbyTakesATap() {
    return Root::instance() && Root::instance()->scenes().isShowing(SceneName::Menu) &&
           (drive::reachablePoint("start_battle_btn") || drive::reachablePoint("challenge_button"));
}

bool lobbyIsOpen() {
    return Root::instance() && Root::instance()->scenes().isShowing(SceneName::Menu) &&
           drive::findAll("SceneTransition/Image").empty();
}

const SceneTransition* cover() {
    return Root::instance() ? Root::instance()->scenes().cover() : nullptr;
}

bool stageHasContent() {
    Frame frame;
    stage().record(frame);
    return !frame.content.calls.empty();
}

Value measureStart(double spawnedMs, const std::string& deviceFolder, const std::string& serverFolder,
                   bool untilFirstFrame) {
    DeviceFacts facts = detectDevice();
    facts.dataFolder = deviceFolder;
    facts.networkInterfaces.clear();
    const SystemClock clock;
    Runtime runtime(facts, clock, secureRandomSeed());
    const localserver::ServerThread server(
        {.dataFolder = serverFolder, .packageFolder = facts.packageFolder, .cheapPasswords = true},
        {.port = 0, .httpPort = 0, .httpsPort = 0});
    const localserver::ListenOptions packaged;
    BuildConfig::redirectTargets(concat(":", packaged.port), concat(":", server.listening().port));
    BuildConfig::redirectTargets(concat(":", packaged.httpPort), concat(":", server.listening().httpPort));
    useNetwork(makeSystemNetwork({"127.0.0.1", server.certificateFile()}));

    // The game's own start and loop, with a look after each frame.
    double firstFrameMs = 0;
    double coverMs = 0;
    double coverClosedMs = 0;
    double lobbySceneMs = 0;
    double lobbyTapMs = 0;
    double lobbyOpenMs = 0;
    int lobbyFrames = 0;
    std::size_t heldCalls = 0;
    double lobbyFromMs = 0;
    double lobbyToMs = 0;
    playInWindow({}, [&] {
        glFinish();
        const double shownMs = monotonicMs() - spawnedMs;
        if (firstFrameMs == 0 && stageHasContent()) {
            firstFrameMs = shownMs;
        }
        if (coverMs == 0 && !drive::findAll("SceneTransition/Image").empty()) {
            coverMs = shownMs;
        }
        // Between the cover's closing and the lobby's first frame the game waits for nothing of its design.
        if (const SceneTransition* transition = coverMs != 0 && coverClosedMs == 0 ? cover() : nullptr) {
            if (transition->isCovered())
                coverClosedMs = shownMs;
        }
        if (lobbySceneMs == 0 && Root::instance() && Root::instance()->scenes().isShowing(SceneName::Menu)) {
            lobbySceneMs = shownMs;
        }
        if (lobbyTapMs == 0 && lobbyTakesATap()) {
            lobbyTapMs = shownMs;
        }
        if (lobbyOpenMs == 0 && lobbyIsOpen()) {
            lobbyOpenMs = shownMs;
        }
        if (lobbyOpenMs != 0) {
            // Each frame from the end of the one before, so that the wait between frames counts too; what they cost
            // is read from outside.
            if (++lobbyFrames == LOBBY_SETTLING_FRAMES)
                lobbyFromMs = monotonicMs();
            if (lobbyFrames > LOBBY_SETTLING_FRAMES)
                heldCalls += stage().backdrop().heldCalls();
            if (lobbyFrames == LOBBY_SETTLING_FRAMES + LOBBY_FRAMES)
                lobbyToMs = monotonicMs();
        }
        if (lobbyToMs != 0 || shownMs > GIVE_UP_MS || (untilFirstFrame && firstFrameMs != 0)) {
            Runtime::current().requestExit();
        }
    });
    if (untilFirstFrame) {
        if (firstFrameMs == 0)
            throw std::runtime_error("the game never showed its first frame");
        return Value::object({{"firstFrameS", firstFrameMs / 1000}});
    }
    if (lobbyOpenMs == 0 || lobbyTapMs == 0 || UserData::instance().username() != "Ann") {
        throw std::runtime_error("the returning player never reached the lobby");
    }
    return Value::object({{"firstFrameS", firstFrameMs / 1000},
                          {"coverS", coverMs / 1000},
                          {"coverClosedS", coverClosedMs / 1000},
                          {"lobbySceneS", lobbySceneMs / 1000},
                          {"lobbyTapS", lobbyTapMs / 1000},
                          {"lobbyOpenS", lobbyOpenMs / 1000},
                          {"heldCallsPerFrame", static_cast<double>(heldCalls) / LOBBY_FRAMES},
                          {"frameSpans", Value::array({Value::array({lobbyFromMs, lobbyToMs, LOBBY_FRAMES})})}});
}

}  // namespace
}  // namespace brannoc

int main(int argc, char** argv) {
    brannoc::prepareProcessForCurl();
    const bool firstFrameOnly = argc > 2 && std::strcmp(argv[2], "first-frame") == 0;
    return brannoc::runProbe(
        argc, argv, firstFrameOnly ? "first-frame" : "start", "DEVICE SERVER", [&](double spawnedMs, char** operands) {
            const brannoc::Value figures = brannoc::measureStart(spawnedMs, operands[0], operands[1], firstFrameOnly);
            std::printf("\n%s%s\n", brannoc::FIGURES_MARK, brannoc::toJson(figures).c_str());
            std::fflush(stdout);
        });
}
