/*
 * Keeps the client's picture of friends, blocked players and friend requests in one `_state`, fed
 * by hub events. A lobby join starts the load: the list is awaited as a push, then asked for, then
 * given up on a timeout, and each step goes through `setLoad`. Presence can arrive before the list
 * that names its user, so it is cached by user id and merged when that list comes. Whole lists
 * replace what was held, while single updates change one entry. A login or a disconnect empties
 * everything, and views learn of changes through the BUDDY_ events.
 */
#include "client/manager/BuddyManager.h"

#include "client/server/model/PlayerTags.h"
#include "client/server/traffic/InvitationTraffic.h"
#include "client/server/traffic/RoomTraffic.h"
#include "client/server/traffic/SessionTraffic.h"
#include "platform/core/Runtime.h"
#include "protocol/Friends.h"
#include "protocol/Rooms.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr int PUSH_WAIT_MS = 5000;
/// So that clients who came back together do not all ask together.
constexpr int PUSH_WAIT_SPREAD_MS = 2000;
constexpr int REQUEST_TIMEOUT_MS = 10000;

FriendTraffic& traffic() {
    return FriendTraffic::instance();
}

// Takes any `PlayerIdentity`, so a friend record can be matched against requests too. A player
// without a key matches nothing; otherwise two unidentified players would count as the same one.
auto findRequest(std::vector<FriendRequest>& requests, const PlayerIdentity& player) {
    const std::string key = player.key();
    return key.empty() ? requests.end() : std::ranges::find(requests, key, &FriendRequest::key);
}

// Keeps one entry per key: a known request is merged in place, a new one goes to the end, and one
// without a key is dropped because it could not be found again.
void upsert(std::vector<FriendRequest>& requests, const FriendRequest& request) {
    if (const auto known = findRequest(requests, request); known != requests.end()) {
        known->merge(request);
    } else if (!request.key().empty()) {
        requests.push_back(request);
    }
}

}  // namespace

// Fields that the record leaves out keep their old value. The block and the clan are taken before
// the revision check because they do not depend on its order.
void BuddyData::apply(const FriendRecord& record) {
    isBlocked = record.isBlockedByMe.value_or(isBlocked);
    clanName = record.clanName.value_or(clanName);
    clanTag = record.clanTag.value_or(clanTag);
    // With revision 7 held, a record of revision 6 stops here, while 7 or 8 goes on. A record
    // without a revision stops only if it tells presence and a revision is already held, since
    // nothing shows which of the two is newer.
    if (record.presenceRevision ? *record.presenceRevision < presenceRevision
                                : presenceRevision >= 0 && record.tellsPresence())
        return;

    presenceRevision = record.presenceRevision.value_or(presenceRevision);
    if (record.userId >= 0)
        id = *record.userId;
    name = record.username.value_or(name);
    playerTag = record.playerTag.value_or(playerTag);
    isOnline = record.isOnline.value_or(isOnline);
    inBattle = record.inBattle.value_or(inBattle);
    mode = record.mode.value_or(mode);
    lastSeenAt = record.lastSeenAt.value_or(lastSeenAt);
    // The arena is the exception to keeping old values: a record that tells presence but names no
    // arena means that there is none now, so the old one must not linger.
    arena = record.arena.value_or(record.tellsPresence() ? -1 : arena);
}

BuddyManager& BuddyManager::instance() {
    return service<BuddyManager>();
}

BuddyManager::BuddyManager() {
    EventDispatcher& hub = Hub::events();
    listen(hub, LOGIN, &BuddyManager::reset);
    listen(hub, DISCONNECT, &BuddyManager::reset);
    listen(hub, ROOM_JOIN, [this](const RoomJoin& join) {
        if (join.success && join.roomName == VAL_LOBBY_ROOM_NAME)
            ensureFriendList();
    });
    listen(hub, FRIEND_LIST, &BuddyManager::onFriendList);
    listen(hub, FRIEND_BLOCK_LIST, &BuddyManager::onBlockList);
    listen(hub, FRIEND_PRESENCE, &BuddyManager::onPresence);
    listen(hub, FRIEND_PROFILE_UPDATED, &BuddyManager::onProfile);
    listen(hub, FRIEND_REMOVE_RESULT, &BuddyManager::onResult);
    listen(hub, FRIEND_BLOCK_RESULT, &BuddyManager::onResult);
    listen(hub, FRIEND_REQUEST_UPDATE, &BuddyManager::onRequestUpdate);
    listen(hub, FRIEND_REQUEST_LIST, &BuddyManager::onRequestList);
    listen(hub, BUDDY_BATTLE_INVITE_RESULT,
           [this](const BattleInviteResult& result) { _state.friendlyBattlePending = result.success; });
}

const BuddyData* BuddyManager::getBuddyById(int userId) const {
    const auto found = std::ranges::find(_state.buddies, userId, &BuddyData::id);
    // The check for a negative id matters because -1 is also the id of an entry whose record
    // brought none.
    return userId < 0 || found == _state.buddies.end() ? nullptr : &*found;
}

// Either the id or the tag is enough. Tags are compared in normalized form, and an empty one never
// matches, so requests without a tag are not confused with each other.
bool BuddyManager::hasOutgoingRequest(int userId, std::string_view playerTag) const {
    const std::string tag = normalizeTag(playerTag);
    return std::ranges::any_of(_state.outgoing, [&](const FriendRequest& request) {
        return (userId > 0 && request.userId == userId) ||
               (!tag.empty() && normalizeTag(request.playerTag.value_or("")) == tag);
    });
}

void BuddyManager::ensureFriendList() {
    if (_state.load == Load::NotBegun)
        setLoad(Load::AwaitingPush);
}

void BuddyManager::requestFriendList() {
    // Also ends a wait for the push, since `setLoad` cancels its timer. A request that is already
    // out is not repeated.
    if (_state.load != Load::Requested)
        setLoad(traffic().requestFriendList() ? Load::Requested : Load::Failed);
}

void BuddyManager::loadSocialState() {
    requestFriendList();
    traffic().requestFriendBlockList();
    traffic().requestFriendRequestList();
}

void BuddyManager::replyToFriendlyBattleInvitation(const BattleInvitation& invitation, bool accept) {
    // Declining a second invitation must not keep the player out of the battle that they have agreed to.
    _state.friendlyBattlePending |= accept;
    InvitationTraffic::instance().replyToInvitation(invitation, accept);
}

void BuddyManager::reset() {
    // The state is emptied before listeners are told, so that they read empty lists. `setLoad`
    // then also cancels the old session's timer, which would otherwise ask for a list or report a
    // failure in the next one.
    _state = {};
    setLoad(Load::NotBegun);
    dispatch(BUDDY_PENDING_UPDATED, {});
}

void BuddyManager::setLoad(Load load) {
    _state.load = load;
    // One timer serves both waits, so each change of state ends the one before. A list that
    // arrives during either wait thereby stops the pending request or timeout.
    _listTimer.cancel();
    if (load == Load::AwaitingPush) {
        // At least 5000 ms and less than 7000 ms.
        const int wait = PUSH_WAIT_MS + Runtime::current().random().integer(0, PUSH_WAIT_SPREAD_MS - 1);
        _listTimer = after(wait, [this] { requestFriendList(); });
    } else if (load == Load::Requested) {
        _listTimer = after(REQUEST_TIMEOUT_MS, [this] { setLoad(Load::Failed); });
    }
    const char* const reason = load == Load::NotBegun ? "reset"
                               : load == Load::Failed ? "load_failed"
                               : load == Load::Done   ? "friend_list"
                                                      : "loading";
    dispatch(BUDDY_LIST_UPDATED, {reason});
}

void BuddyManager::onFriendList(const SocialList<FriendRecord>& list) {
    if (!list.success)
        return setLoad(Load::Failed);
    // Built aside because `mergeFriend` still looks up the old entries in `_state.buddies`.
    // Friends missing from the new list drop out with the swap, which also ends pointers from
    // `getBuddyById`.
    std::vector<BuddyData> buddies;
    for (const FriendRecord& record : list.records)
        buddies.push_back(mergeFriend(record));
    _state.buddies = std::move(buddies);
    _state.listReady = true;
    setLoad(Load::Done);
}

// Starts from the known entry, so that fields missing from the list survive, then lays the cached
// presence over it.
BuddyData BuddyManager::mergeFriend(const FriendRecord& record) {
    const BuddyData* const known = getBuddyById(record.userId.value_or(-1));
    BuddyData buddy = known ? *known : BuddyData();
    buddy.apply(record);
    if (const auto cached = _state.presences.find(buddy.id); cached != _state.presences.end()) {
        // A known friend already got the cached presence in `onPresence`, so it is applied again
        // only when the list brings a revision of its own to compare with.
        if (record.presenceRevision || !known)
            buddy.apply(cached->second);
        // The cache entry goes once the list has caught up. With 7 cached, a list at 5 leaves it
        // for later lists, and a list at 8 removes it.
        if (!record.presenceRevision || record.presenceRevision >= cached->second.presenceRevision)
            _state.presences.erase(cached);
    }
    return buddy;
}

void BuddyManager::onBlockList(const SocialList<FriendRecord>& list) {
    if (!list.success)
        return;
    _state.blockedUsers.clear();
    for (const FriendRecord& record : list.records) {
        BuddyData& blocked = _state.blockedUsers.emplace_back();
        blocked.apply(record);
        // Being on this list is what makes the player blocked, even if the record does not say so.
        blocked.isBlocked = true;
    }
    dispatch(BUDDY_LIST_UPDATED, {"blocked_list"});
}

void BuddyManager::onPresence(const FriendRecord& record) {
    // An absent id also compares as less than 0, so the id can be read below.
    if (record.userId < 0)
        return;
    // A missing revision is older than any.
    FriendRecord& cached = _state.presences[*record.userId];
    if (record.presenceRevision < cached.presenceRevision)
        return;
    cached = record;
    // The record is cached before this, so the presence of a user who is in no list yet is not
    // lost.
    applyToKnownUser(record, "presence");
}

void BuddyManager::onProfile(const FriendRecord& record) {
    if (record.userId < 0 || !applyToKnownUser(record, "profile"))
        return;
    for (std::vector<FriendRequest>* const requests : {&_state.incoming, &_state.outgoing}) {
        if (const auto request = findRequest(*requests, record); request != requests->end())
            request->merge(record);
    }
    dispatch(BUDDY_PENDING_UPDATED, {});
}

bool BuddyManager::applyToKnownUser(const FriendRecord& record, const char* reason) {
    bool known = false;
    // A user may be in both lists. Both entries are updated, but only one event goes out. The
    // caller must have checked that the record has an id.
    for (std::vector<BuddyData>* const users : {&_state.buddies, &_state.blockedUsers}) {
        if (const auto user = std::ranges::find(*users, *record.userId, &BuddyData::id); user != users->end()) {
            user->apply(record);
            known = true;
        }
    }
    if (known)
        dispatch(BUDDY_LIST_UPDATED, {reason, *record.userId});
    return known;
}

void BuddyManager::onResult(const FriendResult& result) {
    if (!result.success)
        dispatch(BUDDY_ERROR, result);
}

void BuddyManager::onRequestUpdate(const FriendResult& result) {
    if (!result.success) {
        dispatch(BUDDY_ERROR, result);
        // The local lists may no longer match the server after a refusal, so they are fetched
        // anew.
        return traffic().requestFriendRequestList();
    }
    const FriendRequest& request = result.subject;
    using enum FriendRequestAction;
    const std::optional<FriendRequestAction> action = request.action;
    if (!action)
        return;
    if (action == Incoming) {
        upsert(_state.incoming, request);
    } else if (action == Sent) {
        upsert(_state.outgoing, request);
    } else if (action == Accepted || action == Declined || action == Canceled) {
        // The latest of each side, should a list have brought the same request twice.
        for (std::vector<FriendRequest>* const requests : {&_state.incoming, &_state.outgoing}) {
            const std::string key = request.key();
            const auto settled = std::ranges::find(requests->rbegin(), requests->rend(), key, &FriendRequest::key);
            // `base()` of a reverse iterator points one past its element: a match at index 2 has
            // base 3, and `prev` leads back to 2. When nothing matches, the base is `begin()`,
            // which has no predecessor to erase.
            if (!key.empty() && settled.base() != requests->begin())
                requests->erase(std::prev(settled.base()));
        }
        traffic().requestFriendRequestList();
    }
    dispatch(BUDDY_PENDING_UPDATED, request);
}

void BuddyManager::onRequestList(const SocialList<FriendRequest>& list) {
    if (!list.success)
        return;
    _state.incoming.clear();
    _state.outgoing.clear();
    // Only the action Outgoing marks a request as the player's own; one with another action or
    // none counts as incoming.
    for (const FriendRequest& request : list.records)
        (request.action == FriendRequestAction::Outgoing ? _state.outgoing : _state.incoming).push_back(request);
    dispatch(BUDDY_PENDING_UPDATED, {});
}

}  // namespace brannoc
