#pragma once

// What a probe needs to time its frames. It needs nothing of the game, so that the bare window, a program of its own,
// times them exactly as the game's probes do.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace brannoc {

/// A clock that every process shares.
inline double monotonicMs() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The CPU that the calling thread has used.
inline double threadCpuMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Keeps to 60 frames a second, and counts the frames whose work took longer than one.
class FramePace {
public:
    static constexpr double FRAME_MS = 1000.0 / 60;

    void start() { _next = monotonicMs() + FRAME_MS; }
    void wait() {
        const double now = monotonicMs();
        if (now > _next) {
            ++_late;
            _next = now;
        } else {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(_next - now));
        }
        _next += FRAME_MS;
    }
    int late() const { return _late; }

private:
    double _next = 0;
    int _late = 0;
};

/// What a probe's line of figures starts with.
inline constexpr char FIGURES_MARK[] = "figures: ";

/// A probe's `main`: started as "PROGRAM --probe NAME --spawned MS OPERANDS", with as many operands as `operands`
/// names, it runs `probe(spawnedMs, operands)`; otherwise it says how to start it. A failure is said on the standard
/// error.
template <class Probe>
int runProbe(int argc, char** argv, const char* name, std::string_view operands, Probe&& probe) {
    const int count = 1 + static_cast<int>(std::ranges::count(operands, ' '));
    if (argc != 5 + count || std::strcmp(argv[1], "--probe") != 0 || std::strcmp(argv[2], name) != 0 ||
        std::strcmp(argv[3], "--spawned") != 0) {
        std::fprintf(stderr, "usage: %s --probe %s --spawned MS %.*s\n", argv[0], name,
                     static_cast<int>(operands.size()), operands.data());
        return 2;
    }
    try {
        probe(std::strtod(argv[4], nullptr), argv + 5);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 1;
    }
}

}  // namespace brannoc
