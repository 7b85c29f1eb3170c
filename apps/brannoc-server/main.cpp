// Runs the local server, or an operator's command on its data.

#include <termios.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iostream>

#include "localserver/Server.h"
#include "localserver/transport/Certificate.h"
#include "localserver/transport/OperatorLine.h"
#include "localserver/transport/SocketFrontEnd.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

namespace {

using namespace brannoc;
using namespace brannoc::localserver;

/// One line of what the server does, after the local time.
void say(std::FILE* stream, const std::string& line) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    std::fprintf(stream, "%s %s\n", stamp, line.c_str());
    // Flushed line by line, because a stream that leads to a file or a pipe is buffered in blocks
    // and its lines would otherwise show up late.
    std::fflush(stream);
}

// Takes the options by value, since it adds onError to them. What it makes ends in reverse order,
// so the Server is gone before the front end that ran it and the clock it was built with.
void serve(ServerOptions options, const ListenOptions& listen) {
    const SystemClock clock;
    // A command may have a Server of its own open on this folder, as in runCommand, so the wait
    // comes before one is built here.
    DataFolder::waitForCommand(options.dataFolder);
    SocketFrontEnd frontEnd(listen);
    options.onError = [](const std::string& message) { say(stderr, message); };
    Server server(options, clock);
    server.hooks().signedIn.add(
        [](UserId user) { say(stdout, concat("Player ", std::to_string(user), " signed in")); });
    server.hooks().battleFinished.add([](const BattleReport& battle) {
        // The bots are counted and the players are the rest: 10 participants with 4 bots are
        // logged as 6 players, 4 bots.
        const auto bots = std::count_if(battle.participants.begin(), battle.participants.end(),
                                        [](const BattleParticipant& each) { return each.isBot(); });
        say(stdout, concat("Battle ", std::to_string(battle.battleId), " (", battle.mode.word(),
                           ") ended: ", std::to_string(std::ssize(battle.participants) - bots), " players, ",
                           std::to_string(bots), " bots"));
    });
    // Asked of the front end rather than read from the listen options, which may hold port 0, by
    // socket convention a port of the system's choosing.
    const ListenOptions& at = frontEnd.listening();
    say(stdout, concat("brannoc-server " BRANNOC_VERSION " started, listening on ", at.address, ": game ",
                       std::to_string(at.port), ", HTTP ", std::to_string(at.httpPort), ", HTTPS ",
                       std::to_string(at.httpsPort), "; data in ", options.dataFolder, ", certificate ",
                       certificateFile(options.dataFolder)));
    frontEnd.stopOnSignals();
    frontEnd.run(server);
}

// Reads one line. The prompt, and the line break after it, go to the standard error, so that the
// standard output carries nothing but the command's answer.
std::string readPassword() {
    const bool atTerminal = isatty(STDIN_FILENO) != 0;
    termios shown{};
    if (atTerminal && tcgetattr(STDIN_FILENO, &shown) == 0) {
        std::fputs("Password: ", stderr);
        termios hidden = shown;
        hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // TCSAFLUSH also drops what was typed before the prompt, so that stray keys do not become
        // part of the password.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    }
    std::string password;
    // A last line without a line break still counts as read; only an end of input with nothing
    // before it fails.
    const bool read = static_cast<bool>(std::getline(std::cin, password));
    if (atTerminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &shown);
        std::fputs("\n", stderr);
    }
    // Piped text with Windows line ends leaves a carriage return, which getline keeps. A line of
    // nothing else becomes empty here and is refused below.
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    if (!read || password.empty())
        throw std::runtime_error("No password was given");
    return password;
}

/// `create NAME [SETTING=VALUE...]` reads the password from the standard input, or asks for it at a terminal, so that
/// no list of processes shows it. One written after the name is still taken.
void takePassword(std::vector<std::string>& words) {
    if (words.size() < 2 || words[0] != "create")
        return;
    // An equals sign tells a setting from a password: `create anna secret` is left as it is, while
    // `create anna level=3` still asks.
    if (words.size() > 2 && !contains(words[2], "=")) {
        std::fputs("A password on the command line can be read by others on this machine; leave it out to be asked.\n",
                   stderr);
        return;
    }
    const std::string password = readPassword();
    // Double quotes are needed to mark the equals signs below, where a=b becomes a"="b, and one in
    // the password itself could not be told from those marks.
    if (contains(password, "\""))
        throw std::runtime_error("A password cannot hold a double quote");
    // Quoted, an equals sign does not make it a setting.
    words.insert(words.begin() + 2, replaceAll(password, "=", "\"=\""));
}

// The password is asked for before the folder is looked at, so that the choice between the two
// routes does not go stale while someone types.
void runCommand(const ServerOptions& options, std::vector<std::string> words) {
    takePassword(words);
    const SystemClock clock;
    const std::string line = Arguments::quote(words);
    // Two processes must not work on one folder: if it is in use, the line goes to the server that
    // has it, otherwise a Server is built here for this one command.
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
        // Has to come before the options are added, as only those added later take over the
        // defaults set here.
        app.option_defaults()->always_capture_default();
        app.set_config("--config", "", "A file of these options, a line each: listen = \"0.0.0.0\"");
        // A mistyped setting would otherwise leave the server on its defaults without a word.
        app.allow_config_extras(CLI::config_extras_mode::error);
        app.add_option("--data-dir", options.dataFolder, "Where the server keeps everything");
        app.add_option("--listen", listen.address, "The address to listen on; 0.0.0.0 lets other machines in");
        app.add_option("--port", listen.port, "The game's port")->check(CLI::Range(0, 65535));
        app.add_option("--http-port", listen.httpPort, "The port of the tunnel and the web pages")
            ->check(CLI::Range(0, 65535));
        app.add_option("--https-port", listen.httpsPort, "The port of the live-ops pictures")
            ->check(CLI::Range(0, 65535));
        // The command line counts in seconds, ServerOptions in milliseconds. The values start from
        // the defaults and are written back after the parse whether given or not; 0 stays 0, so
        // "never" survives both conversions.
        Millis idleSeconds = options.idleTimeoutMs / SECOND_MS;
        Millis frameSeconds = options.frameTimeoutMs / SECOND_MS;
        app.add_option("--idle-timeout", idleSeconds, "Seconds without a word before a connection closes; 0 for never")
            ->check(CLI::NonNegativeNumber);
        app.add_option("--frame-timeout", frameSeconds,
                       "Seconds for a connection to log in, or to finish a message it began; 0 for never")
            ->check(CLI::NonNegativeNumber);
        app.add_option("command", command, "An operator's command to run instead of serving; 'help' lists them")
            ->default_str("");
        // The macro returns from main by itself for --help, --version and bad arguments, with the
        // parser's own exit code.
        CLI11_PARSE(app, argc, argv);
        options.idleTimeoutMs = idleSeconds * SECOND_MS;
        options.frameTimeoutMs = frameSeconds * SECOND_MS;

        // Any word that is not an option makes this a command, for which the listen options go
        // unused.
        command.empty() ? serve(options, listen) : runCommand(options, command);
        return 0;
    } catch (const std::exception& error) {
        say(stderr, error.what());
        return 1;
    }
}
