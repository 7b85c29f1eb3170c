#pragma once

#include "client/stage/SceneEvent.h"
#include "platform/core/Owner.h"
#include "platform/core/Value.h"
#include "platform/host/ProcessMemory.h"

#include <optional>
#include <utility>
#include <vector>

namespace brannoc {

/// Empties and refills the per-scene asset store during a scene change. A failed or slow battle load is hard to see
/// from outside, so it keeps a record of each load and teardown, and reports it to the server.
class SceneAssetLoader final : private Owner {
public:
    struct Change {
        int transitionId = 0;
        SceneName target = SceneName::Splash;
        std::string fromScene;
        std::int64_t startedAtMs = 0;
        bool leavesBattle = false;
    };

    void beginChange(Change change);
    /// Adds a snapshot of this moment to the record of the battle being left, if one is.
    void noteTeardown(std::string_view moment);
    /// `onReady` runs at once for a scene without assets of its own. Load errors never stop it.
    void replaceAssets(std::function<void()> onReady);
    void cancel();

    bool isLoading() const { return _loading; }

private:
    /// What the game held of a battle's assets, and of memory, at one moment.
    struct Runtime {
        /// In the layout that the server has always been sent.
        Value document() const;

        std::int64_t timestampMs = 0;
        std::string platform;
        std::string os;
        // Each as far as the probe of the store went; an error stops it.
        std::optional<bool> hasCoreTexture;
        std::optional<bool> hasCoreAtlas;
        std::optional<bool> hasDamageTextData;
        std::optional<std::string> terrainAssetName;
        std::optional<bool> hasTerrainTexture;
        std::optional<bool> hasTerrainAtlas;
        std::optional<std::string> assetProbeError;
        /// Where the system says.
        std::optional<ProcessMemory> memory;
        std::string driverInfo;
        std::string profile;
    };

    /// The teardown of a battle, with a snapshot of each moment noted.
    struct Teardown {
        /// In the layout that the server has always been sent: the moments in the order first noted.
        Value document() const;

        int transitionId = 0;
        std::string fromScene;
        std::string targetScene;
        std::int64_t startedAtMs = 0;
        std::vector<std::pair<std::string, Runtime>> moments;
        std::optional<std::int64_t> finishedAtMs;
    };

    void purge();
    void beginBattleLoad();
    void onError(const std::string& message);
    void finishBattleLoad();
    static Runtime runtime();

    Change _change;
    bool _loading = false;
    std::string _telemetryLoad;
    int _attempt = 0;
    int _errorCount = 0;
    std::vector<std::string> _errors;
    std::optional<Teardown> _pendingTeardown;
    std::optional<Teardown> _lastTeardown;
};

}  // namespace brannoc
