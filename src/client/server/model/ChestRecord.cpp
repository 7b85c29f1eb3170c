#include "client/server/model/ChestRecord.h"

#include "platform/net/TypedObject.h"
#include "protocol/Chests.h"
#include "protocol/Common.h"
#include "protocol/Inventory.h"
#include "protocol/Player.h"

namespace brannoc {

ChestRecord ChestRecord::read(const TypedObject& chest) {
    return {.slot = chest.getInt(KEY_CHEST_SLOT),
            .arena = chest.getInt(KEY_ARENA),
            .chestId = chest.getInt(KEY_CHEST_ID),
            .state = readChestState(chest.getString(KEY_CHEST_STATE)),
            .remainingSeconds = chest.getLong(KEY_REM_TIME),
            .userChestId = chest.optInt(KEY_USER_CHEST_ID),
            .unlockLane = chest.optString(CHEST_UNLOCK_LANE),
            .finishAtMs = chest.optLong(CHEST_FINISH_AT_MS),
            .queued = chest.optBool(CHEST_QUEUED)};
}

std::optional<ChestCatalogTables> parseChestCatalog(const TypedObject& catalog) {
    if (catalog.has(KEY_CHEST_CATALOG_DETAILS)) {
        const Value details = catalog.getJson(KEY_CHEST_CATALOG_DETAILS);
        return details.isObject() ? std::optional(readChestCatalog(details)) : std::nullopt;
    }
    Value tables = Value::object();
    for (const auto& [name, key] : {std::pair<const char*, const char*>{CATALOG_CHANCES, KEY_CHEST_CATALOG_CHANCES},
                                    {CATALOG_AMOUNTS, KEY_CHEST_CATALOG_AMOUNTS},
                                    {CATALOG_TOLERANCES, KEY_CHEST_CATALOG_TOLERANCES}}) {
        Value table = catalog.getJson(key);
        if (table.isAbsent())
            return std::nullopt;
        tables.set(name, std::move(table));
    }
    return readChestCatalog(tables);
}

}  // namespace brannoc
