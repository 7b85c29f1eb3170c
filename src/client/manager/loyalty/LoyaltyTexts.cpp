/*
 * Puts a loyalty pack and its refusals into words, taking locale texts, filling in their named
 * placeholders and writing times in UTC.
 */
#include "client/manager/loyalty/LoyaltyTexts.h"

#include "client/lang/TextManager.h"
#include "client/util/StringUtil.h"
#include "platform/core/Calendar.h"
#include "protocol/Loyalty.h"

namespace brannoc::LoyaltyTexts {
namespace {

std::string dated(std::string_view key, std::int64_t epochMs) {
    return format(key, {{"date", dateText(epochMs)}, {"zone", "UTC"}});
}

}  // namespace

std::string errorKey(std::string_view code) {
    // A code that LoyaltyRefusal does not know gets the general text, so that no key is made up
    // for it.
    return fromWireName<LoyaltyRefusal>(code) ? concat("monthly_", code) : UNAVAILABLE;
}

std::string format(std::string_view key, std::initializer_list<std::pair<std::string_view, TextPiece>> values) {
    std::string text = TextManager::getString(key);
    for (const auto& [name, value] : values) {
        // The pairs are applied in turn, so a later name is also replaced inside a value that an
        // earlier one put in.
        text = replaceAll(text, concat("{", name, "}"), value);
    }
    return text;
}

std::string dateText(std::int64_t epochMs) {
    const DateTime moment = utcDateTime(epochMs);
    // Hour and minute are padded, so five past nine reads "09:05".
    return formatText("{} {:02}:{:02}", brannoc::dateText(moment), moment.hour, moment.minute);
}

std::string summary(const LoyaltyPack& pack) {
    // The source picks both the description and the period: an initial pack names its cutoff time,
    // any other its month.
    const bool initial = pack.source == LoyaltySource::InitialAllTime;
    std::vector<std::string> lines{
        format(initial ? "monthly_loyalty_initial_description" : "monthly_loyalty_monthly_description",
               {{"cap", StringUtil::formatCount("count_gem", pack.maxRewardGems)}}),
        initial ? dated("monthly_loyalty_initial_period", pack.historyCutoffAt)
                : format("monthly_loyalty_monthly_period", {{"month", pack.sourceMonth}}),
        dated("monthly_loyalty_deadline", pack.claimExpiresAt)};
    if (pack.hasInitialExclusions) {
        lines.push_back(TextManager::getString("monthly_loyalty_transition"));
    }
    return join(lines, "\n");
}

}  // namespace brannoc::LoyaltyTexts
