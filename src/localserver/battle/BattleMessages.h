#pragma once

// A battle as its clients are told it.

#include "battle/model/BattleRecords.h"
#include "platform/net/TypedObject.h"
#include "protocol/BattleReplies.h"
#include "protocol/WorldState.h"

#include <optional>

namespace brannoc::localserver {

struct Fighter;
class Match;

/// The battle as it stands, with all that never changes in it: the heart of the start data, and a replay's first frame.
TypedObject battleData(Match& match);
/// What a client that resumes the battle needs besides. It tells nothing that the viewer's enemies have picked.
TypedObject resumptionData(Match& match, const Fighter& viewer);
TypedObject startCountdown(Match& match);

/// The whole world, so that a client that has missed a state catches up with the next.
TypedObject snapshot(Match& match);
/// The announcement of the current state, with the seconds left of the match where they are told. The heroes' lasting
/// effects are added to the actions.
StateChange stateChange(Match& match, TypedObject actions, std::optional<int> matchRemaining);
TypedObject shootingActions(Match& match, const std::vector<double>& randoms, const battle::ShotPlan& plan);

/// The healths alone, as a refresh tells them.
TypedObject healthRefresh(Match& match);
TypedObject fuelState(Match& match);
/// The aim that the room holds for the fighter, as it tells the others of it.
ControlSync controlSync(Match& match, const Fighter& fighter);

}  // namespace brannoc::localserver
