#include "client/server/model/ChestRecord.h"

#include "platform/net/TypedObject.h"
#include "protocol/Literature.h"

namespace brannoc {

ChestState parseChestState(std::string_view name) {
    if (name == VAL_CHEST_STATE_RECEIVED)
        return ChestState::Received;
    if (name == VAL_CHEST_STATE_UNLOCKING)
        return ChestState::Unlocking;
    if (name == VAL_CHEST_STATE_READY)
        return ChestState::Ready;
    return name == VAL_CHEST_STATE_OPENED ? ChestState::Opened : ChestState::Unknown;
}

ChestRecord ChestRecord::read(const TypedObject& chest) {
    return {.slot = chest.getInt(KEY_CHEST_SLOT),
            .arena = chest.getInt(KEY_ARENA),
            .chestId = chest.getInt(KEY_CHEST_ID),
            .state = parseChestState(chest.getString(KEY_CHEST_STATE)),
            .remainingSeconds = chest.getLong(KEY_REM_TIME),
            .userChestId = chest.optInt("userChestId"),
            .unlockLane = chest.optString("unlockLane"),
            .finishAtMs = chest.optLong("finishAtMs"),
            .queued = chest.optBool("queued")};
}

std::optional<Value> parseChestCatalog(const TypedObject& catalog) {
    if (catalog.has(KEY_CHEST_CATALOG_DETAILS)) {
        Value details = catalog.getJson(KEY_CHEST_CATALOG_DETAILS);
        return details.isObject() ? std::make_optional(std::move(details)) : std::nullopt;
    }
    Value tables = Value::object();
    for (const auto& [name, key] : {std::pair<const char*, const char*>{"chances", KEY_CHEST_CATALOG_CHANCES},
                                    {"amounts", KEY_CHEST_CATALOG_AMOUNTS},
                                    {"tolerances", KEY_CHEST_CATALOG_TOLERANCES}}) {
        Value table = catalog.getJson(key);
        if (table.isAbsent())
            return std::nullopt;
        tables.set(name, std::move(table));
    }
    return std::make_optional(std::move(tables));
}

}  // namespace brannoc
