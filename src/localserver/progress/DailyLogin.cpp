/*
 * Answers both the query and the claim of the daily gifts with one document. A claim that is due
 * hands out the items of the next unclaimed day and then moves the stored series on. The answer is
 * built from the series as it stands afterwards, so a query and a claim that is not due simply
 * report the present state.
 */
#include "localserver/progress/DailyLogin.h"

#include "localserver/chests/Chests.h"
#include "platform/core/Calendar.h"
#include "platform/core/Text.h"
#include "protocol/DailyLogin.h"
#include "protocol/RewardSlots.h"
#include "protocol/Rewards.h"

namespace brannoc::localserver {

DailyLogin::DailyLogin(Server& server) : Feature(server) {
    answer(REQ_RETENTION_REWARDS, CMD_RETENTION_REWARDS, &DailyLogin::respond);
}

// A claim that is not due is answered with the bare status, which puts the client right.
TypedObject DailyLogin::respond(const Request& request) {
    std::vector<Value> prizes;
    if (readRetentionRequest(request.params) == RetentionPurpose::Claim && canClaim(request.user)) {
        Series& series = _series.edit(request.user);
        // The number of past claims is the index of the next day: after 2 claims, entry 2 is
        // handed out, which is the third day.
        for (const Value& item : _days.items().at(series.claims).items())
            prizes.push_back(hand(request.user, item));
        series = {series.claims + 1, now() / DAY_MS};
    }
    const int claims = _series.get(request.user).claims;
    return retentionRewardsDocument(
        prizes,
        {.claimCount = claims, .canClaim = canClaim(request.user), .isFinished = claims >= std::ssize(_days.items())},
        _days);
}

bool DailyLogin::canClaim(UserId user) {
    const Series& series = _series.get(user);
    // Days are whole UTC days since the epoch. A new series has lastDay 0, so its first claim is
    // due at once. Missed days do not matter, because only the count of claims chooses the gift.
    return series.claims < std::ssize(_days.items()) && series.lastDay < now() / DAY_MS;
}

Value DailyLogin::hand(UserId user, Value item) {
    const DailyPrize prize = readDailyPrize(item);
    // An item without a known prize type grants nothing and is passed on as it is.
    if (!prize.type)
        return item;
    switch (*prize.type) {
        case DailyPrizeType::Chest: feature<Chests>().give(user, CHEST_SLOT_DAILY_LOGIN, prize.chestId); break;
        case DailyPrizeType::Skin:
            _players.grant(user, {{concat("skin:", prize.cartridge, ":", prize.skin)}});
            // The prize that is sent back also carries the cartridge under the key
            // PRIZE_CARTRIDGE_ID.
            item.set(PRIZE_CARTRIDGE_ID, item[PRIZE_CARTRIDGE]);
            break;
        case DailyPrizeType::Cartridge:
            for (const DailyPrize::Card& card : prize.cards)
                _players.grant(user, {{card.id, card.quantity}});
            break;
        case DailyPrizeType::Boost: _players.grant(user, {{BOOST_REWARD_PREFIX + prize.itemId, prize.amount}}); break;
        case DailyPrizeType::Coin:
        case DailyPrizeType::Gem:
            _players.grant(user, {{std::string(prizeCurrency(*prize.type)), prize.amount}});
            break;
    }
    return item;
}

}  // namespace brannoc::localserver
