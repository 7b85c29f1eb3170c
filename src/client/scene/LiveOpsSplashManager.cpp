/*
 * Decodes the cached splash in the background at the start, then brings the cache in line with the
 * newest manifest: a download, a removal or nothing. `_resolved` holds updates back until the
 * cache has been read, and `_active` lets only one download run at a time. Each download ends in
 * `finishUpdate`, which frees `_active` and looks at the pending manifest again, so a revision
 * that came in meanwhile gets its turn. The revision and checksum in the local store tell the next
 * run what this one achieved.
 */
#include "client/scene/LiveOpsSplashManager.h"

#include "client/log/GameLog.h"
#include "client/stage/Canvas.h"
#include "client/util/LocalStore.h"
#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Bitmap.h"
#include "platform/net/Fetch.h"

namespace brannoc {
namespace {

// 2 << 20 is 2,097,152 bytes, or 2 MiB; a manifest that announces more is rejected before anything
// is fetched.
constexpr int MAX_BYTES = 2 << 20;
constexpr int IDLE_TIMEOUT_MS = 15'000;
constexpr int TOTAL_TIMEOUT_MS = 45'000;
constexpr int RETRY_DELAY_MS = 10'000;
constexpr std::string_view DOWNLOAD_SUFFIX = ".download";

std::string cachePath() {
    return Runtime::current().cachePath("liveops/splash.img");
}

void log(std::string_view what, const Value& detail) {
    GameLog::print("LIVE OPS SPLASH :::", what, detail);
}

/// Throws the reason why these bytes are no splash.
Bitmap decodeSplash(const std::string& bytes) {
    // A missing bitmap ends the condition before its size is read, and the same test then picks
    // the error text.
    auto bitmap = Bitmap::decode(bytes);
    if (!bitmap || bitmap->width != DESIGN_WIDTH || bitmap->height != DESIGN_HEIGHT) {
        throw std::runtime_error(bitmap ? "invalid_dimensions" : "decode_failed");
    }
    return std::move(*bitmap);
}

bool isUsable(const LiveOpsSplashManifest& manifest) {
    // The digest must be 32 lower-case hex digits. Upper case passes too, since `considerManifest`
    // has lowered it before this looks.
    const std::string& digest = manifest.checksumMd5;
    return manifest.url.starts_with("https://") && manifest.contentLength > 0 && manifest.contentLength <= MAX_BYTES &&
           digest.size() == 32 && digest.find_first_not_of("0123456789abcdef") == std::string::npos;
}

void recordRevision(std::int64_t revision, const std::string& digest) {
    LocalStore::saveValue(StoreKey::LiveOpsSplashRevision, revision);
    LocalStore::saveValue(StoreKey::LiveOpsSplashChecksumMd5, digest);
}

}  // namespace

LiveOpsSplashManager& LiveOpsSplashManager::instance() {
    return service<LiveOpsSplashManager>();
}

bool LiveOpsSplashManager::hasCache() {
    const std::string path = cachePath();
    return fileExists(path) && !isFolder(path);
}

LiveOpsSplashManager::LiveOpsSplashManager() {
    const std::string path = cachePath();
    // Clears away a partial file that an interrupted run may have left, whether or not there is a
    // finished picture.
    removeFile(concat(path, DOWNLOAD_SUFFIX));
    if (!hasCache()) {
        _resolved = true;
        return;
    }
    // Shared by the two lambdas: the background job fills the bitmap, and the completion makes the
    // texture from it.
    const auto bitmap = std::make_shared<Bitmap>();
    const auto onDecoded = [this, bitmap, path](const std::string& error) {
        _cacheValid = error.empty();
        if (_cacheValid) {
            _picture = Texture::fromBitmap(std::move(*bitmap));
        } else {
            // With the bad file gone, `hasCache` no longer promises a picture, and `_cacheValid`
            // stays false so that the same revision can be downloaded again.
            removeFile(path);
            log("cached image ignored", error);
        }
        resolve();
    };
    loop().runInBackground(
        *this, [bitmap, path] { *bitmap = decodeSplash(readFile(path)); }, onDecoded);
}

void LiveOpsSplashManager::whenCacheResolved(std::function<void()> listener) {
    _listeners.push_back(std::move(listener));
    // A latecomer is called at once, through the same path as those who waited.
    if (_resolved) {
        resolve();
    }
}

void LiveOpsSplashManager::resolve() {
    _resolved = true;
    // The list is emptied before the calls, so each listener runs once. One that registers another
    // from inside its call finds `_resolved` set, and the new one runs straight away.
    for (const auto& listener : std::exchange(_listeners, {})) {
        listener();
    }
    if (_updateRequested) {
        startPendingUpdate();
    }
}

void LiveOpsSplashManager::considerManifest(const LiveOpsSplashManifest& manifest) {
    // With nothing pending the bar is 0, so a revision of 0 or less is never taken. An equal
    // revision is ignored as well: the first manifest to bring it stands.
    if (manifest.revision > (_pending ? _pending->revision : 0)) {
        _pending = manifest;
        _pending->checksumMd5 = toLower(manifest.checksumMd5);
    }
}

void LiveOpsSplashManager::startPendingUpdate() {
    // Remembered even if this returns early, so that `resolve` can start the update once the cache
    // has been read.
    _updateRequested = true;
    if (!_resolved || !_pending || _active) {
        return;
    }
    const std::int64_t revision = _pending->revision;
    const std::int64_t stored = LocalStore::readValue(StoreKey::LiveOpsSplashRevision).asInt64();
    const std::string storedDigest = toLower(LocalStore::readValue(StoreKey::LiveOpsSplashChecksumMd5).asText());
    // The second test also ends the cycle with `finishUpdate`, which calls this again after a
    // success or a failure alike.
    if (revision < stored || revision == _attemptedRevision) {
        return;
    }
    // With 7 stored, revision 6 has already been dropped above. An enabled 7 with the same
    // checksum downloads only if the cached picture proved unusable, and with another checksum it
    // is refused. An enabled 8 downloads, and a disabled 8 removes the picture.
    if (!_pending->enabled) {
        if (revision > stored) {
            retire(revision);
        }
    } else if (revision == stored && _pending->checksumMd5 != storedDigest) {
        log("conflicting manifest for revision", revision);
    } else if (!isUsable(*_pending)) {
        log("rejected invalid manifest", revision);
    } else if (revision > stored || !_cacheValid) {
        _attemptedRevision = revision;
        _active = _pending;
        download(false);
    }
}

void LiveOpsSplashManager::retire(std::int64_t revision) {
    _attemptedRevision = revision;
    // A picture that is already absent counts as removed. If removal fails, the revision goes
    // unrecorded, so a later run can try again.
    if (!fileExists(cachePath()) || removeFile(cachePath())) {
        recordRevision(revision, "");
    } else {
        log("retire failed", revision);
    }
}

void LiveOpsSplashManager::download(bool isRetry) {
    // The announced length is also the limit for the body, so a longer answer fails as TooLarge.
    const HttpRequest request{.url = _active->url,
                              .maxBytes = static_cast<std::size_t>(_active->contentLength),
                              .timeoutMs = TOTAL_TIMEOUT_MS,
                              .idleTimeoutMs = IDLE_TIMEOUT_MS};
    fetch(*this, request, [this, isRetry](HttpResult& result) {
        if (result.ok()) {
            // A body that is too large and a security error would only repeat themselves, so
            // neither gets a retry.
            verifyAndStore(std::move(result.body));
        } else if (result.error == HttpError::TooLarge || result.error == HttpError::Security) {
            failUpdate(result.error == HttpError::TooLarge ? "download_too_large" : result.errorText);
        } else {
            onDownloadFailed(result, isRetry);
        }
    });
}

void LiveOpsSplashManager::onDownloadFailed(const HttpResult& result, bool isRetry) {
    const std::string reason =
        concat(result.error == HttpError::Timeout ? "download_timeout" : "io_error_" + result.errorText, " (HTTP ",
               result.status, ", ", result.body.size(), " bytes received)");
    // A 4xx answer is final, except 408, which reports a timeout: 404 fails at once, while 408 or
    // 503 gets one more try.
    const bool refused = result.status >= 400 && result.status <= 499 && result.status != 408;
    if (isRetry || refused || _pending->revision != _active->revision) {
        failUpdate(reason);
        return;
    }
    log("scheduling retry", reason);
    after(RETRY_DELAY_MS, [this] {
        // A newer manifest may have arrived during the wait. Then the old download is dropped, and
        // `finishUpdate` turns to the new one.
        if (_pending->revision == _active->revision) {
            download(true);
        } else {
            finishUpdate();
        }
    });
}

void LiveOpsSplashManager::verifyAndStore(std::string bytes) {
    // The job takes copies of the manifest and the path, so it touches no member while it runs in
    // the background.
    auto store = [bytes = std::move(bytes), manifest = *_active, path = cachePath()] {
        if (std::ssize(bytes) != manifest.contentLength || md5Hex(bytes) != manifest.checksumMd5) {
            throw std::runtime_error("download_validation_failed");
        }
        // Decoded only for the check: it throws before the write if the picture is broken or has
        // the wrong size. `_picture` keeps what it had for this run.
        decodeSplash(bytes);
        writeFile(path, bytes, DOWNLOAD_SUFFIX);
    };
    loop().runInBackground(*this, std::move(store), [this](const std::string& error) {
        if (!error.empty()) {
            failUpdate(error);
            return;
        }
        // Recorded only after the file is written. If the game stops in between, the store still
        // holds the older revision and the next run downloads again.
        recordRevision(_active->revision, _active->checksumMd5);
        log("cached revision", _active->revision);
        finishUpdate();
    });
}

void LiveOpsSplashManager::failUpdate(const std::string& reason) {
    log("update failed", reason);
    finishUpdate();
}

void LiveOpsSplashManager::finishUpdate() {
    // Must come first, since `startPendingUpdate` does nothing while `_active` is set.
    _active.reset();
    startPendingUpdate();
}

}  // namespace brannoc
