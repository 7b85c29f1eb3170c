/*
 * Empties the asset store between scenes and loads what a battle needs, keeping a record of both
 * for the server. SceneSwitcher calls `beginChange` before the old scene goes, notes moments
 * around its destruction, then calls `replaceAssets`, which purges the store and closes the
 * teardown record. Battle and test scenes then wait for a load, while the others get `onReady`
 * within the call. A finished battle load reports its errors, the present state and the last
 * battle's teardown. One change runs at a time, so a superseded load must be cancelled before the
 * next begins.
 */
#include "client/main/SceneAssetLoader.h"

#include "client/manager/TerrainAssets.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/server/traffic/RoomTraffic.h"
#include "client/stage/Assets.h"
#include "client/telemetry/ClientErrorEvent.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/ui/skeleton/SkeletonManager.h"
#include "client/util/PlatformUtil.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "platform/host/ProcessMemory.h"

#include <algorithm>

namespace brannoc {
namespace {

// These two bound the size of the report, not the count: after 20 failures it gives a
// `loadErrorCount` of 20 with 8 messages.
constexpr std::size_t MAX_RETAINED_ERRORS = 8;
constexpr std::size_t MAX_ERROR_LENGTH = 500;

}  // namespace

// Must run before the old scene is destroyed, since moments noted without a pending teardown are
// dropped. The record copies its fields because it outlives `_change`, which the next change
// overwrites.
void SceneAssetLoader::beginChange(Change change) {
    _change = std::move(change);
    if (_change.leavesBattle) {
        _pendingTeardown = Teardown{.transitionId = _change.transitionId,
                                    .fromScene = _change.fromScene,
                                    .targetScene = std::string(nameOf(_change.target)),
                                    .startedAtMs = _change.startedAtMs};
    }
}

// Leaving a battle notes "beforeDestroy", "afterDestroy", "beforePurge" and "afterPurge" in that
// order, so that comparing neighbours shows what each step released.
void SceneAssetLoader::noteTeardown(std::string_view moment) {
    if (!_pendingTeardown)
        return;
    std::vector<std::pair<std::string, Runtime>>& moments = _pendingTeardown->moments;
    // A moment noted again keeps its place.
    const auto noted = std::ranges::find(moments, moment, &std::pair<std::string, Runtime>::first);
    if (noted != moments.end())
        noted->second = runtime();
    else
        moments.emplace_back(moment, runtime());
}

// The purge has to come first, as it also clears the terrain name that `beginBattleLoad` sets. A
// test scene loads the core folder alone, with no terrain and no battle report.
void SceneAssetLoader::replaceAssets(std::function<void()> onReady) {
    purge();
    if (isBattle(_change.target)) {
        beginBattleLoad();
    } else if (_change.target != SceneName::Test) {
        onReady();
        return;
    }
    const auto onComplete = [this, onReady = std::move(onReady)] {
        // Cleared before `onReady`, which may create a scene that asks for another. The `cancel`
        // that follows such a request must not take this finished load for a running one.
        _loading = false;
        if (isBattle(_change.target)) {
            finishBattleLoad();
        }
        onReady();
    };
    // Set before the queue starts, so that a load completing within the call still leaves it
    // false.
    _loading = true;
    assetsCore().enqueue("asset/core");
    assetsCore().loadQueue(*this, {onComplete, [this](const std::string& message) { onError(message); }});
}

// Called for every accepted scene request, mostly with nothing loading, hence the early return.
// The telemetry id is empty for a test scene's load, which has no record to close.
void SceneAssetLoader::cancel() {
    if (!std::exchange(_loading, false)) {
        return;
    }
    assetsCore().purgeQueue();
    if (!_telemetryLoad.empty()) {
        TelemetryManager::instance().assetEnd(std::exchange(_telemetryLoad, {}), "canceled", "scene_superseded");
    }
}

void SceneAssetLoader::purge() {
    noteTeardown("beforePurge");
    // The skeleton manager lets go of what belongs to this store while the store still holds it.
    SkeletonManager::instance().purgeAssetManager(&assetsCore());
    assetsCore().purge();
    // Cleared before the "afterPurge" snapshot, which therefore names no terrain.
    TerrainAssets::setBattleTerrainAssetName({});
    noteTeardown("afterPurge");
    // Moving the record out ends it: later moments find nothing pending. `_lastTeardown` stays
    // until another battle is left, so going from a battle to the menu and into a new battle still
    // reports the first one's teardown.
    if (_pendingTeardown) {
        _lastTeardown = std::exchange(_pendingTeardown, std::nullopt);
        _lastTeardown->finishedAtMs = wallMs();
    }
}

// Queues only the terrain's atlas; `replaceAssets` adds the core folder and starts both as one
// queue. `_attempt` counts the battle loads begun by this loader, cancelled ones included, while
// the errors start afresh for each.
void SceneAssetLoader::beginBattleLoad() {
    auto& telemetry = TelemetryManager::instance();
    _telemetryLoad = telemetry.assetStart(_change.target == SceneName::BattleTutorial ? "tutorial" : "battle");
    telemetry.battleStage("asset_loading", "started");
    ++_attempt;
    _errorCount = 0;
    _errors.clear();
    const std::string terrain = TerrainAssets::getAssetName(RoomTraffic::instance().getBattleArena());
    TerrainAssets::setBattleTerrainAssetName(terrain);
    assetsCore().enqueue(concat(TerrainAssets::ASSET_DIRECTORY, terrain, ".atlas"));
}

// Each failure is sent to telemetry at once and counted, but the text is kept only while there is
// room. The load goes on regardless.
void SceneAssetLoader::onError(const std::string& message) {
    TelemetryManager::instance().emit(
        CLIENT_ERROR_EVENT,
        ClientErrorEvent{.subsystem = "asset_loader", .errorCode = "battle_asset_error"}.document());
    ++_errorCount;
    if (_errors.size() < MAX_RETAINED_ERRORS) {
        _errors.push_back(message.empty() ? "unknown_asset_error" : cutToLength(message, MAX_ERROR_LENGTH));
    }
}

void SceneAssetLoader::finishBattleLoad() {
    auto& telemetry = TelemetryManager::instance();
    // A load with errors ends as "degraded", and the battle still opens with what did load.
    telemetry.assetEnd(std::exchange(_telemetryLoad, {}), _errorCount > 0 ? "degraded" : "success", {}, _errorCount);
    telemetry.battleStage("assets_ready");
    // Telemetry is already closed at this point, so without a connection only the server's
    // diagnostic is skipped.
    if (!Hub::isConnected()) {
        return;
    }
    // The time runs from the start of the change and so includes the old scene's teardown. The
    // wall clock can be set back: a start at 5000 and an end at 4200 give 0, not -800.
    RecordTraffic::instance().requestRecordEvent(
        "battle_asset_diagnostic",
        Value::object({{"phase", "load_complete"},
                       {"transitionId", _change.transitionId},
                       {"attempt", _attempt},
                       {"targetScene", nameOf(_change.target)},
                       {"fromScene", _change.fromScene},
                       {"elapsedMs", std::max<std::int64_t>(0, wallMs() - _change.startedAtMs)},
                       {"loadErrorCount", _errorCount},
                       {"loadErrors", _errors},
                       {"runtime", runtime().document()},
                       {"previousBattleTeardown", _lastTeardown ? _lastTeardown->document() : Value(nullptr)}}));
}

SceneAssetLoader::Runtime SceneAssetLoader::runtime() {
    Runtime runtime{.timestampMs = wallMs(), .platform = PlatformUtil::platform(), .os = PlatformUtil::os()};
    // The fields are filled in order, so an exception leaves the rest unset, which differs from
    // false: not probed, rather than not there. The memory and driver details are read outside the
    // block and survive a failed probe.
    try {
        const AssetStore& store = assetsCore();
        const std::string& terrain = TerrainAssets::battleTerrainAssetName();
        const bool named = !terrain.empty();
        // An atlas comes in with the pictures of its pages, or not at all: its pictures are there when it is.
        const auto hasPictures = [&](const std::string& name) {
            return store.hasTexture(name) || store.hasAtlas(name);
        };
        runtime.hasCoreTexture = hasPictures("core");
        runtime.hasCoreAtlas = store.hasAtlas("core");
        runtime.hasDamageTextData = store.hasObject("damage_text");
        if (named)
            runtime.terrainAssetName = terrain;
        // Without a terrain name the two terrain flags are false, not unset, as the store is not
        // asked.
        runtime.hasTerrainTexture = named && hasPictures(terrain);
        runtime.hasTerrainAtlas = named && store.hasAtlas(terrain);
    } catch (const std::exception& error) {
        runtime.assetProbeError = error.what();
    }
    runtime.memory = processMemory();
    runtime.driverInfo = stage().graphicsDriver();
    runtime.profile = stage().graphicsProfile();
    return runtime;
}

// An empty driver text or unknown memory becomes an empty Value rather than "" or 0, so it cannot
// pass for a reading.
Value SceneAssetLoader::Runtime::document() const {
    const auto unlessEmpty = [](const std::string& text) { return text.empty() ? Value() : Value(text); };
    return Value::object({{"timestampMs", timestampMs},
                          {"platform", platform},
                          {"os", os},
                          {"hasAssetManager", true},
                          {"hasCoreTexture", hasCoreTexture},
                          {"hasCoreAtlas", hasCoreAtlas},
                          {"hasDamageTextData", hasDamageTextData},
                          {"terrainAssetName", terrainAssetName},
                          {"hasTerrainTexture", hasTerrainTexture},
                          {"hasTerrainAtlas", hasTerrainAtlas},
                          {"assetProbeError", assetProbeError},
                          {"totalMemoryBytes", memory ? Value(memory->totalBytes) : Value()},
                          {"privateMemoryBytes", memory ? Value(memory->privateBytes) : Value()},
                          {"contextDriverInfo", unlessEmpty(driverInfo)},
                          {"contextProfile", unlessEmpty(profile)}});
}

// Each moment becomes a key beside the fixed ones, as in "beforePurge" with its snapshot, so a
// moment must not share a name with a fixed field.
Value SceneAssetLoader::Teardown::document() const {
    Value document = Value::object({{"transitionId", transitionId},
                                    {"fromScene", fromScene},
                                    {"targetScene", targetScene},
                                    {"startedAtMs", startedAtMs}});
    for (const auto& [moment, runtime] : moments)
        document.set(moment, runtime.document());
    return document.set("finishedAtMs", finishedAtMs);
}

}  // namespace brannoc
