#pragma once

/// The battle on the client's screen, as a journey or a test plays and checks it.

#include <optional>
#include <string>

#include "battle/model/BattleRecords.h"

namespace brannoc {
class BattleSession;
class ReplayPlayback;
struct BattleSnapshot;
}  // namespace brannoc

namespace brannoc::drive {

class Journey;

/// Null outside a battle scene, and while the scene is changing.
BattleSession* findBattle();
/// Throws outside a battle.
BattleSession& runningBattle();
/// Throws outside a replay.
ReplayPlayback& runningReplay();

/// The best aim at the nearest enemy for the weapon that is loaded, from nothing but what the client knows.
battle::Aim solveAim(BattleSession& session);
/// Brings the player's aim there with a finger.
void dragAim(Journey& journey, battle::Aim aim);

/// The turn of the player's battle on the server, or none when the server has no battle of theirs.
std::optional<int> serverTurn(Journey& journey);
/// Why the client's battle on the screen is not on the server's turn; empty when it is, or when either has no battle.
std::string differenceFromServer(Journey& journey);

/// Where the client's own outcome of a shooting phase differs from the server's; empty when they agree.
std::string describeDisagreement(BattleSession& session, const BattleSnapshot& scoring);

}  // namespace brannoc::drive
