#pragma once

// What the server promises about a downloadable picture: where it is, how large, its digest and its size in pixels.
// The client keeps the bytes only if they are as promised.

#include <optional>
#include <string>
#include <string_view>

namespace brannoc {

class Value;

inline constexpr char BANNER_ENABLED[] = "enabled";
inline constexpr char BANNER_REVISION[] = "revision";
inline constexpr char BANNER_URL[] = "url";
inline constexpr char BANNER_CONTENT_LENGTH[] = "contentLength";
inline constexpr char BANNER_CHECKSUM_MD5[] = "checksumMd5";
inline constexpr char BANNER_WIDTH[] = "width";
inline constexpr char BANNER_HEIGHT[] = "height";

struct BannerManifest {
    static constexpr int MAX_BYTES = 2 << 20;

    /// A banner is four times as wide as high, up to 600 pixels high; a background may have any shape.
    bool fits(bool background) const;

    int revision = 0;
    std::string url;
    int contentLength = 0;
    /// In lower case.
    std::string checksumMd5;
    int width = 0;
    int height = 0;
};

/// Written as enabled, which a manifest always is.
Value bannerManifestDocument(const BannerManifest& manifest);
/// Nothing unless it is enabled, every field is sound, the address is HTTPS, and the picture is up to 2400 pixels each
/// way.
std::optional<BannerManifest> readBannerManifest(const Value& data);

/// 32 hexadecimal digits in lower case.
bool isMd5Hex(std::string_view text);

}  // namespace brannoc
