#pragma once

// Turns a banner's manifest into a picture, from the cache or else by download. Only the selected banner stays cached,
// and no failure reaches the player.

#include "platform/core/EventDispatcher.h"
#include "platform/display/Texture.h"
#include "protocol/BannerManifest.h"

namespace brannoc {

struct HttpResult;

/// Whether these are a PNG or a JPEG whose header states this size.
bool imageDimensionsMatch(std::string_view bytes, int width, int height);

/// Writes the bytes beside the banner's file in `folder` and moves them over it, then removes every other banner's
/// files. Throws when the bytes cannot be written; says why the move failed, or gives "".
std::string storeBanner(const std::string& folder, const std::string& key, std::string_view bytes);

class ChallengeBannerManager final : public EventDispatcher {
public:
    static constexpr EventType<> CHANGE{"challengeBannerChange"};

    /// The challenge's banner, in the folder "challenge-banners".
    static ChallengeBannerManager& instance();
    /// A cache of its own folder, named with lower-case letters and "-" only. A background may be of any shape.
    explicit ChallengeBannerManager(std::string folder = "challenge-banners", bool background = false);

    /// Without a server, an occurrence or a manifest of this cache's shape, none is selected. Selecting the same banner
    /// again only retries one that failed a while ago.
    void select(std::string_view server, std::int64_t occurrenceId, const std::optional<BannerManifest>& manifest);
    /// Missing until the selected banner is ready.
    const Texture& picture() const { return _picture; }

private:
    std::string cacheFolder() const;
    void readCache();
    void download();
    void onDownloaded(HttpResult& result);
    void writeCache(std::string bytes);
    /// Tests and decodes what `source` gives, off the loop, and shows it. `done` hears why not, or "".
    void load(std::function<std::string()> source, std::function<void(const std::string& error)> done);
    void setPicture(Texture picture);
    void armTimeout();
    void fail(const std::string& reason);

    std::string _folder;
    bool _background;
    std::string _key;
    BannerManifest _manifest;
    Texture _picture;
    /// On the uptime clock. Only after a failure.
    std::optional<std::int64_t> _retryAt;
    /// Owns the step that is under way.
    std::unique_ptr<Owner> _work;
    Timer _timeout;
};

}  // namespace brannoc
