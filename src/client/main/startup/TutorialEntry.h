#pragma once

/// Takes a player whose next lesson is a battle straight from the splash into it.

#include "platform/core/Value.h"

namespace brannoc {

class Root;
struct RoomJoin;
struct TutorialFailure;

class TutorialEntry final {
public:
    explicit TutorialEntry(Root& root) : _root(root) {}

    /// The battle that the tutorial goes on with; empty when it goes on in the lobby, or is over.
    static std::string dueBattle();
    /// A section is left that the start-up would take the player to.
    static bool isUnderway();
    /// Sends the server "tut:<name>:<checkpoint>", if there is a name and a connection.
    static void recordCheckpoint(std::string_view name, std::string_view checkpoint);

    void start(std::string name);
    /// A phase of the start-up has taken too long.
    void recordTimeout(std::string_view phase, int timeoutMs) const;

private:
    void requestBattle();
    void onRoomJoin(const RoomJoin& join);
    void recordFailure(const TutorialFailure& failure) const;
    /// The fields are what the step had to tell, different for each: the log shows them as they are.
    void log(std::string_view event, Value fields = Value::object()) const;

    Root& _root;
    std::string _name;
};

}  // namespace brannoc
