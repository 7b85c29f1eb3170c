/*
 * Reads and writes the daily login's messages. Granted prizes travel as a typed list and the
 * calendar as a JSON text, yet both end in readDailyPrize, since the answer's list is first turned
 * into a Value. The writer passes prizes through as they are, so only the reader narrows them to
 * the record.
 */
#include "protocol/DailyLogin.h"

#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/Common.h"
#include "protocol/Reading.h"
#include "protocol/Rewards.h"

namespace brannoc {

std::string_view prizeCurrency(DailyPrizeType type) {
    // Every type but Coin gives the gem key, so ask only for coins and gems.
    return type == DailyPrizeType::Coin ? REWARD_COIN : REWARD_GEM;
}

DailyPrize readDailyPrize(const Value& prize) {
    // The card id of a claim's prize wins; without it, as in the calendar, the plain cartridge key
    // is read.
    const Value& namedCard = prize[PRIZE_CARTRIDGE_ID];
    DailyPrize read{.type = readWireName<DailyPrizeType>(prize[PRIZE_TYPE]),
                    .amount = prize[PRIZE_AMOUNT].asInt(),
                    .itemId = prize[PRIZE_ITEM_ID].asText(),
                    .cartridge = (namedCard.hasValue() ? namedCard : prize[PRIZE_CARTRIDGE]).asText(),
                    .skin = prize[PRIZE_SKIN].asText(),
                    .chestId = prize[PRIZE_CHEST_ID].asInt()};
    read.cards = readAll(prize[PRIZE_CARDS], [](const Value& card) {
        return DailyPrize::Card{card[PRIZE_CARD_ID].asText(), card[PRIZE_CARD_QUANTITY].asInt()};
    });
    return read;
}

std::vector<DailyPrize> readDailyPrizes(const Value& prizes) {
    return readAll(prizes, readDailyPrize);
}

TypedObject retentionRequest(RetentionPurpose purpose) {
    return {{KEY_PURPOSE, wireName(purpose)}};
}

RetentionPurpose readRetentionRequest(const TypedObject& params) {
    // Falling back to Status means that an unreadable purpose never counts as a claim.
    return fromWireName<RetentionPurpose>(params.getString(KEY_PURPOSE)).value_or(RetentionPurpose::Status);
}

TypedObject retentionRewardsDocument(const std::vector<Value>& granted, const RetentionStanding& standing,
                                     const Value& calendar) {
    TypedArray prizes;
    for (const Value& prize : granted)
        prizes.emplace_back(TypedObject::fromValue(prize));
    return TypedObject{{KEY_PRIZE_ARRAY, prizes},
                       {KEY_RETENTION_CLAIMS_COUNT, standing.claimCount},
                       {KEY_RETENTION_CAN_CLAIM, standing.canClaim},
                       {KEY_IS_FINISHED, standing.isFinished}}
        .putText(KEY_RETENTION_REWARDS, toJson(calendar));
}

RetentionRewards readRetentionRewards(const TypedObject& answer) {
    RetentionRewards read{{.claimCount = answer.getInt(KEY_RETENTION_CLAIMS_COUNT),
                           .canClaim = answer.getBool(KEY_RETENTION_CAN_CLAIM),
                           .isFinished = answer.getBool(KEY_IS_FINISHED)}};
    read.prizeArray = readDailyPrizes(TypedValue(answer.getArray(KEY_PRIZE_ARRAY)).toValue());
    // Text that is not a JSON list leaves the calendar as nothing, while "[]" gives a calendar
    // without days.
    if (const Value days = tryParseJson(answer.getString(KEY_RETENTION_REWARDS)); days.isArray()) {
        read.rewards.emplace();
        // A day that is not a list still adds an empty day, so later days keep their places.
        for (const Value& day : days.items())
            read.rewards->push_back(readDailyPrizes(day));
    }
    return read;
}

}  // namespace brannoc
