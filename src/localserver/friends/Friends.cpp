/*
 * Stores friendships and blocks, and keeps players informed of one another. A friendship is two
 * rows, one for each direction, while a block is a single row from the blocker to the blocked. A
 * record about a player has two halves: describe fills in the profile and presence the momentary
 * state, both as one particular viewer may see them. Sign-ins, sign-outs, rooms and battles lead
 * to announcePresence, which tells friends a little later, once the change is complete.
 */
#include "localserver/friends/Friends.h"

#include "localserver/accounts/Accounts.h"
#include "localserver/battle/Battles.h"
#include "localserver/battle/Match.h"
#include "localserver/player/Residents.h"
#include "localserver/profiles/Profiles.h"
#include "protocol/Clans.h"
#include "protocol/FriendlyBattles.h"
#include "protocol/Friends.h"
#include "protocol/PlayerStats.h"
#include "protocol/Relationship.h"

namespace brannoc::localserver {

Friends::Friends(Server& server) : Feature(server) {
    db().define(
        "CREATE TABLE IF NOT EXISTS friendships (user INTEGER, friend INTEGER, PRIMARY KEY (user, friend));"
        "CREATE TABLE IF NOT EXISTS blocks (user INTEGER, blocked INTEGER, PRIMARY KEY (user, blocked))");
    answer(REQ_FRIEND_LIST, CMD_FRIEND_LIST, [this](const Request& request) { return friendList(request.user); });
    answer(REQ_FRIEND_BLOCK_LIST, CMD_FRIEND_BLOCK_LIST,
           [this](const Request& request) { return blockList(request.user); });
    answer(REQ_FRIEND_REMOVE, CMD_FRIEND_REMOVE, &Friends::remove);
    answer(REQ_FRIEND_BLOCK, CMD_FRIEND_BLOCK, [this](const Request& request) { return setBlocked(request, true); });
    answer(REQ_FRIEND_UNBLOCK, CMD_FRIEND_BLOCK, [this](const Request& request) { return setBlocked(request, false); });
    command("befriend USER OTHER", "Makes two players friends.", [this](const Arguments& arguments) {
        befriend(feature<Accounts>().named(arguments.text(0)), feature<Accounts>().named(arguments.text(1)));
        return std::string();
    });

    on(hooks().lobbyJoined, [this](UserId user) {
        send(user, CMD_FRIEND_LIST, friendList(user));
        send(user, CMD_FRIEND_BLOCK_LIST, blockList(user));
    });
    on(hooks().renamed, &Friends::announceProfile);
    on(hooks().signedIn, &Friends::announcePresence);
    on(hooks().signedOut, &Friends::announcePresence);
    on(hooks().roomLeft, [this](UserId user, const std::string&) { announcePresence(user); });
    on(feature<Battles>().opened, [this](Match& match) {
        for (const Fighter& fighter : match.fighters())
            announcePresence(fighter.id());
    });
    on(hooks().battleFinished, [this](const BattleReport& report) {
        for (const BattleParticipant& participant : report.participants)
            announcePresence(participant.user);
    });
    // Uses the same presence as the friend list, so a blocked viewer sees the player offline here
    // too. The relationship is left as it was for those who are not friends.
    on(feature<Profiles>().filling, [this](UserId viewer, UserId user, ProfileRecord& profile) {
        const FriendRecord state = presence(viewer, user);
        profile.online = state.isOnline;
        profile.inBattle = state.inBattle;
        if (areFriends(viewer, user))
            profile.relationship = Relationship::Friend;
    });
}

// One direction is enough to ask for, since befriend and remove write and delete both rows
// together.
bool Friends::areFriends(UserId one, UserId other) {
    return db().number("SELECT 1 FROM friendships WHERE user = ? AND friend = ?", one, other) != 0;
}

bool Friends::blocks(UserId user, UserId blocked) {
    return db().number("SELECT 1 FROM blocks WHERE user = ? AND blocked = ?", user, blocked) != 0;
}

std::vector<UserId> Friends::friendsOf(UserId user) {
    std::vector<UserId> friends;
    for (const Row& row : db().query("SELECT friend FROM friendships WHERE user = ? ORDER BY rowid", user))
        friends.push_back(row.integer(0));
    return friends;
}

void Friends::befriend(UserId one, UserId other) {
    require(one != other, FriendRefusal::RequestSelf);
    // For 3 and 8 this stores (3, 8) and (8, 3). Rows that exist already are ignored, so
    // befriending twice is harmless and merely sends the lists again.
    db().run("INSERT OR IGNORE INTO friendships VALUES (?, ?), (?, ?)", one, other, other, one);
    for (const UserId user : {one, other})
        send(user, CMD_FRIEND_LIST, friendList(user));
}

UserId Friends::find(std::string_view nameOrTag) {
    Accounts& accounts = feature<Accounts>();
    const std::string text = trim(nameOrTag);
    // Text that starts with # is looked up only as a tag. Other text is tried as a name first, and
    // as a tag if no account has that name.
    const UserId named = text.starts_with('#') ? 0 : accounts.byName(text);
    return accounts.get(named != 0 ? named : accounts.byTag(text)).id;
}

// Checks run from the lasting to the momentary. A guest who has blocked the host counts as
// offline, because presence hides them, so the host is not told of the block. Both optional fields
// can be read without a test, as presence fills them in on each call.
std::string_view Friends::obstacleToInviting(UserId host, UserId guest) {
    if (!areFriends(host, guest) || blocks(host, guest))
        return wireName(FriendRefusal::NotAFriend);
    const FriendRecord state = presence(host, guest);
    return !*state.isOnline  ? wireName(InviteRefusal::Offline)
           : *state.inBattle ? wireName(InviteRefusal::TargetBusy)
                             : "";
}

// Reaches the player's friends and those who have blocked the player, since both have them in a
// list. UNION drops duplicates, so someone who is both gets one message. The record is built anew
// for each recipient because it says whether that recipient blocks the player.
void Friends::announceProfile(UserId user) {
    for (const Row& row :
         db().query("SELECT friend FROM friendships WHERE user = ? UNION SELECT user FROM blocks WHERE blocked = ?",
                    user, user))
        send(row.integer(0), CMD_FRIEND_PROFILE_UPDATED, friendRecordFields(describe(row.integer(0), user)));
}

TypedObject Friends::remove(const Request& request) {
    const UserId other = find(readBuddyName(request.params));
    require(areFriends(request.user, other), FriendRefusal::NotAFriend);
    // Each player's own row goes before their list is sent, so the list no longer holds the other.
    for (const auto& [user, former] : {std::pair(request.user, other), std::pair(other, request.user)}) {
        db().run("DELETE FROM friendships WHERE user = ? AND friend = ?", user, former);
        send(user, CMD_FRIEND_LIST, friendList(user));
    }
    return playerIdentityFields(identityOf(other));
}

TypedObject Friends::setBlocked(const Request& request, bool blocked) {
    const UserId user = request.user;
    const UserId other = find(readBuddyName(request.params));
    require(other != user, FriendRefusal::Error);
    db().run(
        blocked ? "INSERT OR IGNORE INTO blocks VALUES (?, ?)" : "DELETE FROM blocks WHERE user = ? AND blocked = ?",
        user, other);
    // Raised after the row is stored, so listeners already find the block in place. An unblocking
    // raises nothing.
    if (blocked)
        blockAdded(user, other);
    // A block does not end a friendship, and the friend list is sent as well because its records
    // carry the block mark.
    send(user, CMD_FRIEND_LIST, friendList(user));
    send(user, CMD_FRIEND_BLOCK_LIST, blockList(user));
    // A friend who has just been blocked now sees the player go offline, and one who is unblocked
    // sees their real state again.
    if (areFriends(user, other))
        send(other, CMD_FRIEND_PRESENCE, friendRecordFields(presence(other, user)));
    return blockAnswerFields(identityOf(other), blocked ? BlockAction::Blocked : BlockAction::Unblocked);
}

PlayerIdentity Friends::identityOf(UserId user) {
    const Account& account = feature<Accounts>().get(user);
    return {account.id, account.name, account.tag};
}

TypedObject Friends::friendList(UserId user) {
    std::vector<FriendRecord> friends;
    // describe leaves the momentary state out, so it is copied over from presence field by field;
    // the identity and the block mark stay as describe set them.
    for (const UserId other : friendsOf(user)) {
        FriendRecord& record = friends.emplace_back(describe(user, other));
        const FriendRecord state = presence(user, other);
        record.isOnline = state.isOnline;
        record.inBattle = state.inBattle;
        record.presenceRevision = state.presenceRevision;
        record.mode = state.mode;
        record.arena = state.arena;
    }
    return friendListFields(FriendList::Friends, friends);
}

TypedObject Friends::blockList(UserId user) {
    std::vector<FriendRecord> blocked;
    for (const Row& row : db().query("SELECT blocked FROM blocks WHERE user = ? ORDER BY rowid", user))
        blocked.push_back(describe(user, row.integer(0)));
    return friendListFields(FriendList::Blocked, blocked);
}

FriendRecord Friends::describe(UserId viewer, UserId user) {
    const PlayerCard card = feature<Profiles>().card(user);
    FriendRecord record{{card.userId, card.username, card.playerTag}};
    // A client keeps what a record leaves out, so having no battalion is said in so many words.
    record.clanName = card.clan ? card.clan->name : "";
    record.clanTag = card.clan ? card.clan->tag : "";
    // Seen from the viewer's side only: a block in the other direction does not show here, but
    // makes the player look offline in presence.
    record.isBlockedByMe = blocks(viewer, user);
    if (card.clan) {
        record.clanId = card.clan->id;
        record.clanBadgeId = card.clan->badgeId;
        record.clanFrameId = card.clan->frameId;
        record.clanType = card.clan->type;
    }
    return record;
}

FriendRecord Friends::presence(UserId viewer, UserId user) {
    // To those whom they have blocked, a player is never there.
    const bool online = !blocks(user, viewer) && (sessions().isOnline(user) || feature<Residents>().contains(user));
    // No battle is looked up for a player who counts as offline, so a blocked viewer does not
    // learn of one either.
    const Match* const match = online ? feature<Battles>().matchOf(user) : nullptr;
    FriendRecord state{{.userId = user}};
    state.isOnline = online;
    state.inBattle = match != nullptr;
    // One counter serves all players and rises on each call, even if nothing has changed, so of
    // two records the one built later has the higher number.
    state.presenceRevision = ++_presenceRevision;
    if (match) {
        state.mode = std::string(match->plan().mode.word());
        state.arena = match->plan().arena;
    }
    return state;
}

void Friends::announcePresence(UserId user) {
    // Spares a task for those with nobody to tell.
    if (friendsOf(user).empty())
        return;
    // The hooks are raised while the change is still under way.
    after(0, [this, user] {
        // Friends and presence are read when the task runs, not when the hook was raised, so they
        // show the state after the change.
        for (const UserId other : friendsOf(user))
            send(other, CMD_FRIEND_PRESENCE, friendRecordFields(presence(other, user)));
    });
}

}  // namespace brannoc::localserver
