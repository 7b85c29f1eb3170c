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

// Why a referral is refused
inline constexpr char REFERRAL_REFUSED_LEVEL_REQUIRED[] = "referral_level_required";
inline constexpr char REFERRAL_REFUSED_ALREADY_SET[] = "referral_referrer_already_set";
inline constexpr char REFERRAL_REFUSED_NOT_FOUND[] = "referral_referrer_not_found";
inline constexpr char REFERRAL_REFUSED_SELF[] = "referral_self_not_allowed";
inline constexpr char REFERRAL_REFUSED_FULL[] = "referral_referrer_full";
inline constexpr char REFERRAL_REFUSED_DEVICE_REQUIRED[] = "referral_device_required";
inline constexpr char REFERRAL_REFUSED_SAME_DEVICE[] = "referral_same_device";
inline constexpr char REFERRAL_REFUSED_DEVICE_USED[] = "referral_device_already_used";
inline constexpr char REFERRAL_REFUSED_REFERRER_MISSING[] = "referral_referrer_missing";
inline constexpr char REFERRAL_REFUSED_ALREADY_CLAIMED[] = "referral_reward_already_claimed";
inline constexpr char REFERRAL_REFUSED_MAX_CLAIMED[] = "referral_max_claimed";
inline constexpr char REFERRAL_REFUSED_NONE_PENDING[] = "referral_no_pending_referred_players";
inline constexpr char REFERRAL_REFUSED_UNKNOWN_ACTION[] = "unknown_action";
// Refusals that another server gives
inline constexpr char REFERRAL_REFUSED_MISSING_USER[] = "missing_user_id";
inline constexpr char REFERRAL_REFUSED_INTERNAL[] = "referral_error";
inline constexpr char REFERRAL_REFUSED_INVALID_REFERRER[] = "referral_invalid_referrer";
inline constexpr char REFERRAL_REFUSED_USER_NOT_FOUND[] = "referral_user_not_found";
inline constexpr char REFERRAL_REFUSED_LOCK_TIMEOUT[] = "referral_lock_timeout";
inline constexpr char REFERRAL_REFUSED_DATABASE[] = "referral_db_error";
inline constexpr char REFERRAL_REFUSED_NO_REWARD[] = "referral_no_reward";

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
