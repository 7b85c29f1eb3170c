#pragma once

// The wrapper of the device-identity extension.

#include <optional>
#include <string>

namespace brannoc::DeviceIdentity {

/// Nothing when the extension is missing or answers no text. Throws when the call fails.
std::optional<std::string> getRecoveryId();

}  // namespace brannoc::DeviceIdentity
