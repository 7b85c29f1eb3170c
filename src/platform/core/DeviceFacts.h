#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brannoc {

struct NetworkInterface {
    std::string name;
    bool active = true;
    std::vector<std::string> addresses;
};

/// What the game knows of the device and the build. All are run-time settings, so that phone-only and debugger-only
/// behaviour can run on any machine.
struct DeviceFacts {
    void pretendToBeAndroid() {
        platformCode = "AND";
        os = "Android 14";
        manufacturer = "Android Linux";
    }

    /// "LNX", "WIN", "MAC", "AND" or "IOS".
    std::string platformCode = "LNX";
    std::string os = "Linux";
    std::string manufacturer = "Linux";
    std::string cpuArchitecture = "x86";
    std::string runtimeVersion = "1.0";
    std::string language = "en";
    /// UTC minus local time: Tehran is -210.
    int timeZoneOffsetMinutes = 0;
    int screenWidth = 1600;
    int screenHeight = 720;
    double screenDpi = 160;
    std::int64_t totalMemoryBytes = 0;
    bool debugger = false;
    /// Replaces the packaged build configuration's store when not empty.
    std::string market;
    std::vector<NetworkInterface> networkInterfaces;
    /// Why the interfaces could not be read, empty when they could. Those read before the failure are kept.
    std::string networkError;

    /// The application's private storage.
    std::string dataFolder;
    /// Where the preferences and the cached downloads are kept; the data folder where empty.
    std::string configFolder;
    std::string cacheFolder;
    /// Asked for on the command line.
    bool fullScreen = false;
    /// The read-only folder that holds "asset/", "locale/" and "data/".
    std::string packageFolder;
};

}  // namespace brannoc
