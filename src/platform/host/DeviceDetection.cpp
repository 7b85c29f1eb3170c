/*
 * Gathers facts about the machine from the system and SDL into one DeviceFacts. Each helper fills
 * in its own fields and leaves them alone when its query fails, so one failure does not stop the
 * rest. `detectDevice` runs all but the screen query, which needs SDL's video to be running and is
 * called separately.
 */
#include "platform/host/DeviceDetection.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <system_error>

#include "platform/core/Files.h"

namespace brannoc {
namespace {

constexpr double DESKTOP_DPI = 96;
constexpr std::int64_t MEBIBYTE = 1 << 20;

void detectSystem(DeviceFacts& facts) {
    utsname system{};
    if (uname(&system) != 0)
        return;
    facts.os = std::string(system.sysname) + " " + system.release;
    const std::string_view machine = system.machine;
    // "aarch64" gives ARM; every name without either prefix counts as x86.
    facts.cpuArchitecture = machine.starts_with("arm") || machine.starts_with("aarch") ? "ARM" : "x86";
}

void detectRegion(DeviceFacts& facts) {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // Only the first entry, the most preferred one, is used.
        if (locales->language)
            facts.language = locales->language;
        SDL_free(locales);
    }
    const std::time_t now = std::time(nullptr);
    // `tm_gmtoff` counts seconds east of UTC, and the sign is turned: one hour east, 3600, becomes
    // -60.
    if (std::tm local{}; localtime_r(&now, &local))
        facts.timeZoneOffsetMinutes = static_cast<int>(-local.tm_gmtoff / 60);
}

void detectNetwork(DeviceFacts& facts) {
    std::vector<NetworkInterface>& interfaces = facts.networkInterfaces;
    ifaddrs* entries = nullptr;
    if (getifaddrs(&entries) != 0) {
        facts.networkError = std::error_code(errno, std::generic_category()).message();
        return;
    }
    for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) {
        char address[NI_MAXHOST];
        // The length has room for an IPv4 or an IPv6 address. Entries of other families fail here
        // and are skipped, and the numeric form avoids a name lookup.
        if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK) ||
            getnameinfo(entry->ifa_addr, sizeof(sockaddr_in6), address, sizeof address, nullptr, 0, NI_NUMERICHOST) !=
                0) {
            continue;
        }
        auto known = std::find_if(interfaces.begin(), interfaces.end(),
                                  [&](const auto& each) { return each.name == entry->ifa_name; });
        // The system lists an interface once per address, so an IPv4 and an IPv6 entry of the same
        // name become one interface with two addresses. `insert` may move the elements, hence the
        // new iterator.
        if (known == interfaces.end())
            known = interfaces.insert(known, {entry->ifa_name, (entry->ifa_flags & IFF_RUNNING) != 0});
        known->addresses.emplace_back(address);
    }
    freeifaddrs(entries);
}

}  // namespace

void detectScreen(DeviceFacts& facts) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        facts.screenWidth = mode.w;
        facts.screenHeight = mode.h;
    }
    float dpi = 0;
    // A reported density of 0 is treated like a failure.
    facts.screenDpi = SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0 ? dpi : DESKTOP_DPI;
}

DeviceFacts detectDevice() {
    DeviceFacts facts;
    detectSystem(facts);
    detectRegion(facts);
    // SDL answers in mebibytes as an int; the 64-bit constant keeps 16384 of them from
    // overflowing.
    facts.totalMemoryBytes = SDL_GetSystemRAM() * MEBIBYTE;
    detectNetwork(facts);
    facts.dataFolder = defaultDataFolder();
    facts.packageFolder = defaultPackageFolder();
    return facts;
}

}  // namespace brannoc
