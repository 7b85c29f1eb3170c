#pragma once

/// What the menu tutorial needs to know of the lobby and of the player's things, in the words of its document.

#include <string_view>

namespace brannoc {

class DisplayObject;
class Menu;
struct ChestRecord;

/// In the lobby, or else among the pop-ups; null when there is none.
DisplayObject* findNamed(Menu& menu, std::string_view name);
/// The "upgradable_weapon" or "unused_weapon" of the weaponry, if that is showing and has one.
DisplayObject* findWeaponCard(Menu& menu, std::string_view kind);
/// A subject that names no panel counts as open.
bool isPanelOpen(std::string_view subject);

/// The chest in the first slot, unless it has been opened.
const ChestRecord* findBattleChest();
/// The battle tab has shown that chest.
bool isThereBattleChestTutorial();
bool isBattleChestReady();

bool isFirstMedalGiftClaimable();
bool isAnyMedalGiftClaimed();

}  // namespace brannoc
