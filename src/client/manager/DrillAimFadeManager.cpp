/*
 * Holds one stored switch, read once at construction and afterwards saved and announced only when
 * a call really changes it.
 */
#include "client/manager/DrillAimFadeManager.h"

#include "client/util/LocalStore.h"
#include "platform/core/Runtime.h"

namespace brannoc {

DrillAimFadeManager& DrillAimFadeManager::instance() {
    return service<DrillAimFadeManager>();
}

DrillAimFadeManager::DrillAimFadeManager() : _enabled(LocalStore::readValue(StoreKey::DrillAimFadeEnabled).asBool()) {}

void DrillAimFadeManager::setEnabled(bool enabled) {
    // The new value is in place before listeners hear CHANGE.
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    LocalStore::saveValue(StoreKey::DrillAimFadeEnabled, enabled);
    dispatch(CHANGE);
}

}  // namespace brannoc
