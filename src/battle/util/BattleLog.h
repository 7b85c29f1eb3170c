#pragma once

#include <string>
#include <string_view>

#include "battle/model/Battlefield.h"
#include "platform/core/Text.h"

namespace brannoc::battle {

class IBattleLog;

// The decimals of the room log's numbers. They are fixed, so that two runs of a phase compare line by line.
inline constexpr int F3 = 3;
inline constexpr int F6 = 6;
inline constexpr int F9 = 9;

/// Rounded half up, with exactly so many decimals. What is not finite counts as 0, and 0 has no sign.
std::string formatLogNumber(double value, int decimals);

/// A line of the room log: a head, and then names with their values.
class LogLine {
public:
    explicit LogLine(std::string_view head) : _text(head) {}

    /// An empty text is written as "null".
    LogLine& add(std::string_view name, const TextPiece& value);
    LogLine& add(std::string_view name, double value, int decimals);
    /// As "<name>X" and "<name>Y", or as "x" and "y" without a name.
    LogLine& add(std::string_view name, FieldPoint point, int decimals);
    LogLine& append(std::string_view pairs);

    const std::string& text() const { return _text; }

private:
    std::string _text;
};

/// A battle's access to its log, and the numbering of the "shootFlow" lines that trace a shooting phase.
class BattleLog {
public:
    explicit BattleLog(IBattleLog* sink) : _sink(sink) {}

    void print(std::string_view line) const;

    /// Ask before building a line for `write`.
    bool isEnabled() const;
    void write(const LogLine& line);
    void setSuppressed(bool suppressed) { _isSuppressed = suppressed; }

    /// Starts the trace if the room log is being kept.
    void beginShootingFlow(int turn);
    void endShootingFlow() { _isFlowActive = false; }
    bool isFlowActive() const { return _isFlowActive; }
    void advanceFlowTick() { ++_flowTick; }
    /// The start of a line of the trace: "shootFlow", the record's name, the turn and the tick.
    LogLine flowLine(std::string_view record) const;
    int nextBulletNumber() { return ++_lastBulletNumber; }

private:
    IBattleLog* _sink;
    bool _isSuppressed = false;
    bool _isFlowActive = false;
    int _flowTurn = 0;
    int _flowTick = 0;
    int _flowSequence = 0;
    int _lastBulletNumber = 0;
};

}  // namespace brannoc::battle
