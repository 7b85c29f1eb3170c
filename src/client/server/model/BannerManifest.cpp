/*
 * Decides whether a banner that the server describes may be used. read() yields a manifest only if
 * each field passes, and describes() holds the picture's bytes against it: length, then MD5, then
 * the size in the header, which is found in the PNG or JPEG bytes without decoding. fits() is a
 * separate test, so a manifest that reads well may still have the wrong shape for a banner.
 */
#include "client/server/model/BannerManifest.h"

#include "platform/core/Digest.h"
#include "platform/core/Text.h"
#include "protocol/Challenge.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr int MAX_HEIGHT = 600;
constexpr int ASPECT = 4;
constexpr int MAX_WIDTH = ASPECT * MAX_HEIGHT;
constexpr std::size_t MAX_URL_LENGTH = 2048;
constexpr std::string_view HTTPS = "https://";

/// The signature, and the length and type of the first chunk.
constexpr std::string_view PNG_START{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr std::string_view JPEG_START = "\xFF\xD8";

bool isWholeUpTo(const Value& number, std::int64_t most) {
    return number.isInteger() && number.asInt64() >= 1 && number.asInt64() <= most;
}

bool isSoundUrl(const std::string& url) {
    const auto isBlank = [](char32_t letter) { return letter < ' ' || letter == 0x7F || isWhiteSpace(letter); };
    if (utf16Length(url) > MAX_URL_LENGTH || !toLower(url).starts_with(HTTPS) ||
        std::ranges::any_of(decodeUtf8(url), isBlank))
        return false;
    const std::string_view rest = std::string_view(url).substr(HTTPS.size());
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return !host.empty() && !contains(host, "@");
}

/// Big-endian; -1 past the end.
std::int64_t numberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    if (offset + length > bytes.size())
        return -1;
    std::int64_t number = 0;
    // Unsigned, so that a byte above 0x7F brings no sign bits. The bytes 02 58 give 2 * 256 + 88 =
    // 600.
    for (const unsigned char byte : bytes.substr(offset, length))
        number = number << 8 | byte;
    return number;
}

// Walks the marker segments up to the first frame header, which alone decides. Meeting the scan,
// the end of the image or a cut-off segment before it means no match.
bool jpegDimensionsMatch(std::string_view bytes, int width, int height) {
    constexpr int FILL = 0xFF;
    constexpr int START_OF_SCAN = 0xDA;
    constexpr int END_OF_IMAGE = 0xD9;
    constexpr int SHORTEST_FRAME_HEADER = 8;

    std::size_t at = JPEG_START.size();
    while (numberAt(bytes, at, 1) == FILL) {
        while (numberAt(bytes, at, 1) == FILL)
            ++at;
        const std::int64_t marker = numberAt(bytes, at++, 1);
        if (marker == START_OF_SCAN || marker == END_OF_IMAGE)
            return false;
        // These markers carry no length, so the bytes after them must not be read as one.
        const bool standsAlone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
        if (standsAlone)
            continue;
        const std::int64_t length = numberAt(bytes, at, 2);
        if (length < 2 || at + length > bytes.size())
            return false;
        // 0xC4, 0xC8 and 0xCC lie in the range but start no frame. After two length bytes and one
        // precision byte comes the height, then the width: offsets 3 and 5.
        const bool isFrameHeader =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrameHeader)
            return length >= SHORTEST_FRAME_HEADER && numberAt(bytes, at + 3, 2) == height &&
                   numberAt(bytes, at + 5, 2) == width;
        // The length counts its own two bytes, so this lands on the next marker.
        at += length;
    }
    return false;
}

}  // namespace

std::optional<BannerManifest> BannerManifest::read(const Value& data) {
    const Value& width = data[CHALLENGE_BANNER_WIDTH];
    const Value& height = data[CHALLENGE_BANNER_HEIGHT];
    const BannerManifest manifest{data[CHALLENGE_BANNER_REVISION].asInt(),
                                  data[CHALLENGE_BANNER_URL].asText(),
                                  data[CHALLENGE_BANNER_CONTENT_LENGTH].asInt(),
                                  toLower(data[CHALLENGE_BANNER_CHECKSUM_MD5].asText()),
                                  width.asInt(),
                                  height.asInt()};
    // The ranges are tested on the raw values, not on the ints already in the manifest. Height may
    // reach MAX_WIDTH here because a background may be that tall; fits() holds banners to 600.
    const bool sound = data[CHALLENGE_ENABLED].isTrue() && isWholeUpTo(data[CHALLENGE_BANNER_REVISION], INT32_MAX) &&
                       isWholeUpTo(data[CHALLENGE_BANNER_CONTENT_LENGTH], MAX_BYTES) && isWholeUpTo(width, MAX_WIDTH) &&
                       isWholeUpTo(height, MAX_WIDTH) && isSoundUrl(manifest.url) && isMd5Hex(manifest.checksumMd5);
    return sound ? std::optional(manifest) : std::nullopt;
}

bool BannerManifest::fits(bool background) const {
    return background || (height <= MAX_HEIGHT && width == ASPECT * height);
}

bool BannerManifest::describes(std::string_view bytes) const {
    return std::ssize(bytes) == contentLength && md5Hex(bytes) == checksumMd5 &&
           imageDimensionsMatch(bytes, width, height);
}

bool imageDimensionsMatch(std::string_view bytes, int width, int height) {
    if (bytes.starts_with(PNG_START))
        return numberAt(bytes, PNG_START.size(), 4) == width && numberAt(bytes, PNG_START.size() + 4, 4) == height;
    return bytes.starts_with(JPEG_START) && jpegDimensionsMatch(bytes, width, height);
}

bool isMd5Hex(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace brannoc
