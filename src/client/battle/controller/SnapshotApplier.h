#pragma once

/// Puts a state into the battle in one fixed order, whether the server tells it whole or in pieces or a replay plays a
/// stored one again: the turn and its clocks, the world, the state entered and its winner. While the player is still
/// choosing, the player's own aim and weapon are left alone.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/server/battle/BattleEvents.h"
#include "platform/core/Event.h"

namespace brannoc {

class BattleSession;

// The state is applied in the one order below; those who watch it arrive only take note. The recorder and the
// debugger's overlay of hands keep what they read to themselves, and the lesson only turns the camera to a tank that
// fell and shows an emote over it; none of them changes the battle's state, the session or what another reads, so the
// order in which they hear of a state is of no account. A watcher that needs to change the battle's state belongs in
// that order instead.

/// Raised on the session while the world is still as the client has worked it out.
inline constexpr EventType<const BattleStatePayload*> SNAPSHOT_ARRIVING{"battleSnapshotArriving"};
/// The same, for a state whose parts come loose, and for a refresh.
inline constexpr EventType<const BattleStatePieces*> PIECES_ARRIVING{"battlePiecesArriving"};

class SnapshotApplier {
public:
    explicit SnapshotApplier(BattleSession& session) : _session(session) {}

    /// What the world was not built with.
    void applyStartData();
    /// What a resumed battle's data holds of the world beyond that, once the battle is picked up where it stands.
    void applyResumedWorld();
    /// A whole state from the server, once it is known to be of the running epoch.
    void enter(const BattleStatePayload& payload);
    /// A state in pieces; the state that they name, if any, is entered after everything else.
    void enter(const BattleStatePieces& pieces);
    /// A stored state played again as turn `turn`, on the replay's own clock: `windClock` sets that clock going once
    /// the world is in, before the state is entered.
    void replay(const BattleStatePayload& payload, int turn, const std::function<void()>& windClock);

    void applyTerrainIfChanged(const std::string& terrainData);
    // A list equal to the one applied last is not applied again.
    void reconcileTurretsIfChanged(const battle::ByID<battle::TurretRecord>& turrets);
    void reconcileMinesIfChanged(const battle::ByID<battle::MineModel>& mines);
    /// The world has changed under us, so the next lists count even if they repeat the last ones.
    void forgetLists() {
        _lastTurrets = _lastMines = std::nullopt;
        _lastAimScrambledTankIds.reset();
    }
    /// Hands the tanks on only when they are others than last time.
    void setAimScrambledTankIds(std::vector<int> tankIds);

    /// What of a turret or mine list counts as a change: each entry's record as the server sent it, in the order of
    /// their ids. A mine's foreseen trigger is the client's own, and does not count.
    static std::string buildEntitySnapshotSignature(const battle::ByID<battle::TurretRecord>& turrets);
    static std::string buildEntitySnapshotSignature(const battle::ByID<battle::MineModel>& mines);

    bool preservesLocalControlValues(battle::BattleState state) const;
    template <class T>
    battle::ByID<T> filterLocalControlValues(battle::ByID<T> values, battle::BattleState state) const {
        if (preservesLocalControlValues(state))
            values.erase(myID());
        return values;
    }

private:
    /// A state in either form, as the one order reads it.
    struct Arrival {
        /// One of the two, as it came.
        const BattleStatePayload* whole = nullptr;
        const BattleStatePieces* pieces = nullptr;
        const BattleSnapshot& world;
        const BattleActions& actions;
        battle::BattleState nextState;
    };

    /// How a whole state comes in.
    enum class Source { Server, Replay };

    int myID() const;
    void enterWhole(const BattleStatePayload& payload, int turn, Source source,
                    const std::function<void()>& windClock = {});
    void applyState(const Arrival& state);
    void applyVanishedTankIds(const std::optional<std::vector<int>>& tankIds, battle::BattleState nextState) const;
    /// Weapons, energies, fuel and decks.
    void applySupplies(const BattleSnapshot& world, battle::BattleState nextState, bool whole);
    void applyHeroActions(const BattleActions& actions, battle::BattleState nextState, std::string_view source);
    /// Where the server has the player's own tank is also its word on the player's driving.
    void applyLooseLocations(const battle::ByID<double>& locations);
    /// The angles and powers that it holds, save the player's own where they are kept.
    void applyAims(const BattleSnapshot& snapshot, battle::BattleState nextState);
    void reconcileTurretsAndMines(const BattleSnapshot& snapshot);

    BattleSession& _session;
    /// Of the lists applied last; none when the next one is to be applied whatever it holds.
    std::optional<std::string> _lastTurrets;
    std::optional<std::string> _lastMines;
    std::optional<std::vector<int>> _lastAimScrambledTankIds;
};

}  // namespace brannoc
