// Runs the local server, or an operator's command on its data.

#include <CLI/CLI.hpp>
#include <cstdio>

#include "localserver/Server.h"
#include "localserver/transport/Certificate.h"
#include "localserver/transport/OperatorLine.h"
#include "localserver/transport/SocketFrontEnd.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

namespace {

using namespace brannoc;
using namespace brannoc::localserver;

void serve(const ServerOptions& options, const ListenOptions& listen) {
    const SystemClock clock;
    SocketFrontEnd frontEnd(listen);
    Server server(options, clock);
    const ListenOptions& at = frontEnd.listening();
    std::printf("Listening on %s: game %d, HTTP %d, HTTPS %d\nData: %s\nCertificate: %s\n", at.address.c_str(), at.port,
                at.httpPort, at.httpsPort, options.dataFolder.c_str(), certificateFile(options.dataFolder).c_str());
    std::fflush(stdout);
    frontEnd.stopOnSignals();
    frontEnd.run(server);
}

void runCommand(const ServerOptions& options, const std::vector<std::string>& words) {
    const SystemClock clock;
    const std::string line = Arguments::quote(words);
    const std::string output =
        trim(DataFolder::isInUse(options.dataFolder) ? sendOperatorCommand(options.dataFolder, line)
                                                     : Server(options, clock).command(line));
    if (!output.empty())
        std::puts(output.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        ServerOptions options{.dataFolder = defaultServerFolder(), .packageFolder = defaultPackageFolder()};
        ListenOptions listen;
        std::vector<std::string> command;

        CLI::App app("The local game server of Brannoc.", "brannoc-server");
        app.set_version_flag("--version", "brannoc-server " BRANNOC_VERSION);
        app.failure_message(CLI::FailureMessage::help);
        app.option_defaults()->always_capture_default();
        app.add_option("--data-dir", options.dataFolder, "Where the server keeps everything");
        app.add_option("--listen", listen.address, "The address to listen on; 0.0.0.0 lets other machines in");
        app.add_option("--port", listen.port, "The game's port")->check(CLI::Range(0, 65535));
        app.add_option("--http-port", listen.httpPort, "The port of the tunnel and the web pages")
            ->check(CLI::Range(0, 65535));
        app.add_option("--https-port", listen.httpsPort, "The port of the live-ops pictures")
            ->check(CLI::Range(0, 65535));
        app.add_option("command", command, "An operator's command to run instead of serving; 'help' lists them")
            ->default_str("");
        CLI11_PARSE(app, argc, argv);

        command.empty() ? serve(options, listen) : runCommand(options, command);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
