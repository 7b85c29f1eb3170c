#pragma once

// Invitations to friendly battles and ranked parties.

#include "client/server/hub/Traffic.h"
#include "client/server/model/BattleAccess.h"
#include "platform/net/ClientNotices.h"
#include "protocol/Invitations.h"
#include "protocol/Outcome.h"

namespace brannoc {

/// Texts that were not sent are empty.
struct BattleInvitation {
    /// The connection's own number for it, to be handed back with the reply.
    int invitationId = 0;
    InvitationType type = InvitationType::FriendlyBattle;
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
struct InvitationReplied {
    std::string inviteeName;
    bool accepted = false;
};
/// Somebody has answered the player's invitation.
inline constexpr EventType<InvitationReplied> BUDDY_INVITATION_REPLY{"BUDDY_INVITATION_REPLY"};

/// The player's friendly battle is being arranged, or has come to nothing.
struct BattleInviteResult : Outcome {
    // After a success: the room that the battle is arranged in, and how long the friends have to answer.
    std::string roomName;
    int inviteTimeout = 0;
    std::vector<std::string> buddyNames;
    /// When surrenders are the reason.
    std::optional<BattleAccess> battleAccess;
};
inline constexpr EventType<BattleInviteResult> BUDDY_BATTLE_INVITE_RESULT{"BUDDY_BATTLE_INVITE_RESULT"};

/// Texts that were not sent are empty.
struct PartyUpdate : Outcome {
    /// Everybody has accepted. Until then a successful party is pending.
    bool queued = false;
    std::string gameMode;
    /// Nothing for an action that the set lacks.
    std::optional<PartyAction> action;
    /// Seconds.
    std::optional<int> inviteTimeout;
    std::string inviteToken;
    std::string partyToken;
    std::string inviterName;
    std::string reason;
    std::string entryAttemptId;
    bool locked = false;
};
/// Only while it concerns the player's attempt.
inline constexpr EventType<PartyUpdate> RANKED_PARTY_INVITATION{"RANKED_PARTY_INVITATION"};

class InvitationTraffic final : public Traffic {
public:
    static InvitationTraffic& instance();
    InvitationTraffic();

    /// Dropped for challenges, and while the player has an attempt. Without a time-out the server chooses one.
    void requestBuddyBattleInvite(std::string_view gameMode, const std::vector<std::string>& buddyNames,
                                  int inviteTimeout = 0);
    /// An acceptance is dropped when another attempt is in its way. `reason` is a locale key.
    void replyToInvitation(const BattleInvitation& invitation, bool accept, std::string_view reason = {});

private:
    void onInvitation(const notice::Invitation& invitation);
    void onPartyUpdate(const TypedObject& params);
    void retryRankedAcceptance();

    struct Acceptance {
        int invitationId = 0;
        std::string attemptId;
    };
    std::optional<Acceptance> _rankedAcceptance;
};

}  // namespace brannoc
