#pragma once

// What a build of the game is for, as the device, the build and the login name it: the system that it runs on and the
// store that sells it.

#include "protocol/WireNames.h"

#include <optional>

namespace brannoc {

/// In three capitals. Phones that report themselves as iPhones say "IPH".
enum class Platform { Android, Ios, Iphone, Windows, Mac, Linux };
template <>
struct WireNames<Platform> {
    static constexpr auto NAMES = wireTable<Platform::Linux>("AND", "IOS", "IPH", "WIN", "MAC", "LNX");
};

enum class Market { GooglePlay, Cafebazaar, Myket };
template <>
struct WireNames<Market> {
    static constexpr auto NAMES = wireTable<Market::Myket>("googleplay", "cafebazaar", "myket");
};

/// The regional stores, whose builds play on the regional server and reach the player through the store's own
/// channels. Nothing, for a store that the game does not know, is none of them.
constexpr bool isRegionalMarket(std::optional<Market> market) {
    return market == Market::Cafebazaar || market == Market::Myket;
}

}  // namespace brannoc
