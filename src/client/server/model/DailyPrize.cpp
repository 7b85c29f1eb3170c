/*
 * Turns the server's prize values into `DailyPrize` records, one by one or as a list, reading
 * every field whatever the prize's type.
 */
#include "client/server/model/DailyPrize.h"

#include "platform/core/Value.h"
#include "protocol/DailyLogin.h"
#include "protocol/Reading.h"

namespace brannoc {

DailyPrize DailyPrize::read(const Value& prize) {
    // The card may come under either of two keys; `PRIZE_CARTRIDGE_ID` wins when it has a value,
    // and the other is read otherwise.
    const Value& namedCard = prize[PRIZE_CARTRIDGE_ID];
    DailyPrize read{.type = prize[PRIZE_TYPE].asText(),
                    .amount = prize[PRIZE_AMOUNT].asInt(),
                    .itemId = prize[PRIZE_ITEM_ID].asText(),
                    .cartridge = (namedCard.hasValue() ? namedCard : prize[PRIZE_CARTRIDGE]).asText(),
                    .skin = prize[PRIZE_SKIN].asText(),
                    .chestId = prize[PRIZE_CHEST_ID].asInt()};
    read.cards = readAll(prize[PRIZE_CARDS], [](const Value& card) {
        return Card{card[PRIZE_CARD_ID].asText(), card[PRIZE_CARD_QUANTITY].asInt()};
    });
    return read;
}

std::vector<DailyPrize> DailyPrize::readList(const Value& prizes) {
    return readAll(prizes, read);
}

}  // namespace brannoc
