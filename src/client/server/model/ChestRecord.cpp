/*
 * Reads a chest's own fields and, in a separate step, the catalogue of what it may hold.
 */
#include "client/server/model/ChestRecord.h"

#include "platform/net/TypedObject.h"
#include "protocol/ChestCatalog.h"
#include "protocol/Chests.h"
#include "protocol/Common.h"
#include "protocol/Inventory.h"
#include "protocol/Player.h"
#include "protocol/Reading.h"

namespace brannoc {

// The last four fields are optionals, so that a missing key can be told from 0, false or an empty
// text. The catalog stays null here; parseChestCatalog supplies one.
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

std::shared_ptr<const ChestCatalogTables> parseChestCatalog(const TypedObject& catalog) {
    return sharedIfAny(readCarriedChestCatalog(catalog.toValue()));
}

}  // namespace brannoc
