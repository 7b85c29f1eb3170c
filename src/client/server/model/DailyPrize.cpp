#include "client/server/model/DailyPrize.h"

#include "platform/core/Value.h"
#include "protocol/DailyLogin.h"

namespace brannoc {

DailyPrize DailyPrize::read(const Value& prize) {
    const Value& namedCard = prize[PRIZE_CARTRIDGE_ID];
    DailyPrize read{.type = prize[PRIZE_TYPE].asText(),
                    .amount = prize[PRIZE_AMOUNT].asInt(),
                    .itemId = prize[PRIZE_ITEM_ID].asText(),
                    .cartridge = (namedCard.hasValue() ? namedCard : prize[PRIZE_CARTRIDGE]).asText(),
                    .skin = prize[PRIZE_SKIN].asText(),
                    .chestId = prize[PRIZE_CHEST_ID].asInt()};
    for (const Value& card : prize[PRIZE_CARDS].items())
        read.cards.push_back({card[PRIZE_CARD_ID].asText(), card[PRIZE_CARD_QUANTITY].asInt()});
    return read;
}

std::vector<DailyPrize> DailyPrize::readList(const Value& prizes) {
    std::vector<DailyPrize> list;
    for (const Value& prize : prizes.items())
        list.push_back(read(prize));
    return list;
}

}  // namespace brannoc
