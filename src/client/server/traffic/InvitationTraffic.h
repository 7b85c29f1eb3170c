#pragma once

// Invitations to friendly battles and ranked parties.

#include "client/server/hub/Traffic.h"
#include "platform/net/ClientNotices.h"

namespace brannoc {

/// Texts that were not sent are empty.
struct BattleInvitation {
    /// To be handed back with the reply.
    notice::Invitation invitation;
    std::string inviteType;
    std::string inviterName;
    /// Seconds to answer in.
    int inviteTimeout = 0;
    std::string gameMode;
    std::string inviteToken;
    std::string partyToken;
    std::vector<std::string> buddyNames;
};
/// To a friendly battle.
inline constexpr EventType<BattleInvitation> BUDDY_INVITATION{"BUDDY_INVITATION"};
inline constexpr EventType<BattleInvitation> RANKED_PARTY_INVITATION_RECEIVED{"RANKED_PARTY_INVITATION_RECEIVED"};
/// Somebody has answered the player's invitation.
inline constexpr EventType<notice::InvitationReply> BUDDY_INVITATION_REPLY{"BUDDY_INVITATION_REPLY"};

class InvitationTraffic final : public Traffic {
public:
    InvitationTraffic();

private:
    void onInvitation(const notice::Invitation& invitation);
};

}  // namespace brannoc
