/*
 * Hands out rising revision numbers for one scope at a time; calls that name another scope change
 * nothing, except `begin`, which switches to it.
 */
#include "client/server/battle/BattleControlSequence.h"

#include <algorithm>
#include <limits>

namespace brannoc {

void BattleControlSequence::begin(const std::string& scope, bool reconnect) {
    // Beginning the same scope again keeps its count, so no number is given twice.
    if (scope == _scope)
        return;
    *this = {};
    _scope = scope;
    // After a reconnect, numbers may have been used already, so none is given until `observe` has
    // seen one.
    _known = !reconnect;
}

void BattleControlSequence::observe(const std::string& scope, int revision) {
    if (!isCurrent(scope) || revision < 0)
        return;
    // Widened before adding, so the largest int does not overflow. Seeing 7 makes 8 the next; a
    // late 5 does not lower it.
    _nextRevision = std::max(_nextRevision, std::int64_t{revision} + 1);
    _known = true;
}

bool BattleControlSequence::isReady(const std::string& scope) const {
    return isCurrent(scope) && _known && _nextRevision <= std::numeric_limits<int>::max();
}

int BattleControlSequence::allocate(const std::string& scope) {
    // 0 means that no number was given, also once the int range is used up.
    if (!isReady(scope))
        return 0;
    _lastAllocated = static_cast<int>(_nextRevision++);
    return _lastAllocated;
}

int BattleControlSequence::lastAllocated(const std::string& scope) const {
    return isCurrent(scope) ? _lastAllocated : 0;
}

void BattleControlSequence::clear(const std::string& scope) {
    if (isCurrent(scope))
        *this = {};
}

}  // namespace brannoc
