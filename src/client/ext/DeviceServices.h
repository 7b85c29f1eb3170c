#pragma once

/// The wrappers of the small device services. Where an extension is missing they answer false, or do nothing.

#include <optional>
#include <string>

namespace brannoc {

/// A store's in-app review flow.
namespace Review {
inline constexpr std::string_view EXTENSION_ID = "com.hadrel.ext.review";
inline constexpr std::string_view STORE_GOOGLEPLAY = "googleplay";
inline constexpr std::string_view STORE_CAFEBAZAAR = "cafebazaar";
inline constexpr std::string_view STORE_MYKET = "myket";

bool initialize(std::string_view store, std::string_view packageId);
/// Starts the flow, if the last `initialize` succeeded.
bool bump();
}  // namespace Review

namespace Share {
inline constexpr std::string_view EXTENSION_ID = "com.hadrel.ext.share";

bool isSupported();
/// When nothing was shared, callers copy the text to the clipboard instead.
bool shareText(std::string_view text, const std::optional<std::string>& subject = {});
bool openUrlInApp(std::string_view url, std::string_view packageName);
}  // namespace Share

namespace Vibrate {
inline constexpr std::string_view EXT_ID = "com.nimbre.ext.vibrate";

void vibrate(int milliseconds = 100);
}  // namespace Vibrate

}  // namespace brannoc
