#include "localserver/progress/Loyalty.h"

#include "platform/core/Calendar.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

constexpr char LOYALTY[] = "monthly_loyalty";

std::string monthOf(Millis time) {
    const DateTime moment = utcDateTime(time);
    return formatText("{}-{:02}", moment.year, moment.month);
}

}  // namespace

Loyalty::Loyalty(Server& server) : Feature(server) {
    answer(REQ_MONTHLY_LOYALTY, CMD_MONTHLY_LOYALTY, &Loyalty::respond).echo({"clientRequestId"});
    on(hooks().statsAnswer, [this](UserId user, TypedObject&) { countDay(user); });
}

Millis Loyalty::monthStart(int offset) const {
    const DateTime today = utcDateTime(now());
    return utcEpochMs({.year = today.year, .month = today.month + offset});
}

void Loyalty::countDay(UserId user) {
    if (_histories.get(user).lastDay < now() / DAY_MS) {
        History& history = _histories.edit(user);
        history.lastDay = now() / DAY_MS;
        ++history.days[monthOf(now())];
    }
}

int Loyalty::gemsDue(UserId user) {
    const History& history = _histories.get(user);
    const std::string first = history.claimedGems.empty() ? "" : monthOf(monthStart() - 1);
    int days = 0;
    for (const auto& [month, count] : history.days) {
        if (month >= first && month < monthOf(now()))
            days += count;
    }
    return std::min(days * _rules["gemsPerDay"].asInt(), _rules["maxGems"].asInt());
}

Value Loyalty::state(UserId user) {
    const std::string month = monthOf(now());
    const bool claimed = _histories.get(user).claimedGems.contains(month);
    const bool available = !claimed && gemsDue(user) > 0;
    _lastStamp = std::max(now(), _lastStamp + 1);
    return Value::object({{"isEnable", true},
                          {"state", available ? "available"
                                    : claimed ? "claimed"
                                              : "unavailable"},
                          {"rewardMonth", month},
                          {"serverTime", _lastStamp},
                          {"ownerUserId", user},
                          {"accountEligible", true},
                          {available ? "claimExpiresAt" : "nextRefreshAt", monthStart(1)},
                          {"shopPage", available ? shopPage(user) : Value()}});
}

Value Loyalty::shopPage(UserId user) {
    const int gems = gemsDue(user);
    const Value contents = Value::array({Value::object(
        {{"itemType", "currency"}, {"itemId", "gem"}, {"graphicID", "shop_item_gem2"}, {"quantity", gems}})});
    const Value pack =
        Value::object({{"sku", LOYALTY},
                       {"packageType", LOYALTY},
                       {"titleID", "monthly_loyalty_pack"},
                       {"price", 0},
                       {"currency", "gem"},
                       {"bgColor", "green"},
                       {"contents", contents},
                       {"rewardMonth", monthOf(now())},
                       {"rewardGems", gems},
                       {"maxRewardGems", _rules["maxGems"]},
                       {"sourceKind", _histories.get(user).claimedGems.empty() ? "initial_all_time" : "monthly"},
                       {"sourceMonth", monthOf(monthStart() - 1)},
                       {"historyCutoffAt", monthStart()},
                       {"claimExpiresAt", monthStart(1)}});
    return Value::object(
        {{"pageId", LOYALTY}, {"pageColor", "green"}, {"numRows", 1}, {"packages", Value::array({pack})}});
}

// Whatever names a month is settled for good: with its receipt if it was ever granted, and otherwise without.
TypedObject Loyalty::respond(const Request& request) {
    const std::string month = request.params.getString("rewardMonth");
    TypedObject answer;
    if (request.params.getString(KEY_ACTION) == "claim") {
        if (const auto refusal = claim(request.user, month, request.params.getInt("expectedRewardGems"));
            !refusal.empty())
            answer = failure(refusal);
    }
    const std::map<std::string, int>& claimed = _histories.get(request.user).claimedGems;
    if (claimed.contains(month)) {
        answer.put("receipt", TypedObject{{"claimId", concat(request.user, ":", month)},
                                          {"rewardMonth", month},
                                          {"rewardGems", claimed.at(month)}});
    }
    return answer.put("definitive", !month.empty()).put("loyaltyState", TypedObject::fromValue(state(request.user)));
}

std::string_view Loyalty::claim(UserId user, const std::string& month, int expectedGems) {
    if (_histories.get(user).claimedGems.contains(month))
        return {};
    if (month != monthOf(now()))
        return "loyalty_expired";
    const int gems = gemsDue(user);
    if (gems == 0)
        return "loyalty_not_eligible";
    if (gems != expectedGems)
        return "loyalty_state_changed";
    _histories.edit(user).claimedGems[month] = gems;
    _players.grant(user, {{"gem", gems}});
    return {};
}

}  // namespace brannoc::localserver
