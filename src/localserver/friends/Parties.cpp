/*
 * Ties two records together to make one ranked team: the gathering, which knows who has accepted,
 * and the search attempt of each member, which carries the gathering's token. `invite` opens the
 * gathering and hands it four callbacks, through which acceptances, completion, failure and late
 * answers come back here. The token decides in both directions whether the two still belong
 * together: closing an attempt calls off its party, and a failed party closes its attempts.
 */
#include "localserver/friends/Parties.h"

#include "localserver/friends/Gatherings.h"
#include "localserver/matchmaking/Attempts.h"
#include "localserver/matchmaking/Matchmaking.h"
#include "protocol/FriendlyBattles.h"
#include "protocol/Matchmaking.h"

namespace brannoc::localserver {

Parties::Parties(Server& server) : Feature(server), _attempts(feature<Attempts>()) {
    feature<Matchmaking>().setPartyHandler(std::bind_front(&Parties::invite, this));
    on(_attempts.closed, [this](UserId user, const Attempt& attempt) {
        // Without the token's match, closing an attempt that belongs to another party, or to none,
        // would call off this one.
        if (const Gathering* const party = feature<Gatherings>().of(user); party && party->token == attempt.partyToken)
            feature<Gatherings>().leave(user);
    });
}

void Parties::invite(UserId leader, const StringArray& guests) {
    const Attempt* const attempt = _attempts.current(leader);
    // Stands outside the `try`, because without an attempt there is no id under which to report a
    // failure.
    require(attempt != nullptr, SearchRefusal::ModeUnavailable);
    // A repeated request while the party waits gets its standing again and invites nobody anew.
    if (const Gathering* const party = feature<Gatherings>().of(leader); party && party->token == attempt->partyToken)
        return tell(leader, *party, false);

    try {
        require(std::ssize(guests) <= maxPartyGuests(fromWireName<brannoc::GameMode>(attempt->mode)),
                InviteRefusal::UnknownGameMode);
        // The callbacks go by position: accepted, complete, failed, tooLate.
        const Gathering& party = feature<Gatherings>().open(
            leader, attempt->mode, guests, InvitationType::RankedParty,
            {std::bind_front(&Parties::admit, this), std::bind_front(&Parties::enqueue, this),
             std::bind_front(&Parties::disband, this), std::bind_front(&Parties::turnAway, this)});
        tell(leader, party, false);
    } catch (const Refusal& refusal) {
        // Unlike a rejection, this leaves the leader where they can choose somebody else.
        tellLeaderOfFailure(leader, refusal.what());
    }
}

void Parties::admit(const Gathering& party, const InvitationReply& reply) {
    const std::string attemptId = readInvitationAnswer(reply.params).attemptId;
    feature<Matchmaking>().dequeue(reply.invitee);
    // A repeated acceptance finds its attempt here and opens no second one. The attempt must exist
    // before `tell`, which writes the party's token into it.
    if (!attemptId.empty() && !_attempts.find(reply.invitee, attemptId))
        _attempts.open(reply.invitee, attemptId, party.mode).locked = true;
    tell(reply.invitee, party, false);
}

void Parties::enqueue(const Gathering& party) {
    // All attempts are marked queued and locked before the team enters the queue.
    for (const UserId member : party.members)
        tell(member, party, true);
    feature<Matchmaking>().enqueue(party.mode, party.members);
}

void Parties::disband(const Gathering& party, std::string_view reason) {
    for (const UserId member : party.present) {
        // A member whose current attempt carries another token has moved on to a different search,
        // which must not be closed.
        const Attempt* const attempt = _attempts.current(member);
        if (!attempt || attempt->partyToken != party.token)
            continue;
        if (member == party.host()) {
            tellLeaderOfFailure(member, reason);
        } else {
            _attempts.close(member, AttemptState::Failed, std::string(reason));
        }
    }
}

void Parties::turnAway(const InvitationReply& reply, std::string_view reason) {
    const std::string attemptId = readInvitationAnswer(reply.params).attemptId;
    // One that is known is a repeat, and its party may well be in the queue.
    const Attempt* const known = _attempts.find(reply.invitee, attemptId);
    _attempts.report(
        reply.invitee,
        known ? *known : Attempt{.id = attemptId, .state = AttemptState::Failed, .reason = std::string(reason)});
}

void Parties::tell(UserId user, const Gathering& party, bool queued) {
    PartyStanding standing{.action = queued ? PartyAction::Queued : PartyAction::Pending,
                           .gameMode = party.mode,
                           .partyToken = party.token,
                           .inviteTimeout = Gatherings::TIMEOUT_SECONDS};
    if (Attempt* const attempt = _attempts.current(user)) {
        attempt->state = queued ? AttemptState::Queued : AttemptState::Pending;
        // Once locked, an attempt stays so, even if a pending standing is told again.
        attempt->locked |= queued;
        attempt->partyToken = party.token;
        standing.attemptId = attempt->id;
        standing.locked = attempt->locked;
    }
    send(user, CMD_RANKED_TEAM_INVITE, partyStandingFields(standing));
}

void Parties::tellLeaderOfFailure(UserId leader, std::string_view reason) {
    // The message needs the id of the current attempt, so it goes out before the attempt is
    // closed. Callers make sure that there is one.
    send(leader, CMD_RANKED_TEAM_INVITE, partyFailureFields({std::string(reason), _attempts.current(leader)->id}));
    _attempts.close(leader, AttemptState::Failed, std::string(reason));
}

}  // namespace brannoc::localserver
