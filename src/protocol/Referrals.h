#pragma once

// The shop's referrals: what a referral request does, the keys of its request and answer (whose records are in
// ReferralRequests.h), and why one is refused.

#include "protocol/WireNames.h"

namespace brannoc {

/// What a referral request does, under `KEY_ACTION`; its answer repeats it.
enum class ReferralAction { SetReferrer, ClaimReferrer, ClaimReferredPlayers, ClaimSocialFollow };
template <>
struct WireNames<ReferralAction> {
    static constexpr auto NAMES = wireTable<ReferralAction::ClaimSocialFollow>(
        "set_referrer", "claim_referrer", "claim_referred_players", "claim_social_follow");
};

/// Why a referral request is refused, each told by a text of its own. The last seven only another server gives.
enum class ReferralRefusal {
    LevelRequired,
    AlreadySet,
    NotFound,
    Self,
    Full,
    DeviceRequired,
    SameDevice,
    DeviceUsed,
    ReferrerMissing,
    AlreadyClaimed,
    MaxClaimed,
    NonePending,
    UnknownAction,
    MissingUser,
    Internal,
    InvalidReferrer,
    UserNotFound,
    LockTimeout,
    Database,
    NoReward
};
template <>
struct WireNames<ReferralRefusal> {
    static constexpr auto NAMES = wireTable<ReferralRefusal::NoReward>(
        "referral_level_required", "referral_referrer_already_set", "referral_referrer_not_found",
        "referral_self_not_allowed", "referral_referrer_full", "referral_device_required", "referral_same_device",
        "referral_device_already_used", "referral_referrer_missing", "referral_reward_already_claimed",
        "referral_max_claimed", "referral_no_pending_referred_players", "unknown_action", "missing_user_id",
        "referral_error", "referral_invalid_referrer", "referral_user_not_found", "referral_lock_timeout",
        "referral_db_error", "referral_no_reward");
};

/// Why the server refused the social follow's reward: it was claimed already, or it is not on offer, or (another
/// server's) it could not be kept. A refusal for any other reason is none of these.
enum class FollowRefusal { AlreadyClaimed, Unavailable, DatabaseError };
template <>
struct WireNames<FollowRefusal> {
    static constexpr auto NAMES = wireTable<FollowRefusal::DatabaseError>(
        "social_follow_reward_already_claimed", "social_follow_reward_unavailable", "social_follow_db_error");
};

// Requests
inline constexpr char REQ_SHOP_REFERRAL[] = "req_shop_referral";

// Answers
inline constexpr char CMD_SHOP_REFERRAL[] = "cmd_shop_referral";

// Keys
inline constexpr char KEY_REFERRER_PLAYER_TAG[] = "key_referrer_player_tag";
inline constexpr char KEY_REFERRAL_STATE[] = "key_referral_state";
inline constexpr char KEY_GRANTED_GEMS[] = "key_granted_gems";

}  // namespace brannoc
