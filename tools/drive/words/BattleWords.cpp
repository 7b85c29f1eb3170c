// Playing a battle: its states and figures, aiming at the enemy, and holding the client's outcome against the server's.

#include "battle/controller/LocalPlayer.h"
#include "battle/controller/TankController.h"
#include "battle/model/BattleState.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/SnapshotApplier.h"
#include "client/battle/controller/WeaponPicker.h"
#include "drive/Journey.h"
#include "drive/RunningBattle.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <limits>
#include <optional>

namespace brannoc::drive {
namespace {

using battle::BattleState;

// The measure of patience in this file: a scoring gets one of these, the player's turn five, and
// following the server one for each turn asked for.
constexpr double LONGEST_TURN_MS = 120'000;

bool isInState(Journey&, Words arguments) {
    // The script gives only the end of the state's name; the prefix is put before it here.
    const BattleState state = battle::parseBattleState("val_battle_state_" + wordAt(arguments, 0));
    // A misspelt state fails the script at once instead of being a condition that never comes
    // true.
    if (state == BattleState::None)
        throw JourneyError("there is no such state");
    // Without a battle this is merely false, so a script can start waiting for a state before the
    // battle is there.
    return findBattle() && findBattle()->state() == state;
}

bool canFire() {
    return findBattle() && findBattle()->weapons().canFinishTurn();
}

void awaitMyTurn(Journey& journey, Words) {
    // A finished battle ends the wait as well, since no turn would follow in it. The command then
    // succeeds although the player cannot fire.
    const auto isTime = [] { return canFire() || (findBattle() && findBattle()->state() == BattleState::Finished); };
    if (!journey.started().waitFor(5 * LONGEST_TURN_MS, isTime))
        throw JourneyError("the player's turn never came");
}

// Without arguments the aim is worked out from the running battle. Otherwise the words are an
// angle in degrees and a power in percent: `aim 45 80` drags to about -0.785 radians and 0.8.
void aim(Journey& journey, Words arguments) {
    if (arguments.empty())
        return dragAim(journey, solveAim(runningBattle()));
    dragAim(journey, {-toNumber(arguments[0]) * PI / 180, toNumber(wordAt(arguments, 1)) / 100.0});
}

// Hears only snapshots that arrive while it waits, so a script has to call it before the turn's
// scoring snapshot comes in.
void checkOutcome(Journey& journey, Words) {
    BattleSession& session = runningBattle();
    std::optional<std::string> report;
    // Declared after `report`, to which the listener writes, so that it is destroyed first.
    Owner watch;
    watch.listen(session, SNAPSHOT_ARRIVING, [&](const BattleStatePayload* payload) {
        if (payload->state == BattleState::Scoring || payload->state == BattleState::Finished)
            report = report.value_or(describeDisagreement(session, payload->snapshot));
    });
    if (!journey.game().waitFor(LONGEST_TURN_MS, [&] { return report.has_value(); }))
        throw JourneyError("the turn was never scored");
    if (!report->empty())
        throw JourneyError(concat("with ", session.me().myCurrentWeaponID(), ":", *report));
}

/// Lets the server's battle go on for so many turns, and then wants the client's battle on the same turn: a battle
/// that stands still while the server plays it fails here.
void followServer(Journey& journey, Words arguments) {
    // Two turns unless the script says otherwise.
    const int turns = arguments.empty() ? 2 : toNumber(arguments[0]);
    const std::optional<int> from = serverTurn(journey);
    if (!from)
        throw JourneyError("the server has no battle of the player");
    // From turn 3 with two turns to go, this holds at turn 5 or later. A battle that the server no
    // longer has counts as the highest turn, so its end does not keep the wait going.
    const auto movedOn = [&] { return serverTurn(journey).value_or(std::numeric_limits<int>::max()) >= *from + turns; };
    if (!journey.started().waitFor(turns * LONGEST_TURN_MS, movedOn))
        throw JourneyError(concat("the server's battle stayed at turn ", serverTurn(journey).value_or(-1)));
    // The server is asked afresh at each check, because it may play on while the client catches
    // up. Both ends need a battle for this to hold.
    const auto follows = [&] {
        const std::optional<int> turn = serverTurn(journey);
        return turn && findBattle() && findBattle()->turn() == *turn;
    };
    if (!journey.started().waitFor(Journey::DEFAULT_WAIT_MS, follows)) {
        // In these messages -1 stands for no battle at that end.
        throw JourneyError(concat("the client's battle is at turn ", findBattle() ? findBattle()->turn() : -1,
                                  ", the server's at ", serverTurn(journey).value_or(-1)));
    }
}

}  // namespace

void addBattleWords(Journey& journey) {
    journey.addCondition("state", isInState);
    // Knows `fire` alone; another action is false, not an error.
    journey.addCondition("can", [](Journey&, Words action) { return action[0] == "fire" && canFire(); });
    journey.addCommand("await-turn", awaitMyTurn);
    journey.addCommand("aim", aim);
    journey.addCommand("check-outcome", checkOutcome);
    journey.addCommand("follow-server", followServer);

    journey.addProbe("turn", [] { return concat(runningBattle().turn()); });
    journey.addProbe("weapon", [] { return runningBattle().me().myCurrentWeaponID(); });
    journey.addProbe("energy", [] { return concat(runningBattle().me().myCurrentEnergy()); });
    journey.addProbe("fuel", [] { return concat(runningBattle().me().myCurrentFuel()); });
    // Rounded up, so that a tank with 0.3 health left shows 1 and only one with none left shows 0.
    journey.addProbe("health", [] { return concat(ceilToInt(runningBattle().me().tank().health())); });
    journey.addProbe("position", [] { return concat(roundToInt(runningBattle().me().myPosition())); });
}

}  // namespace brannoc::drive
