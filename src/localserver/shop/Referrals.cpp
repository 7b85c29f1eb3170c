/*
 * Pays gems for three things: having named a referrer, having been named by others, and following
 * the channel. A standing for each player holds the referrer, the number of players referred and
 * what has been claimed, and the shop page and the answers are built from it. respond() either
 * links two players, which pays nothing by itself, or lets claim() mark a reward as taken and then
 * grants its gems.
 */
#include "localserver/shop/Referrals.h"

#include "platform/core/Text.h"
#include "protocol/ActionKeys.h"
#include "protocol/PackKinds.h"
#include "protocol/PackListing.h"
#include "protocol/ReferralRequests.h"
#include "protocol/Referrals.h"
#include "protocol/Shop.h"

#include <algorithm>

namespace brannoc::localserver {

namespace {

constexpr char CHANNEL_PATH[] = "/channel";
constexpr char FAULT_SHARED_DEVICE[] = "shared-device";
constexpr std::size_t MAX_DEVICE_ID = 128;

/// Only a pack that can be claimed with a tap, or has been, has a price: the dock counts whatever is free. Its sku,
/// title and hint are named after its type.
PackListing gemPack(PackType type, std::string_view art, int gems, bool isDue, bool soldOut) {
    const std::string_view name = wireName(type);
    return {.type = type,
            .sku = std::string(name),
            .price = isDue || soldOut ? 0.0 : -1.0,
            .currency = CURRENCY_GEM,
            .contents =
                {{.type = PackItemType::Currency, .id = CURRENCY_GEM, .graphic = std::string(art), .quantity = gems}},
            .soldOut = soldOut,
            .titleId = concat(name, "_pack"),
            .subtitleId = concat(name, "_hint"),
            .color = "green",
            .hasHeader = true};
}

}  // namespace

Referrals::Referrals(Server& server) : Feature(server) {
    answer(REQ_SHOP_REFERRAL, CMD_SHOP_REFERRAL, &Referrals::respond).echo(referralRequestEcho());
    // Opening the page changes no standing. The gems come with the claim that the client sends.
    serve(CHANNEL_PATH, [](const WebRequest&) {
        return WebResponse{.body = "Thanks for dropping by! Your gems are waiting in Brannoc."};
    });
    faults().declare(FAULT_SHARED_DEVICE, "Accounts on one device may name each other as referrers.");
    command("refer USER REFERRER", "Has one player name another as their referrer.",
            [this](const Arguments& arguments) {
                // Calls link() alone, so neither the minimum level nor the device is checked.
                link(_accounts.named(arguments.text(0)), _accounts.named(arguments.text(1)));
                return std::string();
            });
}

ReferralStanding Referrals::state(UserId user) {
    const Standing& standing = _standings.get(user);
    return {.canSetReferrer = standing.referrer == 0,
            .canClaimReferrer = standing.referrer != 0 && !standing.referrerClaimed,
            .canClaimReferred = standing.referred > standing.referredClaimed,
            .playerTag = _accounts.get(user).tag,
            .progressText = concat(standing.referred, "/", rule("maxReferred"))};
}

ShopPageListing Referrals::page(const Request& request) {
    const Standing& standing = _standings.get(request.user);
    const ReferralStanding current = state(request.user);
    const int waiting = standing.referred - standing.referredClaimed;
    // Shows the sum of all that is waiting, or the reward for one player when nothing is. At 50
    // gems each, three waiting show 150 and none shows 50.
    PackListing referred =
        gemPack(PackType::ReferredPlayers, "shop_item_invite", rule("referredGems") * std::max(1, waiting), waiting > 0,
                standing.referredClaimed >= rule("maxReferred"));
    referred.pendingCount = waiting;
    referred.claimProgressText = current.progressText;
    // Always due, as nothing has to happen before this claim. After it, the pack stays at price 0
    // and is marked as sold out.
    PackListing follow =
        gemPack(PackType::SocialFollow, "shop_item_follow", rule("followGems"), true, standing.followed);
    follow.clientTarget = data("shop")["referrals"]["followTarget"].asText();
    follow.actionUrl = server().web().httpsUrl(request.session, CHANNEL_PATH);
    ShopPageListing page{.id = "referrals",
                         .color = "green",
                         .standing = current,
                         .packs = {gemPack(PackType::Referrer, "shop_item_referrer", rule("referrerGems"),
                                           standing.referrer != 0, standing.referrerClaimed),
                                   std::move(referred), std::move(follow)}};
    // Each pack carries the standing as well as the page, so it has to be set after the list is
    // put together.
    for (PackListing& pack : page.packs)
        pack.standing = current;
    return page;
}

TypedObject Referrals::respond(const Request& request) {
    const UserId user = request.user;
    const ReferralRequest asked = readReferralRequest(request.params);
    int gems = 0;
    if (asked.action == ReferralAction::SetReferrer) {
        // Only naming a referrer needs the level; claims are not held to it.
        require(_players.level(user) >= rule("minLevel"), ReferralRefusal::LevelRequired);
        const UserId referrer = _accounts.byTag(asked.referrerPlayerTag);
        link(user, referrer);
        checkDevice(user, referrer, cutToLength(asked.deviceId.value_or(""), MAX_DEVICE_ID));
    } else {
        // A request without an action comes here too, and claim() refuses it as unknown.
        gems = claim(user, asked.action);
        _players.grant(user, {{"gem", gems}});
    }
    // The standing is read again, so that the answer already shows the new link or claim.
    return referralAnswerFields({.grantedGems = gems, .standing = state(user)});
}

void Referrals::link(UserId user, UserId referrer) {
    // A referrer is set once and cannot be replaced.
    require(_standings.get(user).referrer == 0, ReferralRefusal::AlreadySet);
    require(referrer != 0, ReferralRefusal::NotFound);
    require(referrer != user, ReferralRefusal::Self);
    // The limit is the referrer's and is checked before counting: with a maximum of 10, the tenth
    // player is accepted and the eleventh refused.
    require(_standings.get(referrer).referred < rule("maxReferred"), ReferralRefusal::Full);
    // Both sides change together. The count on the referrer's side is what their claims are paid
    // from, so a link without it would earn them nothing.
    _standings.edit(user).referrer = referrer;
    ++_standings.edit(referrer).referred;
}

void Referrals::checkDevice(UserId user, UserId referrer, const std::string& device) {
    // Returns before the device is noted, so it remains free for a later referral without the
    // fault.
    if (faults().isOn(FAULT_SHARED_DEVICE))
        return;
    require(!device.empty(), ReferralRefusal::DeviceRequired);
    require(device != _accounts.get(referrer).deviceId, ReferralRefusal::SameDevice);
    // A device serves for one referral, whichever account it was made from, and the entry written
    // below keeps the user who used it.
    require(!_devices.has(device), ReferralRefusal::DeviceUsed);
    _devices.edit(device) = user;
}

int Referrals::claim(UserId user, std::optional<ReferralAction> action) {
    Standing& standing = _standings.edit(user);
    if (action == ReferralAction::ClaimReferrer) {
        require(standing.referrer != 0, ReferralRefusal::ReferrerMissing);
        // The exchange sets the flag and returns its old value, so the first claim passes and a
        // second one is refused.
        require(!std::exchange(standing.referrerClaimed, true), ReferralRefusal::AlreadyClaimed);
        return rule("referrerGems");
    }
    if (action == ReferralAction::ClaimReferredPlayers) {
        require(standing.referredClaimed < rule("maxReferred"), ReferralRefusal::MaxClaimed);
        // Takes everything waiting in one claim. With 5 referred and 2 claimed, the claimed count
        // becomes 5 and 3 are paid; asking again finds 0 and is refused.
        const int waiting = standing.referred - std::exchange(standing.referredClaimed, standing.referred);
        require(waiting > 0, ReferralRefusal::NonePending);
        return waiting * rule("referredGems");
    }
    // Whatever is left must be the follow claim. An absent action equals none of the three and
    // ends here.
    require(action == ReferralAction::ClaimSocialFollow, ReferralRefusal::UnknownAction);
    require(!std::exchange(standing.followed, true), FollowRefusal::AlreadyClaimed);
    return rule("followGems");
}

}  // namespace brannoc::localserver
