#pragma once

/// The player's choice whether battles vibrate the device. The device keeps it across runs; the player holds it for the
/// battle, which reads `UserData::vibrate`.

namespace brannoc::VibrationManager {

/// Battles follow the choice at once, the one under way included.
void setEnabled(bool enabled);

}  // namespace brannoc::VibrationManager
