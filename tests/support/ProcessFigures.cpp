#include "support/ProcessFigures.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/core/Text.h"

extern char** environ;

namespace brannoc {
namespace {

constexpr std::string_view MARK = FIGURES_MARK;

}  // namespace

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

std::string runProbe(const std::string& name, const std::vector<std::string>& extra, const std::string& program) {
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
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    pid_t child = 0;
    const int failed = posix_spawn(&child, path.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t read = 0; !failed && (read = ::read(output[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(read));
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
    return text.substr(start + MARK.size());
}

void printFigures(const std::string& json) {
    std::printf("\n%.*s%s\n", static_cast<int>(MARK.size()), MARK.data(), json.c_str());
    std::fflush(stdout);
}

}  // namespace brannoc
