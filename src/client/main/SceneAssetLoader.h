#pragma once

#include "client/stage/SceneEvent.h"
#include "platform/core/Owner.h"
#include "platform/core/Value.h"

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
    void purge();
    void beginBattleLoad();
    void onError(const std::string& message);
    void finishBattleLoad();
    Value runtimeSnapshot() const;

    Change _change;
    bool _loading = false;
    std::string _telemetryLoad;
    int _attempt = 0;
    int _errorCount = 0;
    std::vector<std::string> _errors;
    // The teardowns of a battle as telemetry reports them, a field for each moment noted.
    Value _pendingTeardown;
    Value _lastTeardown = nullptr;
};

}  // namespace brannoc
