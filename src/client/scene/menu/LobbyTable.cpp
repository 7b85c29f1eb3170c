/*
 * Describes the lobby as a table of what it is made of: its screens, its features, the data it
 * awaits, the badges of its dock and two factories. describeLobby fills a new table through one
 * helper for each group and returns it by value. Most of what goes in is a type or a function
 * rather than a finished object or number, so counts and tests read the player models when they
 * are called. A new screen, feature or badge is added to the helper of its group.
 */
#include "client/ui/menu/shell/LobbyTable.h"

#include "client/config/ShopConfig.h"
#include "client/scene/Menu.h"
#include "client/scene/menu/ClanNotices.h"
#include "client/scene/menu/DailyRewards.h"
#include "client/scene/menu/DockCounts.h"
#include "client/scene/menu/LevelUps.h"
#include "client/scene/menu/LiveEvents.h"
#include "client/scene/menu/LoyaltyNotices.h"
#include "client/scene/menu/PlayerStatus.h"
#include "client/scene/menu/Promotions.h"
#include "client/scene/menu/ReadyGate.h"
#include "client/scene/menu/RewardOverlays.h"
#include "client/scene/menu/ShopNotices.h"
#include "client/scene/menu/SupportNotice.h"
#include "client/scene/menu/TopBarActions.h"
#include "client/scene/menu/TutorialSkip.h"
#include "client/scene/menu/account/AccountRecovery.h"
#include "client/scene/menu/account/EmailBinding.h"
#include "client/scene/menu/account/NameChangeDialog.h"
#include "client/scene/menu/account/PasswordDialog.h"
#include "client/scene/tutorial/menu/MenuTutorialController.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/model/PlayerChests.h"
#include "client/server/model/PlayerClan.h"
#include "client/server/model/PlayerCollection.h"
#include "client/ui/menu/profile/UserProfilePane.h"
#include "client/ui/menu/screen/MenuScreenAbstract.h"
#include "client/ui/menu/screen/battalion/MenuBattalionScreen.h"
#include "client/ui/menu/screen/battle/MenuBattleScreen.h"
#include "client/ui/menu/screen/challenge/MenuChallengeScreen.h"
#include "client/ui/menu/screen/gamemode/MenuGameModeScreen.h"
#include "client/ui/menu/screen/garage/MenuGarageScreen.h"
#include "client/ui/menu/screen/leaderboard/MenuLeaderboardScreen.h"
#include "client/ui/menu/screen/leaderboard/MenuOverallLeaderboardScreen.h"
#include "client/ui/menu/screen/map/MapWarBadge.h"
#include "client/ui/menu/screen/map/MenuKeshMapDeckScreen.h"
#include "client/ui/menu/screen/map/MenuKeshMapLeaderboardScreen.h"
#include "client/ui/menu/screen/map/MenuMapScreen.h"
#include "client/ui/menu/screen/medalpath/MenuMedalPathScreen.h"
#include "client/ui/menu/screen/pass/MenuBattlePassScreen.h"
#include "client/ui/menu/screen/shop/MenuShopScreen.h"
#include "client/ui/menu/screen/weaponry/MenuWeaponryScreen.h"
#include "client/ui/menu/settings/SettingScreen.h"
#include "client/ui/menu/support/MenuSupportScreen.h"
#include "protocol/Shop.h"

namespace brannoc {
namespace {

// Each call ties a screen class to the ID by which the rest of the lobby names it. The IDs used in
// addDockBadges all have an entry here, and a badge for another screen would need one too.
void addScreens(LobbyTable& lobby) {
    // One line for each: `lobby.addScreen<ScreenClass>(SCREEN_ID_...);`
    lobby.addScreen<MenuBattleScreen>(SCREEN_ID_BATTLE);
    lobby.addScreen<MenuGameModeScreen>(SCREEN_ID_GAME_MODE);
    lobby.addScreen<MenuMapScreen>(SCREEN_ID_MAP);
    lobby.addScreen<MenuKeshMapDeckScreen>(SCREEN_ID_KESH_MAP_DECKS);
    lobby.addScreen<MenuKeshMapLeaderboardScreen>(SCREEN_ID_KESH_MAP_LEADERBOARDS);
    lobby.addScreen<MenuMedalPathScreen>(SCREEN_ID_MEDAL_PATH);
    lobby.addScreen<MenuBattlePassScreen>(SCREEN_ID_BATTLE_PASS);
    lobby.addScreen<MenuBattalionScreen>(SCREEN_ID_BATTALION);
    // LiveEvents slides to this ID when the player returns from a challenge.
    lobby.addScreen<MenuChallengeScreen>(SCREEN_ID_CHALLENGE);
    lobby.addScreen<MenuGarageScreen>(SCREEN_ID_GARAGE);
    lobby.addScreen<MenuLeaderboardScreen>(SCREEN_ID_LEADERBOARD);
    lobby.addScreen<MenuOverallLeaderboardScreen>(SCREEN_ID_OVERALL_LEADERBOARD);
    lobby.addScreen<MenuShopScreen>(SCREEN_ID_SHOP);
    lobby.addScreen<MenuSupportScreen>(SCREEN_ID_SUPPORT);
    lobby.addScreen<MenuWeaponryScreen>(SCREEN_ID_WEAPONRY);
}

/// They are made, started and told of things in this order.
void addFeatures(LobbyTable& lobby) {
    // PlayerStatus and LevelUps both listen for UPDATE_USER_STATS. Being made first, PlayerStatus
    // adds its listener first.
    lobby.addFeature<PlayerStatus>();
    // DailyRewards looks this feature up by type when prizes arrive and uses the result without a
    // null check, so the entry must stay in the table.
    lobby.addFeature<RewardOverlays>();
    lobby.addFeature<LevelUps>();
    lobby.addFeature<TopBarActions>();
    lobby.addFeature<NameChangeDialog>();
    lobby.addFeature<EmailBinding>();
    lobby.addFeature<PasswordDialog>();
    lobby.addFeature<AccountRecovery>();
    lobby.addFeature<DailyRewards>();
    lobby.addFeature<LoyaltyNotices>();
    lobby.addFeature<ShopNotices>();
    lobby.addFeature<TutorialSkip>();
    lobby.addFeature<LiveEvents>();
    lobby.addFeature<MenuTutorialController>();
    lobby.addFeature<Promotions>();
    lobby.addFeature<SupportNotice>();
    // ClanNotices holds its alerts back while Promotions is busy. Standing after it, ClanNotices
    // is told of the opening second, so its check already sees what Promotions did on that call.
    // It also needs Promotions to be in the table, since it calls the result of the lookup
    // directly.
    lobby.addFeature<ClanNotices>();
}

// Cartridges, shop and chests come with a test of whether their data is held already. The medal
// path and the database time have none.
void addAwaitedData(LobbyTable& lobby) {
    lobby.awaited.push_back({ReadyGate::CARTRIDGES, [] { return PlayerCollection::hasCartridges(); }});
    lobby.awaited.push_back({ReadyGate::MEDAL_PATH});
    lobby.awaited.push_back({ReadyGate::DATABASE_TIME});
    lobby.awaited.push_back({ReadyGate::SHOP, [] { return shopConfig().has_value(); }});
    // Tests whether a list is there, not whether it has chests in it: a player with an empty list
    // passes.
    lobby.awaited.push_back({ReadyGate::CHESTS, [] { return PlayerChests::chests().has_value(); }});
}

// A badge may have a count, a status or both, and a field that is not named keeps its default. The
// functions are stored, not their results, so a number changes on the dock only when the badges
// are updated, as ClanNotices and LevelUps do after their events.
void addDockBadges(LobbyTable& lobby) {
    lobby.badges.push_back({.screenID = SCREEN_ID_BATTALION, .count = [] { return playerClan().unreadCount(); }});
    lobby.badges.push_back({.screenID = SCREEN_ID_SHOP, .count = countFreeShopPacks, .status = shopStatusBadge});
    lobby.badges.push_back({.screenID = SCREEN_ID_MAP, .status = MapWarBadge()});
    lobby.badges.push_back({.screenID = SCREEN_ID_WEAPONRY, .count = countUpgradableWeapons});
    lobby.badges.push_back({.screenID = SCREEN_ID_BATTLE, .count = countReadyBattleChests});
}

}  // namespace

LobbyTable describeLobby() {
    LobbyTable lobby;
    addScreens(lobby);
    addFeatures(lobby);
    addAwaitedData(lobby);
    addDockBadges(lobby);
    // Both factories build a new object for each call, so nothing of the settings or the profile
    // exists until it is asked for.
    lobby.settingsScreen = [] { return make<SettingScreen>(); };
    // The user ID is read when the pane is made, not when the table is.
    lobby.ownProfilePane = [] { return make<UserProfilePane>("", loggedInUserID()); };
    return lobby;
}

}  // namespace brannoc
