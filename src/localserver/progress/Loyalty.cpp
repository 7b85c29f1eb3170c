/*
 * Counts the days on which each player asks for their stats, and pays gems for them once a month.
 * The counting hangs on the statsAnswer hook, while claims and queries go through respond, which
 * always sends the present state along. The state, the shop page and the claim all take their
 * amount from gemsDue, so the offer and the payment agree. Months are UTC.
 */
#include "localserver/progress/Loyalty.h"

#include "platform/core/Calendar.h"
#include "platform/core/Text.h"
#include "protocol/Loyalty.h"
#include "protocol/LoyaltyAnswer.h"
#include "protocol/PackKinds.h"
#include "protocol/PackListing.h"
#include "protocol/Shop.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

std::string monthOf(Millis time) {
    const DateTime moment = utcDateTime(time);
    // The month is padded to two digits so that comparing the texts also compares the dates:
    // "2027-09" sorts before "2027-10". gemsDue relies on this.
    return formatText("{}-{:02}", moment.year, moment.month);
}

}  // namespace

Loyalty::Loyalty(Server& server) : Feature(server) {
    answer(REQ_MONTHLY_LOYALTY, CMD_MONTHLY_LOYALTY, &Loyalty::respond).echo(loyaltyRequestEcho());
    on(hooks().statsAnswer, [this](UserId user, TypedObject&) { countDay(user); });
}

Millis Loyalty::monthStart(int offset) const {
    const DateTime today = utcDateTime(now());
    // In December, offset 1 passes month 13, so utcEpochMs has to carry it over into January of
    // the next year.
    return utcEpochMs({.year = today.year, .month = today.month + offset});
}

void Loyalty::countDay(UserId user) {
    // Only the first stats answer of a UTC day counts. Later ones find lastDay equal to today and
    // leave the history alone.
    if (_histories.get(user).lastDay < now() / DAY_MS) {
        History& history = _histories.edit(user);
        history.lastDay = now() / DAY_MS;
        ++history.days[monthOf(now())];
    }
}

int Loyalty::gemsDue(UserId user) {
    const History& history = _histories.get(user);
    // Before the first claim the lower bound is empty and every earlier month counts. After it,
    // only the previous month does: in 2027-03 the bound is "2027-02", so days from January that
    // were never claimed are lost. The current month is left out and pays in the next one.
    const std::string first = history.claimedGems.empty() ? "" : monthOf(monthStart() - 1);
    int days = 0;
    for (const auto& [month, count] : history.days) {
        if (month >= first && month < monthOf(now()))
            days += count;
    }
    // If gemsPerDay were 2 and maxGems 50, 20 days would give 40 gems, and 30 days would give 50
    // instead of 60.
    return std::min(days * _rules["gemsPerDay"].asInt(), _rules["maxGems"].asInt());
}

LoyaltyState Loyalty::state(UserId user) {
    const std::string month = monthOf(now());
    const bool claimed = _histories.get(user).claimedGems.contains(month);
    const bool available = !claimed && gemsDue(user) > 0;
    // One stamp is shared by all players. It rises by at least 1 each time, even for two states
    // within the same millisecond or when the clock steps back.
    _lastStamp = std::max(now(), _lastStamp + 1);
    return {.stated = true,
            .isEnable = true,
            .phase = available ? LoyaltyPhase::Available
                     : claimed ? LoyaltyPhase::Claimed
                               : LoyaltyPhase::Unavailable,
            .rewardMonth = month,
            .serverTime = _lastStamp,
            .accountEligible = true,
            .owner = user,
            .endsAt = monthStart(1),
            .shopPage = available ? std::optional(shopPage(user)) : std::nullopt};
}

ShopPageListing Loyalty::shopPage(UserId user) {
    const int gems = gemsDue(user);
    // No claim so far means that the amount covers all earlier months, and the pack names its
    // source accordingly.
    const bool initial = _histories.get(user).claimedGems.empty();
    PackListing pack{.type = PackType::MonthlyLoyalty,
                     .sku = MONTHLY_LOYALTY,
                     .price = 0,
                     .currency = CURRENCY_GEM,
                     .contents = {{.type = PackItemType::Currency,
                                   .id = CURRENCY_GEM,
                                   .graphic = "shop_item_gem2",
                                   .quantity = gems}},
                     .titleId = "monthly_loyalty_pack",
                     .color = "green",
                     .loyalty = std::make_shared<const LoyaltyPack>(
                         LoyaltyPack{.rewardMonth = monthOf(now()),
                                     .rewardGems = gems,
                                     .maxRewardGems = _rules["maxGems"].asInt(),
                                     .source = initial ? LoyaltySource::InitialAllTime : LoyaltySource::Monthly,
                                     .sourceMonth = monthOf(monthStart() - 1),
                                     .historyCutoffAt = monthStart(),
                                     .claimExpiresAt = monthStart(1)})};
    return {.id = MONTHLY_LOYALTY, .color = "green", .rows = 1, .packs = {std::move(pack)}};
}

// Whatever names a month is settled for good: with its receipt if it was ever granted, and otherwise without.
TypedObject Loyalty::respond(const Request& request) {
    const LoyaltyRequest asked = readLoyaltyRequest(request.params);
    const std::string& month = asked.rewardMonth;
    std::optional<LoyaltyRefusal> refusal;
    if (asked.action == LoyaltyAction::Claim)
        refusal = claim(request.user, month, asked.expectedRewardGems);
    // The state is taken after the claim, so it already shows the month as claimed.
    LoyaltyAnswer answer{.definitive = !month.empty(), .state = state(request.user)};
    if (const std::map<std::string, int>& claimed = _histories.get(request.user).claimedGems; claimed.contains(month))
        answer.receipt = {
            .claimId = concat(request.user, ":", month), .rewardMonth = month, .rewardGems = claimed.at(month)};
    // A refusal carries the same fields as a success, so the client learns the current state
    // either way.
    return (refusal ? failure(wireName(*refusal)) : TypedObject()).merge(loyaltyAnswerFields(answer));
}

std::optional<LoyaltyRefusal> Loyalty::claim(UserId user, const std::string& month, int expectedGems) {
    // A repeated claim counts as a success without paying again, and respond adds the stored
    // receipt. This comes before the check of the month, so a retry still works after the month
    // has ended.
    if (_histories.get(user).claimedGems.contains(month))
        return std::nullopt;
    if (month != monthOf(now()))
        return LoyaltyRefusal::Expired;
    const int gems = gemsDue(user);
    if (gems == 0)
        return LoyaltyRefusal::NotEligible;
    // The client states the amount it expects, and a different one is refused, not paid.
    if (gems != expectedGems)
        return LoyaltyRefusal::StateChanged;
    // The amount must be worked out before this entry is written, since any entry in claimedGems
    // narrows gemsDue to the previous month.
    _histories.edit(user).claimedGems[month] = gems;
    _players.grant(user, {{"gem", gems}});
    return std::nullopt;
}

}  // namespace brannoc::localserver
