#include "localserver/shop/Referrals.h"

#include "platform/core/Text.h"
#include "protocol/Shop.h"

#include <algorithm>

namespace brannoc::localserver {

namespace {

constexpr char CHANNEL_PATH[] = "/channel";
constexpr char FAULT_SHARED_DEVICE[] = "shared-device";
constexpr std::size_t MAX_DEVICE_ID = 128;

/// Only a pack that can be claimed with a tap, or has been, has a price: the dock counts whatever is free.
Value gemPack(std::string_view type, std::string_view art, int gems, bool isDue, bool soldOut) {
    const Value item =
        Value::object({{"itemType", "currency"}, {"itemId", "gem"}, {"graphicID", art}, {"quantity", gems}});
    return Value::object({{"sku", type},
                          {"packageType", type},
                          {"titleID", concat(type, "_pack")},
                          {"subtitleID", concat(type, "_hint")},
                          {"bgColor", "green"},
                          {"hasHeader", true},
                          {"price", isDue || soldOut ? 0 : -1},
                          {"currency", "gem"},
                          {"soldOut", soldOut},
                          {"contents", Value::array({item})}});
}

}  // namespace

Referrals::Referrals(Server& server) : Feature(server) {
    answer(REQ_SHOP_REFERRAL, CMD_SHOP_REFERRAL, &Referrals::respond).echo({KEY_ACTION});
    serve(CHANNEL_PATH, [](const WebRequest&) {
        return WebResponse{.body = "Thanks for dropping by! Your gems are waiting in Brannoc."};
    });
    faults().declare(FAULT_SHARED_DEVICE, "Accounts on one device may name each other as referrers.");
    command("refer USER REFERRER", "Has one player name another as their referrer.",
            [this](const Arguments& arguments) {
                link(_accounts.named(arguments.text(0)), _accounts.named(arguments.text(1)));
                return std::string();
            });
}

Value Referrals::state(UserId user) {
    const Standing& standing = _standings.get(user);
    return Value::object({{"canSetReferrer", standing.referrer == 0},
                          {"canClaimReferrer", standing.referrer != 0 && !standing.referrerClaimed},
                          {"canClaimReferredPlayers", standing.referred > standing.referredClaimed},
                          {"playerTag", _accounts.get(user).tag},
                          {"referredPlayerProgressText", concat(standing.referred, "/", rule("maxReferred"))}});
}

Value Referrals::page(const Request& request) {
    const Standing& standing = _standings.get(request.user);
    const Value current = state(request.user);
    const int waiting = standing.referred - standing.referredClaimed;

    Value referred = gemPack(PACKAGE_REFERRED_PLAYERS, "shop_item_invite", rule("referredGems") * std::max(1, waiting),
                             waiting > 0, standing.referredClaimed >= rule("maxReferred"));
    referred.set("referredPlayerPendingCount", waiting).set("claimProgressText", current["referredPlayerProgressText"]);
    Value follow = gemPack(PACKAGE_SOCIAL_FOLLOW, "shop_item_follow", rule("followGems"), true, standing.followed);
    follow.set("clientTarget", data("shop")["referrals"]["followTarget"])
        .set("actionUrl", server().web().httpsUrl(request.session, CHANNEL_PATH));
    const Value referrer = gemPack(PACKAGE_REFERRER, "shop_item_referrer", rule("referrerGems"), standing.referrer != 0,
                                   standing.referrerClaimed);
    return Value::object({{"pageId", "referrals"},
                          {"pageColor", "green"},
                          {"state", current},
                          {"packages", Value::array({referrer, referred, follow})}});
}

TypedObject Referrals::respond(const Request& request) {
    const UserId user = request.user;
    const std::string action = request.params.getString(KEY_ACTION);
    int gems = 0;
    if (action == REFERRAL_ACTION_SET_REFERRER) {
        require(_players.level(user) >= rule("minLevel"), "referral_level_required");
        const UserId referrer = _accounts.byTag(request.params.getString(KEY_REFERRER_PLAYER_TAG));
        link(user, referrer);
        checkDevice(user, referrer, cutToLength(request.params.getString(KEY_DEVICE_ID), MAX_DEVICE_ID));
    } else {
        gems = claim(user, action);
        _players.grant(user, {{"gem", gems}});
    }
    return {{KEY_GRANTED_GEMS, gems}, {KEY_REFERRAL_STATE, TypedObject::fromValue(state(user))}};
}

void Referrals::link(UserId user, UserId referrer) {
    require(_standings.get(user).referrer == 0, "referral_referrer_already_set");
    require(referrer != 0, "referral_referrer_not_found");
    require(referrer != user, "referral_self_not_allowed");
    require(_standings.get(referrer).referred < rule("maxReferred"), "referral_referrer_full");
    _standings.edit(user).referrer = referrer;
    ++_standings.edit(referrer).referred;
}

void Referrals::checkDevice(UserId user, UserId referrer, const std::string& device) {
    if (faults().isOn(FAULT_SHARED_DEVICE))
        return;
    require(!device.empty(), "referral_device_required");
    require(device != _accounts.get(referrer).deviceId, "referral_same_device");
    require(!_devices.has(device), "referral_device_already_used");
    _devices.edit(device) = user;
}

int Referrals::claim(UserId user, const std::string& action) {
    Standing& standing = _standings.edit(user);
    if (action == REFERRAL_ACTION_CLAIM_REFERRER) {
        require(standing.referrer != 0, "referral_referrer_missing");
        require(!std::exchange(standing.referrerClaimed, true), "referral_reward_already_claimed");
        return rule("referrerGems");
    }
    if (action == REFERRAL_ACTION_CLAIM_REFERRED_PLAYERS) {
        require(standing.referredClaimed < rule("maxReferred"), "referral_max_claimed");
        const int waiting = standing.referred - std::exchange(standing.referredClaimed, standing.referred);
        require(waiting > 0, "referral_no_pending_referred_players");
        return waiting * rule("referredGems");
    }
    require(action == REFERRAL_ACTION_CLAIM_SOCIAL_FOLLOW, "unknown_action");
    require(!std::exchange(standing.followed, true), SOCIAL_FOLLOW_ALREADY_CLAIMED);
    return rule("followGems");
}

}  // namespace brannoc::localserver
