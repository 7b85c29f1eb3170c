/*
 * Applies the choice to the user data in memory, then saves it in the device's store.
 */
#include "client/manager/VibrationManager.h"

#include "client/server/model/UserData.h"
#include "client/util/LocalStore.h"

namespace brannoc::VibrationManager {

void setEnabled(bool enabled) {
    UserData::instance().chooseVibration(enabled);
    LocalStore::saveValue(StoreKey::Vibrate, enabled);
}

}  // namespace brannoc::VibrationManager
