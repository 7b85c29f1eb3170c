#include "localserver/progress/DailyLogin.h"

#include "localserver/chests/Chests.h"
#include "platform/core/Calendar.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "protocol/ChestSlots.h"
#include "protocol/Common.h"
#include "protocol/DailyLogin.h"
#include "protocol/Progress.h"
#include "protocol/Rewards.h"

namespace brannoc::localserver {

DailyLogin::DailyLogin(Server& server) : Feature(server) {
    answer(REQ_RETENTION_REWARDS, CMD_RETENTION_REWARDS, &DailyLogin::respond);
}

// A claim that is not due is answered with the bare status, which puts the client right.
TypedObject DailyLogin::respond(const Request& request) {
    TypedArray prizes;
    if (request.params.getString(KEY_PURPOSE) == "claim" && canClaim(request.user)) {
        Series& series = _series.edit(request.user);
        for (const Value& item : _days.items().at(series.claims).items())
            prizes.push_back(TypedObject::fromValue(hand(request.user, item)));
        series = {series.claims + 1, now() / DAY_MS};
    }
    const int claims = _series.get(request.user).claims;
    return TypedObject{{KEY_PRIZE_ARRAY, prizes},
                       {KEY_RETENTION_CLAIMS_COUNT, claims},
                       {KEY_RETENTION_CAN_CLAIM, canClaim(request.user)},
                       {KEY_IS_FINISHED, claims >= std::ssize(_days.items())}}
        .putText(KEY_RETENTION_REWARDS, toJson(_days));
}

bool DailyLogin::canClaim(UserId user) {
    const Series& series = _series.get(user);
    return series.claims < std::ssize(_days.items()) && series.lastDay < now() / DAY_MS;
}

Value DailyLogin::hand(UserId user, Value item) {
    const std::string type = item[PRIZE_TYPE].asText();
    if (type == "chest") {
        feature<Chests>().give(user, CHEST_SLOT_DAILY_LOGIN, item[PRIZE_CHEST_ID].asInt());
    } else if (type == "skin") {
        _players.grant(user, {{concat("skin:", item[PRIZE_CARTRIDGE].asText(), ":", item[PRIZE_SKIN].asText())}});
        item.set(PRIZE_CARTRIDGE_ID, item[PRIZE_CARTRIDGE]);
    } else if (type == "cartridge") {
        for (const Value& card : item[PRIZE_CARDS].items())
            _players.grant(user, {{card[PRIZE_CARD_ID].asText(), card[PRIZE_CARD_QUANTITY].asInt()}});
    } else {
        const std::string key = type == "boost" ? BOOST_REWARD_PREFIX + item[PRIZE_ITEM_ID].asText() : type;
        _players.grant(user, {{key, item[PRIZE_AMOUNT].asInt()}});
    }
    return item;
}

}  // namespace brannoc::localserver
