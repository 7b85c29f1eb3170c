/*
 * Formats the lines of the room log and passes them to the sink if there is one and it wants
 * details. A shooting phase starts with `beginShootingFlow`, which resets the counters that
 * `flowLine` and `write` put into its lines.
 */
#include "battle/util/BattleLog.h"

#include <cmath>

#include "battle/interfaces/IBattleLog.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Numbers.h"

namespace brannoc::battle {
namespace {

constexpr std::string_view FLOW_HEAD = "shootFlow ";

}  // namespace

// Rounding comes first, so that -0.0004 with three decimals becomes a negative zero, which the
// test then replaces by a plain 0.
std::string formatLogNumber(double value, int decimals) {
    const double rounded = MathUtil::round(value, decimals);
    return fixedText(std::isfinite(rounded) && rounded != 0 ? rounded : 0, decimals);
}

LogLine& LogLine::add(std::string_view name, const TextPiece& value) {
    const std::string text = concat(value);
    return append(name).append(text.empty() ? "null" : text);
}

LogLine& LogLine::add(std::string_view name, double value, int decimals) {
    return add(name, formatLogNumber(value, decimals));
}

LogLine& LogLine::add(std::string_view name, FieldPoint point, int decimals) {
    add(name.empty() ? "x" : concat(name, "X"), point.x, decimals);
    return add(name.empty() ? "y" : concat(name, "Y"), point.y, decimals);
}

LogLine& LogLine::append(std::string_view pairs) {
    _text.append(" ").append(pairs);
    return *this;
}

void BattleLog::print(std::string_view line) const {
    if (_sink)
        _sink->print(line);
}

bool BattleLog::isEnabled() const {
    return _sink && _sink->shouldLogBattleDetails();
}

void BattleLog::write(const LogLine& line) {
    if (_isSuppressed || !isEnabled())
        return;
    std::string text = line.text();
    // The number is given here, so suppressed lines leave no gap: "shootFlow hit turn 3" becomes
    // "shootFlow seq 1 hit turn 3".
    if (text.starts_with(FLOW_HEAD))
        text.insert(FLOW_HEAD.size(), concat("seq ", ++_flowSequence, " "));
    try {
        _sink->writeRoomLog(text);
    } catch (const std::exception&) {
        // A log that fails must not change the battle.
    }
}

// The choice to trace is made once for the phase, while `write` still asks the sink for each line.
void BattleLog::beginShootingFlow(int turn) {
    _isFlowActive = isEnabled();
    _flowTurn = turn;
    _flowTick = 0;
    _flowSequence = 0;
    _lastBulletNumber = 0;
}

LogLine BattleLog::flowLine(std::string_view record) const {
    return LogLine(concat(FLOW_HEAD, record)).add("turn", _flowTurn).add("tick", _flowTick);
}

}  // namespace brannoc::battle
