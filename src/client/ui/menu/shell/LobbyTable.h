#pragma once

/// What the game's features bring to the lobby. The lobby scene makes it in its menu/LobbyTable.cpp, where each feature
/// adds its lines to `describeLobby`.

#include "platform/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace brannoc {

class CatalogPane;
class DisplayObject;
class LobbyFeature;
class Menu;
class MenuScreenAbstract;

/// Server data that the lobby waits for before it opens.
struct AwaitedData {
    std::string name;
    /// Whether an earlier answer will do. Without it, every lobby waits for a new one.
    std::function<bool()> isHeld = {};
};

/// A mark on a dock button. Both are asked every second, and on `Dock::updateBadges`.
struct DockBadge {
    std::string screenID;
    /// The number in the pill, which hides at 0.
    std::function<int()> count = {};
    /// The texture beside it; empty for none.
    std::function<std::string()> status = {};
};

struct LobbyTable {
    template <class Screen>
    void addScreen(std::string id) {
        screens.push_back({std::move(id), [] { return make<Screen>(); }});
    }
    template <class Feature>
    void addFeature() {
        features.push_back([](Menu& menu) { return make<Feature>(menu); });
    }

    struct ScreenEntry {
        std::string id;
        std::function<Ref<MenuScreenAbstract>()> make;
    };
    std::vector<ScreenEntry> screens;
    std::vector<std::function<Ref<LobbyFeature>(Menu&)>> features;
    std::vector<AwaitedData> awaited;
    std::vector<DockBadge> badges;

    /// What the settings button and the player's name open. Each raises CLOSE when it is done.
    std::function<Ref<DisplayObject>()> settingsScreen;
    std::function<Ref<CatalogPane>()> ownProfilePane;
};

}  // namespace brannoc
