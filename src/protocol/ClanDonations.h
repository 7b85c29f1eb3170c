#pragma once

// Members asking their clan for copies of a card, and giving them: the requests and answers, the record of a request
// in both its forms (in an answer, and in the payload of its chat message), and why a donation is refused.

#include "protocol/CardRarity.h"
#include "protocol/ClanKinds.h"
#include "protocol/WireKeys.h"
#include "protocol/WireNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoc {

class TypedObject;
class Value;

/// Whether a request for cards still takes donations.
enum class DonationStatus { Open, Completed };
template <>
struct WireNames<DonationStatus> {
    static constexpr auto NAMES = wireTable<DonationStatus::Completed>("open", "completed");
};

/// A member's call for copies of one card.
struct DonationRequest {
    bool operator==(const DonationRequest&) const = default;

    std::int64_t id = 0;
    std::int64_t clanId = 0;
    int ownerUserId = 0;
    std::string ownerUsername;
    std::string ownerPlayerTag;
    WireWord<ClanRole> ownerRole;
    int senderUserId = 0;
    std::string senderUsername;
    std::string senderPlayerTag;
    WireWord<ClanRole> senderRole;
    std::string cartridgeId;
    /// Nothing where the server names none; a name that the game does not know reads as none of the set.
    std::optional<battle::Rarity> rarity;
    int targetAmount = 0;
    int donatedAmount = 0;
    /// What the player has given to it.
    int donorDonatedAmount = 0;
    std::optional<int> remainingAmount;
    /// 0 is no limit.
    int maxDonationPerMember = 0;
    int dailyCap = 0;
    /// Absent where the server names none that is known.
    std::optional<DonationStatus> status;
    /// When its owner may ask again.
    std::int64_t cooldownEndsAt = 0;
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;
    std::int64_t completedAt = 0;
    std::int64_t chatMessageId = 0;
    /// The text of that chat message, when the server sends it.
    std::string body;
    /// As the server wrote them.
    std::string payloadJson;
    std::string progressText;
    /// Not on the wire: whether it takes no more, by its status or by what is left of it.
    bool completed = false;
};

/// What the player has given of one rarity today, in the weights that its copies cost.
struct DonationBudget {
    bool operator==(const DonationBudget&) const = default;

    /// As a request's.
    std::optional<battle::Rarity> rarity;
    int weight = 0;
    int remaining = 0;
    int used = 0;
    int cap = 0;
    int weightUsed = 0;
    // For each copy given.
    int rewardCoin = 0;
    int rewardXp = 0;
    int rewardClanXp = 0;
};

/// The day's budgets as the clan's rules set them.
struct DonationConfig {
    bool operator==(const DonationConfig&) const = default;

    std::optional<int> dailyCap;
    std::optional<std::vector<DonationBudget>> rules;
};

// The requests. The state and the notifications are asked without any key.

/// Asks the clan for copies of a card that the player holds.
struct DonationCall {
    std::string cartridgeId;
};

/// Gives copies to another member's request.
struct DonationGift {
    std::int64_t requestId = 0;
    int amount = 1;
};

/// Tells the server that the player has been told of the donations to a request up to one; its answer echoes it.
struct DonationAcknowledgement {
    std::int64_t requestId = 0;
    std::int64_t throughDonationId = 0;
};

// The answers

/// The clan's open requests and what the player may still give today.
struct DonationStateAnswer {
    bool operator==(const DonationStateAnswer&) const = default;

    std::vector<DonationRequest> requests;
    std::vector<DonationBudget> dailyUsage;
    std::optional<DonationConfig> config;
};

/// The answer to a call or a gift, and a refused call's cooldown. Each part is present only where the server says it.
struct DonationAnswerParts {
    bool operator==(const DonationAnswerParts&) const = default;

    /// As it now is.
    std::optional<DonationRequest> request;
    /// Seconds until the player may ask again.
    std::optional<int> cooldownRemaining;
    // Of a gift.
    std::optional<int> amount;
    std::optional<int> weight;
    std::optional<int> cardCostAmount;
    std::optional<bool> donorMaxLevel;
    std::optional<int> rewardCoin;
    std::optional<int> rewardXp;
    std::optional<int> rewardClanXp;
    std::string rewardMessage;
};

/// What has been given to one of the player's requests since the player was last told.
struct DonationNotification {
    struct Donor {
        bool operator==(const Donor&) const = default;

        std::string username;
        int amount = 0;
        int userId = 0;
    };

    bool operator==(const DonationNotification&) const = default;

    DonationRequest request;
    std::int64_t throughDonationId = 0;
    std::vector<Donor> donors;
};

// Each reads loosely, as an answer's fields read. The writers write what this game's server says; the readers also
// take what other servers add (a request's sender, the day's cap, its times of update and completion, its body and
// progress text, and a budget's use and rewards).
DonationCall readDonationCall(const TypedObject& request);
DonationGift readDonationGift(const TypedObject& request);
DonationAcknowledgement readDonationAcknowledgement(const TypedObject& request);
/// The keys of an acknowledgement that every answer to it repeats, refusals included.
WireKeys donationAcknowledgementEcho();
/// The form of an answer.
DonationRequest readDonationRequest(const TypedObject& request);
/// The record in a chat message's payload.
DonationRequest readDonationPayload(const Value& payload);
DonationStateAnswer readDonationState(const TypedObject& answer);
DonationAnswerParts readDonationAnswer(const TypedObject& answer);
/// Those of the answer that are objects.
std::vector<DonationNotification> readDonationNotifications(const TypedObject& answer);

TypedObject donationCallObject(const DonationCall& call);
TypedObject donationGiftObject(const DonationGift& gift);
TypedObject donationAcknowledgementObject(const DonationAcknowledgement& acknowledgement);
TypedObject donationRequestObject(const DonationRequest& request);
Value donationPayloadDocument(const DonationRequest& request);
TypedObject donationStateObject(const DonationStateAnswer& state);
TypedObject donationAnswerObject(const DonationAnswerParts& answer);
TypedObject donationNotificationsObject(const std::vector<DonationNotification>& notifications);

// Requests
inline constexpr char REQ_CLAN_DONATION_REQUEST[] = "req_clan_donation_request_create";
inline constexpr char REQ_CLAN_DONATION_DONATE[] = "req_clan_donation_donate";
inline constexpr char REQ_CLAN_DONATION_STATE[] = "req_clan_donation_state";
inline constexpr char REQ_CLAN_DONATION_NOTIFICATIONS[] = "req_clan_donation_notifications";
inline constexpr char REQ_CLAN_DONATION_NOTIFICATION_ACK[] = "req_clan_donation_notification_ack";

// Answers
inline constexpr char CMD_CLAN_DONATION_REQUEST[] = "cmd_clan_donation_request";
inline constexpr char CMD_CLAN_DONATION_DONATE[] = "cmd_clan_donation_donate";
inline constexpr char CMD_CLAN_DONATION_STATE[] = "cmd_clan_donation_state";
inline constexpr char CMD_CLAN_DONATION_NOTIFICATIONS[] = "cmd_clan_donation_notifications";
inline constexpr char CMD_CLAN_DONATION_NOTIFICATION_ACK[] = "cmd_clan_donation_notification_ack";

/// Why a donation's request or a donation is refused, each also the text key that tells it. The client tells apart the
/// first three: a request's cooldown, which it counts down, and the limits of a member and of the day, after which it
/// asks for the state again.
enum class DonationRefusal { Cooldown, MemberLimit, DailyCap, ArenaLocked, MaxLevel, NotHeld };
template <>
struct WireNames<DonationRefusal> {
    static constexpr auto NAMES = wireTable<DonationRefusal::NotHeld>(
        "clan_donation_request_cooldown", "clan_donation_per_member_limit", "clan_donation_daily_cap",
        "clan_donation_arena_locked", "clan_donation_request_max_level", "clan_donation_you_do_not_have");
};

// The keys, beside `KEY_CARTRIDGE_ID`, `KEY_CHAT_MESSAGE_ID` and the sender's of a chat message
inline constexpr char KEY_CLAN_DONATION_REQUESTS[] = "key_clan_donation_requests";
inline constexpr char KEY_CLAN_DONATION_REQUEST[] = "key_clan_donation_request";
inline constexpr char KEY_CLAN_DONATION_ID[] = "key_clan_donation_id";
inline constexpr char KEY_CLAN_DONATION_RARITY[] = "key_clan_donation_rarity";
inline constexpr char KEY_CLAN_DONATION_TARGET_AMOUNT[] = "key_clan_donation_target_amount";
inline constexpr char KEY_CLAN_DONATION_DONATED_AMOUNT[] = "key_clan_donation_donated_amount";
inline constexpr char KEY_CLAN_DONATION_DONOR_DONATED_AMOUNT[] = "key_clan_donation_donor_donated_amount";
inline constexpr char KEY_CLAN_DONATION_REMAINING_AMOUNT[] = "key_clan_donation_remaining_amount";
inline constexpr char KEY_CLAN_DONATION_MEMBER_LIMIT[] = "key_clan_donation_member_limit";
inline constexpr char KEY_CLAN_DONATION_DAILY_CAP[] = "key_clan_donation_daily_cap";
inline constexpr char KEY_CLAN_DONATION_DAILY_USAGE[] = "key_clan_donation_daily_usage";
inline constexpr char KEY_CLAN_DONATION_DAILY_USED[] = "key_clan_donation_daily_used";
inline constexpr char KEY_CLAN_DONATION_DAILY_REMAINING[] = "key_clan_donation_daily_remaining";
inline constexpr char KEY_CLAN_DONATION_WEIGHT[] = "key_clan_donation_weight";
inline constexpr char KEY_CLAN_DONATION_DAILY_WEIGHT_USED[] = "key_clan_donation_daily_weight_used";
inline constexpr char KEY_CLAN_DONATION_CARD_COST_AMOUNT[] = "key_clan_donation_card_cost_amount";
inline constexpr char KEY_CLAN_DONATION_DONOR_MAX_LEVEL[] = "key_clan_donation_donor_max_level";
inline constexpr char KEY_CLAN_DONATION_CONFIG[] = "key_clan_donation_config";
inline constexpr char KEY_CLAN_DONATION_OWNER_USER_ID[] = "key_clan_donation_owner_user_id";
inline constexpr char KEY_CLAN_DONATION_OWNER_USERNAME[] = "key_clan_donation_owner_username";
inline constexpr char KEY_CLAN_DONATION_OWNER_PLAYER_TAG[] = "key_clan_donation_owner_player_tag";
inline constexpr char KEY_CLAN_DONATION_OWNER_ROLE[] = "key_clan_donation_owner_role";
inline constexpr char KEY_CLAN_DONATION_STATUS[] = "key_clan_donation_status";
inline constexpr char KEY_CLAN_DONATION_CREATED_AT[] = "key_clan_donation_created_at";
inline constexpr char KEY_CLAN_DONATION_UPDATED_AT[] = "key_clan_donation_updated_at";
inline constexpr char KEY_CLAN_DONATION_COMPLETED_AT[] = "key_clan_donation_completed_at";
inline constexpr char KEY_CLAN_DONATION_COOLDOWN_ENDS_AT[] = "key_clan_donation_cooldown_ends_at";
inline constexpr char KEY_CLAN_DONATION_AMOUNT[] = "key_clan_donation_amount";
inline constexpr char KEY_CLAN_DONATION_REWARD_COIN[] = "key_clan_donation_reward_coin";
inline constexpr char KEY_CLAN_DONATION_REWARD_XP[] = "key_clan_donation_reward_xp";
inline constexpr char KEY_CLAN_DONATION_REWARD_CLAN_XP[] = "key_clan_donation_reward_clan_xp";
inline constexpr char KEY_CLAN_DONATION_REWARD_MESSAGE[] = "key_clan_donation_reward_message";
inline constexpr char KEY_CLAN_DONATION_NOTIFICATIONS[] = "key_clan_donation_notifications";
inline constexpr char KEY_CLAN_DONATION_DONORS[] = "key_clan_donation_donors";
inline constexpr char KEY_CLAN_DONATION_THROUGH_ID[] = "key_clan_donation_through_id";
inline constexpr char KEY_CLAN_DONATION_DONOR_USER_ID[] = "key_clan_donation_donor_user_id";
inline constexpr char KEY_CLAN_DONATION_DONOR_USERNAME[] = "key_clan_donation_donor_username";
inline constexpr char KEY_PROGRESS_TEXT[] = "key_progress_text";

// A request's record in a chat message's payload
inline constexpr char DONATION_ID[] = "id";
/// What some servers name the id.
inline constexpr char DONATION_REQUEST_ID[] = "requestId";
inline constexpr char DONATION_OWNER_USER_ID[] = "ownerUserId";
inline constexpr char DONATION_OWNER_USERNAME[] = "ownerUsername";
inline constexpr char DONATION_OWNER_PLAYER_TAG[] = "ownerPlayerTag";
inline constexpr char DONATION_OWNER_ROLE[] = "ownerRole";
inline constexpr char DONATION_CARTRIDGE_ID[] = "cartridgeId";
inline constexpr char DONATION_RARITY[] = "rarity";
inline constexpr char DONATION_TARGET_AMOUNT[] = "targetAmount";
inline constexpr char DONATION_DONATED_AMOUNT[] = "donatedAmount";
inline constexpr char DONATION_REMAINING_AMOUNT[] = "remainingAmount";
/// What the one who reads it has given.
inline constexpr char DONATION_DONOR_DONATED_AMOUNT[] = "donorDonatedAmount";
inline constexpr char DONATION_MEMBER_LIMIT[] = "maxDonationPerMember";
inline constexpr char DONATION_STATUS[] = "status";
inline constexpr char DONATION_COMPLETED[] = "completed";
inline constexpr char DONATION_COOLDOWN_ENDS_AT[] = "cooldownEndsAt";
inline constexpr char DONATION_CREATED_AT[] = "createdAt";
inline constexpr char DONATION_CHAT_MESSAGE_ID[] = "chatMessageId";
inline constexpr char DONATION_BODY[] = "body";

}  // namespace brannoc
