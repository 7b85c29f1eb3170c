// The game: a window, the client, and the local server unless another one is running.

#include "client/main/Main.h"
#include "client/main/BuildConfig.h"
#include "localserver/Server.h"
#include "localserver/transport/ServerThread.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/host/DeviceDetection.h"
#include "platform/net/Network.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

using namespace brannoc;

constexpr char LOOPBACK[] = "127.0.0.1";

/// What the command line sets. The device is looked at only once it has been read, so that --help and --version answer
/// without starting the video system.
struct Launch {
    DeviceFacts facts;
    std::string dataFolder = defaultDataFolder();
    bool debugger = false;
    std::string market;
    std::string device = "desktop";
    std::string server;
    std::string serverCertificate;
    std::vector<std::string> links;
};

void describeOptions(CLI::App& app, Launch& launch) {
    app.add_option("--server", launch.server, "Join the brannoc-server on this host instead of starting one");
    app.add_option("--server-cert", launch.serverCertificate, "That server's certificate, for its splash and banners")
        ->check(CLI::ExistingFile);
    app.add_option("--data-dir", launch.dataFolder, "Where accounts and settings are kept")->capture_default_str();
    app.add_flag("--debugger", launch.debugger, "Behave as a debugger build: logs, server switch, admin tools");
    app.add_option("--device", launch.device, "android turns on the phone's services, as local stand-ins")
        ->check(CLI::IsMember({"desktop", "android"}));
    app.add_option("--market", launch.market, "The store that the build is for: myket, cafebazaar or googleplay");
    app.add_option("links", launch.links, "brannoc:// links to open");
}

std::unique_ptr<localserver::ServerThread> connectNetwork(const Launch& launch) {
    if (!launch.server.empty()) {
        BuildConfig::redirectTargets(LOOPBACK, launch.server);
        useNetwork(makeSystemNetwork({launch.server, launch.serverCertificate}));
        return nullptr;
    }
    // Nothing leaves this machine, so its network is never to blame.
    Runtime::current().device().networkInterfaces.clear();
    const localserver::ListenOptions ports;
    auto server = localserver::startEmbeddedServer(
        {.dataFolder = joinPath(launch.facts.dataFolder, "server"), .packageFolder = launch.facts.packageFolder},
        ports.port, ports.httpPort);
    useNetwork(makeSystemNetwork({LOOPBACK, server ? server->certificateFile() : launch.serverCertificate}));
    return server;
}

int play(const Launch& launch) {
    const SystemClock clock;
    Runtime runtime(launch.facts, clock, secureRandomSeed());
    const auto server = connectNetwork(launch);
    playInWindow(launch.links);
    return runtime.exitStatus();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app("Brannoc, a game of tanks and artillery.", "brannoc");
        app.set_version_flag("--version", "brannoc " BRANNOC_VERSION);
        app.failure_message(CLI::FailureMessage::help);
        Launch launch;
        describeOptions(app, launch);
        CLI11_PARSE(app, argc, argv);
        launch.facts = detectDevice();
        launch.facts.dataFolder = launch.dataFolder;
        launch.facts.debugger = launch.debugger;
        launch.facts.market = launch.market;
        if (launch.device == "android") {
            launch.facts.pretendToBeAndroid();
        }
        return play(launch);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brannoc: %s\n", error.what());
        return 1;
    }
}
