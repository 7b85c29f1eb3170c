/*
 * Keeps the signed-in player's clan, its chat and its donation requests in one object, which
 * writers reach through `instance` and readers through `playerClan`. A donation request can be
 * held twice, in the request list and inside its chat message, so `applyChatMessage` and
 * `upsertDonationRequest` update both. `setState` swaps the clan itself and drops chat and
 * donations when the clan's id changes. `displayedChatMessages` joins the two lists only when it
 * is read, on a copy.
 */
#include "client/server/model/ClanData.h"

#include "client/server/model/LoggedInUser.h"
#include "platform/core/Calendar.h"
#include "platform/core/Runtime.h"
#include "protocol/Clans.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr int KEPT_MESSAGES = 50;

}  // namespace

// The account is compared on each call, so the first access after a change of account empties the
// data before anyone reads it.
ClanData& ClanData::instance() {
    ClanData& data = service<ClanData>();
    if (const int user = loggedInUserID(); user != data._userId) {
        // This assignment also resets `_userId`, so the new id must be stored after it.
        data = {};
        data._userId = user;
    }
    return data;
}

// Readers pass through `instance` too, and so get the same account check.
const PlayerClan& playerClan() {
    return ClanData::instance();
}

void ClanData::setState(ClanState state) {
    // The old clan is compared before `_state` is replaced below, with 0 standing for no clan. The
    // first state clears nothing, so chat that came before it stays.
    if (_state && clanId() != (state.clan ? state.clan->id : 0)) {
        chatMessages.clear();
        donationRequests.clear();
        donationDailyUsage.clear();
        donationConfig.reset();
    }
    chatEnabled = state.chatEnabled;
    chatRestricted = state.chatRestricted;
    setUnreadCount(state.chatUnreadCount);
    // An absent list becomes an empty one. This copy must be taken before `state` is moved from.
    _joinRequests = state.joinRequests.value_or(std::vector<ClanJoinRequest>());
    _state = std::move(state);
}

// The role in the clan's own record wins over the one beside it; with both empty the player counts
// as a plain member.
WireWord<ClanRole> PlayerClan::currentRole() const {
    if (clan() && !clan()->role.empty())
        return clan()->role;
    return _state && !_state->role.empty() ? _state->role : ClanRole::Member;
}

bool PlayerClan::isOnline(int userId) const {
    return clan() && std::ranges::any_of(clan()->members, [=](const ClanMember& member) {
               return member.userId == userId && member.online;
           });
}

// The server's figure holds for the moment it was read, so the uptime since then is taken off.
// Read as 90, it gives 60 after 30.5 seconds, because the elapsed time is cut to whole seconds,
// and it stays at 0 once the wait is over.
int PlayerClan::benefitsRemainingSeconds() const {
    if (!hasClan())
        return 0;
    const auto elapsed = static_cast<int>((uptimeMs() - _state->benefitsReceivedAtMs) / SECOND_MS);
    return std::max(0, _state->benefitsRemainingSeconds - elapsed);
}

bool ClanData::applyPresence(std::int64_t clanId, int onlineCount, const std::vector<int>& onlineUserIds) {
    if (!clan() || clan()->id != clanId)
        return false;
    _state->clan->onlineCount = std::max(0, onlineCount);
    for (ClanMember& member : _state->clan->members) {
        // A member without a user id keeps the flag it has; the others go offline unless the list
        // names them.
        if (member.userId != 0)
            member.online = std::ranges::count(onlineUserIds, member.userId) > 0;
    }
    return true;
}

void ClanData::setJoinRequests(std::vector<ClanJoinRequest> requests) {
    // The state's copy is made first, since the move below leaves `requests` without its content.
    if (_state)
        _state->joinRequests = requests;
    _joinRequests = std::move(requests);
}

void ClanData::removeJoinRequest(std::int64_t requestId) {
    const auto same = [=](const ClanJoinRequest& request) { return request.id == requestId; };
    if (_state && _state->joinRequests)
        std::erase_if(*_state->joinRequests, same);
    std::erase_if(_joinRequests, same);
}

void ClanData::clearPendingJoinRequest(std::int64_t requestId) {
    // An id of 0 or less matches whichever request is pending; a positive one must be the same, so
    // news of another request leaves it alone.
    if (_state && _state->pendingJoinRequest && (requestId <= 0 || _state->pendingJoinRequest->id == requestId))
        _state->pendingJoinRequest.reset();
}

// The chat

bool ClanData::applyChatMessage(const ClanChatMessage& message) {
    // A request's message is pushed anew with each donation, which makes the listed request stale.
    if (message.donation)
        upsertDonationRequest(*message.donation);
    // The upsert above finds the message only through the request's `chatMessageId`, which may be
    // 0, so the message is also removed here by its own id.
    if (message.isCompletedDonation()) {
        std::erase_if(chatMessages, [&](const ClanChatMessage& held) { return held.id == message.id; });
        return false;
    }
    // A known message is overwritten where it stands and keeps its place in the order.
    if (const auto held = std::ranges::find(chatMessages, message.id, &ClanChatMessage::id);
        held != chatMessages.end()) {
        *held = message;
    } else {
        chatMessages.push_back(message);
        trimChat();
    }
    return true;
}

/// A gift that can still be claimed neither counts nor goes.
void ClanData::trimChat() {
    const auto isOrdinary = [](const ClanChatMessage& message) {
        return !message.gift || !message.gift->isClaimable();
    };
    // With 53 ordinary messages and 2 claimable gifts the excess is 3, so the first three ordinary
    // ones go and 52 messages remain. Below the limit the excess is negative and nothing goes.
    auto excess = std::ranges::count_if(chatMessages, isOrdinary) - KEPT_MESSAGES;
    std::erase_if(chatMessages, [&](const ClanChatMessage& message) { return isOrdinary(message) && excess-- > 0; });
}

// The search does not stop at the first match, so each message that carries the purchase changes.
void ClanData::markClanGiftClaimed(std::int64_t purchaseId) {
    for (ClanChatMessage& message : chatMessages) {
        if (message.gift && message.gift->purchaseId == purchaseId) {
            message.gift->claimed = true;
            message.gift->canClaim = false;
        }
    }
}

// Builds the list to show: the held messages, plus a made-up message for each open request that no
// message carries, for instance because its message has been trimmed.
std::vector<ClanChatMessage> PlayerClan::displayedChatMessages() const {
    std::vector<ClanChatMessage> shown = chatMessages;
    std::erase_if(shown, [](const ClanChatMessage& message) { return message.isCompletedDonation(); });
    for (const DonationRequest& request : donationRequests) {
        const auto carriesIt = [&](const ClanChatMessage& message) {
            // A request is matched by its message's id or, failing that, by the id of the donation
            // inside a message; either match prevents a second entry.
            return (request.chatMessageId > 0 && message.id == request.chatMessageId) ||
                   (message.donation && message.donation->id == request.id);
        };
        if (request.completed || std::ranges::any_of(shown, carriesIt))
            continue;
        // Without a message id, the negated request id serves: request 12 becomes message -12,
        // which cannot clash with a positive message id.
        const ClanChatMessage made{.id = request.chatMessageId > 0 ? request.chatMessageId : -request.id,
                                   .kind = ChatMessageKind::Donation,
                                   .senderUserId = request.ownerUserId,
                                   .senderUsername = request.ownerUsername,
                                   .senderRole = request.ownerRole,
                                   .createdAt = request.createdAt,
                                   .donation = request};
        // The new message goes before the first later one, or to the end if there is none. Equal
        // times are settled by id, so the result does not depend on chance.
        const auto isLater = [&](const ClanChatMessage& message) {
            return std::pair(message.createdAt, message.id) > std::pair(made.createdAt, made.id);
        };
        shown.insert(std::ranges::find_if(shown, isLater), made);
    }
    return shown;
}

// Takes the highest id, not the last element's, as the list is in order of arrival; 0 with no
// messages.
std::int64_t PlayerClan::latestChatMessageId() const {
    std::int64_t latest = 0;
    for (const ClanChatMessage& message : chatMessages)
        latest = std::max(latest, message.id);
    return latest;
}

void ClanData::setUnreadCount(int count) {
    _unreadCount = std::max(0, count);
}

// Donations

void ClanData::upsertDonationRequest(const DonationRequest& request) {
    // Requests are found again by id, so one with id 0 is not kept.
    if (request.id == 0)
        return;
    const auto carriesIt = [&](const ClanChatMessage& message) {
        return request.chatMessageId != 0 && message.id == request.chatMessageId;
    };
    // A completed request leaves both lists and returns here, before the code below could add it
    // again.
    if (request.completed) {
        std::erase_if(donationRequests, [&](const DonationRequest& held) { return held.id == request.id; });
        std::erase_if(chatMessages, carriesIt);
        return;
    }
    if (const auto held = std::ranges::find(donationRequests, request.id, &DonationRequest::id);
        held != donationRequests.end())
        *held = request;
    else
        donationRequests.push_back(request);
    if (const auto message = std::ranges::find_if(chatMessages, carriesIt); message != chatMessages.end()) {
        message->donation = request;
        // An empty body leaves the message's present text in place.
        if (!request.body.empty())
            message->body = request.body;
    }
}

// Judges by the listed copy of the request when there is one, since the caller's may be out of
// date. The member's limit is tested before the daily budget, and a limit of 0 means none.
std::string PlayerClan::donationCapReason(const DonationRequest& request) const {
    const auto listed = std::ranges::find(donationRequests, request.id, &DonationRequest::id);
    const DonationRequest& latest = listed == donationRequests.end() ? request : *listed;
    if (latest.maxDonationPerMember > 0 && latest.donorDonatedAmount >= latest.maxDonationPerMember)
        return std::string(wireName(DonationRefusal::MemberLimit));
    const auto budget = std::ranges::find(donationDailyUsage, latest.rarity, &DonationBudget::rarity);
    // A gift must fit whole: 2 remaining against a weight of 5 is refused. A weight of 0 counts as
    // 1, so an empty budget still refuses, while a rarity without a budget is not capped.
    return budget != donationDailyUsage.end() && budget->remaining < std::max(1, budget->weight)
               ? std::string(wireName(DonationRefusal::DailyCap))
               : std::string();
}

}  // namespace brannoc
