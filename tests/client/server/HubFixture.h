#pragma once

// The real hub and client, on a connection whose far end the test plays by hand: for answers that the local server
// would never give. It starts logged in as user 7, in the lobby.

#include "client/server/ServerManager.h"
#include "platform/net/Wire.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc {

class HubFixture : public testing::Test, public TestRuntime {
protected:
    static constexpr int USER_ID = 7;

    HubFixture();
    /// Runs `beforeConnecting` first, for listeners that are there before the hub's own.
    explicit HubFixture(const std::function<void()>& beforeConnecting);

    /// The three stages that the constructor goes through.
    void connect();
    void logIn(const TypedObject& answer = loginAnswer());
    void join(std::string_view room, const TypedObject& variables = {});
    /// With the packaged game data.
    static TypedObject loginAnswer();

    /// Each delivers a message and runs one turn.
    void deliver(wire::Kind kind, const TypedObject& body);
    void respond(std::string_view name, const TypedObject& params);

    /// The far end answers the client's pings, as the server does, unless told not to.
    void answerPings(bool answer);

    /// What the client has sent since the last call.
    std::vector<wire::Message> takeMessages();
    /// The same, keeping only the parameters of the requests of this name.
    std::vector<TypedObject> takeRequests(std::string_view name);
    /// The data of the telemetry events of this name that are still queued.
    static std::vector<Value> telemetryEvents(std::string_view name);

    /// The payloads of this hub event from now on.
    template <class Payload>
    const std::vector<Payload>& collect(const EventType<Payload>& event) {
        const auto payloads = std::make_shared<std::vector<Payload>>();
        watcher.listen(hub, event, [payloads](const Payload& payload) { payloads->push_back(payload); });
        return *payloads;
    }
    /// The log lines that hold this text, from now on. Logging turns verbose.
    const StringArray& logLines(std::string_view text);
    /// Appends the names of these hub events to `heard` as they are raised.
    template <class... Events>
    void trace(const Events&... events) {
        (watcher.listen(hub, events, [this](const Event& event) { heard.emplace_back(event.name()); }), ...);
    }

    EventDispatcher& hub = Hub::events();
    Owner watcher;
    StringArray heard;

private:
    class FarEnd;
    std::shared_ptr<FarEnd> _farEnd;
};

}  // namespace brannoc
