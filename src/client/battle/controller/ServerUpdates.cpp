/*
 * Subscribes to the hub's battle events and hands each to a part of the session, keeping no battle
 * state of its own. Battle states come in two forms: a whole one must have all its parts and not
 * belong to a past movement epoch before it reaches the snapshot applier, while one in pieces goes
 * straight there. Surrenders go to two places, the start and the world.
 */
#include "client/battle/controller/ServerUpdates.h"

#include "battle/controller/HeroDirector.h"
#include "battle/controller/ServerSync.h"
#include "battle/controller/TankCommands.h"
#include "battle/controller/TerrainController.h"
#include "battle/model/BattleModel.h"
#include "client/battle/controller/BattleHooks.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/BattleStart.h"
#include "client/battle/controller/BattleWorld.h"
#include "client/battle/controller/ControlChannel.h"
#include "client/battle/controller/Driving.h"
#include "client/battle/controller/SnapshotApplier.h"
#include "client/battle/controller/SyncHealth.h"
#include "client/battle/controller/WeaponPicker.h"
#include "client/server/battle/BattleStateLog.h"
#include "client/server/hub/HubDiagnostics.h"
#include "client/server/hub/LivenessWatch.h"
#include "client/server/hub/ResponseRouter.h"
#include "platform/core/Text.h"
#include "protocol/Battle.h"

#include <algorithm>
#include <variant>

namespace brannoc {

template <class Payload, class Handler>
void ServerUpdates::on(const EventType<Payload>& event, Handler handler) {
    // The session holds the listener, but the handlers capture this object, so it must live as
    // long as they can be called.
    _session.listen(Hub::events(), event, [handler](const Payload& payload) { handler(payload); });
}

void ServerUpdates::subscribe() {
    subscribeToStates();
    subscribeToPlayers();
    on(COMMUNICATION_FOREGROUND, [this](bool foreground) { _session.syncHealth().setForeground(foreground); });
    // Passes a function rather than the text, so the terrain can be read as it stands when asked
    // for.
    BattleLogTerrain::hold(_session, [this] { return _session.controller().terrain().getDataString(); });
}

void ServerUpdates::subscribeToStates() {
    // The message holds one of two forms, and the overload of onState is chosen by the form it
    // holds.
    on(UPDATE_BATTLE_STATE,
       [this](const BattleStateMessage& message) { std::visit([this](const auto& form) { onState(form); }, message); });
    on(BATTLE_START_COUNTDOWN, [this](StartCountdown countdown) { _session.start().applyCountdown(countdown); });
}

void ServerUpdates::subscribeToPlayers() {
    on(UPDATE_BATTLE_CONTROL, [this](const auto& update) { _session.controls().onControlUpdate(update); });
    on(BATTLE_MOVEMENT_ACK, [this](const auto& ack) { _session.driving().onMovementAck(ack); });
    on(UPDATE_BATTLE_POSITIONS_DELTA, [this](const auto& delta) { _session.driving().onPositionsDelta(delta); });
    on(UPDATE_BATTLE_TEAMMATE_WEAPON,
       [this](const auto& picks) { _session.controller().commands().showSelectedWeapon(picks); });
    on(BATTLE_WEAPON_SELECTED, [this](const auto& answer) { _session.weapons().onAnswer(answer); });
    on(RECEIVE_BATTLE_EMOTE, [this](const auto& emote) { _session.hooks().onBattleEmote(emote); });
    on(RECEIVE_BATTLE_SURRENDER, [this](const auto& surrender) { onUserSurrender(surrender); });
    // Rejections of other requests arrive here too and are passed over; only a refused weapon pick
    // is reverted.
    on(REQUEST_REJECTED, [this](const RequestRejection& rejection) {
        if (rejection.request == REQ_BATTLE_WEAPON_SELECT)
            _session.weapons().revert();
    });
}

bool ServerUpdates::hasAllParts(std::string_view handler, const StateParts& parts) {
    // The check is for presence alone, not for sound values. One absent part is enough to fail it,
    // and the report lists both what is missing and what did come.
    const StateParts missing = parts.missingOf(StateParts::all());
    if (!missing.empty()) {
        HubDiagnostics::instance().logServerEventIssue("scene::Battle", handler,
                                                       concat("missing keys: ", join(missing.names(), ", ")),
                                                       Value::object({{"eventKeys", parts.names()}}));
    }
    return missing.empty();
}

void ServerUpdates::onState(const BattleStatePayload& payload) {
    // Logged before the checks, so that a state which is then turned away still leaves its trace.
    _session.start().logStatePayload(payload.parts, payload.state);
    if (!hasAllParts("onServerUpdateStatePayload", payload.parts))
        return;
    // A late state from an epoch that the driving has left would otherwise put old positions over
    // newer ones.
    if (!_session.driving().isPast(payload.snapshot.movementEpoch))
        _session.snapshots().enter(payload);
}

void ServerUpdates::onState(const BattleStatePieces& pieces) {
    // Parts may be absent here, so none are demanded. The epoch isn't checked either: the applier
    // does that itself, after the world is in, and holds back only the change of state.
    _session.snapshots().enter(pieces);
}

void ServerUpdates::onUserSurrender(const BattleSurrender& surrender) {
    _session.start().onUserSurrender(surrender.userID);
    _session.world().showUserSurrender(surrender.userID);
}

}  // namespace brannoc
