/*
 * Answers questions about the device and build from the runtime's device record, the recovery id
 * and the application descriptor. The platform tests share one lookup of the short platform code.
 * An unknown code yields no platform and matches none of them, though the desktop test can still
 * go by the system's name.
 */
#include "client/util/PlatformUtil.h"

#include "client/ext/DeviceIdentity.h"
#include "client/util/Descriptor.h"
#include "client/util/StringUtil.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/Builds.h"

#include <algorithm>

namespace brannoc::PlatformUtil {
namespace {

constexpr std::size_t DEVICE_ID_DIGITS = 64;

std::optional<Platform> knownPlatform() {
    return fromWireName<Platform>(platform());
}

}  // namespace

std::string platform() {
    return toUpper(cutToLength(device().platformCode, 3));
}

const std::string& os() {
    return device().os;
}

bool isDesktop() {
    const std::optional<Platform> code = knownPlatform();
    // The name check helps when the code is unknown, and covers Windows and Mac but not Linux.
    return code == Platform::Windows || code == Platform::Mac || code == Platform::Linux || contains(os(), "Windows") ||
           contains(os(), "Mac");
}

bool isAndroid() {
    return knownPlatform() == Platform::Android;
}

bool isIOS() {
    const std::optional<Platform> code = knownPlatform();
    return code == Platform::Ios || code == Platform::Iphone;
}

bool isDebugger() {
    return device().debugger;
}

std::string appVersion() {
    return std::string(Descriptor::application().versionNumber);
}

int compareVersions(std::string_view version1, std::string_view version2) {
    std::vector<std::string> first = split(version1, ".");
    std::vector<std::string> second = split(version2, ".");
    const std::size_t count = std::max(first.size(), second.size());
    // The shorter list is padded with empty parts, which count as 0, so "1.2" equals "1.2.0". The
    // first differing part decides, and by number: "1.10" is newer than "1.9".
    first.resize(count);
    second.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t a = StringUtil::parseLeadingInteger(first[i]);
        const std::int64_t b = StringUtil::parseLeadingInteger(second[i]);
        if (a != b)
            return a > b ? 1 : -1;
    }
    return 0;
}

std::string getDeviceId() {
    try {
        // Case and surrounding blanks are forgiven before the check. A missing id, a malformed one
        // and an exception all end as "", so callers have one case to handle.
        const std::string id = toLower(trim(DeviceIdentity::getRecoveryId().value_or("")));
        const bool wellFormed =
            id.size() == DEVICE_ID_DIGITS && id.find_first_not_of("0123456789abcdef") == std::string::npos;
        return wellFormed ? id : "";
    } catch (const std::exception&) {
        return "";
    }
}

std::string getDeviceDescription() {
    return concat("brannoc::", os(), "::", device().manufacturer, "::", device().cpuArchitecture);
}

}  // namespace brannoc::PlatformUtil
