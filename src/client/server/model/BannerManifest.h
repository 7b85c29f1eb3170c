#pragma once

// What the server promises about a banner, and the tests that its bytes must pass before a decoder sees them.

#include "platform/core/Value.h"

namespace brannoc {

struct BannerManifest {
    static constexpr int MAX_BYTES = 2 << 20;

    /// Nothing unless every field is sound, the address is HTTPS, and the picture is up to 2400 pixels each way.
    static std::optional<BannerManifest> read(const Value& data);

    /// A banner is four times as wide as high, up to 600 pixels high; a background may have any shape.
    bool fits(bool background) const;

    /// Length, digest and the size that the header states.
    bool describes(std::string_view bytes) const;

    int revision = 0;
    std::string url;
    int contentLength = 0;
    /// In lower case.
    std::string checksumMd5;
    int width = 0;
    int height = 0;
};

/// Whether these are a PNG or a JPEG whose header states this size.
bool imageDimensionsMatch(std::string_view bytes, int width, int height);
/// 32 hexadecimal digits in lower case.
bool isMd5Hex(std::string_view text);

}  // namespace brannoc
