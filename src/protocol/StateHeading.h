#pragma once

// The turn and the state that a change of state announces, which a resumed battle's data tells as well, as a record
// that the server writes and the client reads through the pair below. A name of no known state reads as `None`.

#include "platform/net/TypedObject.h"
#include "protocol/TurnState.h"

namespace brannoc {

/// The turn and the state that a message announces, and how long the state lasts.
struct StateHeading {
    bool operator==(const StateHeading&) const = default;

    int turn = 0;
    battle::BattleState state = battle::BattleState::None;
    /// Seconds.
    int duration = 0;
};

TypedObject stateHeadingDocument(const StateHeading& heading);
StateHeading readStateHeading(const Value& message);

}  // namespace brannoc
