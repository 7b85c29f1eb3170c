/*
 * Writes a picture's manifest as a `Value` and reads one back, refusing it whole if a single field
 * is out of bounds. The reader is not told whether the picture is a banner or a background, so it
 * applies bounds that suit both and leaves the shape to `fits`, which has to be asked separately.
 */
#include "protocol/BannerManifest.h"

#include "platform/core/Text.h"
#include "platform/core/Value.h"

#include <algorithm>
#include <cstdint>

namespace brannoc {
namespace {

constexpr int MAX_HEIGHT = 600;
constexpr int ASPECT = 4;
constexpr int MAX_WIDTH = ASPECT * MAX_HEIGHT;
constexpr std::size_t MAX_URL_LENGTH = 2048;
constexpr std::string_view HTTPS = "https://";

bool isWholeUpTo(const Value& number, std::int64_t most) {
    // The type is tested first, so a value that is no integer fails before its number is compared;
    // 0 fails too.
    return number.isInteger() && number.asInt64() >= 1 && number.asInt64() <= most;
}

bool isSoundUrl(const std::string& url) {
    const auto isBlank = [](char32_t letter) { return letter < ' ' || letter == 0x7F || isWhiteSpace(letter); };
    if (utf16Length(url) > MAX_URL_LENGTH || !toLower(url).starts_with(HTTPS) ||
        std::ranges::any_of(decodeUtf8(url), isBlank))
        return false;
    const std::string_view rest = std::string_view(url).substr(HTTPS.size());
    // The host ends at the first slash, question mark or hash, or with the text if there is none.
    // An `@` is refused here but may stand in the path.
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return !host.empty() && !contains(host, "@");
}

}  // namespace

bool BannerManifest::fits(bool background) const {
    // A banner 300 high must be exactly 1200 wide.
    return background || (height <= MAX_HEIGHT && width == ASPECT * height);
}

Value bannerManifestDocument(const BannerManifest& manifest) {
    return Value::object({{BANNER_ENABLED, true},
                          {BANNER_REVISION, manifest.revision},
                          {BANNER_URL, manifest.url},
                          {BANNER_CONTENT_LENGTH, manifest.contentLength},
                          {BANNER_CHECKSUM_MD5, manifest.checksumMd5},
                          {BANNER_WIDTH, manifest.width},
                          {BANNER_HEIGHT, manifest.height}});
}

std::optional<BannerManifest> readBannerManifest(const Value& data) {
    const Value& revision = data[BANNER_REVISION];
    const Value& contentLength = data[BANNER_CONTENT_LENGTH];
    const Value& width = data[BANNER_WIDTH];
    const Value& height = data[BANNER_HEIGHT];
    // Converted before the checks, which look at the original numbers: one too large for its bound
    // is refused, whatever `asInt` made of it. The digest is lowered first because `isMd5Hex`
    // refuses capitals.
    BannerManifest manifest{revision.asInt(),      data[BANNER_URL].asText(),
                            contentLength.asInt(), toLower(data[BANNER_CHECKSUM_MD5].asText()),
                            width.asInt(),         height.asInt()};
    const bool sound = data[BANNER_ENABLED].isTrue() && isWholeUpTo(revision, INT32_MAX) &&
                       isWholeUpTo(contentLength, BannerManifest::MAX_BYTES) && isWholeUpTo(width, MAX_WIDTH) &&
                       isWholeUpTo(height, MAX_WIDTH) && isSoundUrl(manifest.url) && isMd5Hex(manifest.checksumMd5);
    return sound ? std::optional(std::move(manifest)) : std::nullopt;
}

bool isMd5Hex(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace brannoc
