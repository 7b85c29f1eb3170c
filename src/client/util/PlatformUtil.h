#pragma once

// What the game needs to know about the device and the build.

#include <string>
#include <string_view>

namespace brannoc::PlatformUtil {

/// "AND", "IOS" or "IPH" on phones; "WIN", "MAC" or "LNX" on desktops.
std::string platform();
const std::string& os();
bool isDesktop();
bool isAndroid();
bool isIOS();
/// Debugger builds unlock verbose logging, room logs, server switching and the diagnostic views.
bool isDebugger();

std::string appVersion();
/// 1, 0 or -1. Parts compare as numbers, and a missing one counts 0.
int compareVersions(std::string_view version1, std::string_view version2);

/// 64 lower-case hexadecimal digits, or "" when the device gives no usable id.
std::string getDeviceId();
std::string getDeviceDescription();

}  // namespace brannoc::PlatformUtil
