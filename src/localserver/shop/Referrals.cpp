#include "localserver/shop/Referrals.h"

#include "platform/core/Text.h"
#include "protocol/Account.h"
#include "protocol/Common.h"
#include "protocol/Shop.h"

#include <algorithm>

namespace brannoc::localserver {

namespace {

constexpr char CHANNEL_PATH[] = "/channel";
constexpr char FAULT_SHARED_DEVICE[] = "shared-device";
constexpr std::size_t MAX_DEVICE_ID = 128;

/// Only a pack that can be claimed with a tap, or has been, has a price: the dock counts whatever is free.
Value gemPack(std::string_view type, std::string_view art, int gems, bool isDue, bool soldOut) {
    const Value item = Value::object({{PACK_ITEM_TYPE, wireName(PackItemType::Currency)},
                                      {PACK_ITEM_ID, CURRENCY_GEM},
                                      {PACK_ITEM_GRAPHIC, art},
                                      {PACK_ITEM_QUANTITY, gems}});
    return Value::object({{PACK_SKU, type},
                          {PACK_TYPE, type},
                          {PACK_TITLE, concat(type, "_pack")},
                          {PACK_SUBTITLE, concat(type, "_hint")},
                          {PACK_BG_COLOR, "green"},
                          {PACK_HAS_HEADER, true},
                          {PACK_PRICE, isDue || soldOut ? 0 : -1},
                          {PACK_CURRENCY, CURRENCY_GEM},
                          {PACK_SOLD_OUT, soldOut},
                          {PACK_CONTENTS, Value::array({item})}});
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
    return Value::object({{REFERRAL_CAN_SET_REFERRER, standing.referrer == 0},
                          {REFERRAL_CAN_CLAIM_REFERRER, standing.referrer != 0 && !standing.referrerClaimed},
                          {REFERRAL_CAN_CLAIM_REFERRED, standing.referred > standing.referredClaimed},
                          {REFERRAL_PLAYER_TAG, _accounts.get(user).tag},
                          {REFERRAL_PROGRESS_TEXT, concat(standing.referred, "/", rule("maxReferred"))}});
}

Value Referrals::page(const Request& request) {
    const Standing& standing = _standings.get(request.user);
    const Value current = state(request.user);
    const int waiting = standing.referred - standing.referredClaimed;

    Value referred = gemPack(PACKAGE_REFERRED_PLAYERS, "shop_item_invite", rule("referredGems") * std::max(1, waiting),
                             waiting > 0, standing.referredClaimed >= rule("maxReferred"));
    referred.set(REFERRAL_PENDING_COUNT, waiting).set(REFERRAL_CLAIM_PROGRESS_TEXT, current[REFERRAL_PROGRESS_TEXT]);
    Value follow = gemPack(PACKAGE_SOCIAL_FOLLOW, "shop_item_follow", rule("followGems"), true, standing.followed);
    follow.set(REFERRAL_CLIENT_TARGET, data("shop")["referrals"]["followTarget"])
        .set(REFERRAL_ACTION_URL, server().web().httpsUrl(request.session, CHANNEL_PATH));
    const Value referrer = gemPack(PACKAGE_REFERRER, "shop_item_referrer", rule("referrerGems"), standing.referrer != 0,
                                   standing.referrerClaimed);
    return Value::object({{PACK_PAGE_ID, "referrals"},
                          {PAGE_COLOR, "green"},
                          {REFERRAL_PAGE_STANDING, current},
                          {PAGE_PACKAGES, Value::array({referrer, referred, follow})}});
}

TypedObject Referrals::respond(const Request& request) {
    const UserId user = request.user;
    const std::optional<ReferralAction> action = fromWireName<ReferralAction>(request.params.getString(KEY_ACTION));
    int gems = 0;
    if (action == ReferralAction::SetReferrer) {
        require(_players.level(user) >= rule("minLevel"), REFERRAL_REFUSED_LEVEL_REQUIRED);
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
    require(_standings.get(user).referrer == 0, REFERRAL_REFUSED_ALREADY_SET);
    require(referrer != 0, REFERRAL_REFUSED_NOT_FOUND);
    require(referrer != user, REFERRAL_REFUSED_SELF);
    require(_standings.get(referrer).referred < rule("maxReferred"), REFERRAL_REFUSED_FULL);
    _standings.edit(user).referrer = referrer;
    ++_standings.edit(referrer).referred;
}

void Referrals::checkDevice(UserId user, UserId referrer, const std::string& device) {
    if (faults().isOn(FAULT_SHARED_DEVICE))
        return;
    require(!device.empty(), REFERRAL_REFUSED_DEVICE_REQUIRED);
    require(device != _accounts.get(referrer).deviceId, REFERRAL_REFUSED_SAME_DEVICE);
    require(!_devices.has(device), REFERRAL_REFUSED_DEVICE_USED);
    _devices.edit(device) = user;
}

int Referrals::claim(UserId user, std::optional<ReferralAction> action) {
    Standing& standing = _standings.edit(user);
    if (action == ReferralAction::ClaimReferrer) {
        require(standing.referrer != 0, REFERRAL_REFUSED_REFERRER_MISSING);
        require(!std::exchange(standing.referrerClaimed, true), REFERRAL_REFUSED_ALREADY_CLAIMED);
        return rule("referrerGems");
    }
    if (action == ReferralAction::ClaimReferredPlayers) {
        require(standing.referredClaimed < rule("maxReferred"), REFERRAL_REFUSED_MAX_CLAIMED);
        const int waiting = standing.referred - std::exchange(standing.referredClaimed, standing.referred);
        require(waiting > 0, REFERRAL_REFUSED_NONE_PENDING);
        return waiting * rule("referredGems");
    }
    require(action == ReferralAction::ClaimSocialFollow, REFERRAL_REFUSED_UNKNOWN_ACTION);
    require(!std::exchange(standing.followed, true), SOCIAL_FOLLOW_ALREADY_CLAIMED);
    return rule("followGems");
}

}  // namespace brannoc::localserver
