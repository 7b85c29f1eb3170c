#include "client/server/model/UserData.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/model/PlayerStats.h"
#include "client/util/GameLog.h"
#include "client/util/LocalStore.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace brannoc {

UserData& UserData::instance() {
    return service<UserData>();
}

int loggedInUserID() {
    return UserData::instance().userID();
}

UserData::UserData() {
    setOwnedEmotes({});
}

void UserData::init(int userID, std::string username, std::string playerTag, bool isAdmin, bool isTestUser) {
    GameLog::print("User Data Instantiated ::: user_id:", userID, "| username:", username);
    _userID = userID;
    _username = std::move(username);
    _playerTag = std::move(playerTag);
    _isAdmin = isAdmin;
    _isTestUser = isTestUser;

    _hasXP = false;
    _soloBotOnlyMatchmaking = false;
    _battleAccess = {};
    _interstitialAdsDisabled.reset();
}

void UserData::setNameChangeState(const NameChangeQuota& quota) {
    _nameChanges = {std::max(0, quota.used), std::max(0, quota.freeLimit), std::max(0, quota.freeRemaining),
                    std::max(0, quota.gemCost)};
}

Balances UserData::applyBalances(Balances balances) {
    _gem = balances.gem;
    _coin = balances.coin;
    const int previous = std::exchange(_xp, balances.xp);
    balances.previousXP = std::exchange(_hasXP, true) ? previous : balances.xp;
    return balances;
}

UserStats UserData::applyStats(UserStats stats) {
    _interstitialAdsDisabled = stats.interstitialAdsDisabled;
    static_cast<Balances&>(stats) = applyBalances(stats);
    _medal = stats.medal;
    _medalAth = stats.medalAth;
    updateBattleAccessState(stats.battleAccess);
    _soloBotOnlyMatchmaking = stats.soloBotOnlyMatchmaking;
    if (stats.nameChanges)
        setNameChangeState(*stats.nameChanges);
    return stats;
}

int UserData::getCurrentUserLevel() const {
    return gameConfig().progress().getLevelForXp(_xp);
}

int UserData::currentArena() const {
    return gameConfig().progress().getArenaForMedal(_medal);
}

void UserData::updateBattleAccessState(const BattleAccess& access) {
    const std::int64_t blockedUntil =
        access.cooldownRemaining > 0 ? wallMs() + access.cooldownRemaining * std::int64_t{1000} : access.blockedUntil;
    _battleAccess = {std::max(0, access.consecutiveSurrenders), std::max(1, access.surrenderLimit),
                     std::max(1, access.surrenderBlockMinutes), std::max<std::int64_t>(0, blockedUntil)};
}

int UserData::battleBlockRemainingSeconds() const {
    const double seconds = static_cast<double>(_battleAccess.blockedUntil - wallMs()) / 1000;
    return ceilToInt(std::clamp<double>(seconds, 0, INT32_MAX));
}

void UserData::setCartridges(std::vector<OwnedCard> cartridges) {
    _weaponCollection = buildCollection(CollectionKind::Weapons, cartridges, gameConfig());
    _tankCollection = buildCollection(CollectionKind::TankParts, cartridges, gameConfig());
    _cartridges = std::move(cartridges);
    _hasCartridges = true;
}

const OwnedCard* UserData::findCartridge(std::string_view id) const {
    const auto found = std::ranges::find(_cartridges, id, &OwnedCard::id);
    return found == _cartridges.end() ? nullptr : &*found;
}

int UserData::getCartridgeLevel(std::string_view id) const {
    const OwnedCard* const card = findCartridge(id);
    return card ? card->level : -1;
}

std::string UserData::getCartridgeSelectedSkin(std::string_view id) const {
    const OwnedCard* const card = findCartridge(id);
    return card ? card->selectedSkin : DEFAULT_SKIN;
}

void UserData::storeDeck(const Deck& deck, int index) {
    _decks.resize(std::max<std::size_t>(_decks.size(), index + 1));
    _decks[index] = deck;
}

void UserData::setOwnedEmotes(const std::vector<std::string>& emotes) {
    std::vector<std::string> distinct;
    for (const std::string& id : emotes) {
        if (!id.empty() && std::ranges::count(distinct, id) == 0)
            distinct.push_back(id);
    }
    _ownedEmotes = distinct.empty() ? LocalStore::defaultValue(StoreKey::OwnedEmotes).asTexts() : distinct;
}

bool UserData::isEmoteOwned(std::string_view id) const {
    return std::ranges::count(_ownedEmotes, id) > 0;
}

}  // namespace brannoc
