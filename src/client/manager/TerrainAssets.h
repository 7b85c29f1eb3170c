#pragma once

#include <string>

/// The names of the assets that depend on the arena.
namespace brannoc::TerrainAssets {

inline constexpr std::string_view ASSET_DIRECTORY = "asset/terrain/";

/// An arena that exists. Below 1 stands for the player's own.
int normalizeArena(int arena);
/// "terrain_03"
std::string getAssetName(int arena);
/// "battle_bg_03"
std::string getBattleBackgroundName(int arena);

/// The terrain atlas loaded for the coming or running battle, empty when none is.
const std::string& battleTerrainAssetName();
void setBattleTerrainAssetName(std::string name);

}  // namespace brannoc::TerrainAssets
