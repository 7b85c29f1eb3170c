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
#include "client/battle/controller/BotAimSchedule.h"
#include "client/battle/controller/ControlChannel.h"
#include "client/battle/controller/Driving.h"
#include "client/battle/controller/HardLimitCountdown.h"
#include "client/battle/controller/SnapshotApplier.h"
#include "client/battle/controller/StateTimer.h"
#include "client/battle/controller/SyncHealth.h"
#include "client/battle/controller/TurnMachine.h"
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
    _session.listen(Hub::events(), event, [handler](const Payload& payload) { handler(payload); });
}

void ServerUpdates::subscribe() {
    subscribeToStates();
    subscribeToPlayers();
    on(COMMUNICATION_FOREGROUND, [this](bool foreground) { _session.syncHealth().setForeground(foreground); });
    on(hook::TERRAIN_FOR_LOG,
       [this](std::string& terrain) { terrain = _session.controller().terrain().getDataString(); });
}

void ServerUpdates::subscribeToStates() {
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
    on(REQUEST_REJECTED, [this](const RequestRejection& rejection) {
        if (rejection.request == REQ_BATTLE_WEAPON_SELECT)
            _session.weapons().revert();
    });
}

bool ServerUpdates::isStale(std::optional<int> movementEpoch) const {
    return movementEpoch && *movementEpoch < _session.driving().epoch();
}

bool ServerUpdates::hasFields(std::string_view handler, const std::vector<std::string>& fields,
                              std::initializer_list<std::string_view> required) {
    std::vector<std::string> missing;
    for (const std::string_view field : required) {
        if (std::ranges::find(fields, field) == fields.end())
            missing.emplace_back(field);
    }
    if (!missing.empty()) {
        HubDiagnostics::instance().logServerEventIssue("scene::Battle", handler,
                                                       concat("missing keys: ", join(missing, ", ")),
                                                       Value::object({{"eventKeys", fields}}));
    }
    return missing.empty();
}

void ServerUpdates::onState(const BattleStatePayload& payload) {
    _session.start().logStatePayload(payload.fields, payload.state);
    if (!hasFields("onServerUpdateStatePayload", payload.fields, {"turn", "state", "duration", "snapshot", "actions"}))
        return;
    const BattleSnapshot& snapshot = payload.snapshot;
    if (isStale(snapshot.movementEpoch))
        return;
    _session.start().finish("state_payload");
    _session.turns().announceTurn(payload.turn, payload.state);
    _session.timer().setDuration(payload.duration);
    if (payload.matchRemaining >= 0)
        _session.hardLimit().setRemainingMs(payload.matchRemaining * 1000.0);
    if (snapshot.movementEpoch)
        _session.driving().beginEpoch(*snapshot.movementEpoch);
    if (!isMovementPreviewState(payload.state) && payload.state != _session.state())
        _session.driving().discardPredictions();

    _session.botAim().accept(snapshot.botAimTiming);
    _session.snapshots().apply(payload);
    _session.hooks().changeState(payload.state);
    _session.botAim().present(snapshot.botAimRotations);
    if (payload.actions.result)
        _session.hooks().onServerUpdateWinner(*payload.actions.result);
    _session.syncHealth().noteHealthyCommunication();
}

void ServerUpdates::onState(const BattleStatePieces& pieces) {
    _session.snapshots().apply(pieces);
    if (pieces.actions.result)
        _session.hooks().onServerUpdateWinner(*pieces.actions.result);
    if (pieces.change)
        onStateRecord(*pieces.change);
}

void ServerUpdates::onStateRecord(const BattleStateRecord& record) {
    if (isStale(record.movementEpoch))
        return;
    _session.start().finish("state_event");
    _session.hardLimit().setRemainingMs(record.matchRemaining.value_or(-1) * 1000.0);
    _session.snapshots().applyVanishedTankIds(record.vanishedTankIds, record.state);
    if (record.movementEpoch)
        _session.driving().beginEpoch(*record.movementEpoch);
    _session.hooks().changeState(record.state);
    _session.syncHealth().noteHealthyCommunication();
}

void ServerUpdates::onUserSurrender(const BattleSurrender& surrender) {
    _session.start().onUserSurrender(surrender.userID);
    _session.world().showUserSurrender(surrender.userID);
}

}  // namespace brannoc
