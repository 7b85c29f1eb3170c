#include "platform/host/RunLog.h"

#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <memory>
#include <string>

#include "platform/core/CurrentException.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

constexpr std::string_view LOG_PREFIX = "run-";
constexpr std::string_view REPORT_PREFIX = "crash-";
constexpr std::string_view LAST_CRASH = "last-crash";
constexpr int FATAL_SIGNALS[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int MAX_FRAMES = 64;

/// What the crash handlers need, made before any crash, since a signal handler may not allocate.
struct CrashPaths {
    std::array<char, 4096> report{};
    std::array<char, 4096> marker{};
    int log = -1;
    int terminal = -1;
    /// The pipe that the standard error now writes to, which the copier may not have emptied yet.
    int pending = -1;
    /// The binutils program that names the functions at the program's addresses, where the machine has it.
    std::array<char, 4096> namer{};
    /// Where the program's own code was loaded: what its addresses are offset by, and the range they lie in.
    uintptr_t loadedAt = 0;
    uintptr_t codeFrom = 0;
    uintptr_t codeTo = 0;
};
CrashPaths crashPaths;  // NOLINT: see RunLog

void writeText(int file, std::string_view text) {
    while (file >= 0 && !text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written <= 0)
            return;
        text.remove_prefix(static_cast<size_t>(written));
    }
}

const char* signalName(int number) {
    switch (number) {
        case SIGSEGV: return "SIGSEGV, a bad memory access";
        case SIGBUS: return "SIGBUS, a bad memory access";
        case SIGILL: return "SIGILL, an illegal instruction";
        case SIGFPE: return "SIGFPE, an arithmetic error";
        case SIGABRT: return "SIGABRT, an abort";
        default: return "a fatal signal";
    }
}

/// Passes on what was written on the standard error just before the crash, such as a failed check's reason, which
/// would otherwise die with the copier.
void passOnPending() {
    const int pending = crashPaths.pending;
    if (pending < 0 || fcntl(pending, F_SETFL, fcntl(pending, F_GETFL) | O_NONBLOCK) != 0)
        return;
    char buffer[4096];
    for (ssize_t length; (length = read(pending, buffer, sizeof buffer)) > 0;) {
        const std::string_view text(buffer, static_cast<size_t>(length));
        writeText(crashPaths.terminal, text);
        writeText(crashPaths.log, text);
    }
}

/// Safe in a signal handler.
char* writeNumber(char* to, uintmax_t number, unsigned base) {
    char digits[24];
    int count = 0;
    do {
        digits[count++] = "0123456789abcdef"[number % base];
        number /= base;
    } while (number != 0);
    while (count > 0)
        *to++ = digits[--count];
    *to = '\0';
    return to;
}

/// Names the functions of the program's own code that the frames are in, where the machine has the tool to, after a
/// heading. Safe in a signal handler: the tool runs in a process of its own, started without the library's fork
/// handlers, whose locks the crash may hold.
void nameFrames(int file, void* const* frames, int depth) {
    if (crashPaths.namer[0] == '\0' || file < 0)
        return;
    constexpr size_t FIRST_FRAME = 6;
    static std::array<char, 32> program;  // NOLINT: made before the tool starts, since a handler may not allocate
    static std::array<std::array<char, 24>, MAX_FRAMES> offsets;  // NOLINT: as above
    std::array<char*, FIRST_FRAME + MAX_FRAMES + 1> arguments{};
    const char* const options[] = {"addr2line", "--demangle", "--functions", "--pretty-print", "-e"};
    size_t count = 0;
    for (const char* option : options)
        arguments[count++] = const_cast<char*>(option);  // NOLINT: execve takes them so
    writeNumber(std::strcpy(program.data(), "/proc/") + std::strlen("/proc/"), static_cast<uintmax_t>(getpid()), 10);
    std::strcat(program.data(), "/exe");
    arguments[count++] = program.data();
    for (int frame = 0; frame < depth; ++frame) {
        // A return address: the call is the byte before it.
        const uintptr_t address = reinterpret_cast<uintptr_t>(frames[frame]) - 1;
        if (address < crashPaths.codeFrom || address >= crashPaths.codeTo)
            continue;
        char* const text = offsets[count - FIRST_FRAME].data();
        writeNumber(std::strcpy(text, "0x") + 2, address - crashPaths.loadedAt, 16);
        arguments[count++] = text;
    }
    if (count == FIRST_FRAME)
        return;
    writeText(file, "\nIn the game's own code:\n");
    const pid_t namer = _Fork();
    if (namer == 0) {
        dup2(file, STDOUT_FILENO);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        char* const noEnvironment[] = {nullptr};
        execve(crashPaths.namer.data(), arguments.data(), noEnvironment);
        _exit(127);
    }
    // The report is worth more than the names: they get a few seconds.
    constexpr int TRIES = 100;
    const timespec pause{.tv_sec = 0, .tv_nsec = 50'000'000};
    int status = 0;
    for (int tries = 0; namer > 0 && waitpid(namer, &status, WNOHANG) == 0; ++tries) {
        if (tries == TRIES) {
            kill(namer, SIGKILL);
            waitpid(namer, &status, 0);
            break;
        }
        nanosleep(&pause, nullptr);
    }
}

/// Safe in a signal handler: it only opens and writes files, and starts the tool that names the frames.
void writeReport(const char* cause) {
    passOnPending();
    const int report = open(crashPaths.report.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    void* frames[MAX_FRAMES];
    const int depth = backtrace(frames, MAX_FRAMES);
    for (const int file : {report, crashPaths.log}) {
        writeText(file, "\nbrannoc crashed: ");
        writeText(file, cause);
        writeText(file, "\nWhere it was:\n");
        if (file >= 0)
            backtrace_symbols_fd(frames, depth, file);
    }
    nameFrames(report, frames, depth);
    if (report >= 0)
        close(report);
    if (const int marker = open(crashPaths.marker.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        marker >= 0) {
        writeText(marker, crashPaths.report.data());
        close(marker);
    }
    writeText(crashPaths.terminal, "brannoc crashed; its report is in ");
    writeText(crashPaths.terminal, crashPaths.report.data());
    writeText(crashPaths.terminal, "\n");
}

void onFatalSignal(int number) {
    writeReport(signalName(number));
    // The handler was reset as it ran: the signal now ends the program as it would have.
    raise(number);
}

void onTerminate() {
    std::string cause = "an error that nothing caught";
    if (const std::exception_ptr error = std::current_exception()) {
        try {
            std::rethrow_exception(error);
        } catch (...) {
            const UncaughtError described = describeCurrentException();
            cause += concat(": ", described.type, ": ", described.message);
        }
    }
    signal(SIGABRT, SIG_DFL);
    writeReport(cause.c_str());
    std::abort();
}

void copyInto(std::array<char, 4096>& to, const std::string& text) {
    const size_t length = std::min(text.size(), to.size() - 1);
    std::memcpy(to.data(), text.data(), length);
    to[length] = '\0';
}

/// Where the machine has the tool that names the functions at the program's addresses, and where the program's code
/// is, for a crash report to name its frames.
void prepareFrameNames() {
    crashPaths.namer[0] = '\0';
#ifdef __SANITIZE_ADDRESS__
    // The tool takes about a minute over the line tables of the sanitizers' build, whose own reports name their frames.
    return;
#endif
    const char* const path = std::getenv("PATH");
    for (const std::string& folder : split(path != nullptr ? path : "/usr/bin:/bin", ":")) {
        const std::string tool = joinPath(folder.empty() ? "." : folder, "addr2line");
        if (access(tool.c_str(), X_OK) == 0) {
            copyInto(crashPaths.namer, tool);
            break;
        }
    }
    // The first object that the loader lists is the program itself.
    dl_iterate_phdr(
        [](dl_phdr_info* object, size_t, void*) {
            crashPaths.loadedAt = object->dlpi_addr;
            crashPaths.codeFrom = UINTPTR_MAX;
            crashPaths.codeTo = 0;
            for (int segment = 0; segment < object->dlpi_phnum; ++segment) {
                const ElfW(Phdr)& header = object->dlpi_phdr[segment];
                if (header.p_type == PT_LOAD && (header.p_flags & PF_X) != 0) {
                    crashPaths.codeFrom = std::min<uintptr_t>(crashPaths.codeFrom, object->dlpi_addr + header.p_vaddr);
                    crashPaths.codeTo =
                        std::max<uintptr_t>(crashPaths.codeTo, object->dlpi_addr + header.p_vaddr + header.p_memsz);
                }
            }
            return 1;
        },
        nullptr);
}

void handleCrashes() {
    static std::array<char, 1 << 16> alternateStack;  // NOLINT: a stack for a handler of a stack overflow
    const stack_t stack{.ss_sp = alternateStack.data(), .ss_flags = 0, .ss_size = alternateStack.size()};
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int number : FATAL_SIGNALS)
        sigaction(number, &action, nullptr);
    std::set_terminate(onTerminate);
    prepareFrameNames();
    // Loads the library that backtrace needs now, so that a crash does not.
    void* frame[1];
    backtrace(frame, 1);
}

/// Removes the oldest files that start with `prefix`, keeping `kept` of them; names sort by time.
void keepNewest(const std::string& folder, std::string_view prefix, size_t kept) {
    std::vector<std::string> names = listFolder(folder);
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    for (size_t i = 0; i + kept < names.size(); ++i)
        removeFile(joinPath(folder, names[i]));
}

std::string localTime(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[64];
    std::strftime(stamp, sizeof stamp, format, &local);
    return stamp;
}

}  // namespace

RunLog::RunLog(const std::string& folder, std::string_view firstLine) {
    if (!makeFolders(folder))
        throw FileError("Cannot make " + folder);
    const std::string run = concat(localTime("%Y%m%d-%H%M%S"), "-", std::to_string(getpid()));
    _path = joinPath(folder, concat(LOG_PREFIX, run, ".log"));
    keepNewest(folder, LOG_PREFIX, KEPT_RUNS - 1);
    keepNewest(folder, REPORT_PREFIX, KEPT_RUNS);
    _file = open(_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    if (_file < 0)
        throw FileError("Cannot write " + _path + ": " + std::strerror(errno));
    writeText(_file, concat(firstLine, ", started ", localTime("%Y-%m-%d %H:%M:%S %z"), "\n"));

    copyInto(crashPaths.report, joinPath(folder, concat(REPORT_PREFIX, run, ".txt")));
    copyInto(crashPaths.marker, joinPath(folder, LAST_CRASH));
    copyStandardError();
    crashPaths.log = _file;
    crashPaths.terminal = _terminal;
    crashPaths.pending = _pending;
    handleCrashes();

    const std::string marker = joinPath(folder, LAST_CRASH);
    if (const auto report = tryReadFile(marker)) {
        std::fprintf(stderr, "The last run of brannoc crashed; its report is in %s\n", report->c_str());
        removeFile(marker);
    }
}

void RunLog::copyStandardError() {
    std::fflush(stderr);
    _terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    int ends[2];
    if (_terminal < 0 || pipe2(ends, O_CLOEXEC) != 0)
        return;
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    _pending = ends[0];
    // The copier owns what it reads and writes: a program that the game started may hold the pipe open past the end.
    auto copier = std::make_shared<Copier>();
    copier->from = ends[0];
    copier->terminal = fcntl(_terminal, F_DUPFD_CLOEXEC, 0);
    copier->file = fcntl(_file, F_DUPFD_CLOEXEC, 0);
    _copied = copier->done.get_future();
    _copier = std::thread([copier] {
        char buffer[4096];
        for (ssize_t length; (length = read(copier->from, buffer, sizeof buffer)) > 0;) {
            const std::string_view text(buffer, static_cast<size_t>(length));
            writeText(copier->terminal, text);
            writeText(copier->file, text);
        }
        for (const int file : {copier->from, copier->terminal, copier->file})
            close(file);
        copier->done.set_value();
    });
}

RunLog::~RunLog() {
    for (const int number : FATAL_SIGNALS)
        signal(number, SIG_DFL);
    std::set_terminate(nullptr);
    crashPaths = {};
    std::fflush(stderr);
    if (_terminal >= 0)
        dup2(_terminal, STDERR_FILENO);
    if (_copier.joinable()) {
        constexpr auto PATIENCE = std::chrono::seconds(1);
        _copied.wait_for(PATIENCE) == std::future_status::ready ? _copier.join() : _copier.detach();
    }
    for (const int file : {_terminal, _file}) {
        if (file >= 0)
            close(file);
    }
}

}  // namespace brannoc
