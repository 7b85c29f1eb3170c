#pragma once

// What the search for a match is opened with.

#include "client/stage/SceneEvent.h"
#include "protocol/GameMode.h"

namespace brannoc {

struct MatchSearch {
    WireWord<GameMode> mode;
    /// The player has accepted a party's invitation, and only waits for its battle.
    bool cameByInvite = false;

    // Map battles
    /// Counted from 1. Without one, the deck chosen last.
    std::optional<int> keshMapDeckIndex;
    /// Without one, the map.
    std::string returnMenuScreenID;
};

struct SearchData : SceneData {
    explicit SearchData(MatchSearch search) : search(std::move(search)) {}

    MatchSearch search;
};

/// `bubble(CHANGE_SCENE, searchRequest({.mode = mode}))`
inline SceneRequest searchRequest(MatchSearch search) {
    return {.sceneName = SceneName::BattlePreloader, .sceneData = std::make_shared<SearchData>(std::move(search))};
}

}  // namespace brannoc
