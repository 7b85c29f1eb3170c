/*
 * Keeps the rooms by name with their members, and tells clients of changes through Sessions. Every
 * member must have a session, since member lists and notices look it up; this holds because
 * closing a session calls leaveAll(). Changes of rooms and members go out as notifications, while
 * send() makes responses, which Sessions can still discard.
 */
#include "localserver/frame/Rooms.h"

#include <algorithm>

#include "localserver/Server.h"
#include "protocol/Rooms.h"

namespace brannoc::localserver {
namespace {

TypedObject describe(const Room& room) {
    return {{wire::ID, room.id}, {wire::NAME, room.name}, {wire::GROUP, room.group}};
}

TypedObject describe(const Session& session) {
    return {{wire::ID, session.id}, {wire::NAME, session.name}};
}

}  // namespace

bool Room::contains(UserId user) const {
    return std::ranges::count(users, user) > 0;
}

Room& Rooms::create(const std::string& name, std::string group, TypedObject variables) {
    // Entries of the map do not move, so the returned reference stays good until the room is
    // removed.
    const auto [entry, isNew] = _rooms.emplace(name, Room{++_lastId, name, std::move(group), std::move(variables), {}});
    if (!isNew)
        throw std::logic_error("There already is a room " + name);
    _server.sessions().notifyAll(wire::Kind::RoomAdded, describe(entry->second));
    return entry->second;
}

Room* Rooms::find(std::string_view name) {
    const auto found = _rooms.find(name);
    return found == _rooms.end() ? nullptr : &found->second;
}

void Rooms::remove(std::string_view name) {
    const auto found = _rooms.find(name);
    if (found == _rooms.end())
        return;
    // This comes before the erasing, since the name may point into the room that goes. Members get
    // no notice of leaving, and roomLeft is not raised.
    _server.sessions().notifyAll(wire::Kind::RoomRemoved, {{wire::NAME, name}});
    _rooms.erase(found);
}

bool Rooms::join(UserId user, std::string_view name) {
    Room* room = find(name);
    Session* session = _server.sessions().of(user);
    if (!room || !session)
        return false;

    if (!room->contains(user)) {
        // Sent before the user is added, so that they do not hear of their own entry. The list
        // below does include them.
        notifyMembers(*room, wire::Kind::UserEntered, describe(*session).put(wire::ROOM, name));
        room->users.push_back(user);
        _sessionIds[user] = session->id;
    }
    TypedArray users;
    for (const UserId member : room->users)
        users.emplace_back(describe(*_server.sessions().of(member)));
    _server.sessions().notify(*session, wire::Kind::Joined,
                              describe(*room).put(wire::VARIABLES, room->variables).put(wire::USERS, users));
    // Listeners run after the Joined notice is queued, and again when a member rejoins.
    if (name == VAL_LOBBY_ROOM_NAME)
        _server.hooks().lobbyJoined(user);
    return true;
}

void Rooms::leave(UserId user, std::string_view name) {
    Room* room = find(name);
    if (!room || std::erase(room->users, user) == 0)
        return;
    // Sessions::close() unlinks the user before the rooms are left, so one who goes offline gets
    // no Left notice.
    if (Session* session = _server.sessions().of(user))
        _server.sessions().notify(*session, wire::Kind::Left, {{wire::NAME, name}});
    // The id comes from the map because the session may no longer be found by its user.
    notifyMembers(*room, wire::Kind::UserLeft, {{wire::ROOM, name}, {wire::ID, _sessionIds[user]}});
    // Later, since whoever listens may remove the room.
    _server.scheduler().after(0, [this, user, name = room->name] { _server.hooks().roomLeft(user, name); });
}

void Rooms::leaveAll(UserId user) {
    // The loop relies on leave() adding and removing no rooms, which holds as the roomLeft
    // listeners run later.
    for (const auto& [name, room] : _rooms)
        leave(user, name);
    // This must come last, as each leave() above still needs the id.
    _sessionIds.erase(user);
}

bool Rooms::isIn(UserId user, std::string_view name) {
    const Room* room = find(name);
    return room && room->contains(user);
}

void Rooms::send(std::string_view name, std::string_view response, const TypedObject& params, UserId except) {
    const Room* room = find(name);
    if (!room)
        return;
    for (const UserId user : room->users) {
        if (user != except)
            _server.sessions().send(user, response, params);
    }
}

TypedArray Rooms::describeAll() const {
    TypedArray all;
    for (const auto& [name, room] : _rooms)
        all.emplace_back(describe(room));
    return all;
}

void Rooms::notifyMembers(const Room& room, wire::Kind kind, const TypedObject& body) {
    for (const UserId user : room.users)
        _server.sessions().notify(*_server.sessions().of(user), kind, body);
}

}  // namespace brannoc::localserver
