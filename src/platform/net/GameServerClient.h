#pragma once

// One connection to the game server, with its mirror of the rooms and the own user.

#include <deque>
#include <list>

#include "platform/core/Object.h"
#include "platform/net/ClientNotices.h"
#include "platform/net/Wire.h"

namespace brannoc {

class Link;

struct ConnectionSettings {
    std::string host = "127.0.0.1";
    int port = 9933;
    std::string zone = wire::DEFAULT_ZONE;
    int httpPort = 8080;
    bool useTunnel = true;  // when the socket cannot be opened
    int tunnelPollingMs = 500;
    bool debug = false;  // prints the kind and name of each message, never its content
};

/// Raises the events of `notice`. Whatever is sent without a connection is dropped. Disposing it hangs up quietly.
class GameServerClient final : public Object {
public:
    GameServerClient();
    ~GameServerClient() override;

    void connect(const ConnectionSettings& settings);
    void disconnect();
    bool isConnected() const { return _connected; }
    const std::string& host() const { return _settings.host; }
    int port() const { return _tunnelled ? _settings.httpPort : _settings.port; }
    /// "socket" or "http".
    std::string_view connectionMode() const { return _tunnelled ? "http" : "socket"; }

    void login(std::string_view userName, const TypedObject& params);
    /// To the room of that name, or without one to the zone.
    void sendRequest(std::string_view name, const std::optional<TypedObject>& params = {}, std::string_view room = {});
    /// Leaves the room joined last.
    void joinRoom(std::string_view name);
    void setUserVariables(const TypedObject& variables);
    /// May be repeated.
    void replyToInvitation(int invitationId, bool accept, const TypedObject& params = {});
    /// Pings the server. While it does, a link that brings nothing back for 20 s after a ping is lost, with the reason
    /// "silent".
    void enableLagMonitor(bool enabled, int intervalSeconds = 1, int sampleCount = 3);

    // The pointers hold until the next turn of the loop.
    /// Null before the login.
    const ZoneUser* mySelf() const { return _self ? &*_self : nullptr; }
    /// Any room of the zone, joined or not.
    const Room* findRoom(std::string_view name) const;
    /// In the order of joining.
    std::vector<const Room*> joinedRooms() const;
    const Room* lastJoinedRoom() const { return _joined.empty() ? nullptr : findRoom(_joined.back()); }

private:
    void onDispose() override;
    void poll();
    void pollConnecting();
    void readMessages();
    void lose(notice::ConnectionLost lost);
    void reset();
    void send(wire::Kind kind, const TypedObject& body);
    void trace(std::string_view direction, wire::Kind kind, const TypedObject& body) const;

    void handle(const wire::Message& message);
    void onLoggedIn(const TypedObject& body);
    void onJoined(const TypedObject& body);
    void onLeft(const std::string& name);
    void onUserMoved(const TypedObject& body, bool entered);
    void onVariables(const TypedObject& variables);
    void onPong(std::int64_t sentAt);
    Room& learnRoom(const TypedObject& description);

    ConnectionSettings _settings;
    std::unique_ptr<Link> _link;
    wire::FrameReader _reader;
    Subscription _polling;
    bool _connected = false;
    bool _tunnelled = false;
    std::int64_t _connectStartedAt = 0;

    std::optional<ZoneUser> _self;
    std::list<Room> _rooms;
    StringArray _joined;

    Timer _pinging;
    std::int64_t _pingingSince = 0;
    /// When the first ping went out that nothing has come back after.
    std::optional<std::int64_t> _unheardSince;
    std::size_t _lagSampleCount = 1;
    std::deque<std::int64_t> _roundTrips;
};

}  // namespace brannoc
