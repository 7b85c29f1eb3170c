#pragma once

#include <cstdint>

namespace brannoc {

/// Where time comes from. Injected, so that tests run in virtual time and never sleep.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the clock was made; never goes back.
    virtual double uptimeMs() const = 0;
    /// Milliseconds since 1970, UTC.
    virtual std::int64_t wallMs() const = 0;
    /// Under a virtual clock nothing may depend on another thread's pace.
    virtual bool isVirtual() const { return false; }
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double uptimeMs() const override;
    std::int64_t wallMs() const override;

private:
    double _startMs;
};

/// A clock that moves only when told to.
class VirtualClock final : public Clock {
public:
    /// Monday, 4 January 2027, 12:00 UTC.
    static constexpr std::int64_t DEFAULT_START_MS = 1'799'064'000'000;

    explicit VirtualClock(std::int64_t startWallMs = DEFAULT_START_MS) : _startWallMs(startWallMs) {}

    double uptimeMs() const override { return _uptimeMs; }
    std::int64_t wallMs() const override { return _startWallMs + static_cast<std::int64_t>(_uptimeMs); }
    bool isVirtual() const override { return true; }

    void advance(double milliseconds) { _uptimeMs += milliseconds; }
    /// Moves the date alone, as a long sleep or a changed system time does.
    void shiftWall(std::int64_t milliseconds) { _startWallMs += milliseconds; }

private:
    std::int64_t _startWallMs;
    double _uptimeMs = 0;
};

}  // namespace brannoc
