#pragma once

// The disk as the server's database sees it when the process is killed: every write up to the moment lands, and none
// after it. Installed, it stands between SQLite and the files of every database that is opened.

#include <cstdint>
#include <optional>

namespace brannoc::localserver {

class CrashingDisk {
public:
    CrashingDisk();
    CrashingDisk(const CrashingDisk&) = delete;
    ~CrashingDisk();

    /// After so many more writes, the process is dead: every later write, truncation, sync and removal fails and
    /// changes nothing.
    void dieAfter(int writes) { _writesLeft = writes; }
    bool isDead() const { return _writesLeft == 0; }
    /// A new process on the same files.
    void revive() { _writesLeft.reset(); }
    /// Writes and truncations that have landed so far.
    std::int64_t writes() const { return _writes; }

    /// For the shim: false once dead; counts the write otherwise.
    bool allowWrite();

private:
    std::optional<int> _writesLeft;
    std::int64_t _writes = 0;
};

}  // namespace brannoc::localserver
