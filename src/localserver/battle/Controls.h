#pragma once

// What a person asks of their tank. Each request is checked against the rules, carried out and answered.

namespace brannoc {
class TypedObject;
}

namespace brannoc::localserver {

struct Fighter;
class Match;

/// A new aim, or the shot of this turn.
void takeControl(Match& match, Fighter& fighter, const TypedObject& params);
void takeMovementSample(Match& match, Fighter& fighter, const TypedObject& params);
/// Gives the answer.
TypedObject takeWeaponPick(Match& match, Fighter& fighter, const TypedObject& params);

}  // namespace brannoc::localserver
