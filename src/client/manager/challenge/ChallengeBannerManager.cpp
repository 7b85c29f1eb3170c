/*
 * Turns the selected banner's manifest into a texture. select derives a key from the server, the
 * occurrence and the manifest, then tries the cached file of that name and falls back to a
 * download. Both ways go through load, which checks and decodes in the background; a downloaded
 * banner is shown first and cached afterwards. The steps belong to `_work`, which select replaces
 * and fail releases. A failure also sets the time before which selecting the same banner again
 * does nothing.
 */
#include "client/manager/challenge/ChallengeBannerManager.h"

#include "client/log/GameLog.h"
#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TexturePage.h"
#include "platform/net/Fetch.h"

#include <stdexcept>

namespace brannoc {
namespace {

constexpr int TIMEOUT_MS = 15'000;
constexpr int BACK_OFF_MS = 30'000;
constexpr char IMAGE_SUFFIX[] = ".img";
constexpr char DOWNLOAD_SUFFIX[] = ".download";

/// The signature, and the length and type of the first chunk.
constexpr std::string_view PNG_START{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr std::string_view JPEG_START = "\xFF\xD8";

/// Big-endian; -1 past the end.
std::int64_t numberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    // The -1 equals no marker, length or size, so a file that is cut short fails the comparisons
    // without a separate check.
    if (offset + length > bytes.size())
        return -1;
    std::int64_t number = 0;
    // The byte has to be unsigned: as a signed char, 0xFF would be extended to -1 and spoil the
    // number. The bytes 01 02 give 258.
    for (const unsigned char byte : bytes.substr(offset, length))
        number = number << 8 | byte;
    return number;
}

// Walks the segments up to the first frame header, which is where a JPEG states its size. Any
// break in the chain of markers ends the walk with false.
bool jpegDimensionsMatch(std::string_view bytes, int width, int height) {
    constexpr int FILL = 0xFF;
    constexpr int START_OF_SCAN = 0xDA;
    constexpr int END_OF_IMAGE = 0xD9;
    constexpr int SHORTEST_FRAME_HEADER = 8;

    std::size_t at = JPEG_START.size();
    while (numberAt(bytes, at, 1) == FILL) {
        // Any number of fill bytes may stand before a marker.
        while (numberAt(bytes, at, 1) == FILL)
            ++at;
        const std::int64_t marker = numberAt(bytes, at++, 1);
        // Picture data or the end has come before a frame header, so no size can be confirmed.
        if (marker == START_OF_SCAN || marker == END_OF_IMAGE)
            return false;
        // These markers carry no length, and the next marker follows directly.
        const bool standsAlone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
        if (standsAlone)
            continue;
        // The length counts its own two bytes but not the marker. With `at` on the length field at
        // 4 and a length of 16, the next marker is at 20.
        const std::int64_t length = numberAt(bytes, at, 2);
        if (length < 2 || at + length > bytes.size())
            return false;
        // C4, C8 and CC lie in the range of the frame headers but are not frames: Huffman tables,
        // a reserved code and arithmetic coding conditions.
        const bool isFrameHeader =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // After the length (2 bytes) and the precision (1) come the height (2), the width (2) and
        // the component count (1): eight bytes at least, with the height at 3 and the width at 5.
        if (isFrameHeader)
            return length >= SHORTEST_FRAME_HEADER && numberAt(bytes, at + 3, 2) == height &&
                   numberAt(bytes, at + 5, 2) == width;
        at += length;
    }
    return false;
}

/// Length, digest and the size that the header states.
bool describes(const BannerManifest& manifest, std::string_view bytes) {
    // The cheap comparison of lengths comes first, so a digest is computed only for bytes of the
    // right length.
    return std::ssize(bytes) == manifest.contentLength && md5Hex(bytes) == manifest.checksumMd5 &&
           imageDimensionsMatch(bytes, manifest.width, manifest.height);
}

/// Throws the reason why these bytes are not the banner. The picture keeps the file's bytes and decodes them again when
/// it is first drawn, so that a banner that is not shown holds none of its pixels, and one that is shown only the GPU's
/// copy of them.
Texture decodeBanner(const BannerManifest& manifest, std::string bytes) {
    // Tested before decoding, so the decoder is given only a file whose header states the expected
    // size.
    if (!describes(manifest, bytes))
        throw std::runtime_error("download_invalid");
    const std::optional<Bitmap> bitmap = Bitmap::decode(bytes);
    // The decoded size is compared as well, since the header test does not prove what the decoder
    // makes of the file.
    if (!bitmap || bitmap->width != manifest.width || bitmap->height != manifest.height)
        throw std::runtime_error(bitmap ? "invalid_dimensions" : "ioError");
    Texture::Region region;
    region.width = bitmap->width;
    region.height = bitmap->height;
    region.opaque = bitmap->isOpaque();
    region.page = std::make_shared<TexturePage>(
        TexturePage::Loader([file = std::make_shared<const std::string>(std::move(bytes))](bool /*dense*/) {
            return PictureRows::decode(*file).value_or(Bitmap());
        }));
    return Texture(std::move(region));
}

const char* reasonOf(HttpError error) {
    switch (error) {
        case HttpError::TooLarge: return "download_too_large";
        case HttpError::Timeout: return "timeout";
        case HttpError::Security: return "securityError";
        default: return "ioError";
    }
}

}  // namespace

bool imageDimensionsMatch(std::string_view bytes, int width, int height) {
    if (bytes.starts_with(PNG_START))
        return numberAt(bytes, PNG_START.size(), 4) == width && numberAt(bytes, PNG_START.size() + 4, 4) == height;
    return bytes.starts_with(JPEG_START) && jpegDimensionsMatch(bytes, width, height);
}

std::string storeBanner(const std::string& folder, const std::string& key, std::string_view bytes) {
    // Written under another name first, so an interrupted write leaves no partial file under the
    // name that readCache opens.
    const std::string temporary = joinPath(folder, key + DOWNLOAD_SUFFIX);
    writeFile(temporary, bytes);
    // Returns before the cleanup, so a failed move leaves the other banners' files in place.
    if (const std::string cached = joinPath(folder, key + IMAGE_SUFFIX); !moveFile(temporary, cached))
        return concat("cannot move ", temporary, " to ", cached);
    // Removes only names made of an MD5 key and one of the two suffixes; anything else in the
    // folder stays.
    for (const std::string& name : listFolder(folder)) {
        const std::string stem = name.substr(0, key.size());
        if (stem != key && isMd5Hex(stem) && (name == stem + IMAGE_SUFFIX || name == stem + DOWNLOAD_SUFFIX))
            removeFile(joinPath(folder, name));
    }
    return "";
}

ChallengeBannerManager& ChallengeBannerManager::instance() {
    return service<ChallengeBannerManager>();
}

ChallengeBannerManager::ChallengeBannerManager(std::string folder, bool background)
    : _folder(std::move(folder)), _background(background) {
    // The name becomes part of a path. Without dots and separators it cannot lead out of its
    // parent folder.
    if (_folder.empty() || _folder.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") != std::string::npos)
        throw std::invalid_argument("Invalid image cache");
}

std::string ChallengeBannerManager::cacheFolder() const {
    return Runtime::current().cachePath("liveops/" + _folder);
}

void ChallengeBannerManager::select(std::string_view server, std::int64_t occurrenceId,
                                    const std::optional<BannerManifest>& manifest) {
    const std::optional<BannerManifest> banner = manifest && manifest->fits(_background) ? manifest : std::nullopt;
    // The url is not part of the key, so a banner that merely moved to another address is still
    // served from the cache.
    const std::string key =
        banner && !server.empty() && occurrenceId > 0
            ? md5Hex(concat(server, "|", occurrenceId, "|", banner->revision, "|", banner->checksumMd5, "|",
                            banner->contentLength, "|", banner->width, "x", banner->height))
            : "";
    // The same banner is left alone when it is shown, under way or failed recently. After a
    // failure at uptime 100,000, calls are ignored until 130,000.
    if (key == _key && (_picture || !_retryAt || uptimeMs() < *_retryAt))
        return;
    _work = std::make_unique<Owner>();
    _retryAt.reset();
    _manifest = banner.value_or(BannerManifest{});
    // The old picture goes only when the key changes; a retry of the same banner raises no CHANGE
    // here.
    if (std::exchange(_key, key) != key)
        setPicture({});
    if (!_key.empty())
        readCache();
}

void ChallengeBannerManager::readCache() {
    const std::string path = joinPath(cacheFolder(), _key + IMAGE_SUFFIX);
    armTimeout();
    // A cached file that cannot be read and one that fails the checks are treated alike: removed,
    // then downloaded.
    load([path] { return readFile(path); },
         [this, path](const std::string& error) {
             if (error.empty())
                 return;
             removeFile(path);
             download();
         });
}

void ChallengeBannerManager::download() {
    // This one timeout covers the transfer and the decoding after it, since onDownloaded does not
    // arm another.
    armTimeout();
    fetch(*_work, {.url = _manifest.url, .maxBytes = static_cast<std::size_t>(_manifest.contentLength)},
          [this](HttpResult& result) { onDownloaded(result); });
}

void ChallengeBannerManager::onDownloaded(HttpResult& result) {
    if (!result.ok())
        return fail(reasonOf(result.error));
    // Shared because the bytes are needed twice: by the decoding in the background and then for
    // the cache.
    const auto bytes = std::make_shared<const std::string>(std::move(result.body));
    load([bytes] { return *bytes; },
         [this, bytes](const std::string& error) { error.empty() ? writeCache(*bytes) : fail(error); });
}

void ChallengeBannerManager::load(std::function<std::string()> source, std::function<void(const std::string&)> done) {
    const auto picture = std::make_shared<Texture>();
    // The job takes a copy of the manifest, as select may replace the member meanwhile. The shared
    // texture carries the result back to the loop.
    loop().runInBackground(
        *_work, [picture, source, manifest = _manifest] { *picture = decodeBanner(manifest, source()); },
        [this, picture, done](const std::string& error) {
            // Must come before `done`, which may start a download or a cache write with a timeout
            // of its own; cancelling later would stop that one.
            _timeout.cancel();
            if (error.empty())
                setPicture(std::move(*picture));
            done(error);
        });
}

void ChallengeBannerManager::writeCache(std::string bytes) {
    armTimeout();
    const auto promotion = std::make_shared<std::string>();
    // Two kinds of failure come back: `error` when the bytes could not be written, `promotion`
    // when only the move failed. The latter is logged and sets no retry time.
    loop().runInBackground(
        *_work,
        [folder = cacheFolder(), key = _key, bytes = std::move(bytes), promotion] {
            *promotion = storeBanner(folder, key, bytes);
        },
        [this, promotion](const std::string& error) {
            _timeout.cancel();
            // The banner is shown all the same; only a failed write holds the next attempt back.
            if (!error.empty())
                fail("cache_write_failed");
            else if (!promotion->empty())
                GameLog::print("CHALLENGE BANNER ::: cache promotion failed", *promotion);
        });
}

void ChallengeBannerManager::setPicture(Texture picture) {
    _picture = std::move(picture);
    dispatch(CHANGE);
}

void ChallengeBannerManager::armTimeout() {
    _timeout = _work->after(TIMEOUT_MS, [this] { fail("timeout"); });
}

// Key and picture stay as they are, so a later select recognizes the banner and can tell whether
// it needs a retry.
void ChallengeBannerManager::fail(const std::string& reason) {
    GameLog::print("CHALLENGE BANNER ::: using fallback/cache", reason);
    _retryAt = uptimeMs() + BACK_OFF_MS;
    _work.reset();
}

}  // namespace brannoc
