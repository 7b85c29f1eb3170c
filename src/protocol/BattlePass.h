#pragma once

// The battle pass's one request, its answers and its refusals. An answer carries its state or receipt in the envelope
// that it shares with the challenge's (FeatureEnvelope.h); the road and the missions in it are the game data's own.

#include "platform/core/Value.h"
#include "protocol/RewardAmount.h"
#include "protocol/WildBalances.h"
#include "protocol/WireKeys.h"
#include "protocol/WireNames.h"
#include "protocol/WireWord.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brannoc {

class TypedObject;
struct PassChestPreview;

/// The two lanes of each tier of the road.
enum class PassTrack { Free, Premium };
template <>
struct WireNames<PassTrack> {
    static constexpr auto NAMES = wireTable<PassTrack::Premium>("free", "premium");
};

/// What a mission counts.
enum class PassMetric { Battles, Wins };
template <>
struct WireNames<PassMetric> {
    static constexpr auto NAMES = wireTable<PassMetric::Wins>("battles", "wins");
};

/// The kinds of battle that may earn the pass's XP. `Other` reads for any kind that this game does not know.
enum class PassBattleKind { Normal, Challenge, KeshMap, Other };
template <>
struct WireNames<PassBattleKind> {
    static constexpr auto NAMES = wireTable<PassBattleKind::Other>("normal", "challenge", "kesh_map", "other");
};

/// What a request of the pass asks for. A clan's gifts are claimed through the pass too.
enum class PassAction { State, Claim, ClanGift };
template <>
struct WireNames<PassAction> {
    static constexpr auto NAMES = wireTable<PassAction::ClanGift>("state", "claim", "claim_clan_gift");
};

/// Every request of the pass names its action, and its answer repeats the action and the token. The ids that an
/// action does not use are 0, and are not sent.
struct PassRequest {
    PassAction action = PassAction::State;
    std::string token;
    /// Of `PassAction::State`: 0 for the current season.
    std::int64_t seasonId = 0;
    /// Of `PassAction::Claim`, with the option chosen of a choice, or "".
    std::int64_t rewardId = 0;
    std::string optionId;
    /// Of `PassAction::ClanGift`.
    std::int64_t purchaseId = 0;
};
TypedObject passRequestFields(const PassRequest& request);
/// Nothing for an action that this game does not know; a field that is absent or of another type reads as empty or 0.
std::optional<PassRequest> readPassRequest(const TypedObject& params);
/// The action that an answer repeats, as it came.
WireWord<PassAction> readPassAnswerAction(const TypedObject& answer);
/// The keys of a request that every answer to it repeats, refusals included.
WireKeys passRequestEcho();

inline constexpr char KEY_PASS_ACTION[] = "action";
inline constexpr char KEY_PASS_TOKEN[] = "token";
inline constexpr char KEY_PASS_SEASON_ID[] = "seasonId";
inline constexpr char KEY_PASS_REWARD_ID[] = "rewardId";
inline constexpr char KEY_PASS_OPTION_ID[] = "optionId";
inline constexpr char KEY_PASS_PURCHASE_ID[] = "purchaseId";

// The state, beside the season's id
inline constexpr char PASS_AVAILABLE[] = "available";
inline constexpr char PASS_ENABLED[] = "enabled";
inline constexpr char PASS_SERVER_TIME[] = "serverTime";
inline constexpr char PASS_ARCHIVE[] = "archive";
inline constexpr char PASS_CONFIG_REVISION[] = "configRevision";
inline constexpr char PASS_MINIMUM_LEVEL[] = "minimumLevel";
inline constexpr char PASS_ELIGIBLE[] = "eligible";
inline constexpr char PASS_PREMIUM[] = "premium";
inline constexpr char PASS_XP[] = "xp";
inline constexpr char PASS_TOTAL_XP[] = "totalXp";
inline constexpr char PASS_ROAD[] = "road";
inline constexpr char PASS_UNCLAIMED_REWARDS[] = "unclaimedRewards";
inline constexpr char PASS_INTRO[] = "intro";
inline constexpr char PASS_MISSIONS[] = "missions";
inline constexpr char PASS_PRESENTATION[] = "presentation";
/// Its chests' previews (PassChestPreviews.h).
inline constexpr char PASS_CHEST_PREVIEWS[] = "chestPreviews";
inline constexpr char PASS_EARNING_RULES[] = "earningRules";
// A season, of the state and of its archive
inline constexpr char PASS_SEASON_NUMBER[] = "seasonNumber";
inline constexpr char PASS_STARTS_AT[] = "startsAt";
inline constexpr char PASS_ENDS_AT[] = "endsAt";
inline constexpr char PASS_EARNED_TIER[] = "earnedTier";
// A tier of the road: its number, its XP, and a lane under each track's name
inline constexpr char PASS_TIER[] = "tier";
// A reward not yet claimed: where it lies, and what it is
inline constexpr char PASS_PART_ID[] = "id";
inline constexpr char PASS_PART_SEASON_ID[] = "season_id";
inline constexpr char PASS_PART_TRACK[] = "track";
inline constexpr char PASS_PART_INDEX[] = "part_index";
inline constexpr char PASS_PART_LOCKED[] = "locked";
inline constexpr char PASS_PART_REWARD[] = "reward";
// A mission, as the game data has it, and the player's progress
inline constexpr char PASS_MISSION_ID[] = "id";
inline constexpr char PASS_MISSION_METRIC[] = "metric";
inline constexpr char PASS_MISSION_TARGET[] = "target";
inline constexpr char PASS_MISSION_PROGRESS[] = "progress";
inline constexpr char PASS_MISSION_COMPLETED[] = "completed";
inline constexpr char PASS_MISSION_RELEASES_AT[] = "releasesAt";
inline constexpr char PASS_MISSION_RELEASE_DAY[] = "releaseDay";
inline constexpr char PASS_MISSION_MODES[] = "modes";
// The earning rules
inline constexpr char PASS_EARNING_COMPLETION_XP[] = "completionXp";
inline constexpr char PASS_EARNING_WIN_XP[] = "winXp";
inline constexpr char PASS_EARNING_MODES[] = "eligibleModes";
inline constexpr char PASS_EARNING_KINDS[] = "eligibleKinds";

/// What a ranked battle earns, for each player who finishes it: XP for finishing, and more for winning, in the modes
/// and kinds listed. The modes count only in a battle of the normal kind.
struct PassEarningRules {
    bool operator==(const PassEarningRules&) const = default;

    int completionXp = 0;
    int winXp = 0;
    /// The game modes' ids.
    std::vector<std::string> eligibleModes;
    std::vector<PassBattleKind> eligibleKinds;
};

/// A season of the pass, as the state and each season of its archive describe it. Times are on the server's clock,
/// in milliseconds.
struct PassSeason {
    bool operator==(const PassSeason&) const = default;

    std::int64_t seasonId = 0;
    /// 0 when it has none.
    std::int64_t seasonNumber = 0;
    std::int64_t startsAt = 0;
    std::int64_t endsAt = 0;
    /// The tiers that the player's XP has earned in it.
    int earnedTier = 0;
};

/// A tier of the road, numbered from 1. Its rewards are the game data's own documents (RewardItems.h).
struct PassRoadTier {
    bool operator==(const PassRoadTier&) const = default;
    const std::vector<Value>& lane(PassTrack track) const { return track == PassTrack::Free ? free : premium; }

    std::int64_t xp = 0;
    std::vector<Value> free;
    std::vector<Value> premium;
    int tier = 0;
};

/// A reward that is earned and not yet claimed, where it lies on the road, and what it is.
struct PassRewardPart {
    bool operator==(const PassRewardPart&) const = default;

    std::int64_t id = 0;
    std::int64_t seasonId = 0;
    int tier = 0;
    PassTrack track = PassTrack::Free;
    int index = 0;
    /// It lies on the premium track of a player who does not own it.
    bool locked = false;
    Value reward;
};

/// A mission as the game data has it, with the player's progress. What the game data leaves out is left out on the
/// wire too: the intro has no metric and no day.
struct PassMissionRecord {
    bool operator==(const PassMissionRecord&) const = default;

    std::string id;
    std::optional<PassMetric> metric;
    std::int64_t target = 0;
    std::int64_t xp = 0;
    /// Of the season, from 0.
    std::optional<int> releaseDay;
    /// Nothing for a mission of every mode.
    std::optional<std::vector<std::string>> modes;
    std::int64_t progress = 0;
    bool completed = false;
    std::int64_t releasesAt = 0;
};

/// Where the player stands in a season of the pass: all that its state tells beside the road, the rewards, the
/// missions and the season's names. Without `available`, only `serverTime` and `archive` mean anything.
struct PassStanding : PassSeason {
    /// A standing, or a state built on one, is not a season: comparing two would compare their seasons alone.
    bool operator==(const PassStanding&) const = delete;

    bool available = false;
    /// Earning is not paused.
    bool enabled = false;
    std::int64_t serverTime = 0;
    /// The past seasons in which the player took part, the latest first.
    std::vector<PassSeason> archive;
    std::int64_t configRevision = 0;
    /// Beyond an int's range, the greatest int.
    int minimumLevel = 0;
    bool eligible = false;
    bool premium = false;
    std::int64_t xp = 0;
    std::int64_t totalXp = 0;
    /// By the chest's id (PassChestPreviews.h): held apart, so that what names the pass need not name the chest's
    /// catalogue.
    std::shared_ptr<const std::map<int, PassChestPreview>> chestPreviews;
    std::optional<PassEarningRules> earningRules;
};

/// The player's pass in one season, as the server writes it whole.
struct PassStateRecord : PassStanding {
    std::vector<PassRoadTier> road;
    std::vector<PassRewardPart> unclaimedRewards;
    PassMissionRecord intro;
    std::vector<PassMissionRecord> missions;
    /// The season's names by language in the game data's order, and its default language (Presentation.h).
    Value presentation;
};

// A claim's receipt, beside the reward's id
inline constexpr char PASS_RECEIPT_REPLAYED[] = "replayed";
inline constexpr char PASS_RECEIPT_GRANTED[] = "granted";
inline constexpr char PASS_RECEIPT_SELECTED_OPTION[] = "selectedOption";
inline constexpr char PASS_RECEIPT_WILD_CARDS[] = "wildCartridges";
inline constexpr char PASS_RECEIPT_WILD_REVISION[] = "wildRevision";
inline constexpr char PASS_RECEIPT_WILD_UNLOCK_LEVEL[] = "wildConversionUnlockLevel";
inline constexpr char PASS_RECEIPT_WILD_ENABLED[] = "wildConversionEnabled";
// A clan gift's receipt, beside the purchase's id and the replayed and granted of a claim
inline constexpr char PASS_GIFT_COINS[] = "coins";
inline constexpr char PASS_GIFT_CLAIMED[] = "claimed";
/// The player's coins after it.
inline constexpr char PASS_GIFT_BALANCE[] = "balance";

/// What a claim of a reward of the road gives. The server writes it with `passReceiptDocument`; the client reads it
/// with `readPassReceipt`, then holds it to the pass's checks.
struct PassClaimReceipt {
    bool operator==(const PassClaimReceipt&) const = default;

    std::int64_t rewardId = 0;
    /// It was granted before.
    bool replayed = false;
    /// Each reward key once.
    std::vector<RewardAmount> granted;
    /// Empty for a reward without a choice.
    std::string selectedOption;
    /// The wild cards' balances, under `wildRevision`; nothing when the claim gave none.
    std::optional<WildBalances> wildCards;
    std::int64_t wildRevision = 0;
    std::int64_t wildUnlockLevel = 0;
    bool wildEnabled = false;
};

/// What a claim of a clan's gift gives, written and read in the same way.
struct ClanGiftReceipt {
    bool operator==(const ClanGiftReceipt&) const = default;

    std::int64_t purchaseId = 0;
    int coins = 0;
    bool replayed = false;
    /// 0 when the coins were granted before.
    int granted = 0;
    /// The player's coins after it.
    int balance = 0;
};

/// Reads loosely, as a document's fields read; nothing where it is no object.
std::optional<PassEarningRules> readPassEarningRules(const Value& rules);
// Each receipt reads as the state does: nothing where a field is absent or of another kind than the server writes it,
// a number that is no whole number from 0 to `MAX_FEATURE_ID` or that a count cannot hold, or a flag that is none.
/// Also where what it gave is no map of counts, or where it has an option that is no text or wild cards that are no
/// object; the wild cards' revision is held to its kind only beside them.
std::optional<PassClaimReceipt> readPassReceipt(const Value& receipt);
/// Also where its gift is not said to be claimed.
std::optional<ClanGiftReceipt> readClanGiftReceipt(const Value& receipt);

PassRoadTier readPassRoadTier(const Value& tier);
/// Of the game data as well, where the player's progress reads as none.
PassMissionRecord readPassMission(const Value& mission);
/// Nothing where a field is absent or of another kind than the server writes it: a number that is no whole number from
/// 0 to `MAX_FEATURE_ID`, or that a count cannot hold; a flag that is none; a track, a mission's metric or a reward's
/// type that is missing or unknown. Of a state that is not available, only what it still means is read so.
std::optional<PassStateRecord> readPassState(const Value& state);

Value passEarningRulesDocument(const PassEarningRules& rules);
Value passSeasonDocument(const PassSeason& season);
Value passMissionDocument(const PassMissionRecord& mission);
/// Its season's fields first, then the rest.
Value passStateDocument(const PassStateRecord& state);
Value passReceiptDocument(const PassClaimReceipt& receipt);
/// Its gift is always claimed.
Value clanGiftReceiptDocument(const ClanGiftReceipt& receipt);

/// Why the pass refuses a request, and a clan gift's claim where the coins would overflow; each is also the text key
/// that tells it. The client shows the pass's unavailability for a reason that it does not explain.
enum class PassRefusal {
    Unavailable,
    BalanceLimit,
    UpdateRequired,
    PremiumRequired,
    ChoiceConflict,
    ChoiceRequired,
    ChoiceInvalid
};
template <>
struct WireNames<PassRefusal> {
    static constexpr auto NAMES = wireTable<PassRefusal::ChoiceInvalid>(
        "battle_pass_unavailable", "battle_pass_balance_limit", "battle_pass_update_required",
        "battle_pass_premium_required", "battle_pass_choice_conflict", "battle_pass_choice_required",
        "battle_pass_choice_invalid");
};

inline constexpr int PASS_MAX_ARCHIVE = 50;
inline constexpr int PASS_MAX_TIERS = 300;
inline constexpr int PASS_MAX_LANE_REWARDS = 8;

// Requests
inline constexpr char REQ_BATTLE_PASS[] = "req_battle_pass";

// Answers
inline constexpr char CMD_BATTLE_PASS[] = "cmd_battle_pass";

}  // namespace brannoc
