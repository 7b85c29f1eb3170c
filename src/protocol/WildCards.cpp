/*
 * Carries wild-card balances and conversion results between records and the keys of an answer. The
 * balances and the conversion each go out as a JSON text under one key, so their writers build a
 * plain document first and then turn it into text. The typed-field versions pass through the Value
 * versions, which keeps one set of reading rules.
 */
#include "protocol/WildCards.h"

#include "platform/core/Json.h"
#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Inventory.h"
#include "protocol/PlayerCards.h"
#include "protocol/ReadNested.h"
#include "protocol/Reading.h"

namespace brannoc {

WildBalances readWildBalances(const Value& balances) {
    const Value counts = balances.isText() ? tryParseJson(balances.asText()) : balances;
    WildBalances read;
    // An entry that readCount refuses is left out, not stored as 0: {"rare": 3, "epic": "x"} gives
    // a map with rare alone.
    for (const Value::Member& member : counts.members()) {
        if (const std::optional<int> count = readCount(member.value))
            read[member.key] = *count;
    }
    return read;
}

WildCardState readWildCardState(const Value& answer) {
    WildCardState read{.conversionEnabled = answer[KEY_WILD_CARTRIDGES_CONVERSION_ENABLED].optionalBool()};
    // A missing key leaves the balances empty, while a key with an empty object gives a map with
    // no entries, so "not told" and "has none" stay apart.
    if (answer.has(KEY_WILD_CARTRIDGES))
        read.balances = readWildBalances(answer[KEY_WILD_CARTRIDGES]);
    if (const Value& revision = answer[KEY_WILD_CARTRIDGES_REVISION]; revision.isInteger())
        read.revision = revision.asInt64();
    if (answer.has(KEY_WILD_CARTRIDGES_UNLOCK_LEVEL))
        read.unlockLevel = answer[KEY_WILD_CARTRIDGES_UNLOCK_LEVEL].asInt();
    return read;
}

std::optional<WildConversionDone> readWildConversion(const Value& conversion) {
    if (!conversion.isObject())
        return std::nullopt;
    return WildConversionDone{.quantity = conversion[CONVERSION_QUANTITY].asInt(),
                              .level = conversion[CONVERSION_LEVEL].asInt(),
                              .cardsBefore = conversion[CONVERSION_CARDS_BEFORE].asInt()};
}

WildConversionAnswer readWildConversionAnswer(const TypedObject& answer) {
    return {.clientRequestId = answer.getString(KEY_OPERATION_REQUEST_ID),
            .success = answer.getBool(KEY_SUCCESS),
            .reasonCode = readText(answer, KEY_REASON_CODE),
            .conversion = readWildConversion(answer.getJson(WILD_CONVERSION))};
}

// Holds the conversion alone; the request id, success and reason that readWildConversionAnswer
// also reads are not put in here.
TypedObject wildConversionAnswerDocument(const WildConversionDone& conversion) {
    return {{WILD_CONVERSION, toJson(wildConversionDocument(conversion))}};
}

Value wildBalancesDocument(const WildBalances& balances) {
    Value document = Value::object();
    for (const auto& [rarity, count] : balances)
        document.set(rarity, count);
    return document;
}

Value wildCardStateDocument(const WildCardState& state) {
    // Absent balances are set as an empty Value, not as the text of an empty map, which would read
    // back as known balances.
    return Value::object()
        .set(KEY_WILD_CARTRIDGES, state.balances ? Value(toJson(wildBalancesDocument(*state.balances))) : Value())
        .set(KEY_WILD_CARTRIDGES_REVISION, state.revision)
        .set(KEY_WILD_CARTRIDGES_UNLOCK_LEVEL, state.unlockLevel)
        .set(KEY_WILD_CARTRIDGES_CONVERSION_ENABLED, state.conversionEnabled);
}

TypedObject wildCardStateFields(const WildCardState& state) {
    return TypedObject::fromValue(wildCardStateDocument(state));
}

WildCardState readWildCardState(const TypedObject& answer) {
    return readWildCardState(answer.toValue());
}

Value wildConversionDocument(const WildConversionDone& conversion) {
    return Value::object()
        .set(CONVERSION_QUANTITY, conversion.quantity)
        .set(CONVERSION_LEVEL, conversion.level)
        .set(CONVERSION_CARDS_BEFORE, conversion.cardsBefore);
}

}  // namespace brannoc
