/*
 * Sends battle invitations and replies, and turns incoming invitations, replies and party updates
 * into events. It works beside the battle entry coordinator, which can veto an invitation or an
 * acceptance, supplies the attempt id for a ranked party, and decides whether a party update is
 * passed on. The one state kept here is the last ranked acceptance, held so that it can be
 * repeated if it goes unanswered, and cleared on sign-in answers and when attempts end.
 */
#include "client/server/traffic/InvitationTraffic.h"

#include "client/server/battle/BattleEntryTraffic.h"
#include "client/server/model/UserData.h"
#include "platform/core/Runtime.h"
#include "platform/net/GameServerClient.h"
#include "protocol/BattleAccess.h"
#include "protocol/FriendlyBattles.h"
#include "protocol/GameMode.h"
#include "protocol/Invitations.h"

namespace brannoc {
namespace {

// A success fills the room, timeout and names; a failure fills the battle access if the answer
// carries it. The two sets are never filled together.
BattleInviteResult readInviteResult(const TypedObject& params) {
    BattleInviteResult result{Outcome::read(params)};
    if (result.success) {
        FriendlyBattleArranged arranged = readFriendlyBattleArranged(params);
        result.roomName = std::move(arranged.roomName);
        result.inviteTimeout = arranged.inviteTimeout;
        result.buddyNames = std::move(arranged.buddyNames);
    } else if (carriesBattleAccess(params))
        result.battleAccess = readBattleAccess(params);
    return result;
}

}  // namespace

InvitationTraffic& InvitationTraffic::instance() {
    return service<InvitationTraffic>();
}

InvitationTraffic::InvitationTraffic() {
    listenToClient(notice::INVITATION, &InvitationTraffic::onInvitation);
    listenToClient(notice::INVITATION_REPLY, [this](const notice::InvitationReply& reply) {
        publish(BUDDY_INVITATION_REPLY, {reply.invitee.name, reply.accepted});
    });
    route(CMD_BUDDY_BATTLE_INVITE, [this](const TypedObject& params) {
        const BattleInviteResult result = readInviteResult(params);
        // The access reaches UserData before the event, so a listener that reads it there sees the
        // new state.
        if (result.battleAccess)
            UserData::instance().applyBattleAccess(*result.battleAccess);
        publish(BUDDY_BATTLE_INVITE_RESULT, result);
    });
    route(CMD_RANKED_TEAM_INVITE, &InvitationTraffic::onPartyUpdate);
    listen(hub(), hook::RANKED_ACCEPTANCE_UNANSWERED, &InvitationTraffic::retryRankedAcceptance);
    // Forgotten with the battle entry's other records: on every sign-in answer, and as the connection ends.
    listen(hub(), hook::AUTH_ANSWERED, [this] { _rankedAcceptance.reset(); });
    listen(hub(), hook::ATTEMPTS_ENDING, [this] { _rankedAcceptance.reset(); });
}

void InvitationTraffic::requestBuddyBattleInvite(std::string_view gameMode, const std::vector<std::string>& buddyNames,
                                                 int inviteTimeout) {
    // Nothing is sent or announced for a challenge, or while the coordinator already owns an
    // entry.
    if (fromWireName<GameMode>(gameMode) == GameMode::Challenge || entryCoordinator().owns())
        return;
    // Announced before the request goes out, so listeners to the hook act first.
    publish(hook::BATTLE_ANNOUNCING);
    sendToLobbyOrZone(
        REQ_BUDDY_BATTLE_INVITE,
        friendlyBattleRequestFields({.gameMode = gameMode.empty() ? std::nullopt : std::optional<std::string>(gameMode),
                                     .buddyNames = buddyNames,
                                     .inviteTimeout = inviteTimeout}));
}

void InvitationTraffic::replyToInvitation(const BattleInvitation& invitation, bool accept, std::string_view reason) {
    if (!connection())
        return;
    InvitationAnswer answer{.reason = std::string(reason)};
    // These checks concern acceptances while the coordinator is enabled. A refusal skips them and
    // is sent even during an entry, and with the coordinator disabled an acceptance goes out
    // without an attempt id and is not remembered for a retry.
    if (BattleEntryCoordinator& entry = entryCoordinator(); accept && entry.enabled()) {
        if (invitation.type == InvitationType::RankedParty) {
            const std::string attemptId = entry.accept(invitation.gameMode, invitation.partyToken);
            // An empty attempt id means the coordinator did not take the acceptance, so no reply
            // is sent and the previous record stays.
            if (attemptId.empty())
                return;
            // The invitation is stored with its attempt so that a retry can repeat this reply
            // under the same attempt id.
            _rankedAcceptance = {invitation.invitationId, attemptId};
            answer.attemptId = attemptId;
        } else if (entry.owns()) {
            // Another kind of battle cannot be accepted while an entry is under way; the reply is
            // dropped without an event.
            return;
        }
    }
    connection()->replyToInvitation(invitation.invitationId, accept, invitationAnswerFields(answer));
}

// Only the acceptance of the attempt under way is sent again.
void InvitationTraffic::retryRankedAcceptance() {
    // Matching the attempt ids keeps an acceptance from an earlier attempt from being repeated for
    // a newer one. The connection is tested last, before it is used to reply.
    if (_rankedAcceptance && _rankedAcceptance->attemptId == entryCoordinator().attemptId() && Hub::isConnected()) {
        connection()->replyToInvitation(_rankedAcceptance->invitationId, true,
                                        invitationAnswerFields({.attemptId = _rankedAcceptance->attemptId}));
    }
}

void InvitationTraffic::onPartyUpdate(const TypedObject& params) {
    const PartyStanding standing = readPartyStanding(params);
    const PartyProgress progress{!readPartyFailure(params), standing.action, standing.partyToken,
                                 standing.locked.value_or(false), standing.attemptId};
    // The coordinator sees every update first, and one it turns down raises no event.
    if (entryCoordinator().receiveParty(progress)) {
        publish(RANKED_PARTY_INVITATION,
                {Outcome::read(params), progress.success && progress.action == PartyAction::Queued, standing.gameMode,
                 progress.action, standing.inviteTimeout, standing.inviteToken, progress.partyToken,
                 standing.inviterName, standing.reason, progress.entryAttemptId, progress.locked});
    }
}

void InvitationTraffic::onInvitation(const notice::Invitation& invitation) {
    BattleOffer offer = readBattleOffer(invitation.params);
    // What the offer itself says wins over the invitation around it: an offer without a timeout,
    // in an invitation that allows 15 seconds, gives 15. The offer's strings are moved out here,
    // so it must not be read afterwards.
    const BattleInvitation received{.invitationId = invitation.id,
                                    .type = offer.type,
                                    .inviterName = offer.inviterName.value_or(invitation.inviter.name),
                                    .inviteTimeout = offer.inviteTimeout.value_or(invitation.secondsForAnswer),
                                    .gameMode = std::move(offer.gameMode),
                                    .inviteToken = std::move(offer.inviteToken),
                                    .partyToken = std::move(offer.partyToken),
                                    .buddyNames = std::move(offer.buddyNames)};
    // Both kinds carry the same record, and the type alone picks the event, so a listener for one
    // does not hear the other.
    publish(received.type == InvitationType::RankedParty ? RANKED_PARTY_INVITATION_RECEIVED : BUDDY_INVITATION,
            received);
}

}  // namespace brannoc
