#pragma once

// Invitations to friendly battles and to ranked parties, as both ends write and read them: what the host asks and the
// server answers, the offer that each guest gets and what they reply, and how a party stands. The keys are those of
// Matchmaking.h.

#include "protocol/WireNames.h"

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

class TypedObject;

inline constexpr char VAL_INVITE_TYPE_RANKED_TEAMPLAY[] = "ranked_teamplay";

inline constexpr char PARTY_PENDING[] = "pending";
inline constexpr char PARTY_QUEUED[] = "queued";

/// What an invitation is to, under `KEY_INVITE_TYPE`. One to a friendly battle names no type; one of a type outside
/// the set is to a friendly battle too.
enum class InvitationType { FriendlyBattle, RankedParty };
template <>
struct WireNames<InvitationType> {
    static constexpr auto NAMES = wireTable<InvitationType::RankedParty>("", VAL_INVITE_TYPE_RANKED_TEAMPLAY);
};

/// How a ranked party stands, under `KEY_ACTION`: waiting for its guests, or in the queue with all of them.
enum class PartyAction { Pending, Queued };
template <>
struct WireNames<PartyAction> {
    static constexpr auto NAMES = wireTable<PartyAction::Queued>(PARTY_PENDING, PARTY_QUEUED);
};

/// A host's invitation of friends to a friendly battle.
struct FriendlyBattleRequest {
    bool operator==(const FriendlyBattleRequest&) const = default;

    /// Without one the server takes the mode that seats the friends.
    std::optional<std::string> gameMode;
    /// One is sent alone, several as a list. A request that names nobody reads as naming one nameless friend.
    std::vector<std::string> buddyNames;
    /// Seconds, sent where it is above 0; without one the server chooses.
    int inviteTimeout = 0;
};

/// The server's answer to a host whose friendly battle is being arranged.
struct FriendlyBattleArranged {
    bool operator==(const FriendlyBattleArranged&) const = default;

    /// Where the battle is arranged.
    std::string roomName;
    /// Seconds that the friends have to answer.
    int inviteTimeout = 0;
    std::vector<std::string> buddyNames;
};

/// What a guest is invited to, as the invitation's parameters. Texts that were not sent are empty.
struct BattleOffer {
    bool operator==(const BattleOffer&) const = default;

    InvitationType type = InvitationType::FriendlyBattle;
    /// The host's name; nothing where no text was sent.
    std::optional<std::string> inviterName;
    std::string gameMode;
    /// Seconds to answer in; nothing where no number was sent.
    std::optional<int> inviteTimeout;
    std::string inviteToken;
    std::string partyToken;
    /// The other friends invited with this guest.
    std::vector<std::string> buddyNames;
};

/// What a guest sends with their reply to an invitation.
struct InvitationAnswer {
    bool operator==(const InvitationAnswer&) const = default;

    /// Why they decline, as a locale key; sent where it is not empty.
    std::string reason;
    /// The search that an acceptance of a party joins; sent where it is not empty.
    std::string attemptId;
};

/// How the player's ranked party stands, when it has not failed.
struct PartyStanding {
    bool operator==(const PartyStanding&) const = default;

    /// Nothing for an action that the set lacks.
    std::optional<PartyAction> action;
    std::string gameMode;
    std::string partyToken;
    /// Seconds; nothing where the server sent none.
    std::optional<int> inviteTimeout;
    /// The search that the party is of, and whether it may no longer be cancelled; the server says both only of a
    /// player who has one.
    std::string attemptId;
    std::optional<bool> locked;
    // Read where an answer carries them.
    std::string inviteToken;
    std::string inviterName;
    std::string reason;
};

/// A ranked party that its host could not form, or that broke up: the host's search ends with it.
struct PartyFailure {
    bool operator==(const PartyFailure&) const = default;

    /// Why, as a locale key: the answer's message and its reason.
    std::string reason;
    /// The host's search.
    std::string attemptId;
};

// The writers, and the readers, which read loosely: a field that is absent or of another wire type reads as absent.
TypedObject friendlyBattleRequestFields(const FriendlyBattleRequest& request);
FriendlyBattleRequest readFriendlyBattleRequest(const TypedObject& fields);
TypedObject friendlyBattleArrangedFields(const FriendlyBattleArranged& arranged);
FriendlyBattleArranged readFriendlyBattleArranged(const TypedObject& fields);
TypedObject battleOfferFields(const BattleOffer& offer);
BattleOffer readBattleOffer(const TypedObject& fields);
TypedObject invitationAnswerFields(const InvitationAnswer& answer);
InvitationAnswer readInvitationAnswer(const TypedObject& fields);
/// With its success.
TypedObject partyStandingFields(const PartyStanding& standing);
PartyStanding readPartyStanding(const TypedObject& fields);
/// With its failure.
TypedObject partyFailureFields(const PartyFailure& failure);
/// Nothing for an answer that says that it succeeded; one that does not say has failed.
std::optional<PartyFailure> readPartyFailure(const TypedObject& fields);

}  // namespace brannoc
