#pragma once

/// Leads each of the hub's battle events to the collaborator that it concerns.

#include "client/server/battle/BattleEvents.h"

namespace brannoc {

class BattleSession;
struct RequestRejection;

class ServerUpdates {
public:
    explicit ServerUpdates(BattleSession& session) : _session(session) {}

    /// Until the session ends or is suspended.
    void subscribe();

private:
    template <class Payload, class Handler>
    void on(const EventType<Payload>& event, Handler handler);

    void subscribeToStates();
    void subscribeToPlayers();
    /// Entered by the applier, if it is whole and of the running epoch.
    void onState(const BattleStatePayload& payload);
    void onState(const BattleStatePieces& pieces);
    void onUserSurrender(const BattleSurrender& surrender);
    /// Reports a whole state that lacks a part, which its handler then leaves alone.
    static bool hasAllParts(std::string_view handler, const StateParts& parts);

    BattleSession& _session;
};

}  // namespace brannoc
