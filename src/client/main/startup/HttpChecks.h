#pragma once

/// The two small HTTP questions of the start-up. Each is answered once, within its time-out, unless its owner ends.

#include "platform/core/Owner.h"

#include <string>

namespace brannoc {

/// An address of the current server target in the build configuration; "" for none.
std::string serverTargetUrl(std::string_view key);

namespace UrlReachabilityProbe {
inline constexpr int CONNECTION_STATUS_PROBE_TIMEOUT_MS = 2500;
BindingHandle load(Owner& owner, const std::string& url, std::function<void(bool reachable)> answer);
}  // namespace UrlReachabilityProbe

namespace MaintenanceFlagLoader {
inline constexpr int MAINTENANCE_FLAG_TIMEOUT_MS = 3000;
/// A flag that cannot be read is off, so that it never blocks the player.
BindingHandle load(Owner& owner, const std::string& url, std::function<void(bool underMaintenance)> answer);
}  // namespace MaintenanceFlagLoader

}  // namespace brannoc
