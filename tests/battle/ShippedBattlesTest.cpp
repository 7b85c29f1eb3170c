/*
 * Runs the game's own weapons, tanks and arenas through battles and checks that phases end in
 * time, that a client reaches the server's result and that a trial shot predicts the real one.
 * nextSetup() rotates through parts, arenas and shield rules, so consecutive battles differ
 * without a random choice. In the client test, announce() copies the server's state to the client,
 * both work from one shot plan and one list of random numbers, and expectAgreement() compares the
 * results.
 */
#include "battle/BattleFixture.h"
#include "battle/RandomBattle.h"
#include "battle/config/ArenaConfig.h"
#include "battle/controller/BattleCheckpoint.h"
#include "battle/controller/ServerSync.h"
#include "battle/controller/ShootingPhase.h"
#include "battle/controller/TerrainController.h"
#include "battle/manager/Snapshots.h"
#include "platform/core/Numbers.h"

namespace brannoc::battle {
namespace {

/// No turn may keep the players watching for longer.
constexpr int LONGEST_PHASE_TICKS = 25 * REFERENCE_FRAME_RATE;

/// Battles with the game's own weapons, tanks and arenas.
class ShippedBattles : public testing::Test {
protected:
    /// Deals out the parts of each kind, and the arenas, in turn.
    BattleSetup nextSetup(int teamSize) {
        BattleSetup setup = toySetup(arenas.spawnLocations({teamSize, teamSize}));
        // Cycles through 1, 2, 3 and back to 1. The next statement increments _numSetups, so
        // swapping the two would start the cycle at 2.
        setup.rules.shieldCollisionVersion = static_cast<ShieldCollisionRules>(_numSetups % 3 + 1);
        setup.terrainData = arenas.arenas()[_numSetups++ % arenas.arenas().size()].terrains.back();
        for (auto& [id, tank] : setup.tanks) {
            tank.parts = {nextPart(CardKind::Base), nextPart(CardKind::Cannon), nextPart(CardKind::Hero)};
            ++_numTanks;
        }
        return setup;
    }

    const std::shared_ptr<const GameConfig> config = shippedConfig();
    const ArenaConfig arenas{shippedData("arenas.json")};
    // The fixed seed makes a failure repeatable. GoogleTest builds a new fixture for each test, so
    // the numbers and the counters below do not depend on which tests ran before.
    Random random{7};

private:
    // Takes the card at _numTanks modulo the number of cards of this kind, so each kind wraps
    // around at its own length: with 3 bases and 4 cannons, _numTanks = 3 gives base 0 and cannon
    // 3. At least one card of the kind must exist, or the modulo would divide by zero.
    PartChoice nextPart(CardKind kind) {
        std::vector<std::string> ids;
        for (const CardDefinition& card : config->cards()) {
            if (card.kind == kind)
                ids.push_back(card.id);
        }
        return {ids[_numTanks % ids.size()], 5};
    }

    std::size_t _numSetups = 0;
    std::size_t _numTanks = 0;
};

TEST_F(ShippedBattles, EveryWeaponEndsItsPhaseAtEveryAim) {
    for (const WeaponDefinition& weapon : config->weapons().list(WeaponList::Weapons)) {
        for (const int level : {1, config->upgrades().maxCartridgeLevel()}) {
            HeadlessBattle battle(config, nextSetup(1));
            // Going back to this state before each of the 12 * 4 = 48 aims keeps them independent
            // of each other without building a new battle for each.
            const BattleCheckpoint fresh = battle.world().captureReplayState();
            int longest = 0;
            for (int twelfth = 0; twelfth < 12; ++twelfth) {
                for (const double power : {0.0, 0.3, 0.7, 1.0}) {
                    battle.world().restoreReplayState(fresh);
                    // The second turn meets the first one's turrets, mines and craters.
                    for (const int turn : {2, 3}) {
                        battle.beginMoving(turn);
                        // The angles advance in steps of 30 degrees, and tank 2 mirrors tank 1:
                        // when twelfth is 2, they aim at 60 and 120 degrees.
                        battle.setShot(1, {{weapon.id, level}, {twelfth * PI / 6, power}});
                        battle.setShot(2, {{weapon.id, level}, {PI - twelfth * PI / 6, power}});
                        // Keeps the maximum of the 96 phases, so that one expectation per weapon
                        // and level covers them.
                        longest =
                            std::max(longest, battle.resolveShooting(drawRandoms(random), battle.planShots()).ticks);
                        battle.explodeMinesUnderTanks();
                        battle.beginScoring();
                    }
                }
            }
            EXPECT_LT(longest, LONGEST_PHASE_TICKS) << weapon.id << " at level " << level;
        }
    }
}

// Works on its own copy and rounds the values as sending them would, so the client starts from
// numbers no more exact than a real one gets.
template <class T>
ByID<T> overWire(ByID<T> values) {
    for (auto& [id, value] : values)
        value = asOnWire(value);
    return values;
}

/// Brings a client's world into a state, from the server's snapshot, as the battle scene does.
void announce(BattleController& server, BattleController& client, BattleState state, int turn) {
    ServerSync& sync = client.sync();
    const TankManager& units = server.units();
    sync.forceUpdateAimAngles(overWire(getSnapshotAimAngles(units)));
    sync.forceUpdateAimPowers(overWire(getSnapshotAimPowers(units)));
    sync.forceUpdateLocations(overWire(getSnapshotLocations(units)));
    // Turrets are matched before their healths are sent further down, since a health refers to its
    // turret by ID.
    sync.reconcileTurrets(getSnapshotTurrets(units));
    sync.reconcileMines(server.mines().getSnapshotMines());
    sync.forceUpdateHealthsWithTerrain(overWire(getSnapshotHealths(units)), server.terrain().getDataString());
    sync.forceUpdateTurretHealths(overWire(getSnapshotTurretHealths(units)));
    sync.forceUpdateWeapons(getSnapshotWeapons(units));
    // Clears what is still in flight without reporting the end of a phase, which keeps the
    // spectator's count at one report per turn.
    client.destroyAllWeaponElements();
    client.setBattleTurn(turn);
    client.setBattleState(state);
}

void expectAgreement(BattleController& server, BattleController& client) {
    ASSERT_EQ(client.terrain().getDataString(), server.terrain().getDataString());
    // The three functions need the same type for the braced list to compile. Sizes are compared
    // first because the loop walks the server's IDs and would miss an extra one at the client.
    for (const auto snapshot : {getSnapshotLocations, getPredictedSnapshotHealths, getPredictedSnapshotTurretHealths}) {
        const ByID<double> theirs = snapshot(client.units());
        ASSERT_EQ(theirs.size(), snapshot(server.units()).size());
        for (const auto& [id, value] : snapshot(server.units()))
            ASSERT_NEAR(theirs.at(id), value, 0.01) << id;
    }
    ASSERT_EQ(client.mines().getSnapshotMines().size(), server.mines().getSnapshotMines().size());
}

TEST_F(ShippedBattles, AClientWithViewsWorksOutWhatTheServerDoes) {
    for (int round = 0; round < 24; ++round) {
        const BattleSetup setup = nextSetup(3);
        HeadlessBattle server(config, setup);
        Spectator spectator;
        BattleController client({config, 1, &spectator, &spectator, &spectator}, setup);
        for (int turn = 1; turn <= 12 && server.livingTeams().size() > 1; ++turn) {
            SCOPED_TRACE(concat("round ", round, ", turn ", turn));
            // Switches the room log on for a single turn, so the agreement is also checked while
            // logging.
            spectator.keepsRoomLog = round == 0 && turn == 3;
            server.beginMoving(turn);
            announce(server.world(), client, BattleState::Moving, turn);
            client.heroes().proceedHeroesMoveAction(turn);
            giveRandomOrders(server, random);
            server.beginAiming();

            const ShotPlan plan = server.planShots();
            const std::vector<double> randoms = drawRandoms(random);
            // Has to happen before the server resolves the phase: the client must start from the
            // same world and work out the result by itself.
            announce(server.world(), client, BattleState::Shooting, turn);
            client.shooting().fireShotPlan(std::make_shared<SyncedRandoms>(randoms), turn, plan);
            client.heroes().proceedHeroesShootAction(turn);
            // The server resolves its whole phase once, in the loop's initializer, and the client
            // then gets exactly as many updates. Its own phase must have ended by then, which the
            // count of reports, one per turn so far, confirms.
            for (int tick = server.resolveShooting(randoms, plan).ticks; tick > 0; --tick)
                client.update();
            ASSERT_EQ(spectator.count("all exploded"), turn);
            // A failed ASSERT returns just from the function it stands in, so this wrapper is
            // needed to stop the test as well.
            ASSERT_NO_FATAL_FAILURE(expectAgreement(server.world(), client));

            server.explodeMinesUnderTanks();
            const ScoringOutcome scoring = server.beginScoring();
            announce(server.world(), client, BattleState::Scoring, turn);
            for (const int id : scoring.revivedIds)
                client.heroes().showHeroesScoreAction({{id, true}});
            client.heroes().proceedHeroesScoreAction(turn);
            // announce() does not send the frozen IDs; the client has to find them with the random
            // numbers that the shots left over.
            ASSERT_EQ(client.units().getFrozenTankIDs(), scoring.frozenIds);
            for (int tick = 0; tick < 100; ++tick)
                client.update();
        }
    }
}

TEST_F(ShippedBattles, ATrialShotForetellsTheRealOneAndLeavesNoTrace) {
    HeadlessBattle battle(config, nextSetup(1));
    battle.beginMoving(1);
    const std::string before = describeWorld(battle.world());
    const Shot shot{{"shell"}, {-0.8, 0.8}};
    // Fires the same shot from x = 200 instead of the tank's own place, which shows below as an
    // impact further left.
    const ShootingOutcome elsewhere = battle.tryShot(1, shot, 200);
    const ShootingOutcome trial = battle.tryShot(1, shot);
    EXPECT_EQ(describeWorld(battle.world()), before);

    battle.setShot(1, shot);
    // 0.5 is the middle of the random range and adds no deviation to angle or speed.
    const ShootingOutcome real = battle.resolveShooting({0.5}, battle.planShots());
    EXPECT_EQ(trial.impacts.at(0).position, real.impacts.at(0).position);
    EXPECT_LT(elsewhere.impacts.at(0).position.x, real.impacts.at(0).position.x);
}

}  // namespace
}  // namespace brannoc::battle
