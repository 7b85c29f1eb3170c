/*
 * Brings players into clans by founding, by direct joining, by a leader's decision on a request,
 * or by invitation. Every way into an existing clan ends in Clans::admit(), and the memberJoined
 * hook then clears the player's request. Requests are stored by applicant and invitations by
 * invited player, so a clan's own list is found by searching. No timer removes what has expired:
 * each reader checks the time and whether the clan still exists, and the describing methods rely
 * on that check having been made.
 */
#include "localserver/clans/ClanAdmissions.h"

#include "localserver/inbox/Inbox.h"
#include "protocol/ActionKeys.h"
#include "protocol/ClanAnswers.h"
#include "protocol/ClanRequests.h"
#include "protocol/Clans.h"
#include "protocol/Inbox.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

/// Keeps the invitations' messages apart from the inbox's own.
constexpr std::int64_t FIRST_CAMPAIGN_ID = 1'000'000'000;

}  // namespace

ClanAdmissions::ClanAdmissions(Server& server) : Feature(server) {
    answer(REQ_CLAN_CREATE, CMD_CLAN_CREATE, &ClanAdmissions::create);
    // An empty answer means that the player is in; a request that waits for a decision is told by
    // the Pending verdict.
    answer(REQ_CLAN_JOIN, CMD_CLAN_JOIN, [this](const Request& request) {
        return join(request.user, _clans.named(readClanReference(request.params)))
                   ? TypedObject()
                   : clanOutcomeFields({.verdict = ClanJoinVerdict::Pending});
    });
    answer(REQ_CLAN_JOIN_REQUEST_RESOLVE, CMD_CLAN_JOIN_REQUEST_RESOLVE, &ClanAdmissions::resolveRequest);
    answer(REQ_CLAN_JOIN_REQUEST_CANCEL, CMD_CLAN_JOIN_REQUEST_CANCEL, &ClanAdmissions::cancelRequest);
    answer(REQ_CLAN_INVITE_SEND, CMD_CLAN_INVITE_SEND, &ClanAdmissions::invite).echo(clanInviteEcho());
    answer(REQ_CLAN_INVITE_RESOLVE, CMD_CLAN_INVITE_RESOLVE, &ClanAdmissions::resolveInvite)
        .echo(clanInviteResolutionEcho());

    on(_clans.standingAsked, &ClanAdmissions::addRequests);
    // Whichever way the player got in, the request has served its purpose. resolveRequest() relies
    // on this, as it erases the request itself only when declining.
    on(_clans.memberJoined, [this](ClanId, UserId user) { _requests.erase(user); });
    feature<Inbox>().addSource([this](UserId user, TypedArray& messages) {
        for (const auto& [id, invite] : _invites.get(user)) {
            // The status is not looked at, so an answered invitation stays in the inbox until it
            // expires. The clan must exist, because describeInvite() dereferences it.
            if (now() < invite.expiresAt && _clans.find(invite.clan))
                messages.push_back(clanInviteFields(describeInvite(id, invite)));
        }
    });
}

TypedObject ClanAdmissions::create(const Request& request) {
    _clans.requireFree(request.user);
    const ClanFounding founding = readClanFounding(request.params);
    Clan draft{.name = _clans.checkedName(founding.name)};
    Clans::applySettings(draft, founding.settings);
    Players& players = feature<Players>();
    // The gems are spent only after the name and the settings have been dealt with, so a founding
    // refused for its name costs nothing.
    players.spendGems(request.user, _clans.rules()["createCost"].asInt());
    const ClanRecord founded = Clans::identity(_clans.found(request.user, draft));
    return players.balances(request.user).merge(clanOutcomeFields({.clan = founded}));
}

bool ClanAdmissions::join(UserId user, const Clan& clan) {
    _clans.requireFree(user);
    _clans.requireRoom(clan, user);
    // Closed clans are refused here and open ones admit below, so any other type falls through to
    // filing a request.
    require(clan.type != ClanType::Closed, ClanRefusal::Closed);
    require(feature<Players>().get(user).medals >= clan.minMedals, ClanRefusal::MinMedals);
    if (clan.type == ClanType::Open) {
        _clans.admit(clan.id, user);
        return true;
    }
    // This overwrites an earlier request, to whichever clan it was. The new one gets an id of its
    // own, so a decision that names the old id finds nothing.
    _requests.edit(user) = {db().nextId("clan_join_request"), clan.id,
                            now() + _clans.rules()["joinRequestHours"].asInt() * HOUR_MS};
    pushRequests(clan.id);
    return false;
}

// Requests to join

bool ClanAdmissions::hasRequest(UserId user) {
    const JoinRequest* request = _requests.find(user);
    // An expired request, or one to a clan that is gone, may still be stored but counts as none.
    // Once this holds, the request and its clan can be dereferenced.
    return request && now() < request->expiresAt && _clans.find(request->clan);
}

std::vector<UserId> ClanAdmissions::applicants(ClanId clan) {
    // These are the applicants to all clans; those with a lapsed request or one to another clan
    // are then dropped.
    std::vector<UserId> users = _requests.ids();
    std::erase_if(users, [&](UserId user) { return !hasRequest(user) || _requests.get(user).clan != clan; });
    return users;
}

void ClanAdmissions::admitApplicant(ClanId clan, UserId user) {
    // Room is checked again, since the clan may have filled up while the request waited. The clan
    // must exist, as it is dereferenced unchecked.
    _clans.requireRoom(*_clans.find(clan), user);
    _clans.admit(clan, user);
    _clans.pushState(user);
}

TypedObject ClanAdmissions::resolveRequest(const Request& request) {
    const ClanId clan = _clans.requireLeader(request.user).id;
    const ClanJoinResolution resolution = readClanJoinResolution(request.params);
    require(resolution.decision.has_value(), ClanRefusal::NotAllowed);
    // The client names a request, but requests are stored by player, hence the search. It covers
    // only the leader's own clan, so the id of another clan's request ends as RequestGone. The
    // list is a copy, so erasing a request inside the loop does not disturb it.
    for (const UserId user : applicants(clan)) {
        if (_requests.get(user).id != resolution.requestId)
            continue;
        const bool admitted = resolution.decision == ClanJoinDecision::Admit;
        // Built before the decision is carried out, because admitting and declining both remove
        // the request that is described here.
        const TypedObject answer =
            clanOutcomeFields({.joinRequest = describeRequest(user),
                               .verdict = admitted ? ClanJoinVerdict::Admitted : ClanJoinVerdict::Declined});
        if (admitted) {
            admitApplicant(clan, user);
        } else {
            _requests.erase(user);
            _clans.pushState(user);
        }
        pushRequests(clan, request.user);
        return answer;
    }
    throw Refusal(wireName(ClanRefusal::RequestGone));
}

TypedObject ClanAdmissions::cancelRequest(const Request& request) {
    require(hasRequest(request.user), ClanRefusal::RequestGone);
    // The description and the clan's id are both taken before the erasure, after which the request
    // can no longer be read.
    const TypedObject answer = clanOutcomeFields({.joinRequest = describeRequest(request.user)});
    const ClanId clan = _requests.get(request.user).clan;
    _requests.erase(request.user);
    pushRequests(clan);
    return answer;
}

ClanJoinRequest ClanAdmissions::describeRequest(UserId user) {
    // Call this only where hasRequest() holds: the clan is dereferenced without a check.
    const JoinRequest& request = _requests.get(user);
    return {.id = request.id,
            .applicant = _clans.describePlayer(user),
            .clan = Clans::identity(*_clans.find(request.clan)),
            .expiresAt = request.expiresAt};
}

std::vector<ClanJoinRequest> ClanAdmissions::describeRequests(ClanId clan) {
    std::vector<ClanJoinRequest> waiting;
    for (const UserId applicant : applicants(clan))
        waiting.push_back(describeRequest(applicant));
    return waiting;
}

void ClanAdmissions::addRequests(UserId user, ClanStanding& standing) {
    // A standing shows both sides: the request that the player has made, and, for a leader, those
    // that wait for a decision.
    if (hasRequest(user))
        standing.pendingJoinRequest = describeRequest(user);
    if (_clans.leads(user))
        standing.joinRequests = describeRequests(_clans.membership(user).clan);
}

/// The leaders who are online see a request arrive, or go, without asking; the one who resolved it has the answer.
void ClanAdmissions::pushRequests(ClanId clan, UserId resolver) {
    const Clan* found = _clans.find(clan);
    if (!found)
        return;
    // The whole list is sent, not the change to it. It is the same for every leader, so it is
    // built once.
    const TypedObject list = clanJoinRequestPushFields(describeRequests(clan));
    for (const UserId member : found->members) {
        if (member != resolver && _clans.leads(member) && sessions().isOnline(member))
            send(member, CMD_CLAN_JOIN_REQUEST_LIST, list);
    }
}

// Invitations

bool ClanAdmissions::isPending(const Invite& invite) {
    // The status is stored by name and so compared by name. An invitation to a clan that no longer
    // exists is not pending, which lets resolveInvite() dereference the clan.
    return invite.status == wireName(ClanInviteStatus::Pending) && now() < invite.expiresAt && _clans.find(invite.clan);
}

bool ClanAdmissions::canInvite(UserId inviter, UserId target) {
    // The order matters: only an inviter who leads a clan has one to dereference for the
    // blacklist.
    return _clans.leads(inviter) && !_clans.clanOf(target) && !_clans.clanOf(inviter)->blacklist.contains(target);
}

TypedObject ClanAdmissions::invite(const Request& request) {
    const Clan& clan = _clans.requireLeader(request.user);
    const Account& target = _accounts.get(_accounts.targetOf(request.params));
    require(!_clans.clanOf(target.id), ClanRefusal::AlreadyMember);
    // Residents are exempt from the level and never have to reply: their invitation is stored as
    // accepted, and they are admitted below.
    require(target.resident || feature<Players>().level(target.id) >= CLAN_UNLOCK_LEVEL, ClanRefusal::LevelTooLow);
    _clans.requireRoom(clan, target.id);
    auto& invites = _invites.edit(target.id);
    // The target's expired invitations are dropped here, when a new one is sent.
    std::erase_if(invites, [this](const auto& entry) { return now() >= entry.second.expiresAt; });
    // One pending invitation per clan is the limit. A rejected one does not stand in the way of
    // another, nor do those from other clans.
    for (const auto& [id, earlier] : invites)
        require(earlier.clan != clan.id || !isPending(earlier), ClanRefusal::InviteSent);

    const std::int64_t id = db().nextId("clan_invite");
    // The inviter's name is copied, so the invitation keeps the name that was in use when it was
    // sent.
    invites[id] = {clan.id, _accounts.get(request.user).name,
                   std::string(wireName(target.resident ? ClanInviteStatus::Accepted : ClanInviteStatus::Pending)),
                   now(), now() + _clans.rules()["inviteHours"].asInt() * HOUR_MS};
    if (target.resident)
        _clans.admit(clan.id, target.id);
    return clanInviteOutcomeFields(
        {.targetUserId = target.id, .inviteId = id, .invite = describeInvite(id, invites[id])});
}

TypedObject ClanAdmissions::resolveInvite(const Request& request) {
    const ClanInviteResolution resolution = readClanInviteResolution(request.params);
    const std::int64_t id = resolution.inviteId;
    auto& invites = _invites.edit(request.user);
    // The lookup comes first, because operator[] would add an empty invitation for an unknown id.
    // Only the requester's own invitations are searched.
    require(invites.contains(id) && isPending(invites[id]), ClanRefusal::RequestGone);
    require(resolution.reply.has_value(), ClanRefusal::NotAllowed);
    Invite& invite = invites[id];
    const bool accepted = resolution.reply == ClanInviteReply::Accept;
    invite.status = wireName(accepted ? ClanInviteStatus::Accepted : ClanInviteStatus::Rejected);
    // Unlike join(), this asks neither for the clan's type nor for its minimum of medals, so an
    // invitation opens a closed clan too. Rejecting needs no free player and no room.
    if (accepted) {
        _clans.requireFree(request.user);
        _clans.requireRoom(*_clans.find(invite.clan), request.user);
        _clans.admit(invite.clan, request.user);
    }
    // The message's id is derived from the invitation's: invitation 7 becomes campaign 1000000007,
    // the same number that describeInvite() gives.
    return clanInviteOutcomeFields({.campaignId = FIRST_CAMPAIGN_ID + id, .invite = describeInvite(id, invite)});
}

/// It is also its own message in the inbox, which counts as read: a pending invitation has a mark of its own there.
ClanInvite ClanAdmissions::describeInvite(std::int64_t id, const Invite& invite) {
    // The clan's name, badge and type are read as they are now; the status, the inviter's name and
    // the times come from the invitation.
    const Clan& clan = *_clans.find(invite.clan);
    return {.clanId = clan.id,
            .clanTag = clan.tag,
            .clanName = clan.name,
            .clanBadgeId = clan.badgeId,
            .clanFrameId = clan.frameId,
            .clanType = clan.type,
            .clanDescription = clan.description,
            .id = id,
            .campaignId = FIRST_CAMPAIGN_ID + id,
            .status = invite.status,
            .inviterName = invite.inviter,
            .createdAt = invite.createdAt,
            .expiresAt = invite.expiresAt};
}

}  // namespace brannoc::localserver
