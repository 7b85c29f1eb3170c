/*
 * Runs one connection to the game server from the loop: each turn takes the link's bytes, cuts
 * them into messages and handles these one by one. Messages update the mirror of rooms and own
 * user first, and then listeners are told, so that they find it current. A socket that fails to
 * open gives way to the HTTP tunnel where the settings allow it. Calls that change something on
 * the server only send; the mirror follows when the server's answer arrives. Every ending goes
 * through `reset`, which empties the mirror.
 */
#include "platform/net/GameServerClient.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "platform/core/Calendar.h"
#include "platform/core/Runtime.h"
#include "platform/net/TunnelLink.h"

namespace brannoc {
namespace {

using wire::Kind;

// A firewall may swallow the socket's packets without a word; the tunnel must still get its turn.
constexpr int SOCKET_CONNECT_TIMEOUT_MS = 6000;
// A link can stay open and yet carry nothing back, as one over a Wi-Fi that went dead does, until the system gives up
// on it many minutes later. The pings are answered within a second on a live one, so a ping that has heard nothing
// back for this long loses it. The time runs from a ping, so that a loop that stood still proves nothing.
constexpr int SILENT_LINK_LIMIT_MS = 20000;
constexpr int MAX_PORT = 65535;

ZoneUser readUser(const TypedObject& description) {
    return {description.getInt(wire::ID), description.getString(wire::NAME)};
}

// Nothing when the message carries no object there, so that a listener can tell absent parameters
// from empty ones.
std::optional<TypedObject> readParams(const TypedObject& body) {
    return body[wire::PARAMS].isObject() ? std::optional(body.getObject(wire::PARAMS)) : std::nullopt;
}

}  // namespace

// Defined here because the header only declares `Link`, and its `unique_ptr` needs the whole type
// to destroy it.
GameServerClient::GameServerClient() = default;
GameServerClient::~GameServerClient() = default;

void GameServerClient::onDispose() {
    reset();
}

void GameServerClient::connect(const ConnectionSettings& settings) {
    reset();
    _settings = settings;
    _tunnelled = false;
    if (settings.host.empty() || settings.zone.empty() || settings.port <= 0 || settings.port > MAX_PORT) {
        // Posted rather than dispatched, as notices must not come from within a call; the client
        // stays unconnected and unpolled.
        loop().post(*this, [this] { dispatch(notice::CONFIG_LOAD_FAILURE); });
        return;
    }
    _link = network()->connect(settings.host, settings.port);
    _connectStartedAt = uptimeMs();
    _polling = listen(loop(), LOOP_TURN, [this] { poll(); });
}

void GameServerClient::disconnect() {
    // Only an established connection is reported as lost; an attempt still under way is dropped
    // without a notice. The notice comes on a later turn, when the client is already reset.
    if (_connected)
        loop().post(*this, [this] { dispatch(notice::CONNECTION_LOST, {.reason = "manual"}); });
    reset();
}

void GameServerClient::login(std::string_view userName, const TypedObject& params) {
    send(Kind::Login,
         {{wire::ZONE, _settings.zone}, {wire::NAME, userName}, {wire::HOST, _settings.host}, {wire::PARAMS, params}});
}

void GameServerClient::sendRequest(std::string_view name, const std::optional<TypedObject>& params,
                                   std::string_view room) {
    TypedObject body{{wire::NAME, name}};
    if (!room.empty())
        body.put(wire::ROOM, room);
    send(Kind::Request, body.putIf(wire::PARAMS, params));
}

// Names the room joined last as the one to leave, but keeps it in `_joined` until the server
// reports `Left`.
void GameServerClient::joinRoom(std::string_view name) {
    TypedObject body{{wire::NAME, name}};
    if (!_joined.empty())
        body.put(wire::LEAVE, _joined.back());
    send(Kind::Join, body);
}

void GameServerClient::setUserVariables(const TypedObject& variables) {
    send(Kind::SetVariables, {{wire::VARIABLES, variables}});
}

void GameServerClient::replyToInvitation(int invitationId, bool accept, const TypedObject& params) {
    const int code = accept ? wire::INVITATION_ACCEPTED : wire::INVITATION_REFUSED;
    send(Kind::AnswerInvitation, {{wire::ID, invitationId}, {wire::CODE, code}, {wire::PARAMS, params}});
}

// Calling it again starts over with an empty window. Since `reset` cancels the pings, it has to be
// called anew after each connection.
void GameServerClient::enableLagMonitor(bool enabled, int intervalSeconds, int sampleCount) {
    _pinging.cancel();
    _roundTrips.clear();
    if (!enabled || !_connected)
        return;
    // At least one sample must stay: with 0, `onPong` would drop the round trip it had just added
    // and divide by zero.
    _lagSampleCount = static_cast<std::size_t>(std::max(1, sampleCount));
    _pingingSince = uptimeMs();
    _unheardSince.reset();
    _pinging = every(static_cast<double>(intervalSeconds * SECOND_MS), [this] {
        // Later pings leave the time of the first unanswered one alone. With pings at 1000, 2000
        // and 3000 ms and no bytes back, it stays 1000, and the link is lost once the clock passes
        // 21000.
        if (!_unheardSince)
            _unheardSince = uptimeMs();
        // The ping's id is its time of sending, from which `onPong` works out the round trip when
        // the server returns it.
        send(Kind::Ping, {{wire::ID, uptimeMs()}});
    });
}

const Room* GameServerClient::findRoom(std::string_view name) const {
    const auto found = std::ranges::find(_rooms, name, &Room::name);
    return found == _rooms.end() ? nullptr : &*found;
}

// No pointer is null: a name enters `_joined` only after `learnRoom` has stored its room, and
// leaves it before the room is removed.
std::vector<const Room*> GameServerClient::joinedRooms() const {
    std::vector<const Room*> rooms;
    for (const std::string& name : _joined)
        rooms.push_back(findRoom(name));
    return rooms;
}

// Any bytes count as a sign of life, not just pongs. Those that arrive before the connection is
// announced wait in the reader until the next turn.
void GameServerClient::poll() {
    const std::string bytes = _link->poll();
    if (!bytes.empty())
        _unheardSince.reset();
    _reader.feed(bytes);
    if (!_connected)
        return pollConnecting();
    readMessages();
    // Checked after the messages, so that a goodbye that came just before the link closed gives
    // its own reason. A listener may have hung up meanwhile, which leaves `_link` null; hence
    // `_connected` is tested first.
    if (_connected && _link->state() == Link::State::Closed) {
        lose({.reason = "unknown", .error = _link->error()});
    } else if (_connected && _pinging.active() && _unheardSince && uptimeMs() - *_unheardSince > SILENT_LINK_LIMIT_MS) {
        lose({.reason = "silent", .error = "The server stopped answering"});
    }
}

void GameServerClient::pollConnecting() {
    if (_link->state() == Link::State::Open) {
        _connected = true;
        return dispatch(notice::CONNECTION, {.success = true});
    }
    const bool closed = _link->state() == Link::State::Closed;
    // The time limit holds for the socket alone; the tunnel is given up only when its link closes.
    if (!closed && (_tunnelled || uptimeMs() - _connectStartedAt < SOCKET_CONNECT_TIMEOUT_MS))
        return;

    if (_settings.useTunnel && !_tunnelled) {
        _tunnelled = true;
        // Whatever the socket brought must not run into the tunnel's first frame.
        _reader = {};
        _link = std::make_unique<TunnelLink>(network(), _settings.host, _settings.httpPort, _settings.tunnelPollingMs,
                                             Runtime::current().clock());
        return;
    }
    // Taken before `reset`, which destroys the link that holds it.
    const std::string error = closed ? _link->error() : "The connection timed out";
    reset();
    dispatch(notice::CONNECTION, {.error = error});
}

void GameServerClient::readMessages() {
    // Errors in the framing come from `_reader.next()`, outside the protected call, and end the
    // connection.
    try {
        // A listener may hang up, and what one throws must not cost the messages that follow.
        while (const auto message = _connected ? _reader.next() : std::nullopt) {
            trace("received", message->kind, message->body);
            loop().runProtected([&] { handle(*message); });
        }
    } catch (const wire::Error& error) {
        lose({.reason = "bad frame", .error = error.what()});
    }
}

// Resets before it tells: a listener may connect again at once, and a later reset would tear down
// that new connection.
void GameServerClient::lose(notice::ConnectionLost lost) {
    reset();
    dispatch(notice::CONNECTION_LOST, std::move(lost));
}

// Leaves `_settings` and `_tunnelled` as they are, so `host`, `port` and `connectionMode` still
// describe the last connection.
void GameServerClient::reset() {
    _polling.cancel();
    _pinging.cancel();
    _link.reset();
    _reader = {};
    _connected = false;
    _self.reset();
    _rooms.clear();
    _joined.clear();
}

void GameServerClient::send(Kind kind, const TypedObject& body) {
    if (!_connected)
        return;
    trace("sent", kind, body);
    _link->send(wire::encodeFrame(kind, body));
}

void GameServerClient::trace(std::string_view direction, Kind kind, const TypedObject& body) const {
    if (!_settings.debug || kind == Kind::Ping || kind == Kind::Pong)
        return;
    std::fprintf(stderr, "NET ::: %s %d %s\n", std::string(direction).c_str(), static_cast<int>(kind),
                 body.getString(wire::NAME).c_str());
}

void GameServerClient::handle(const wire::Message& message) {
    const TypedObject& body = message.body;
    const std::string name = body.getString(wire::NAME);
    switch (message.kind) {
        case Kind::LoggedIn: return onLoggedIn(body);
        case Kind::LoginRefused:
            return dispatch(notice::LOGIN_ERROR, {body.getString(wire::REASON), body.getInt(wire::CODE)});
        case Kind::Response: return dispatch(notice::RESPONSE, {name, readParams(body)});
        case Kind::Joined: return onJoined(body);
        case Kind::JoinRefused: return dispatch(notice::ROOM_JOIN_ERROR, {body.getString(wire::REASON)});
        case Kind::Left: return onLeft(name);
        case Kind::RoomAdded: return dispatch(notice::ROOM_ADD, learnRoom(body));
        case Kind::RoomRemoved:
            // Must come before the removal, since `onLeft` looks the room up in `_rooms` without
            // checking that it is there.
            onLeft(name);
            _rooms.remove_if([&](const Room& room) { return room.name == name; });
            return;
        case Kind::UserEntered: return onUserMoved(body, true);
        case Kind::UserLeft: return onUserMoved(body, false);
        case Kind::Variables: return onVariables(body.getObject(wire::VARIABLES));
        case Kind::Invitation:
            return dispatch(notice::INVITATION, {body.getInt(wire::ID), readUser(body.getObject(wire::USER)),
                                                 body.getInt(wire::SECONDS), body.getObject(wire::PARAMS)});
        case Kind::InvitationReply:
            return dispatch(notice::INVITATION_REPLY,
                            {readUser(body.getObject(wire::USER)), body.getInt(wire::CODE) == wire::INVITATION_ACCEPTED,
                             body.getObject(wire::PARAMS)});
        case Kind::Pong: return onPong(body.getLong(wire::ID));
        case Kind::Goodbye: return lose({.reason = body.getString(wire::REASON)});
        // A kind that only a client sends, or an unknown one, ends the connection.
        default: return lose({.reason = "bad frame", .error = "not a server's message"});
    }
}

void GameServerClient::onLoggedIn(const TypedObject& body) {
    _self = readUser(body);
    for (const TypedValue& room : body.getArray(wire::ROOMS))
        learnRoom(room.asObject());
    dispatch(notice::LOGIN, {*_self, readParams(body)});
}

void GameServerClient::onJoined(const TypedObject& body) {
    Room& room = learnRoom(body);
    room.variables = body.getObject(wire::VARIABLES);
    // The server's list replaces the old one, so nobody from an earlier stay lingers.
    room.users.clear();
    for (const TypedValue& user : body.getArray(wire::USERS))
        room.users.push_back(readUser(user.asObject()));
    // A room joined again moves to the end, where the one joined last is looked for.
    std::erase(_joined, room.name);
    _joined.push_back(room.name);
    dispatch(notice::ROOM_JOIN, room);
}

void GameServerClient::onLeft(const std::string& name) {
    if (std::erase(_joined, name) > 0)
        std::ranges::find(_rooms, name, &Room::name)->users.clear();
}

void GameServerClient::onUserMoved(const TypedObject& body, bool entered) {
    const auto room = std::ranges::find(_rooms, body.getString(wire::ROOM), &Room::name);
    if (room == _rooms.end())
        return;
    const ZoneUser user = readUser(body);
    // Matched by id and removed first, so a user reported twice is listed once, with the latest
    // name.
    std::erase_if(room->users, [&](const ZoneUser& member) { return member.id == user.id; });
    if (entered)
        room->users.push_back(user);
}

void GameServerClient::onVariables(const TypedObject& variables) {
    if (!_self)
        return;
    _self->variables.merge(variables);
    dispatch(notice::USER_VARIABLES_UPDATE, variables.keys());
}

// Ignores pongs to pings sent before the monitor was last started, and times that lie in the
// future. With three samples, round trips of 40, 50, 60 and then 90 ms leave 50, 60 and 90, whose
// mean is reported as 66.
void GameServerClient::onPong(std::int64_t sentAt) {
    if (!_pinging.active() || sentAt < _pingingSince || sentAt > uptimeMs())
        return;
    _roundTrips.push_back(uptimeMs() - sentAt);
    if (_roundTrips.size() > _lagSampleCount)
        _roundTrips.pop_front();
    dispatch(notice::LAG_SAMPLE,
             static_cast<int>(std::reduce(_roundTrips.begin(), _roundTrips.end()) / std::ssize(_roundTrips)));
}

// Finds the room by name and updates it in place, keeping its users and variables, or adds it. The
// reference stays good while other rooms come and go, as `_rooms` is a list.
Room& GameServerClient::learnRoom(const TypedObject& description) {
    const std::string name = description.getString(wire::NAME);
    const auto known = std::ranges::find(_rooms, name, &Room::name);
    Room& room = known == _rooms.end() ? _rooms.emplace_back() : *known;
    room.id = description.getInt(wire::ID);
    room.name = name;
    room.group = description.getString(wire::GROUP);
    return room;
}

}  // namespace brannoc
