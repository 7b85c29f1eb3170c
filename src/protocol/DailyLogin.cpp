#include "protocol/DailyLogin.h"

#include "platform/core/Value.h"
#include "protocol/Reading.h"
#include "protocol/Rewards.h"

namespace brannoc {

std::string_view prizeCurrency(DailyPrizeType type) {
    return type == DailyPrizeType::Coin ? REWARD_COIN : REWARD_GEM;
}

DailyPrize readDailyPrize(const Value& prize) {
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

}  // namespace brannoc
