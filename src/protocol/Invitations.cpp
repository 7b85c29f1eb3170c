/*
 * Turns invitation and party records into keyed fields and back, with one writer and one reader
 * for each record. The functions hold no state, so the two sides of a pair agree only through the
 * keys and through which fields a writer leaves out. A reader gives a field that was left out the
 * value that made the writer skip it, or a stated fallback. Answers about a party come in two
 * shapes, told apart by the success flag, and readPartyFailure is what tests it.
 */
#include "protocol/Invitations.h"

#include "platform/net/TypedObject.h"
#include "protocol/Account.h"
#include "protocol/ActionKeys.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Friends.h"
#include "protocol/Matchmaking.h"
#include "protocol/Rooms.h"

namespace brannoc {
namespace {

/// Nothing where the field holds no text.
std::optional<std::string> textOf(const TypedObject& fields, std::string_view key) {
    // Text travels under two wire types, and either one counts. Testing the type first keeps an
    // empty text that was sent apart from a field that holds none.
    const WireType type = fields[key].type();
    return type == WireType::String || type == WireType::Text ? std::optional(fields.getString(key)) : std::nullopt;
}

/// Nothing where the field holds no number.
std::optional<int> numberOf(const TypedObject& fields, std::string_view key) {
    return fields[key].isNumber() ? std::optional(fields.getInt(key)) : std::nullopt;
}

}  // namespace

TypedObject friendlyBattleRequestFields(const FriendlyBattleRequest& request) {
    TypedObject fields;
    if (request.gameMode)
        fields.putText(KEY_BATTLE_GAME_MODE, *request.gameMode);
    // The count picks the key: one name goes out as plain text, two or more as a list. The reader
    // tries the list first, so a list of one name comes back through its single-name fallback.
    if (request.buddyNames.size() == 1) {
        fields.put(KEY_BUDDY_NAME, request.buddyNames.front());
    } else if (!request.buddyNames.empty()) {
        fields.put(KEY_BUDDY_NAMES, request.buddyNames);
    }
    if (request.inviteTimeout > 0)
        fields.put(KEY_INVITE_TIMEOUT, request.inviteTimeout);
    return fields;
}

FriendlyBattleRequest readFriendlyBattleRequest(const TypedObject& fields) {
    StringArray names = fields.getStrings(KEY_BUDDY_NAMES);
    if (names.empty())
        names.push_back(fields.getString(KEY_BUDDY_NAME));
    return {textOf(fields, KEY_BATTLE_GAME_MODE), std::move(names), fields.getInt(KEY_INVITE_TIMEOUT)};
}

TypedObject friendlyBattleArrangedFields(const FriendlyBattleArranged& arranged) {
    return {{KEY_ROOM_NAME, arranged.roomName},
            {KEY_INVITE_TIMEOUT, arranged.inviteTimeout},
            {KEY_BUDDY_NAMES, arranged.buddyNames}};
}

FriendlyBattleArranged readFriendlyBattleArranged(const TypedObject& fields) {
    return {fields.getString(KEY_ROOM_NAME), fields.getInt(KEY_INVITE_TIMEOUT), fields.getStrings(KEY_BUDDY_NAMES)};
}

TypedObject battleOfferFields(const BattleOffer& offer) {
    TypedObject fields;
    // The default type is left out, and readBattleOffer fills it in again when no known name
    // arrives.
    if (offer.type != InvitationType::FriendlyBattle)
        fields.put(KEY_INVITE_TYPE, wireName(offer.type));
    return fields.putIf(KEY_DB_USERNAME, offer.inviterName)
        .put(KEY_BATTLE_GAME_MODE, offer.gameMode)
        .putIf(KEY_INVITE_TIMEOUT, offer.inviteTimeout)
        .put(KEY_INVITE_TOKEN, offer.inviteToken)
        .put(KEY_PARTY_TOKEN, offer.partyToken)
        .put(KEY_BUDDY_NAMES, offer.buddyNames);
}

BattleOffer readBattleOffer(const TypedObject& fields) {
    return {
        .type =
            fromWireName<InvitationType>(fields.getString(KEY_INVITE_TYPE)).value_or(InvitationType::FriendlyBattle),
        .inviterName = textOf(fields, KEY_DB_USERNAME),
        .gameMode = fields.getString(KEY_BATTLE_GAME_MODE),
        .inviteTimeout = numberOf(fields, KEY_INVITE_TIMEOUT),
        .inviteToken = fields.getString(KEY_INVITE_TOKEN),
        .partyToken = fields.getString(KEY_PARTY_TOKEN),
        .buddyNames = fields.getStrings(KEY_BUDDY_NAMES)};
}

TypedObject invitationAnswerFields(const InvitationAnswer& answer) {
    TypedObject fields;
    // The same reason goes out under both keys, while readInvitationAnswer takes it from
    // KEY_REASON_CODE alone.
    if (!answer.reason.empty())
        fields.put(KEY_REASON, answer.reason).put(KEY_REASON_CODE, answer.reason);
    if (!answer.attemptId.empty())
        fields.put(KEY_MATCHMAKING_ATTEMPT_ID, answer.attemptId);
    return fields;
}

InvitationAnswer readInvitationAnswer(const TypedObject& fields) {
    // Filled by position, and both members are strings: swapping them in the struct would still
    // compile and exchange the reason with the attempt.
    return {fields.getString(KEY_REASON_CODE), fields.getString(KEY_MATCHMAKING_ATTEMPT_ID)};
}

TypedObject partyStandingFields(const PartyStanding& standing) {
    // The flag marks the answer as a standing; without it readPartyFailure would report a failure.
    TypedObject fields{{KEY_SUCCESS, true}};
    if (standing.action)
        fields.put(KEY_ACTION, wireName(*standing.action));
    fields.put(KEY_BATTLE_GAME_MODE, standing.gameMode)
        .put(KEY_PARTY_TOKEN, standing.partyToken)
        .putIf(KEY_INVITE_TIMEOUT, standing.inviteTimeout);
    if (!standing.attemptId.empty())
        fields.put(KEY_MATCHMAKING_ATTEMPT_ID, standing.attemptId);
    // Three states survive the trip: true, false and not said.
    fields.putIf(KEY_MATCHMAKING_LOCKED, standing.locked);
    if (!standing.inviteToken.empty())
        fields.put(KEY_INVITE_TOKEN, standing.inviteToken);
    if (!standing.inviterName.empty())
        fields.put(KEY_DB_USERNAME, standing.inviterName);
    if (!standing.reason.empty())
        fields.put(KEY_REASON, standing.reason);
    return fields;
}

// Does not look at the success flag, so callers rule out a failure with readPartyFailure first.
// The inviter's name falls back to KEY_BUDDY_NAME when KEY_DB_USERNAME is absent.
PartyStanding readPartyStanding(const TypedObject& fields) {
    return {.action = fromWireName<PartyAction>(fields.getString(KEY_ACTION)),
            .gameMode = fields.getString(KEY_BATTLE_GAME_MODE),
            .partyToken = fields.getString(KEY_PARTY_TOKEN),
            .inviteTimeout = fields.optInt(KEY_INVITE_TIMEOUT),
            .attemptId = fields.getString(KEY_MATCHMAKING_ATTEMPT_ID),
            .locked = fields.optBool(KEY_MATCHMAKING_LOCKED),
            .inviteToken = fields.getString(KEY_INVITE_TOKEN),
            .inviterName = fields.getString(KEY_DB_USERNAME, fields.getString(KEY_BUDDY_NAME)),
            .reason = fields.getString(KEY_REASON)};
}

TypedObject partyFailureFields(const PartyFailure& failure) {
    // The attempt is written even when empty, unlike in a standing.
    return {{KEY_SUCCESS, false},
            {KEY_MESSAGE_ID, failure.reason},
            {KEY_REASON_CODE, failure.reason},
            {KEY_MATCHMAKING_ATTEMPT_ID, failure.attemptId}};
}

std::optional<PartyFailure> readPartyFailure(const TypedObject& fields) {
    if (fields.getBool(KEY_SUCCESS))
        return std::nullopt;
    return PartyFailure{fields.getString(KEY_REASON_CODE), fields.getString(KEY_MATCHMAKING_ATTEMPT_ID)};
}

}  // namespace brannoc
