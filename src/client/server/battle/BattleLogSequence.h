#pragma once

// Labels the lines of a battle room's log with their turn, their number within it, and the turn's state.

#include <string>

namespace brannoc {

class BattleLogSequence {
public:
    static BattleLogSequence& instance();

    void reset() { *this = {}; }
    /// Takes the state's name on the wire. Entering "moving" starts a turn.
    void applyStateTransition(std::string_view state);
    /// "turn=1,idx=4,state=aiming".
    std::string nextLabel();

private:
    int _turn = 0;
    int _index = 0;
    std::string _state = "init";
};

/// Writes a labelled line to the room's log, if one is being kept.
void logIndexed(std::string_view message);

}  // namespace brannoc
