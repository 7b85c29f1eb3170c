#include "client/server/traffic/InvitationTraffic.h"

#include "client/server/battle/BattleEntryTraffic.h"
#include "client/server/model/UserData.h"
#include "platform/core/Runtime.h"
#include "platform/net/GameServerClient.h"
#include "protocol/Account.h"
#include "protocol/Common.h"
#include "protocol/Friends.h"
#include "protocol/GameModes.h"
#include "protocol/Matchmaking.h"
#include "protocol/Player.h"

namespace brannoc {
namespace {

BattleInviteResult readInviteResult(const TypedObject& params) {
    BattleInviteResult result{Outcome::read(params)};
    if (result.success) {
        result.roomName = params.getString(KEY_ROOM_NAME);
        result.inviteTimeout = params.getInt(KEY_INVITE_TIMEOUT);
        result.buddyNames = params.getStrings(KEY_BUDDY_NAMES);
    } else if (params.has(KEY_BATTLE_BLOCKED_UNTIL))
        result.battleAccess = readBattleAccess(params);
    return result;
}

}  // namespace

InvitationTraffic& InvitationTraffic::instance() {
    return service<InvitationTraffic>();
}

InvitationTraffic::InvitationTraffic() {
    listenToClient(notice::INVITATION, &InvitationTraffic::onInvitation);
    listenToClient(notice::INVITATION_REPLY,
                   [this](const notice::InvitationReply& reply) { publish(BUDDY_INVITATION_REPLY, reply); });
    route(CMD_BUDDY_BATTLE_INVITE, [this](const TypedObject& params) {
        const BattleInviteResult result = readInviteResult(params);
        if (result.battleAccess)
            UserData::instance().applyBattleAccess(*result.battleAccess);
        publish(BUDDY_BATTLE_INVITE_RESULT, result);
    });
    route(CMD_RANKED_TEAM_INVITE, &InvitationTraffic::onPartyUpdate);
    listen(hub(), hook::RANKED_ACCEPTANCE_UNANSWERED, &InvitationTraffic::retryRankedAcceptance);
    // Forgotten with the battle entry's other records: on every sign-in answer, and as the connection ends.
    listen(hub(), hook::AUTH_ANSWERED, [this] { _rankedAcceptance.reset(); });
    listen(hub(), hook::ENTRY_ENDING, [this] { _rankedAcceptance.reset(); });
}

void InvitationTraffic::requestBuddyBattleInvite(std::string_view gameMode, const std::vector<std::string>& buddyNames,
                                                 int inviteTimeout) {
    if (gameMode == VAL_GAME_MODE_CHALLENGE || entryCoordinator().owns())
        return;
    publish(hook::BATTLE_ANNOUNCING);
    TypedObject params;
    if (!gameMode.empty())
        params.putText(KEY_BATTLE_GAME_MODE, std::string(gameMode));
    if (buddyNames.size() == 1) {
        params.put(KEY_BUDDY_NAME, buddyNames.front());
    } else if (!buddyNames.empty()) {
        params.put(KEY_BUDDY_NAMES, buddyNames);
    }
    if (inviteTimeout > 0)
        params.put(KEY_INVITE_TIMEOUT, inviteTimeout);
    sendToLobbyOrZone(REQ_BUDDY_BATTLE_INVITE, params);
}

void InvitationTraffic::replyToInvitation(const notice::Invitation& invitation, bool accept, std::string_view reason) {
    if (!connection())
        return;
    TypedObject params;
    if (!reason.empty())
        params.put(KEY_REASON, reason).put(KEY_REASON_CODE, reason);

    if (BattleEntryCoordinator& entry = entryCoordinator(); accept && entry.enabled()) {
        const TypedObject& offer = invitation.params;
        if (offer.getString(KEY_INVITE_TYPE) == VAL_INVITE_TYPE_RANKED_TEAMPLAY) {
            const std::string attemptId =
                entry.accept(offer.getString(KEY_BATTLE_GAME_MODE), offer.getString(KEY_PARTY_TOKEN));
            if (attemptId.empty())
                return;
            _rankedAcceptance = {invitation, attemptId};
            params.put(KEY_MATCHMAKING_ATTEMPT_ID, attemptId);
        } else if (entry.owns()) {
            return;
        }
    }
    connection()->replyToInvitation(invitation, accept, params);
}

// Only the acceptance of the attempt under way is sent again.
void InvitationTraffic::retryRankedAcceptance() {
    if (_rankedAcceptance && _rankedAcceptance->attemptId == entryCoordinator().attemptId() && Hub::isConnected()) {
        connection()->replyToInvitation(_rankedAcceptance->invitation, true,
                                        {{KEY_MATCHMAKING_ATTEMPT_ID, _rankedAcceptance->attemptId}});
    }
}

void InvitationTraffic::onPartyUpdate(const TypedObject& params) {
    const PartyProgress progress{params.getBool(KEY_SUCCESS), params.getString(KEY_ACTION),
                                 params.getString(KEY_PARTY_TOKEN), params.getBool(KEY_MATCHMAKING_LOCKED),
                                 params.getString(KEY_MATCHMAKING_ATTEMPT_ID)};
    if (entryCoordinator().receiveParty(progress)) {
        publish(RANKED_PARTY_INVITATION,
                {Outcome::read(params), progress.success && progress.actionKey == PARTY_QUEUED,
                 params.getString(KEY_BATTLE_GAME_MODE), progress.actionKey, params.optInt(KEY_INVITE_TIMEOUT),
                 params.getString(KEY_INVITE_TOKEN), progress.partyToken,
                 params.getString(KEY_DB_USERNAME, params.getString(KEY_BUDDY_NAME)), params.getString(KEY_REASON),
                 progress.entryAttemptId, progress.locked});
    }
}

void InvitationTraffic::onInvitation(const notice::Invitation& invitation) {
    const TypedObject& params = invitation.params;
    const BattleInvitation received{.invitation = invitation,
                                    .inviteType = params.getString(KEY_INVITE_TYPE),
                                    .inviterName = params.getString(KEY_DB_USERNAME, invitation.inviter.name),
                                    .inviteTimeout = params.getInt(KEY_INVITE_TIMEOUT, invitation.secondsForAnswer),
                                    .gameMode = params.getString(KEY_BATTLE_GAME_MODE),
                                    .inviteToken = params.getString(KEY_INVITE_TOKEN),
                                    .partyToken = params.getString(KEY_PARTY_TOKEN),
                                    .buddyNames = params.getStrings(KEY_BUDDY_NAMES)};
    publish(
        received.inviteType == VAL_INVITE_TYPE_RANKED_TEAMPLAY ? RANKED_PARTY_INVITATION_RECEIVED : BUDDY_INVITATION,
        received);
}

}  // namespace brannoc
