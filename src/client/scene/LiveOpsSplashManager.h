#pragma once

#include "client/server/model/LoginResult.h"
#include "platform/core/Owner.h"
#include "platform/display/Texture.h"

namespace brannoc {

struct HttpResult;

/// Keeps the one splash picture with which the server can replace the built-in one. A picture is downloaded and
/// verified in the background, and shown from the next start. No failure ever reaches the player.
class LiveOpsSplashManager final : private Owner {
public:
    /// The first call starts reading the cache.
    static LiveOpsSplashManager& instance();
    LiveOpsSplashManager();

    /// Whether a picture is cached, to be shown instead of the built-in one if it proves whole. Asks nothing of the
    /// manager, which need not have been made.
    static bool hasCache();
    /// Missing until the cache is resolved, and when it holds nothing usable.
    const Texture& cachedPicture() const { return _picture; }
    void whenCacheResolved(std::function<void()> listener);

    /// Only a higher revision replaces the pending manifest.
    void considerManifest(const LiveOpsSplashManifest& manifest);
    /// Starts what the pending manifest calls for, unless something runs. Each revision is tried once per run.
    void startPendingUpdate();

private:
    void resolve();
    void retire(std::int64_t revision);
    void download(bool isRetry);
    void onDownloadFailed(const HttpResult& result, bool isRetry);
    void verifyAndStore(std::string bytes);
    void failUpdate(const std::string& reason);
    void finishUpdate();

    Texture _picture;
    bool _resolved = false;
    bool _cacheValid = false;
    std::vector<std::function<void()>> _listeners;
    std::optional<LiveOpsSplashManifest> _pending;
    std::optional<LiveOpsSplashManifest> _active;
    std::int64_t _attemptedRevision = 0;
    bool _updateRequested = false;
};

}  // namespace brannoc
