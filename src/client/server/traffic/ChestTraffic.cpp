#include "client/server/traffic/ChestTraffic.h"

#include "client/manager/UserData.h"
#include "client/server/hub/HubDiagnostics.h"
#include "platform/core/Runtime.h"
#include "protocol/Literature.h"

namespace brannoc {

ChestTraffic& ServerManager::chests() {
    return service<ChestTraffic>();
}

ChestTraffic::ChestTraffic() {
    route(CMD_SET_USER_CHESTS, &ChestTraffic::onChests);
}

void ChestTraffic::requestUserChests() {
    sendRequest(REQ_USER_CHESTS);
}

ChestRecord ChestTraffic::readChest(const TypedObject& record) const {
    ChestRecord chest = ChestRecord::read(record);
    if (std::optional<Value> catalog = parseChestCatalog(record.getObject(KEY_CHEST_CATALOG))) {
        chest.catalog = std::move(*catalog);
    } else {
        // The chest can still be opened, and the others must not be lost with its catalogue.
        hub().diagnostics().logMissingExtensionParams(CMD_SET_USER_CHESTS, {KEY_CHEST_CATALOG}, &record);
    }
    return chest;
}

void ChestTraffic::onChests(const TypedObject& params) {
    const auto chests =
        readList(params, KEY_USER_CHESTS, [this](const TypedObject& record) { return readChest(record); });
    UserData::instance().setChestData(chests);
    publish(UPDATE_USER_CHESTS, chests);
}

}  // namespace brannoc
