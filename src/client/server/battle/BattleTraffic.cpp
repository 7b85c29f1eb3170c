/*
 * Carries the player's requests to the battle's room and publishes what the room sends back. The
 * constructor wires the incoming commands: relay pairs a command with an event and a reader, while
 * route hands it to code that checks or does more. Most requests go through sendToBattle, which
 * looks the room up anew each time and sends nothing without one; the battle start and the emote
 * do their own lookup. The control sequence is also kept here, begun under a scope that names
 * server, player and battle.
 */
#include "client/server/battle/BattleTraffic.h"

#include "battle/util/ReadByID.h"
#include "client/server/battle/BattleEntryTraffic.h"
#include "client/server/battle/BattleEvents.h"
#include "client/server/hub/HubDiagnostics.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/model/UserData.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/net/GameServerClient.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Battle.h"
#include "protocol/BattleSearch.h"
#include "protocol/Matchmaking.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerStats.h"
#include "protocol/Tutorial.h"

namespace brannoc {
namespace {

battle::ByID<std::string> readTeammatePicks(const TypedObject& params) {
    return battle::byID(readTeammateWeapons(params));
}

TutorialStepState readTutorialStep(const TypedObject& params) {
    // The reader takes a Value, while relay passes on the TypedObject, so this converts in
    // between.
    return readTutorialStepState(params.toValue());
}

}  // namespace

BattleTraffic& BattleTraffic::instance() {
    return service<BattleTraffic>();
}

BattleTraffic::BattleTraffic() {
    route(CMD_BATTLE_CONTROL_SYNC, &BattleTraffic::onControlSync);
    route(CMD_BATTLE_MOVEMENT_ACK, &BattleTraffic::onMovementAck);
    relay(CMD_BATTLE_POSITIONS_DELTA, UPDATE_BATTLE_POSITIONS_DELTA, readPositionsDelta);
    relay(CMD_BATTLE_TEAMMATE_WEAPON_CHANGE, UPDATE_BATTLE_TEAMMATE_WEAPON, readTeammatePicks);
    relay(CMD_BATTLE_WEAPON_SELECTED, BATTLE_WEAPON_SELECTED, readWeaponSelection);
    relay(CMD_BATTLE_EMOTE, RECEIVE_BATTLE_EMOTE, readBattleEmote);
    route(CMD_BATTLE_SURRENDER, [this](const TypedObject& params) {
        const BattleSurrender surrender = readBattleSurrender(params);
        // The surrender may be another player's, whose battle access must not overwrite this
        // user's. The user's own is applied before the event, so listeners already find it in
        // place.
        if (surrender.userID == loggedInUserID())
            UserData::instance().applyBattleAccess(surrender.battleAccess);
        publish(RECEIVE_BATTLE_SURRENDER, surrender);
    });
    relay(CMD_TUTORIAL_STEP_STATE, TUTORIAL_STEP_STATE, readTutorialStep);
    relay(CMD_TUTORIAL_STEP_RESULT, TUTORIAL_STEP_RESULT, readTutorialStepResult);
    // Battles know their players by account, so the sessions' ids are of no use.
    route(CMD_UPDATE_SESSION_USER_IDS, [](const TypedObject&) {});
}

void BattleTraffic::requestBattleStart() {
    const std::string room = resolveBattleRoomForRequest(REQ_START_BATTLE);
    if (room.empty())
        return printLine("Battle start request skipped: battle room not found");

    // The attempt is looked up by the same room that the request goes to, so the two cannot name
    // different rooms.
    const std::optional<TypedObject> params =
        battleStartRequest({.attemptId = BattleEntryTraffic::instance().attemptReadyIn(room), .roomName = room});
    // Recorded before the send, so the entry stands even if sendRequest throws. The other requests
    // leave it unchanged.
    _lastClientRequest = {REQ_START_BATTLE, room, wallMs()};
    connection()->sendRequest(REQ_START_BATTLE, params, room);
}

void BattleTraffic::requestBattleWeaponSelect(const std::string& weaponID) {
    sendToBattle(REQ_BATTLE_WEAPON_SELECT, weaponPickRequest(weaponID));
}

// After the battle the result screen's emote may find the room gone or the link failing; either way it stays quiet.
void BattleTraffic::requestBattleEmote(const std::string& emoteID, bool bestEffort) {
    if (emoteID.empty() || !Hub::isConnected()) {
        if (!bestEffort)
            printLine("Battle request blocked (not connected):", REQ_BATTLE_EMOTE);
        return;
    }
    // The ordinary lookup raises the rejection itself when it finds no room, so the return below
    // adds no message.
    const std::string room = bestEffort ? resolveBestEffortBattleRoom() : resolveBattleRoomForRequest(REQ_BATTLE_EMOTE);
    if (room.empty())
        return;
    // A failed send never reaches the caller as a std::exception, with or without `bestEffort`;
    // the flag only decides whether it is printed.
    try {
        connection()->sendRequest(REQ_BATTLE_EMOTE, battleEmoteRequest(emoteID), room);
    } catch (const std::exception& error) {
        if (!bestEffort)
            printLine("Battle request blocked (send failed):", REQ_BATTLE_EMOTE, "| room:", room,
                      "| error:", error.what());
    }
}

void BattleTraffic::requestTutorialStepComplete(const TutorialStepCompletion& step) {
    sendToBattle(REQ_TUTORIAL_STEP_COMPLETE, tutorialStepCompletionRequest(step));
}

void BattleTraffic::broadcastControl(const BattleControl& control) {
    sendToBattle(REQ_BATTLE_CONTROL, battleControlRequest(control));
}

void BattleTraffic::broadcastMovementSample(const MovementSample& sample) {
    sendToBattle(REQ_BATTLE_MOVEMENT_SAMPLE, movementSampleRequest(sample));
}

void BattleTraffic::broadcastAllWeaponElementsExploded() {
    sendToBattle(REQ_BATTLE_STATE_ON_EXPLOSION_FINISH);
}

void BattleTraffic::announceBattleSurrender() {
    // Comes before the send and does not depend on it: the attempt is finished here even if no
    // room is found and the surrender is not sent.
    BattleEntryTraffic::instance().finishEnteredAttempt();
    sendToBattle(REQ_BATTLE_SURRENDER);
}

std::string BattleTraffic::beginBattleControlSequence(int playerID, int battleId, bool reconnect) {
    // For player 7, battle id 42 makes a scope that ends in ":7:42"; with an id of 0 or less the
    // last room takes the place of the 42.
    const std::string battle = battleId > 0 ? concat(battleId) : lastRoomOrNull();
    const std::string scope = concat(Hub::serverTargetName(), ":", playerID, ":", battle);
    // The sequence begins under the very text that is returned, so the caller must keep it for
    // later calls.
    _controlSequence.begin(scope, reconnect);
    return scope;
}

void BattleTraffic::sendToBattle(std::string_view request, const std::optional<TypedObject>& params) const {
    if (const std::string room = resolveBattleRoomForRequest(request); !room.empty())
        connection()->sendRequest(request, params, room);
}

void BattleTraffic::onControlSync(const TypedObject& params) {
    if (!requireKeys(CMD_BATTLE_CONTROL_SYNC, params, controlSyncGaps(params), Severity::Warning))
        return;

    ControlSync sync = readControlSync(params);
    ControlUpdate update{.playerID = sync.userID,
                         .angle = sync.angle,
                         .power = sync.power,
                         .weapon = std::move(sync.weapon),
                         .revision = sync.revision,
                         .fire = std::move(sync.fire)};
    // A sync without a rotation is normal; the update's rotation is then left as it was made.
    if (sync.rotation)
        update.rotation = BotAimRotation::of(*sync.rotation);
    // A weapon, a revision or a rotation alone publishes nothing: with only weapon and revision in
    // the sync, all three tests fail and the update is dropped.
    if (update.angle || update.power || update.fire)
        publish(UPDATE_BATTLE_CONTROL, update);
}

void BattleTraffic::onMovementAck(const TypedObject& params) {
    if (!requireKeys(CMD_BATTLE_MOVEMENT_ACK, params, movementAckGaps(params), Severity::Warning))
        return;
    publish(BATTLE_MOVEMENT_ACK, readMovementAck(params));
}

}  // namespace brannoc
