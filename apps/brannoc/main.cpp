// The game: a window, the client, and the local server unless another one is running.

#include "client/main/Main.h"
#include "client/config/BuildConfig.h"
#include "localserver/Server.h"
#include "localserver/transport/ServerThread.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/host/DeviceDetection.h"
#include "platform/host/RunLog.h"
#include "platform/host/UserFolders.h"
#include "platform/net/CurlTransfer.h"
#include "platform/net/HostAndPort.h"
#include "platform/net/Network.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>

namespace {

using namespace brannoc;

// Where the game finds a server on this machine, and the address to which the build's targets are
// redirected for --server.
constexpr char LOOPBACK[] = "127.0.0.1";

/// What the command line sets. The device is looked at only once it has been read, so that --help and --version answer
/// without starting the video system.
struct Launch {
    // Stays at its defaults until main fills it from detectDevice; the parser does not touch it.
    DeviceFacts facts;
    std::string dataFolder = defaultDataFolder();
    bool debugger = false;
    bool fullScreen = false;
    std::string market;
    std::string device = "desktop";
    // Empty unless --server was given, which is how connectNetwork decides whether to start a
    // server.
    std::optional<HostAndPort> server;
    std::string serverCertificate;
    std::vector<std::string> links;
    UserFolders folders;
};

// Binds the options to the fields of launch by reference, so nothing is set until the parse, and
// launch must still exist then.
void describeOptions(CLI::App& app, Launch& launch) {
    // An unreadable host is thrown as a ValidationError, so that the parser reports it, with the
    // help, like any other bad argument instead of letting it reach main's handler.
    const auto readServer = [&launch](const std::string& text) {
        launch.server = parseHostAndPort(text);
        if (!launch.server)
            throw CLI::ValidationError("--server", concat("'", text, "' is neither HOST nor HOST:PORT"));
    };
    app.add_option_function<std::string>(
           "--server", readServer,
           concat("Join the brannoc-server on this host instead of starting one, on its game port ",
                  localserver::ListenOptions{}.port,
                  " unless a port follows a colon; an IPv6 address before a port is "
                  "written in brackets"))
        ->type_name("HOST[:PORT]");
    app.add_option("--server-cert", launch.serverCertificate, "That server's certificate, for its splash and banners")
        ->check(CLI::ExistingFile);
    app.add_option("--data-dir", launch.dataFolder,
                   "Where accounts are kept; given, also the settings, downloads and logs that otherwise have their "
                   "own folders")
        ->capture_default_str();
    app.add_flag("--fullscreen", launch.fullScreen, "Start in full screen; F11 switches");
    app.add_flag("--debugger", launch.debugger, "Behave as a debugger build: logs, server switch, admin tools");
    app.add_option("--device", launch.device, "android turns on the phone's services, as local stand-ins")
        ->check(CLI::IsMember({"desktop", "android"}));
    app.add_option("--market", launch.market, "The store that the build is for: myket, cafebazaar or googleplay");
    app.add_option("links", launch.links, "brannoc:// links to open");
}

// Needs a current Runtime, so play makes that first. The caller must hold on to the result, which
// owns the server's thread; it is null when this process runs no server.
std::unique_ptr<localserver::ServerThread> connectNetwork(const Launch& launch) {
    if (launch.server) {
        BuildConfig::redirectTargets(LOOPBACK, *launch.server);
        useNetwork(makeSystemNetwork({launch.server->host, launch.serverCertificate}));
        return nullptr;
    }
    // Nothing leaves this machine, so its network is never to blame.
    Runtime::current().device().networkInterfaces.clear();
    // The defaults of brannoc-server too, so that a server started there without port options is
    // found at the same place.
    const localserver::ListenOptions ports;
    auto server = localserver::startEmbeddedServer(
        {.dataFolder = joinPath(launch.facts.dataFolder, "server"), .packageFolder = launch.facts.packageFolder},
        ports.port, ports.httpPort);
    // Without a server of its own the game still connects to this machine, where another may be
    // running; the certificate then has to come from --server-cert.
    useNetwork(makeSystemNetwork({LOOPBACK, server ? server->certificateFile() : launch.serverCertificate}));
    return server;
}

/// A data folder of the player's choice holds everything; the usual one has its settings, downloads and logs beside
/// it, in the places that the desktop expects, where they are moved from where earlier versions kept them.
void startLog(Launch& launch, bool ownDataFolder, std::optional<RunLog>& log) {
    // A chosen folder serves for each purpose, with the logs in a folder below it.
    launch.folders = ownDataFolder ? UserFolders{launch.dataFolder, launch.dataFolder, launch.dataFolder,
                                                 joinPath(launch.dataFolder, "logs")}
                                   : defaultUserFolders();
    launch.folders.data = launch.dataFolder;
    // A log that cannot be opened is no reason not to play: log stays empty and the run goes on.
    // Failed moves are likewise only printed.
    try {
        log.emplace(launch.folders.state, "brannoc " BRANNOC_VERSION);
    } catch (const FileError& error) {
        std::fprintf(stderr, "brannoc: no log of this run: %s\n", error.what());
    }
    for (const std::string& failure : moveIntoUserFolders(launch.folders))
        std::fprintf(stderr, "brannoc: %s\n", failure.c_str());
}

// The order matters both ways: the network is set up on a current Runtime, and on return the
// server's thread ends first, then the Runtime, then the clock that the Runtime was given.
int play(const Launch& launch) {
    const SystemClock clock;
    Runtime runtime(launch.facts, clock, secureRandomSeed());
    const auto server = connectNetwork(launch);
    playInWindow(launch.links);
    return runtime.exitStatus();
}

}  // namespace

int main(int argc, char** argv) {
    // Comes first, before the run has a server thread or a network.
    prepareProcessForCurl();
    // Outlives the run, so that what ends it is in the log too.
    std::optional<RunLog> log;
    try {
        CLI::App app("Brannoc, a game of tanks and artillery.", "brannoc");
        app.set_version_flag("--version", "brannoc " BRANNOC_VERSION);
        app.failure_message(CLI::FailureMessage::help);
        Launch launch;
        describeOptions(app, launch);
        CLI11_PARSE(app, argc, argv);
        // Whether the option was given counts, not its value: naming the usual folder outright
        // still puts settings, downloads and logs inside it.
        startLog(launch, app.count("--data-dir") > 0, log);
        // Replaces all the facts at once, so what the command line and the folders say has to be
        // written over them afterwards. Moved up, those lines would lose their effect.
        launch.facts = detectDevice();
        launch.facts.dataFolder = launch.dataFolder;
        launch.facts.configFolder = launch.folders.config;
        launch.facts.cacheFolder = launch.folders.cache;
        launch.facts.debugger = launch.debugger;
        launch.facts.fullScreen = launch.fullScreen;
        launch.facts.market = launch.market;
        // Comes last, so that the pretence works on facts that are already complete.
        if (launch.device == "android") {
            launch.facts.pretendToBeAndroid();
        }
        return play(launch);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brannoc: %s\n", error.what());
        return 1;
    }
}
