#pragma once

// The base of the hub's collaborators. A collaborator holds one feature's senders, routes its responses, reads each
// into a struct, and raises that on the hub. See docs/architecture.md, and ProgressTraffic for a short example.

#include "client/server/hub/Hub.h"
#include "client/server/hub/HubHooks.h"
#include "client/server/hub/Severity.h"
#include "platform/net/TypedObject.h"
#include "protocol/ReadNested.h"

namespace brannoc {

class GameServerClient;

class Traffic : public Owner {
protected:
    using Route = std::function<void(const TypedObject& params)>;

    EventDispatcher& hub() const { return _hub; }
    /// The hub's client: null before the first connection and after a reset.
    static GameServerClient* connection();

    /// Takes every response of this name. A route refuses a response that it cannot use by throwing InvalidAnswer,
    /// which ends that response alone; anything else that it throws is a fault.
    void route(std::string_view response, Route handler);
    template <class Self>
    void route(std::string_view response, void (Self::*handler)(const TypedObject&)) {
        route(response, [this, handler](const TypedObject& params) { (static_cast<Self*>(this)->*handler)(params); });
    }
    /// For a response that only becomes an event: `relay(CMD_X, X_RESULT, readResult)`.
    template <class Payload>
    void relay(std::string_view response, const EventType<Payload>& event, Payload (*read)(const TypedObject&)) {
        route(response, [this, event = &event, read](const TypedObject& params) { publish(*event, read(params)); });
    }
    /// Listens to one of the `notice` events of each client that the hub creates.
    template <class Payload, class Handler>
    void listenToClient(const EventType<Payload>& notice, Handler handler) {
        listen(_hub, hook::CLIENT_CREATED,
               [this, notice = &notice, handler] { listen(clientEvents(), *notice, handler); });
    }

    template <class Payload>
    void publish(const EventType<Payload>& event, std::type_identity_t<Payload> payload = {}) const {
        _hub.dispatch(event, std::move(payload));
    }
    /// Reports the keys that a response lacks, as its reader names them, as an error unless told otherwise; true when
    /// it lacks none.
    bool requireKeys(std::string_view response, const TypedObject& params, const StringArray& missing,
                     Severity severity = Severity::Error) const;

    // Both say whether the request left.
    /// To the lobby. Without a connection, or from outside the lobby, it is dropped with a log line.
    bool sendRequest(std::string_view request, const std::optional<TypedObject>& params = {}) const;
    bool sendToZone(std::string_view request, const std::optional<TypedObject>& params = {}) const;
    /// To the lobby if the client knows of one, without asking whether the player is in it.
    void sendToLobbyOrZone(std::string_view request, const TypedObject& params) const;
    /// The same, but nothing leaves, and nothing is logged, when the client knows no lobby.
    bool sendToKnownLobby(std::string_view request, const std::optional<TypedObject>& params = {}) const;
    /// Whether `sendRequest` would send.
    bool canReachLobby() const { return lobbyObstacle().empty(); }

    /// Has telemetry time a request that is about to leave, if the server supports that.
    static void timeRequest(TypedObject& params, std::string_view operation, int timeoutMs);

private:
    EventDispatcher& clientEvents() const;
    std::string_view lobbyObstacle() const;

    EventDispatcher& _hub = Hub::events();
};

}  // namespace brannoc
