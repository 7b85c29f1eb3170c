/*
 * Asks the server for battles and hands on the opening data that comes back. The constructor wires
 * the server's commands and the hub's hooks to the handlers. A search in a coordinated mode first
 * gets an attempt id from the coordinator, which in turn sends its own requests and events through
 * the outlet overrides here. Opening data, fresh or resumed, is checked, parsed, shown to the
 * arrival hook and offered to the coordinator; what it declines goes out as a public event. The
 * rooms and the attempt noted along the way tell which request an answer belongs to.
 */
#include "client/server/battle/BattleEntryTraffic.h"

#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleStateLog.h"
#include "client/server/hub/HubDiagnostics.h"
#include "client/server/hub/ResponseRouter.h"
#include "client/server/hub/RoomJoin.h"
#include "client/server/model/BattleAccess.h"
#include "client/server/model/UserData.h"
#include "client/telemetry/TelemetryManager.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/net/GameServerClient.h"
#include "protocol/Battle.h"
#include "protocol/BattleOpening.h"
#include "protocol/BattleSearch.h"
#include "protocol/BattleStart.h"
#include "protocol/GameModes.h"
#include "protocol/Ladder.h"
#include "protocol/Matchmaking.h"
#include "protocol/PlayerCards.h"
#include "protocol/Rooms.h"
#include "protocol/Routing.h"
#include "protocol/SignIn.h"

#include <algorithm>

namespace brannoc {
namespace {

RoomJoin readFailedJoin(const TypedObject& params) {
    return {.error = readMatchmakingFailure(params).message};
}

/// The same party gives the same text, whatever the order that its members were picked in.
std::string partyIntent(std::vector<std::string> teamMates) {
    // The list is a copy, so the caller's order is left alone: b, a and a, b both become "a,b".
    std::ranges::sort(teamMates);
    return join(teamMates, ",");
}

}  // namespace

bool namesRunningBattle(const RequestRejection& rejection) {
    // A refusal that names no room does not count, as there would be no battle room to go back to.
    return (rejection.request == REQ_NEW_BATTLE || rejection.request == REQ_START_BATTLE) &&
           fromWireName<LadderRefusal>(rejection.reason) == LadderRefusal::BattleInProgress &&
           !rejection.roomName.empty();
}

BattleEntryTraffic& BattleEntryTraffic::instance() {
    return service<BattleEntryTraffic>();
}

BattleEntryCoordinator& entryCoordinator() {
    return BattleEntryTraffic::instance().coordinator();
}

BattleEntryTraffic::BattleEntryTraffic() {
    route(CMD_START_BATTLE, &BattleEntryTraffic::onStartBattle);
    route(CMD_RESET_BATTLE, &BattleEntryTraffic::onResetBattle);
    route(CMD_MATCHMAKING_STATE,
          [this](const TypedObject& params) { _coordinator.receiveState(readMatchmakingState(params)); });
    relay(CMD_UPDATE_READY_USER_COUNT, UPDATE_READY_USER_COUNT, readReadyUserCount);
    relay(CMD_MATCHMAKING_FAILED, ROOM_JOIN, readFailedJoin);

    listen(hub(), hook::AUTH_ANSWERED,
           [this](const hook::AuthAnswer& answer) { configure(answer.account.matchmakingProtocol); });
    // The coordinator speaks protocol 2 alone, so 0 switches it off and drops whatever attempt it
    // holds.
    listen(hub(), hook::ATTEMPTS_ENDING, [this] { configure(0); });
    listen(hub(), hook::AFTER_ROOM_JOIN, [this](const std::string& room) { _coordinator.joined(room); });
    // A matchmaking conflict during the attempt is the attempt's: its own reports tell how the conflict ends.
    hook::REJECTION_ARRIVING.answer(*this, hub(), [this](const RequestRefusal& rejection) {
        return hook::refuseIf(_coordinator.owns() && rejection.matchmakingConflict);
    });
    listen(hub(), hook::REQUEST_REFUSED, [](const hook::Rejection& rejection) {
        // A battle refused while the player's surrenders keep them out says until when, which is in `UserData` by
        // the time that the rejection is raised.
        if (rejection.request == REQ_NEW_BATTLE &&
            fromWireName<SearchRefusal>(rejection.reason) == SearchRefusal::SurrenderCooldown)
            UserData::instance().applyBattleAccess(rejection.battleAccess);
    });
}

// The notes go together with the coordinator's state: a room or attempt left from before would be
// matched against data that arrives under the new configuration.
void BattleEntryTraffic::configure(int protocol) {
    _reconnectRoom.clear();
    _readyAttempt.clear();
    _readyRoom.clear();
    _coordinator.configure(protocol);
}

void BattleEntryTraffic::announceBattleRequest(const MatchRequest& match) {
    if (match.gameMode == VAL_GAME_MODE_CHALLENGE)
        return;

    BattleSearch search{.gameMode = match.gameMode, .includeBots = match.includeBots};
    // While an attempt is owned, even a mode that is not coordinated has to pass `begin`, so that
    // no second search can start beside the first. Asking again with the same party while
    // searching yields the same id, and the request is sent once more under it; an empty id means
    // refused, and nothing is sent.
    if (_coordinator.owns() || _coordinator.coordinates(match.gameMode)) {
        search.attemptId = _coordinator.begin(match.gameMode, "", partyIntent(match.teamMates));
        if (search.attemptId.empty())
            return;
    }
    // Raised only once `begin` has agreed, so a refused request does not stop another search that
    // is under way.
    publish(hook::BATTLE_ANNOUNCING);
    printLine("Announce Battle Request", match.gameMode, match.teamMates);

    // Decks count from 1, so 0 means that none was chosen, and the ladder document is then left
    // out as well.
    if (match.keshMapDeckIndex > 0) {
        search.keshMapDeckIndex = match.keshMapDeckIndex;
        search.ladderPayload = toJson(ladderSearchDocument());
    }
    search.buddyNames = match.teamMates;
    // The request for bots goes on with the search that came before it.
    const char* const kind = match.gameMode == VAL_GAME_MODE_KESH_MAP_CLAN_WAR ? "kesh_map" : "normal";
    search.telemetryEntry = TelemetryManager::instance().battleAttempt(kind, match.gameMode, match.includeBots);
    sendToLobbyOrZone(REQ_NEW_BATTLE, battleSearchRequest(search));
}

// Tutorials go past the coordinator: the request carries no attempt id, and no other search is
// told to stop.
void BattleEntryTraffic::announceTutorialRequest(const std::string& gameMode, const std::string& tutorialName) {
    sendToLobbyOrZone(
        REQ_TUTORIAL_BATTLE,
        tutorialBattleRequest({.gameMode = gameMode,
                               .tutorialName = tutorialName,
                               .telemetryEntry = TelemetryManager::instance().battleAttempt("tutorial", gameMode)}));
}

void BattleEntryTraffic::announceNotReady() {
    if (connection() && !_coordinator.owns())
        connection()->setUserVariables(matchmakingReadinessVariables(false));
}

void BattleEntryTraffic::requestBattleReconnect(const std::string& roomName) {
    // Noted before the request leaves, so that `deliverBattleEntry` can recognise the answer even
    // when it comes as an ordinary battle start.
    _reconnectRoom = roomName;
    sendToZone(REQ_BATTLE_RECONNECT, battleReconnectRequest({.roomName = roomName}));
}

void BattleEntryTraffic::requestBattleReconnectInRoom() {
    const std::string room = resolveBattleRoomForRequest(REQ_BATTLE_RECONNECT);
    // The player has already been told by the lookup. A room that is found also means that the
    // connection was there to search, so it is used below without a check.
    if (room.empty())
        return;
    _reconnectRoom = room;
    connection()->sendRequest(REQ_BATTLE_RECONNECT, battleReconnectRequest({.roomName = room}), room);
}

void BattleEntryTraffic::finishEnteredAttempt() {
    // An attempt that is still searching or waiting for its data must outlive the end of an
    // earlier battle, so only an entered one is closed.
    if (_coordinator.entered())
        _coordinator.finished();
}

std::string BattleEntryTraffic::attemptReadyIn(std::string_view roomName) const {
    return _coordinator.enabled() && _readyRoom == roomName ? _readyAttempt : "";
}

void BattleEntryTraffic::sendMatchmakingControl(std::string_view request, const std::string& attemptId,
                                                const std::string& partyToken) {
    sendToZone(request, attemptControlRequest({attemptId, partyToken}));
}

void BattleEntryTraffic::retryRankedAcceptance() {
    publish(hook::RANKED_ACCEPTANCE_UNANSWERED);
}

void BattleEntryTraffic::announceEntryChange(const EntryChange& change) {
    publish(BATTLE_ENTRY, change);
}

/// Unlike `sendRequest`, it leaves a request from outside the lobby to the server, whose refusal the player gets to
/// see.
void BattleEntryTraffic::onStartBattle(const TypedObject& params) {
    // Logged ahead of the checks, so that the log holds the message even when they find fault with
    // it.
    logBattleStateSnapshot(params.toValue(), StateLogKind::Init);
    checkOpening(CMD_START_BATTLE, params, OpeningKind::Start);

    const BattleDataPtr data = readBattleData(CMD_START_BATTLE, params);
    // Exactly one gap is worth a warning here; with none, or with two or more, nothing is logged
    // and the data goes on all the same.
    if (const StringArray missing = startCountdownGaps(params); missing.size() == 1) {
        HubDiagnostics::instance().logMissingExtensionParams(CMD_START_BATTLE, missing, &params, Severity::Warning);
    }
    publish(hook::BATTLE_DATA_ARRIVING, data);
    TelemetryManager::instance().battleStage("initial_payload");
    deliverBattleEntry(data);
}

void BattleEntryTraffic::onResetBattle(const TypedObject& params) {
    checkOpening(CMD_RESET_BATTLE, params, OpeningKind::Resumption);

    const BattleDataPtr data = readBattleData(CMD_RESET_BATTLE, params);
    // Both changes come before the hook, so its listeners already see a resumed battle without a
    // countdown. The mark also decides how `deliverBattleEntry` routes the data.
    data->isReconnectData = true;
    data->countdown.reset();
    publish(hook::BATTLE_DATA_ARRIVING, data);
    deliverBattleEntry(data);
}

void BattleEntryTraffic::checkOpening(std::string_view response, const TypedObject& params, OpeningKind kind) const {
    if (const std::optional<std::string> fault = openingFault(params, kind))
        HubDiagnostics::instance().failBattleData(response, *fault, &params);
}

BattleDataPtr BattleEntryTraffic::readBattleData(std::string_view response, const TypedObject& params) const {
    const auto data = std::make_shared<BattleData>(BattleData::read(params.toValue()));
    // Each misshapen effect gets an error entry of its own, but the data is still returned and
    // used.
    for (const std::string& key : misshapenHeroEffects(params))
        HubDiagnostics::instance().logMissingExtensionParams(response, {key}, &params, Severity::Error);
    return data;
}

// Coordinator first, public events second. Data that the coordinator declines counts as resumed
// when it is marked so, or when a reconnect is pending for the room joined last. Say that a
// reconnect to "r7" was asked for and "r7" has been joined: unmarked start data then goes out as
// RECEIVE_BATTLE_DATA_ON_RECONNECT, not as RECEIVE_BATTLE_DATA.
void BattleEntryTraffic::deliverBattleEntry(const BattleDataPtr& data) {
    // An attempt that has not learnt its room yet accepts whichever room comes with its id.
    const bool fitsAttempt = _coordinator.attemptId() == data->entryAttemptId &&
                             (_coordinator.roomName().empty() || _coordinator.roomName() == data->entryRoomName);
    // Data of a different attempt must not replace the pair while one is owned. The pair is set
    // before the coordinator gets the data, so `attemptReadyIn` is up to date for whoever is told
    // of it from there.
    if (!data->entryAttemptId.empty() && (!_coordinator.owns() || fitsAttempt)) {
        _readyAttempt = data->entryAttemptId;
        _readyRoom = data->entryRoomName;
    }

    // True also covers data that was dropped as stale. A reconnect pending for another room stays
    // pending.
    if (_coordinator.receivePayload(data, data->isReconnectData)) {
        if (_reconnectRoom == data->entryRoomName)
            _reconnectRoom.clear();
    } else if (data->isReconnectData || (!_reconnectRoom.empty() && _reconnectRoom == Hub::lastJoinedRoom())) {
        // Cleared before publishing, so that a reconnect requested by a listener is not wiped
        // afterwards.
        _reconnectRoom.clear();
        publish(RECEIVE_BATTLE_DATA_ON_RECONNECT, data);
    } else {
        publish(RECEIVE_BATTLE_DATA, data);
    }
}

}  // namespace brannoc
