/*
 * Brings a host and invited guests together, and hands the group to the caller's handlers once all
 * have accepted or the attempt has failed. Each open gathering is stored under its token, and
 * replies and the timeout carry only that token, so a lookup shows whether it is still open. An
 * ending takes the entry out of the map before its handler runs, so a gathering either completes
 * or fails, and does so once.
 */
#include "localserver/friends/Gatherings.h"

#include <algorithm>

#include "localserver/accounts/Accounts.h"
#include "localserver/battle/Battles.h"
#include "localserver/battle/Match.h"
#include "localserver/battle/Surrenders.h"
#include "localserver/friends/Friends.h"
#include "localserver/player/Residents.h"
#include "protocol/FriendlyBattles.h"

namespace brannoc::localserver {
namespace {

/// An invitation outlasts its gathering, so that an acceptance which comes too late can be told so.
constexpr int GRACE_SECONDS = 15;
constexpr Millis RESIDENT_DELAY = 1500;
constexpr std::size_t TOKEN_DIGITS = 16;

}  // namespace

Gatherings::Gatherings(Server& server) : Feature(server) {
    on(hooks().signedOut, &Gatherings::leave);
    // A gathering that led to this match is already out of the map, so only others that its
    // fighters had joined end here.
    on(feature<Battles>().opened, [this](Match& match) {
        for (const Fighter& fighter : match.fighters())
            leave(fighter.id());
    });
}

const Gathering& Gatherings::open(UserId host, std::string mode, const StringArray& guests, InvitationType type,
                                  Handlers handlers) {
    // findGuests can refuse, so it runs before the host leaves an earlier gathering, which a
    // refused attempt thus leaves alone. For now the members are the guests alone, and only the
    // host is present.
    Gathering gathering{secureRandomHex(TOKEN_DIGITS), std::move(mode), findGuests(host, guests), {host}};
    leave(host);
    Accounts& accounts = feature<Accounts>();
    const std::string token = gathering.token;
    const std::string hostName = accounts.get(host).name;
    BattleOffer offer{.type = type,
                      .inviterName = hostName,
                      .gameMode = gathering.mode,
                      .inviteTimeout = TIMEOUT_SECONDS,
                      .inviteToken = token,
                      .partyToken = token};

    for (const UserId guest : gathering.members) {
        // Each offer names the other guests: with guests A, B and C, the one to B lists A and C.
        // The host appears as the inviter.
        offer.buddyNames.clear();
        for (const UserId other : gathering.members) {
            if (other != guest)
                offer.buddyNames.push_back(accounts.get(other).name);
        }
        // The callback keeps its own copy of the handlers, because a reply can come after the
        // entry is gone.
        const int id = server().invitations().send(
            host, hostName, guest, TIMEOUT_SECONDS + GRACE_SECONDS, battleOfferFields(offer),
            [this, token, handlers](const InvitationReply& reply) { onReply(token, reply, handlers); });
        if (feature<Residents>().contains(guest))
            after(RESIDENT_DELAY, [this, id, guest] { server().invitations().answer(id, guest, true); });
    }
    // The timeout is not cancelled when a gathering ends sooner; fail then finds no such token and
    // does nothing.
    after(TIMEOUT_SECONDS * SECOND_MS, [this, token] { fail(token, InviteRefusal::Expired); });
    // The host joins the members only after the loop, which would otherwise invite them too, and
    // goes first because seats are dealt in this order.
    gathering.members.insert(gathering.members.begin(), host);
    return _open.emplace(token, Entry{std::move(gathering), std::move(handlers)}).first->second.gathering;
}

// Looks at those present, so a guest who has not yet accepted belongs to no gathering.
const Gathering* Gatherings::of(UserId user) const {
    for (const auto& [token, entry] : _open) {
        if (std::ranges::count(entry.gathering.present, user) > 0)
            return &entry.gathering;
    }
    return nullptr;
}

void Gatherings::leave(UserId user) {
    if (const Gathering* const gathering = of(user))
        fail(gathering->token, InviteRefusal::CalledOff);
}

// One unsuitable or repeated guest refuses the whole invitation, before any offer is sent.
std::vector<UserId> Gatherings::findGuests(UserId host, const StringArray& names) {
    Friends& friends = feature<Friends>();
    std::vector<UserId> guests;
    for (const std::string& name : names) {
        const UserId guest = friends.find(name);
        const std::string_view obstacle = friends.obstacleToInviting(host, guest);
        require(obstacle.empty(), obstacle);
        require(!feature<Surrenders>().isBlocked(guest), InviteRefusal::TargetBusy);
        require(std::ranges::count(guests, guest) == 0, InviteRefusal::Failed);
        guests.push_back(guest);
    }
    return guests;
}

void Gatherings::onReply(const std::string& token, const InvitationReply& reply, const Handlers& handlers) {
    // One refusal ends the gathering for everyone. A busy guest is reported as such, and any other
    // reason becomes Declined.
    if (reply.answer != InvitationReply::Answer::Accepted)
        return fail(token,
                    fromWireName<InviteRefusal>(readInvitationAnswer(reply.params).reason) == InviteRefusal::TargetBusy
                        ? InviteRefusal::TargetBusy
                        : InviteRefusal::Declined);
    const auto found = _open.find(token);
    if (found == _open.end())
        return handlers.tooLate(reply, wireName(InviteRefusal::CalledOff));

    Gathering& gathering = found->second.gathering;
    // A repeated acceptance is not counted twice. A guest who is in a battle by now ends the
    // gathering, and is told through tooLate because the failure handler hears only of those
    // present.
    if (std::ranges::count(gathering.present, reply.invitee) == 0) {
        if (feature<Battles>().matchOf(reply.invitee)) {
            fail(token, InviteRefusal::TargetBusy);
            return handlers.tooLate(reply, wireName(InviteRefusal::CalledOff));
        }
        // A resident can keep any number of people company.
        if (!feature<Residents>().contains(reply.invitee))
            leave(reply.invitee);
        gathering.present.push_back(reply.invitee);
    }
    // This handler must not end the gathering, as the entry found above is used again right after
    // it.
    handlers.accepted(gathering, reply);
    // The host counts on both sides: with two guests, the third one present completes it.
    if (gathering.present.size() == gathering.members.size())
        handlers.complete(_open.extract(found).mapped().gathering);
}

void Gatherings::fail(const std::string& token, InviteRefusal reason) {
    // The token may be a reference into the entry itself, which the extracted node keeps alive
    // until the handler returns.
    if (const auto ended = _open.extract(token))
        ended.mapped().handlers.failed(ended.mapped().gathering, wireName(reason));
}

}  // namespace brannoc::localserver
