/*
 * Plays a person's side of a battle over the wire and keeps a second simulation of it, so that the
 * server's results can be compared with what the same messages produce in a client's world.
 * Entering builds that world from the opening data. Following takes the announced states in order:
 * it compares the outcome of a finished volley with the new snapshot, overwrites the world with
 * that snapshot, and then acts the state out. The fixture moves the server's time in small steps
 * and lets its people follow after each step, so tests mostly wait for a state and then read the
 * latest snapshot or actions.
 */
#include "localserver/battle/BattleFixture.h"

#include "battle/controller/HeroDirector.h"
#include "battle/controller/ServerSync.h"
#include "battle/controller/ShootingPhase.h"
#include "battle/controller/TerrainController.h"
#include "battle/manager/MineManager.h"
#include "battle/manager/Snapshots.h"
#include "battle/manager/TankManager.h"
#include "battle/model/BattleState.h"
#include "battle/model/SyncedRandoms.h"
#include "battle/util/BattleReaders.h"
#include "battle/util/TurnRecords.h"
#include "protocol/Battle.h"
#include "protocol/BattleOpening.h"
#include "protocol/Matchmaking.h"
#include "protocol/Rooms.h"
#include "protocol/WorldState.h"

namespace brannoc::localserver {

using battle::BattleState;

// The request goes to the lobby's room, because the battle's own room is known only once its
// opening data has arrived. An empty attempt is left out of the request rather than sent.
void Contender::search(std::string_view mode, bool withBots, std::string_view attempt) {
    TypedObject params{{KEY_BATTLE_GAME_MODE, mode}, {KEY_BATTLE_INCLUDE_BOTS, withBots}};
    if (!attempt.empty())
        params.put(KEY_MATCHMAKING_ATTEMPT_ID, attempt);
    client.send(REQ_NEW_BATTLE, params, VAL_LOBBY_ROOM_NAME);
}

// The response must have arrived already, or value() throws.
void Contender::enter(std::string_view response) {
    snapshot = data = client.take(response).value();
    room = client.room();
    const Value all = data.toValue();
    // Its own world plays no bot: the server's moves are all that it shows. The snapshot that follows places the
    // turrets and mines.
    BattleOpening opening = readBattleOpening(all);
    opening.bots.clear();
    WorldState world = readWorldState(all);
    world.turrets.reset();
    world.mines.reset();
    _world = std::make_unique<battle::BattleController>(
        battle::BattleEnvironment{.config = _server.config()},
        battle::readBattleSetup(world, opening, sentShieldCollisionVersion(all), false));
    // The world has to exist by now, since the snapshot is written into it.
    applySnapshot();
    state = battle::parseBattleState(data.getString(KEY_BATTLE_STATE_NAME));
    turn = data.getInt(KEY_TURN_NO);
    // The revision and the movement sequence go on from what the server last accepted, so that the
    // requests of a resumed person are newer than those sent before the break.
    revision = own(KEY_CONTROL_REVISIONS).asInt();
    sequence = data.getInt(KEY_MOVEMENT_ACCEPTED_SEQUENCE);
    // This world has not flown the current volley, even when the battle is resumed while shooting,
    // so the next snapshot must not be compared with it.
    _sawTheShots = false;
    if (response == CMD_START_BATTLE)
        return send(REQ_START_BATTLE);
    send(REQ_BATTLE_CONTROL, {{KEY_CONTROL_REVISION, ++revision}});
    // A resumed volley is not flown again here, so its end is reported at once.
    if (state == BattleState::Shooting)
        send(REQ_BATTLE_STATE_ON_EXPLOSION_FINISH);
}

// Empties the queue of announced states one by one. Before enter there is no world, and nothing is
// taken.
void Contender::follow() {
    while (const auto change = _world ? client.take(CMD_BATTLE_CHANGE_STATE) : std::nullopt) {
        const int epoch = snapshot.getInt(KEY_MOVEMENT_EPOCH);
        snapshot = change->getObject(KEY_BATTLE_SNAPSHOT);
        actions = change->getObject(KEY_BATTLE_ACTIONS);
        state = battle::parseBattleState(change->getString(KEY_BATTLE_STATE_NAME));
        turn = change->getInt(KEY_TURN_NO);
        // A new epoch numbers its movement samples afresh: the next drive sends 1. The old epoch
        // had to be read before the snapshot was replaced.
        if (snapshot.getInt(KEY_MOVEMENT_EPOCH) > epoch)
            sequence = 0;
        // The exchange tells whether the previous state was the shooting one and notes whether
        // this one is. The comparison comes before applySnapshot, which would overwrite the
        // predictions with the very values they are held against.
        if (std::exchange(_sawTheShots, state == BattleState::Shooting))
            expectAgreement();
        applySnapshot();
        enact();
    }
}

void Contender::applySnapshot() {
    const Value values = snapshot.toValue();
    battle::ServerSync& sync = _world->sync();
    sync.forceUpdateAimAngles(battle::readNumbersByID(values[KEY_PLAYER_AIM_ANGLES]));
    sync.forceUpdateAimPowers(battle::readNumbersByID(values[KEY_PLAYER_AIM_POWERS]));
    sync.forceUpdateLocations(battle::readNumbersByID(values[KEY_PLAYER_LOCATIONS]));
    // Turrets are reconciled before their healths are written further down, so that the healths
    // meet the turrets this snapshot lists.
    sync.reconcileTurrets(battle::readTurrets(values[KEY_TURRET_DATA]));
    sync.reconcileMines(battle::readMines(values[KEY_MINE_DATA]));
    sync.forceUpdateHealthsWithTerrain(battle::readNumbersByID(values[KEY_PLAYER_HEALTHS]),
                                       values[KEY_BATTLE_TERRAIN_DATA].asText());
    sync.forceUpdateTurretHealths(battle::readNumbersByID(values[KEY_TURRET_HEALTHS]));
    sync.forceUpdateWeapons(battle::readWeapons(values[KEY_PLAYER_WEAPON_IDS]));
}

void Contender::enact() {
    const Value values = actions.toValue();
    battle::HeroDirector& heroes = _world->heroes();
    heroes.showHeroesScoreAction(battle::heroScoreActionsOf(readHeroScores(values).value_or(std::vector<HeroScore>())));
    _world->destroyAllWeaponElements();
    _world->setBattleTurn(turn);
    _world->setBattleState(state);
    if (state == BattleState::Moving)
        heroes.proceedHeroesMoveAction(turn);
    if (state == BattleState::Shooting) {
        const ShotVolley volley = readShotVolley(values);
        // The volley is flown with the random numbers that came with it. With others, this world
        // could part from the server's and the comparison after the volley would fail.
        _world->shooting().fireShotPlan(std::make_shared<battle::SyncedRandoms>(volley.randoms.value()), turn,
                                        battle::shotPlanOf(volley.shots.value()));
        heroes.proceedHeroesShootAction(turn);
        // The whole volley runs to its end inside this call, while the server's time stands still.
        while (_world->shooting().isShooting())
            _world->update();
        send(REQ_BATTLE_STATE_ON_EXPLOSION_FINISH);
    }
    _world->update();
}

void Contender::expectAgreement() {
    // Mines under tanks, revivals and surrenders are the server's word alone.
    _world->mines().refreshPredictedTriggers(_world->units().tanks());
    // A surrender notice found here is used up, so a test that wants to read one must take it
    // before anybody follows.
    if (!_world->mines().getTriggeredMines().empty() || client.take(CMD_BATTLE_SURRENDER) ||
        !actions.getArray(KEY_HERO_SCORE_ACTIONS).empty())
        return;
    // A predicted health below zero counts as zero: -30 agrees with a snapshot that says 0.
    for (const auto& [id, health] : getPredictedSnapshotHealths(_world->units())) {
        EXPECT_NEAR(std::max(0.0, health), snapshot.getObject(KEY_PLAYER_HEALTHS).getDouble(concat(id)), 0.01)
            << "tank " << id << " in turn " << turn;
    }
    EXPECT_EQ(_world->terrain().getDataString(), snapshot.getString(KEY_BATTLE_TERRAIN_DATA)) << "turn " << turn;
}

TypedObject Contender::pick(const std::string& weapon) {
    return client.call(REQ_BATTLE_WEAPON_SELECT, {{KEY_CONTROL_WEAPON, weapon}}, room);
}

// Each call uses up a revision, even if the shot is refused. Changes replace the fields of the
// same name, which lets a test forge one of them, such as the turn. Angle and power travel as
// floats, so what comes back equals the float and not always the double.
TypedObject Contender::fire(const std::string& weapon, battle::Aim aim, TypedObject changes) {
    TypedObject params{{KEY_CONTROL_ANGLE, static_cast<float>(aim.angle)},
                       {KEY_CONTROL_POWER, static_cast<float>(aim.power)},
                       {KEY_CONTROL_FIRE, true},
                       {KEY_CONTROL_WEAPON, weapon},
                       {KEY_TURN_NO, turn},
                       {KEY_CONTROL_REVISION, ++revision}};
    return client.call(REQ_BATTLE_CONTROL, params.merge(changes), room);
}

// Unlike a call, this does not insist on an answer: a sample that the server drops gives an empty
// result. The sequence moves on even when the changes replace the number that is sent.
std::optional<TypedObject> Contender::drive(double x, double drivingMs, TypedObject changes) {
    TypedObject params{{KEY_MOVEMENT_EPOCH, snapshot.getInt(KEY_MOVEMENT_EPOCH)},
                       {KEY_MOVEMENT_SEQUENCE, ++sequence},
                       {KEY_POSITION, static_cast<float>(x)},
                       {KEY_MOVEMENT_GENERATION, 0},
                       {KEY_MOVEMENT_DRIVING_MS, drivingMs}};
    send(REQ_BATTLE_MOVEMENT_SAMPLE, params.merge(changes));
    return client.take(CMD_BATTLE_MOVEMENT_ACK);
}

// The people are kept in a list, so references to them stay valid when more join.
Contender& BattleFixture::contender(const std::string& name, std::string_view settings) {
    return _contenders.emplace_back(server(), join(name, settings));
}

Contender& BattleFixture::startAgainstBots(std::string_view mode, std::string_view settings) {
    // The name is the number of people so far: the first is Player0. Tests count on this when they
    // address a tank by name.
    Contender& person = contender(concat("Player", _contenders.size()), settings);
    person.search(mode, true);
    person.enter();
    playUntil(person, BattleState::Moving);
    return person;
}

// Returns at once if the person is already in that state, so reaching the next moving state takes
// a stop at another state first. A state that comes and goes within one step is passed over.
void BattleFixture::playUntil(Contender& person, BattleState state) {
    constexpr Millis STEP = 100;
    for (Millis waited = 0; person.state != state; waited += STEP) {
        if (waited > 10 * MINUTE_MS)
            throw std::runtime_error(concat("The battle never came to ", wireName(state)));
        advance(STEP, STEP);
        for (Contender& each : _contenders)
            each.follow();
    }
}

// Looks in the latest actions alone, and gives an empty object if they hold no record of this
// person.
TypedObject BattleFixture::resultOf(const Contender& person) {
    for (const TypedValue& record : person.actions.getArray(KEY_ADDED_STATS)) {
        if (record.asObject().getInt(KEY_PLAYER_ID) == person.client.user())
            return record.asObject();
    }
    return {};
}

}  // namespace brannoc::localserver
