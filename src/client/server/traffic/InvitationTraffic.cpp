#include "client/server/traffic/InvitationTraffic.h"

#include "platform/core/Runtime.h"
#include "protocol/Literature.h"

namespace brannoc {

InvitationTraffic& ServerManager::invitations() {
    return service<InvitationTraffic>();
}

InvitationTraffic::InvitationTraffic() {
    listenToClient(notice::INVITATION, &InvitationTraffic::onInvitation);
    listenToClient(notice::INVITATION_REPLY,
                   [this](const notice::InvitationReply& reply) { publish(BUDDY_INVITATION_REPLY, reply); });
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
