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
    /// The turn and its clocks, the world, then the state entered.
    void onState(const BattleStatePayload& payload);
    /// The world, the winner, then the state entered, if the pieces name one.
    void onState(const BattleStatePieces& pieces);
    void onStateRecord(const BattleStateRecord& record);
    void onUserSurrender(const BattleSurrender& surrender);
    bool isStale(std::optional<int> movementEpoch) const;
    /// Reports an event that lacks what its handler needs, which then leaves it alone.
    static bool hasFields(std::string_view handler, const std::vector<std::string>& fields,
                          std::initializer_list<std::string_view> required);

    BattleSession& _session;
};

}  // namespace brannoc
