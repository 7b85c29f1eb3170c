/*
 * Writes and reads the chest messages as typed objects: requests that name a slot, the answers to
 * an unlock and a skip, the chest list, and what an opened chest held. Plain fields go in
 * directly, a catalogue as an object of its own, and rewards and conversions as JSON texts. The
 * writers of a skip and of a reward leave out the slot that their readers look for, because the
 * router adds it. `chestListGaps` runs after `readChestList`, on the same answer, and matches the
 * two by position.
 */
#include "protocol/Chests.h"

#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"
#include "protocol/ChestCatalog.h"
#include "protocol/ChestSlots.h"
#include "protocol/Common.h"
#include "protocol/Inventory.h"
#include "protocol/PlayerStats.h"
#include "protocol/ReadNested.h"
#include "protocol/Reading.h"

#include <array>

namespace brannoc {
namespace {

TypedObject chestRecordObject(const ChestRecord& chest) {
    TypedObject record{{KEY_CHEST_SLOT, chest.slot},
                       {KEY_ARENA, chest.arena},
                       {KEY_CHEST_ID, chest.chestId},
                       {KEY_CHEST_STATE, wireName(chest.state)},
                       {KEY_REM_TIME, chest.remainingSeconds}};
    // What the chest does not have leaves no key, so that the optional getters in
    // `readChestRecord` give nothing again. The lane is a word and not an optional, so an empty
    // one is first turned into nothing; otherwise its key would go out with an empty text.
    record.putIf(KEY_USER_CHEST_ID, chest.userChestId)
        .putIf(CHEST_UNLOCK_LANE,
               chest.unlockLane.empty() ? std::nullopt : std::optional(std::string(chest.unlockLane.word())))
        .putIf(CHEST_FINISH_AT_MS, chest.finishAtMs)
        .putIf(CHEST_QUEUED, chest.queued);
    if (chest.catalog)
        record.put(KEY_CHEST_CATALOG, TypedObject::fromValue(carriedChestCatalogDocument(*chest.catalog)));
    return record;
}

ChestRecord readChestRecord(const TypedObject& chest) {
    // A catalogue that cannot be read becomes a null pointer and does not cost the chest its place
    // in the list; `chestListGaps` looks for that null. A state name outside the table reads as
    // `Unknown`.
    return {.slot = chest.getInt(KEY_CHEST_SLOT),
            .arena = chest.getInt(KEY_ARENA),
            .chestId = chest.getInt(KEY_CHEST_ID),
            .state = readChestState(chest.getString(KEY_CHEST_STATE)),
            .remainingSeconds = chest.getLong(KEY_REM_TIME),
            .catalog = sharedIfAny(readCarriedChestCatalog(chest.getObject(KEY_CHEST_CATALOG).toValue())),
            .userChestId = chest.optInt(KEY_USER_CHEST_ID),
            .unlockLane = WireWord<UnlockLane>::read(chest.optString(CHEST_UNLOCK_LANE).value_or("")),
            .finishAtMs = chest.optLong(CHEST_FINISH_AT_MS),
            .queued = chest.optBool(CHEST_QUEUED)};
}

}  // namespace

TypedObject chestSlotRequest(const ChestSlotRequest& request) {
    TypedObject params{{KEY_CHEST_SLOT, request.slot}};
    return params.putIf(KEY_INVENTORY_VERSION, request.inventoryVersion).putIf(KEY_USER_CHEST_ID, request.userChestId);
}

ChestSlotRequest readChestSlotRequest(const TypedObject& params) {
    // The fallback of -1 keeps a request that names no slot apart from one for slot 0, which is a
    // real slot in the lobby.
    return {.slot = params.getInt(KEY_CHEST_SLOT, -1),
            .userChestId = params.optInt(KEY_USER_CHEST_ID),
            .inventoryVersion = params.optInt(KEY_INVENTORY_VERSION)};
}

WireKeys chestSlotEcho() {
    // Static, so that the array outlives the call for whoever still looks at the keys.
    static constexpr std::array<std::string_view, 1> KEYS{KEY_CHEST_SLOT};
    return KEYS;
}

ChestUnlockResult readChestUnlock(const TypedObject& answer) {
    return {answer.getBool(KEY_SUCCESS), answer.getInt(KEY_CHEST_SLOT)};
}

TypedObject chestSkipDocument(const ChestSkipResult& skip) {
    // The gems are written even at 0, since 0 is a balance like another, while an empty message
    // leaves no key.
    TypedObject answer{{KEY_GEM, skip.gem}};
    return answer.putIf(KEY_MESSAGE, textUnlessEmpty(skip.message));
}

ChestSkipResult readChestSkip(const TypedObject& answer) {
    // The success and the slot lie under the same keys as in an unlock's answer, so its reader
    // fills the base part, which has to come first in the initialiser.
    return {readChestUnlock(answer), answer.getString(KEY_MESSAGE), answer.getInt(KEY_GEM)};
}

TypedObject chestListDocument(const std::vector<ChestRecord>& chests) {
    TypedArray records;
    for (const ChestRecord& chest : chests)
        records.emplace_back(chestRecordObject(chest));
    return {{KEY_USER_CHESTS, std::move(records)}};
}

std::vector<ChestRecord> readChestList(const TypedObject& answer) {
    return readList(answer, KEY_USER_CHESTS, readChestRecord);
}

std::vector<ChestListGap> chestListGaps(const TypedObject& answer, const std::vector<ChestRecord>& chests) {
    const TypedArray& records = answer.getArray(KEY_USER_CHESTS);
    std::vector<ChestListGap> gaps;
    // Pairing by position works because `readChestList` puts an empty chest where an element is no
    // object, so later chests do not shift. Stopping at the shorter list keeps the index within
    // both.
    for (std::size_t index = 0; index < chests.size() && index < records.size(); ++index) {
        // With three elements, an object with a catalogue, a number and an object without one,
        // there are two gaps: the second element's with a null record, and the third's with a
        // pointer into the answer itself, not a copy.
        if (!chests[index].catalog)
            gaps.push_back({.missing = {KEY_CHEST_CATALOG},
                            .record = records[index].isObject() ? &records[index].asObject() : nullptr});
    }
    return gaps;
}

std::vector<CardConversion> readCardConversions(const Value& conversions) {
    // A conversion whose id is no text is kept with an empty id, so its cards and coins still
    // count.
    return readAll(conversions, [](const Value& conversion) {
        return CardConversion{conversion[CARD_CONVERSION_ID].textOr(""), conversion[CARD_CONVERSION_CARDS].asInt(),
                              conversion[CARD_CONVERSION_COINS].asInt()};
    });
}

Value cardConversionsDocument(const std::vector<CardConversion>& conversions) {
    return documentsOf(conversions, [](const CardConversion& conversion) {
        return Value::object({{CARD_CONVERSION_ID, conversion.cartridgeId},
                              {CARD_CONVERSION_CARDS, conversion.cards},
                              {CARD_CONVERSION_COINS, conversion.coins}});
    });
}

TypedObject chestRewardDocument(const ChestReward& reward) {
    // Rewards and conversions are structured values, so they are serialised to text here and
    // parsed again by `getJson` in `readChestReward`. The conversions' key is written even if no
    // card was converted.
    return {{KEY_CHEST_ID, reward.id},
            {KEY_USER_CHEST_ID, reward.userChestId},
            {KEY_CHEST_REWARD, toJson(rewardAmountsDocument(reward.reward))},
            {KEY_CHEST_CONVERSIONS, toJson(cardConversionsDocument(reward.conversions))}};
}

ChestReward readChestReward(const TypedObject& answer) {
    // The slot is read although `chestRewardDocument` does not write it: a reward written and read
    // back without the router in between loses its slot.
    return {.reward = readRewardAmounts(answer.getJson(KEY_CHEST_REWARD)),
            .slot = answer.getInt(KEY_CHEST_SLOT),
            .id = answer.getInt(KEY_CHEST_ID),
            .userChestId = answer.getInt(KEY_USER_CHEST_ID),
            .conversions = readCardConversions(answer.getJson(KEY_CHEST_CONVERSIONS))};
}

}  // namespace brannoc
