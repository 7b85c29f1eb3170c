#pragma once

#include <string_view>

namespace brannoc::battle {

/// Where a battle's log lines go.
class IBattleLog {
public:
    virtual ~IBattleLog() = default;

    /// A remark for the developer's log.
    virtual void print(std::string_view line) = 0;

    /// Whether the room log is being kept. Its lines are many, and are not even built otherwise.
    virtual bool shouldLogBattleDetails() const = 0;
    /// One line of the room log, still without its "[turn=…]" label.
    virtual void writeRoomLog(std::string_view line) = 0;
};

}  // namespace brannoc::battle
