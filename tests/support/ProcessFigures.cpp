#include "support/ProcessFigures.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/core/Text.h"

extern char** environ;

namespace brannoc {
namespace {

constexpr std::string_view MARK = FIGURES_MARK;
/// How often a running probe is looked at.
constexpr int SAMPLE_EVERY_MS = 5;

/// User and system time of all of a process's threads, the ended ones included, or a negative number once it is gone.
double cpuMsOf(pid_t process) {
    std::ifstream file(concat("/proc/", process, "/stat"));
    std::string line;
    if (!std::getline(file, line))
        return -1;
    // The command's name, in parentheses, may hold spaces; the fields after it are plain. User and system time are
    // the 12th and 13th of them.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string field;
    for (int skipped = 0; skipped < 11; ++skipped)
        fields >> field;
    double user = 0;
    double system = 0;
    if (!(fields >> user >> system))
        return -1;
    return (user + system) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The memory that a process holds resident now, in kilobytes, or 0 once it is gone.
struct ResidentKb {
    /// The most that it has ever held (VmHWM).
    double most = 0;
    double now = 0;
    double anonymous = 0;
    double files = 0;
    double shared = 0;
};

ResidentKb residentKbOf(pid_t process) {
    ResidentKb kilobytes;
    std::ifstream file(concat("/proc/", process, "/status"));
    const std::pair<std::string_view, double*> fields[] = {{"VmHWM:", &kilobytes.most},
                                                           {"VmRSS:", &kilobytes.now},
                                                           {"RssAnon:", &kilobytes.anonymous},
                                                           {"RssFile:", &kilobytes.files},
                                                           {"RssShmem:", &kilobytes.shared}};
    for (std::string line; std::getline(file, line);) {
        for (const auto& [name, value] : fields) {
            if (line.starts_with(name))
                *value = std::stod(line.substr(name.size()));
        }
    }
    return kilobytes;
}

/// This process's environment, drawing in a real window on BRANNOC_PROBE_DISPLAY where that is set.
std::vector<std::string> probeEnvironment() {
    std::vector<std::string> variables;
    const char* const display = std::getenv("BRANNOC_PROBE_DISPLAY");
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text = *variable;
        if (display && (text.starts_with("DISPLAY=") || text.starts_with("SDL_VIDEODRIVER=")))
            continue;
        variables.emplace_back(text);
    }
    if (display) {
        variables.push_back(concat("DISPLAY=", display));
        variables.emplace_back("SDL_VIDEODRIVER=x11");
    }
    return variables;
}

std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

double ProbeRun::cpuMsBetween(double fromMs, double toMs) const {
    const auto at = [&](double ms) {
        const auto after = std::ranges::lower_bound(samples, ms, {}, &Sample::atMs);
        if (after == samples.begin() || after == samples.end())
            throw std::runtime_error("a probe's frames lie outside the time that it was watched");
        const Sample& before = *(after - 1);
        const double share = after->atMs > before.atMs ? (ms - before.atMs) / (after->atMs - before.atMs) : 0;
        return before.cpuMs + share * (after->cpuMs - before.cpuMs);
    };
    return at(toMs) - at(fromMs);
}

double ProbeRun::mostResidentAtMs() const {
    const auto most = std::ranges::max_element(samples, {}, &Sample::residentMb);
    return most == samples.end() ? 0 : most->atMs;
}

double machineLoad() {
    std::ifstream file("/proc/loadavg");
    double load = 0;
    file >> load;
    return load;
}

std::string besideThisProgram(const std::string& name) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        throw std::runtime_error("cannot find this program");
    }
    return (self.parent_path() / name).string();
}

ProbeRun runProbe(const std::string& name, const std::vector<std::string>& extra, const std::string& program) {
    int output[2];
    if (pipe(output) != 0) {
        throw std::runtime_error("no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string path = program.empty() ? "/proc/self/exe" : program;
    std::vector<std::string> words{path, "--probe", name, "--spawned", concat(monotonicMs())};
    words.insert(words.end(), extra.begin(), extra.end());
    std::vector<std::string> variables = probeEnvironment();
    pid_t child = 0;
    const int failed =
        posix_spawn(&child, path.c_str(), &actions, nullptr, pointersTo(words).data(), pointersTo(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);

    // Its output is read as it comes, and between reads it is looked at in /proc.
    ProbeRun run;
    double peakKb = 0;
    double mostSeenKb = 0;
    std::string text;
    char buffer[4096];
    for (bool open = failed == 0; open;) {
        pollfd waiting{.fd = output[0], .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, SAMPLE_EVERY_MS) > 0) {
            const ssize_t read = ::read(output[0], buffer, sizeof buffer);
            if (read > 0)
                text.append(buffer, static_cast<std::size_t>(read));
            open = read > 0;
        }
        const double atMs = monotonicMs();
        const double cpuMs = cpuMsOf(child);
        const ResidentKb resident = residentKbOf(child);
        if (cpuMs >= 0)
            run.samples.push_back({atMs, cpuMs, resident.now / 1024});
        if (resident.now > mostSeenKb) {
            mostSeenKb = resident.now;
            run.atMostSeen = {resident.anonymous / 1024, resident.files / 1024, resident.shared / 1024};
        }
        peakKb = std::max(peakKb, resident.most);
    }
    close(output[0]);
    int status = 0;
    if (failed || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(concat("the probe ", name, " failed"));
    }
    const std::size_t start = text.rfind(MARK);
    if (start == std::string::npos) {
        throw std::runtime_error(concat("the probe ", name, " printed no figures"));
    }
    run.figures = text.substr(start + MARK.size());
    // Only the child's own high-water mark counts: the resource usage that the wait reports would also hold this
    // program's, which a spawned child inherits until it has started the new image.
    run.peakMb = peakKb / 1024;
    return run;
}

void printFigures(const std::string& json) {
    std::printf("\n%.*s%s\n", static_cast<int>(MARK.size()), MARK.data(), json.c_str());
    std::fflush(stdout);
}

}  // namespace brannoc
