/*
 * Sets up the overlay that remembers hands from the battle's data and feeds it from the session's
 * events. Energies from snapshots and pieces are handed over as pending, and each entered state is
 * passed on with its turn.
 */
#include "client/battle/controller/HandMemoryFeed.h"

#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/BattleWorld.h"
#include "client/battle/controller/SnapshotApplier.h"
#include "client/battle/controller/TurnMachine.h"
#include "client/battle/view/console/BattleMemoryOverlay.h"
#include "client/server/battle/BattleSnapshot.h"

namespace brannoc {
namespace {

HandMemorySetup memorySetupOf(const BattleData& data, int myID) {
    HandMemorySetup setup{.handSize = data.handSize,
                          .decks = data.world().userDecks.value_or(UserDecks()),
                          .energies = data.world().energies.value_or(battle::ByID<int>()),
                          .turn = data.turn.value_or(1)};
    // Lists everyone but this player, teammates included.
    for (const auto& team : data.teamsData) {
        for (const BattlePlayer& player : team) {
            if (player.playerID != myID)
                setup.playerIDs.push_back(player.playerID);
        }
    }
    return setup;
}

}  // namespace

// The listeners refer to the overlay itself and hold no Ref, so the returned one is what the
// caller has to keep.
Ref<BattleMemoryOverlay> attachMemoryOverlay(BattleSession& session) {
    const Ref<BattleMemoryOverlay> owned = make<BattleMemoryOverlay>(
        memorySetupOf(session.data(), session.myID()), session.world().presenter(), session.controller().units());
    BattleMemoryOverlay& overlay = *owned;

    overlay.listen(session, SNAPSHOT_ARRIVING, [&](const BattleStatePayload* payload) {
        // An update without energies leaves the pending ones as they are.
        if (payload->snapshot.energies)
            overlay.setPendingEnergies(*payload->snapshot.energies);
    });
    overlay.listen(session, PIECES_ARRIVING, [&](const BattleStatePieces* pieces) {
        if (pieces->world.energies)
            overlay.setPendingEnergies(*pieces->world.energies);
    });
    overlay.listen(session, STATE_ENTERED, [&](const StateChange& change) {
        if (change.to == battle::BattleState::Shooting) {
            // The overlay hears of the shooting before the change of state, and gets null when the
            // volley has no plan.
            const auto& plan = session.turns().volley().shotPlan;
            overlay.onShootingBegan(session.turn(), plan ? &*plan : nullptr);
        }
        overlay.onStateChanged(change.to, session.turn());
    });
    return owned;
}

}  // namespace brannoc
