// Shows the same frames of the game every time, in a real window, and has a picture taken of the screen at each of a
// few fixed moments: a returning player's lobby, its shop and its collection, or the search for a 3v3 and its versus
// screen, and the 3v3 early on, while a shot flies and after it has landed. Everything runs in the game's own time on a
// fixed seed, against the local server, so two builds that draw alike give the same pictures, and the pictures of two
// builds can be compared pixel by pixel.
//
//     brannoc-pictures lobby|battle|account|start FOLDER [--window 1600x720] [--seed 1] [--take COMMAND]
//
// `account FOLDER` puts a returning player's device and the server's data in FOLDER/device and FOLDER/server, and
// `start FOLDER` starts the game there as its own program does, on the wall clock, its server on this machine's
// sockets and its window where the player left it, and takes the lobby and its shop once each has been shown for a
// few seconds: the same screens in the game's own loop and over its real network, though their animations are caught
// where the clock has them. `start` changes the data, so each run wants a fresh copy of the account.
//
// Run it on an X display of the window's size, with nothing else on it. Each picture is FOLDER/NAME.png, taken by
// COMMAND (by default ImageMagick's `import -window root`) with the path after it, while the window holds the frame.
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "client/config/BuildConfig.h"
#include "client/main/Main.h"
#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/scene/Menu.h"
#include "client/ui/menu/LobbyEvents.h"
#include "drive/Journey.h"
#include "drive/Screen.h"
#include "localserver/transport/ServerThread.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"
#include "platform/host/DeviceDetection.h"
#include "platform/host/GlSurface.h"
#include "platform/net/CurlTransfer.h"
#include "platform/net/Network.h"

using namespace brannoc;

namespace {

/// A player back after the tutorial, with the cards of a few levels.
constexpr char RETURNING_PLAYER[] = "tutorial=done level=10 cards=9";
/// The six busiest weapons, which every tank of the 3v3 carries.
constexpr char BUSY_DECK[] = "deck=cluster_bomb,hydra,gatling,air_strike,supernova,hornet_nest";
/// What the lobby's animations need to come to their rest, and what a screen needs to come in.
constexpr int SETTLING_TICKS = 180;
constexpr int SCREEN_TICKS = 120;
/// The longest way from the mode's choice to the battle, and through a shooting phase.
constexpr int MOST_TICKS = 120 * 60;

/// Runs `take` with the picture's path after it, quoted for the shell whatever it holds.
void takePicture(const std::string& take, const std::string& folder, const std::string& name) {
    const std::string path = (std::filesystem::path(folder) / (name + ".png")).string();
    std::string quoted = "'";
    for (const char letter : path)
        quoted += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    if (std::system((take + " " + quoted + "'").c_str()) != 0)
        throw std::runtime_error("no picture was taken of " + name);
    std::cout << path << '\n';
}

/// The game's frames in a window, drawn as the game's own window draws them, after every tick that this drives.
class Pictures {
public:
    Pictures(drive::Journey& journey, std::string folder, std::string take)
        : _journey(journey), _folder(std::move(folder)), _take(std::move(take)) {}

    void ticks(int count) {
        for (int tick = 0; tick < count; ++tick) {
            _journey.game().tick();
            draw();
        }
    }

    void until(const std::vector<std::string>& condition) {
        for (int tick = 0; !_journey.holds(condition); ++tick) {
            if (tick == MOST_TICKS)
                throw std::runtime_error("it never came to " + condition.back());
            ticks(1);
        }
    }

    void take(const std::string& name) {
        draw();
        takePicture(_take, _folder, name);
    }

private:
    void draw() {
        if (!_surface) {
            _surface = std::make_unique<GlSurface>("Brannoc", stage().screenWidth(), stage().screenHeight(), true);
            SDL_ShowWindow(_surface->window());
        }
        SDL_PumpEvents();
        stage().record(_next);
        std::swap(_shown, _next);
        _next.content.clear();
        _surface->renderer().render(_shown);
        SDL_GL_SwapWindow(_surface->window());
        glFinish();
    }

    drive::Journey& _journey;
    std::string _folder;
    std::string _take;
    std::unique_ptr<GlSurface> _surface;
    Frame _shown;
    Frame _next;
};

void showLobby(drive::Journey& journey, Pictures& pictures) {
    journey.run(concat("player ", RETURNING_PLAYER, "\nwait scene SCENE_MENU"));
    pictures.ticks(SETTLING_TICKS);
    pictures.take("lobby");
    journey.run("screen dshop");
    pictures.ticks(SCREEN_TICKS);
    pictures.take("shop");
    journey.run("screen dweaponry");
    pictures.ticks(SCREEN_TICKS);
    pictures.take("collection");
}

void showBattle(drive::Journey& journey, Pictures& pictures) {
    // The bots' shots miss, and nobody dies.
    journey.run(concat("player ", RETURNING_PLAYER, " ", BUSY_DECK, "\nserver rig skill=0 health=20000 ", BUSY_DECK,
                       "\nwait scene SCENE_MENU"));
    pictures.ticks(60);
    journey.run("search 3v3");
    // The search once its cover has opened, and the versus screen over it: its teams stepping in as the radar fades,
    // its lightning striking, and the teams held still after.
    pictures.until({"radar_sweep"});
    pictures.until({"no", "SceneTransition/Image"});
    pictures.ticks(30);
    pictures.take("search");
    pictures.until({"teams"});
    pictures.ticks(15);
    pictures.take("versus-teams");
    pictures.until({"versus_mark"});
    pictures.ticks(8);
    pictures.take("versus-strike");
    pictures.ticks(60);
    pictures.take("versus");
    pictures.until({"scene", "SCENE_BATTLE"});
    pictures.ticks(60);
    pictures.take("battle-early");
    journey.run("server tanks $me all energy=10 health=9000\nawait-turn\naim\ntap fire_btn\nwait state shooting");
    pictures.ticks(45);
    pictures.take("battle-shot");
    pictures.until({"no", "state", "shooting"});
    pictures.ticks(60);
    pictures.take("battle-after-shot");
}

void makeAccount(const std::string& folder) {
    drive::Game game;
    game.createPlayer("Ann", RETURNING_PLAYER);
    game.killServer();
    const std::pair<const char*, std::string> parts[]{{"device", game.device().dataFolder},
                                                      {"server", game.serverOptions().dataFolder}};
    for (const auto& [part, from] : parts) {
        const std::filesystem::path to = std::filesystem::path(folder) / part;
        std::filesystem::remove_all(to);
        std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    }
}

/// Frames of the open lobby before its picture, and of the shop before its own.
constexpr int START_LOBBY_FRAMES = 180;
constexpr int START_SHOP_FRAMES = 120;
constexpr std::chrono::seconds START_GIVE_UP{120};

void startGame(const std::string& folder, const std::string& window, const std::string& take, std::uint64_t seed) {
    DeviceFacts facts = detectDevice();
    facts.dataFolder = (std::filesystem::path(folder) / "device").string();
    facts.networkInterfaces.clear();
    // The window opens where the player left it: at the screen's corner, in the size asked for.
    const std::vector<std::string> sides = split(window, "x");
    writeFile(joinPath(facts.dataFolder, "window.json"),
              concat(R"({"x":0,"y":0,"width":)", sides.at(0), R"(,"height":)", sides.at(1), "}"));
    const SystemClock clock;
    Runtime runtime(facts, clock, seed);
    const localserver::ServerThread server({.dataFolder = (std::filesystem::path(folder) / "server").string(),
                                            .packageFolder = facts.packageFolder,
                                            .seed = seed,
                                            .cheapPasswords = true},
                                           {.port = 0, .httpPort = 0, .httpsPort = 0});
    const localserver::ListenOptions packaged;
    BuildConfig::redirectTargets(concat(":", packaged.port), concat(":", server.listening().port));
    BuildConfig::redirectTargets(concat(":", packaged.httpPort), concat(":", server.listening().httpPort));
    useNetwork(makeSystemNetwork({"127.0.0.1", server.certificateFile()}));

    const auto started = std::chrono::steady_clock::now();
    int openFrames = 0;
    std::string failure;
    playInWindow({}, [&] {
        const bool open = Root::instance() && Root::instance()->scenes().isShowing(SceneName::Menu) &&
                          drive::findAll("SceneTransition/Image").empty();
        if (open || openFrames > 0)
            ++openFrames;
        try {
            if (openFrames == START_LOBBY_FRAMES) {
                takePicture(take, folder, "start-lobby");
                stage().findChild<Menu>()->bubble(SCREEN_REQUEST, {"dshop"});
            } else if (openFrames == START_LOBBY_FRAMES + START_SHOP_FRAMES) {
                takePicture(take, folder, "start-shop");
                Runtime::current().requestExit();
            }
        } catch (const std::exception& error) {
            failure = error.what();
            Runtime::current().requestExit();
        }
        if (openFrames == 0 && std::chrono::steady_clock::now() - started > START_GIVE_UP) {
            failure = "the lobby never opened";
            Runtime::current().requestExit();
        }
    });
    if (!failure.empty())
        throw std::runtime_error(failure);
}

}  // namespace

int main(int argc, char** argv) try {
    prepareProcessForCurl();
    CLI::App app("Takes pictures of the same frames of the game, in a real window.");
    std::string what;
    std::string folder;
    std::string window = "1600x720";
    std::string take = "import -window root";
    drive::Journey::Options options;
    app.add_option("what", what, "lobby, battle, account or start")
        ->required()
        ->check(CLI::IsMember({"lobby", "battle", "account", "start"}));
    app.add_option("folder", folder, "Where pictures go")->required();
    app.add_option("--window", window, "The window's size")->capture_default_str();
    app.add_option("--seed", options.seed, "Of both ends' chance")->capture_default_str();
    app.add_option("--take", take, "Takes a picture of the screen into the path that follows it")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    std::filesystem::create_directories(folder);
    if (what == "account") {
        makeAccount(folder);
        return 0;
    }
    if (what == "start") {
        startGame(folder, window, take, options.seed);
        return 0;
    }
    drive::Journey journey(options);
    journey.run("window " + window);
    Pictures pictures(journey, folder, take);
    (what == "lobby" ? showLobby : showBattle)(journey, pictures);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
