#pragma once

// Numbers the player's control messages within one battle. The server echoes the last revision that it took, so a
// resumed battle may send nothing until it has seen where the numbering stands.

#include <cstdint>
#include <string>

namespace brannoc {

/// A scope names one player's battle on one server. Calls with any but the current one are ignored.
class BattleControlSequence {
public:
    /// Beginning the current scope again keeps its numbering.
    void begin(const std::string& scope, bool reconnect);
    void observe(const std::string& scope, int revision);
    bool isReady(const std::string& scope) const;
    /// 0 when not ready.
    int allocate(const std::string& scope);
    int lastAllocated(const std::string& scope) const;
    void clear(const std::string& scope);

private:
    bool isCurrent(const std::string& scope) const { return !scope.empty() && scope == _scope; }

    std::string _scope;
    std::int64_t _nextRevision = 1;
    int _lastAllocated = 0;
    bool _known = false;
};

}  // namespace brannoc
