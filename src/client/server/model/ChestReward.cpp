/*
 * Reads the list of cards paid out in coins, one record for each conversion.
 */
#include "client/server/model/ChestReward.h"

#include "platform/core/Value.h"
#include "protocol/Chests.h"
#include "protocol/Reading.h"

namespace brannoc {

std::vector<CardConversion> readCardConversions(const Value& conversions) {
    return readAll(conversions, [](const Value& conversion) {
        // A conversion whose id is no text is kept with an empty one, beside its cards and coins.
        return CardConversion{conversion[CARD_CONVERSION_ID].textOr(""), conversion[CARD_CONVERSION_CARDS].asInt(),
                              conversion[CARD_CONVERSION_COINS].asInt()};
    });
}

}  // namespace brannoc
