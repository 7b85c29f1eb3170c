/*
 * Holds the logged-in player's state and tells listeners when it changes. An operation collects
 * its changes in a PlayerChange: `write` compares, stores and marks the part, and `tell` closes
 * with at most one event for the whole operation. The private write helpers add to their caller's
 * PlayerChange, so a name, its cost in gems and the quota arrive together. `applyCardUpgrade` and
 * `storeDeck` instead edit a copy and pass it to `applyCards` and `applyDecks`. The functions of
 * PlayerAccount, PlayerWallet and the other namespaces forward to the getters and keep nothing
 * themselves.
 */
#include "client/server/model/UserData.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/log/GameLog.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/model/PlayerAccount.h"
#include "client/server/model/PlayerBattleEntry.h"
#include "client/server/model/PlayerCollection.h"
#include "client/server/model/PlayerProgress.h"
#include "client/server/model/PlayerSettings.h"
#include "client/server/model/PlayerStats.h"
#include "client/server/model/PlayerWallet.h"
#include "client/util/LocalStore.h"
#include "platform/core/Runtime.h"
#include "protocol/Progress.h"

#include <algorithm>

namespace brannoc {
namespace {

/// Writes the field, and names its part if the value is new.
template <class T>
void write(T& field, T value, PlayerPart part, PlayerChange& change) {
    // An equal value marks nothing, which is what keeps a repeated answer from raising an event.
    // Both arguments must give the same T, so callers spell out `std::optional<bool>()`; a braced
    // list simply takes the field's type.
    if (field == value)
        return;
    field = std::move(value);
    // Parts are bits and are added up, so several fields of one part still mark it once.
    change.parts |= static_cast<std::uint16_t>(part);
}

}  // namespace

UserData& UserData::instance() {
    return service<UserData>();
}

// The player seen as a bare dispatcher: a listener can subscribe to PLAYER_CHANGED without
// including the model.
EventDispatcher& playerEvents() {
    return UserData::instance();
}

// 0 until the first `enter`.
int loggedInUserID() {
    return UserData::instance().userID();
}

namespace {

// Const, so the forwarding functions below can read the player but not write it. The references
// they return point into the player and show its next change; copy what must outlast one.
const UserData& player() {
    return UserData::instance();
}

}  // namespace

const std::string& PlayerAccount::username() {
    return player().username();
}
const std::string& PlayerAccount::playerTag() {
    return player().playerTag();
}
bool PlayerAccount::isAdmin() {
    return player().isAdmin();
}
bool PlayerAccount::isTestUser() {
    return player().isTestUser();
}
const NameChangeQuota& PlayerAccount::nameChanges() {
    return player().nameChanges();
}

int PlayerWallet::gem() {
    return player().gem();
}
int PlayerWallet::coin() {
    return player().coin();
}
int PlayerProgress::xp() {
    return player().xp();
}
// Worked out from the XP at each call, unlike `xp`, which is a stored field.
int PlayerProgress::level() {
    return player().getCurrentUserLevel();
}
int PlayerProgress::medal() {
    return player().medal();
}
int PlayerProgress::medalAth() {
    return player().medalAth();
}
int PlayerProgress::currentArena() {
    return player().currentArena();
}
const std::vector<MedalPathReward>& PlayerProgress::medalPathRewards() {
    return player().medalPathRewards();
}

bool PlayerCollection::hasCartridges() {
    return player().hasCartridges();
}
const std::vector<OwnedCard>& PlayerCollection::cartridges() {
    return player().cartridges();
}
const std::vector<CollectionEntry>& PlayerCollection::weaponCollectionData() {
    return player().weaponCollectionData();
}
const std::vector<CollectionEntry>& PlayerCollection::tankCollectionData() {
    return player().tankCollectionData();
}
// The pointer leads into the player's card list; see `UserData::findCartridge` for how long it
// holds.
const OwnedCard* PlayerCollection::findCartridge(std::string_view id) {
    return player().findCartridge(id);
}
int PlayerCollection::getCartridgeLevel(std::string_view id) {
    return player().getCartridgeLevel(id);
}
std::string PlayerCollection::getCartridgeSelectedSkin(std::string_view id) {
    return player().getCartridgeSelectedSkin(id);
}
const Decks& PlayerCollection::decks() {
    return player().decks();
}
const std::vector<std::string>& PlayerCollection::ownedEmotes() {
    return player().ownedEmotes();
}
bool PlayerCollection::isEmoteOwned(std::string_view id) {
    return player().isEmoteOwned(id);
}

const BattleAccess& PlayerBattleEntry::battleAccess() {
    return player().battleAccess();
}
bool PlayerBattleEntry::isBattleEntryBlocked() {
    return player().isBattleEntryBlocked();
}
int PlayerBattleEntry::battleBlockRemainingSeconds() {
    return player().battleBlockRemainingSeconds();
}
bool PlayerBattleEntry::soloBotOnlyMatchmaking() {
    return player().soloBotOnlyMatchmaking();
}

const std::string& PlayerSettings::language() {
    return player().language();
}
bool PlayerSettings::vibrate() {
    return player().vibrate();
}
const std::string& PlayerSettings::supportLink() {
    return player().supportLink();
}
std::int64_t PlayerSettings::databaseTimestamp() {
    return player().databaseTimestamp();
}
bool PlayerSettings::interstitialAdsDisabled() {
    return player().interstitialAdsDisabled();
}

// Defined here, where MedalPathReward is complete; the header only declares it, and the vector of
// them needs the full type to be destroyed.
UserData::~UserData() = default;

UserData::UserData() {
    PlayerChange change;
    // Gives the default emotes even before `enter`. The change is dropped, as nobody can have
    // subscribed during construction.
    writeEmotes({}, change);
}

void UserData::enter(const PlayerEntry& entry) {
    GameLog::print("User Data Instantiated ::: user_id:", entry.userID, "| username:", entry.username);
    PlayerChange change;
    write(_userID, entry.userID, PlayerPart::Account, change);
    write(_playerTag, entry.playerTag, PlayerPart::Account, change);
    write(_isAdmin, entry.isAdmin, PlayerPart::Account, change);
    write(_isTestUser, entry.isTestUser, PlayerPart::Account, change);
    write(_username, entry.username, PlayerPart::Name, change);

    // Makes the next XP report its own "before" in `writeBalances`. The XP itself stays, so the
    // level does not drop to the start while the answer is awaited.
    _hasXP = false;
    write(_soloBotOnlyMatchmaking, false, PlayerPart::BattleEntry, change);
    write(_battleAccess, BattleAccess{}, PlayerPart::BattleEntry, change);
    // Back to absent, which `interstitialAdsDisabled` reads as true.
    write(_interstitialAdsDisabled, std::optional<bool>(), PlayerPart::Advertising, change);

    write(_language, entry.language, PlayerPart::Language, change);
    write(_vibrate, entry.vibrate, PlayerPart::Vibration, change);
    writeEmotes(entry.ownedEmotes, change);
    // Told once, after the last field, so a listener never sees a new id beside the former
    // player's name.
    tell(change);
}

void UserData::applyName(const NameUpdate& update) {
    PlayerChange change;
    if (update.username)
        write(_username, *update.username, PlayerPart::Name, change);
    // Coins and XP are left out of the update, so they stay as they are.
    writeBalances({.gem = update.gem}, change);
    if (update.nameChanges)
        writeNameChanges(*update.nameChanges, change);
    tell(change);
}

// Negative numbers become 0 before the comparison, so a repeated -1 is no change after the first.
// The braces fill NameChangeQuota by position, and their order must follow its members.
void UserData::writeNameChanges(const NameChangeQuota& quota, PlayerChange& change) {
    write(_nameChanges,
          {std::max(0, quota.used), std::max(0, quota.freeLimit), std::max(0, quota.freeRemaining),
           std::max(0, quota.gemCost)},
          PlayerPart::NameChanges, change);
}

Balances UserData::applyBalances(const BalanceUpdate& update) {
    PlayerChange change;
    const int previousXP = writeBalances(update, change);
    tell(change);
    // These are the player's totals after the update, not the update's own values: one with gems
    // alone still gives back the coins and XP held.
    return {.gem = _gem, .coin = _coin, .xp = _xp, .previousXP = previousXP};
}

// Marks the change but does not tell of it; the caller must.
int UserData::writeBalances(const BalanceUpdate& update, PlayerChange& change) {
    if (update.gem)
        write(_gem, *update.gem, PlayerPart::Balances, change);
    if (update.coin)
        write(_coin, *update.coin, PlayerPart::Balances, change);
    if (!update.xp)
        return _xp;
    // The first XP since `enter` counts as its own "before". If 500 arrives first, 500 is returned
    // and the gain is 0; if 650 follows, 500 is returned and the gain is 150. This must run before
    // the write below, which overwrites the old XP.
    const int previousXP = std::exchange(_hasXP, true) ? _xp : *update.xp;
    write(_xp, *update.xp, PlayerPart::Balances, change);
    return previousXP;
}

// Takes the stats by value to fill in `previousXP` and hand them back. The rest returns as it was
// reported: the battle access with its limits applied is the one in `battleAccess()`.
UserStats UserData::applyStats(UserStats stats) {
    PlayerChange change;
    // Written even when absent, so stats that say nothing of advertising make it unknown again.
    // The name changes below are different: when absent, they stay.
    write(_interstitialAdsDisabled, stats.interstitialAdsDisabled, PlayerPart::Advertising, change);
    // The stats' balances are plain numbers, so all three are always written, a 0 included.
    stats.previousXP = writeBalances({.gem = stats.gem, .coin = stats.coin, .xp = stats.xp}, change);
    write(_medal, stats.medal, PlayerPart::Medals, change);
    write(_medalAth, stats.medalAth, PlayerPart::Medals, change);
    writeBattleAccess(stats.battleAccess, change);
    write(_soloBotOnlyMatchmaking, stats.soloBotOnlyMatchmaking, PlayerPart::BattleEntry, change);
    if (stats.nameChanges)
        writeNameChanges(*stats.nameChanges, change);
    tell(change);
    return stats;
}

// Must come after the last write of an operation, because listeners read the player itself during
// the event.
void UserData::tell(const PlayerChange& change) {
    if (change.parts != 0)
        dispatch(PLAYER_CHANGED, change);
}

int UserData::getCurrentUserLevel() const {
    return gameConfig().progress().getLevelForXp(_xp);
}

// Follows the current medals and not `_medalAth`, so it can go down again.
int UserData::currentArena() const {
    return gameConfig().progress().getArenaForMedal(_medal);
}

// The list replaces the former one whole; an equal list raises no event.
void UserData::applyMedalPath(std::vector<MedalPathReward> rewards) {
    PlayerChange change;
    write(_medalPathRewards, std::move(rewards), PlayerPart::MedalPath, change);
    tell(change);
}

void UserData::applyBattleAccess(const BattleAccess& access) {
    PlayerChange change;
    writeBattleAccess(access, change);
    tell(change);
}

void UserData::writeBattleAccess(const BattleAccess& access, PlayerChange& change) {
    // A remaining cooldown, in seconds, is turned into an end on this device's clock and wins over
    // `blockedUntil`: 30 seconds at clock 1000000 end at 1030000. The 64-bit factor keeps the
    // product from overflowing an int. As the end depends on the time of the call, the same
    // cooldown applied later counts as a change.
    const std::int64_t blockedUntil =
        access.cooldownRemaining > 0 ? wallMs() + access.cooldownRemaining * std::int64_t{1000} : access.blockedUntil;
    // The limit and the block's minutes are at least 1, the count and the end at least 0.
    write(_battleAccess,
          {std::max(0, access.consecutiveSurrenders), std::max(1, access.surrenderLimit),
           std::max(1, access.surrenderBlockMinutes), std::max<std::int64_t>(0, blockedUntil)},
          PlayerPart::BattleEntry, change);
}

int UserData::battleBlockRemainingSeconds() const {
    // Divided as a double to keep the fraction for the rounding up: 2500 ms give 3 seconds, and 1
    // ms still gives 1, so the block shows as over only when its end is reached. The clamp makes a
    // past end 0 and keeps a far one within an int.
    const double seconds = static_cast<double>(_battleAccess.blockedUntil - wallMs()) / 1000;
    return ceilToInt(std::clamp<double>(seconds, 0, INT32_MAX));
}

void UserData::applyCards(std::vector<OwnedCard> cartridges) {
    // The collections follow the game's data as well as the cards, so they are built again even for the same list.
    _weaponCollection = buildCollection(CollectionKind::Weapons, cartridges, gameConfig());
    // Both collections are built from the parameter, so this must stay ahead of the move into
    // `_cartridges`.
    _tankCollection = buildCollection(CollectionKind::TankParts, cartridges, gameConfig());
    PlayerChange change;
    write(_hasCartridges, true, PlayerPart::Cards, change);
    write(_cartridges, std::move(cartridges), PlayerPart::Cards, change);
    tell(change);
}

// Works on a copy, so that `applyCards` can compare it with the old list, rebuild the collections
// and raise the event.
void UserData::applyCardUpgrade(std::string_view id, int level) {
    std::vector<OwnedCard> cards = _cartridges;
    const auto card = std::ranges::find(cards, id, &OwnedCard::id);
    // Levels only go up here: a late or repeated answer takes no copies twice.
    if (card == cards.end() || level <= card->level)
        return;
    const battle::UpgradesConfig& upgrades = gameConfig().upgrades();
    const battle::Rarity rarity = gameConfig().getCartridgeRarity(id);
    // Pays level by level: from 3 to 5 it takes what level 3 requires, then what level 4 requires.
    // The copies stop at 0 if the client's count was behind.
    for (; card->level < level; ++card->level)
        card->cards = std::max(0, card->cards - upgrades.requiredCartridges(rarity, card->level));
    applyCards(std::move(cards));
}

// The pointer goes into `_cartridges` and may dangle once `applyCards` or `applyCardUpgrade`
// replaces the list, so it should not be kept.
const OwnedCard* UserData::findCartridge(std::string_view id) const {
    const auto found = std::ranges::find(_cartridges, id, &OwnedCard::id);
    return found == _cartridges.end() ? nullptr : &*found;
}

int UserData::getCartridgeLevel(std::string_view id) const {
    const OwnedCard* const card = findCartridge(id);
    return card ? card->level : -1;
}

// DEFAULT_SKIN is for cards not owned; an owned card gives its stored skin as it is.
std::string UserData::getCartridgeSelectedSkin(std::string_view id) const {
    const OwnedCard* const card = findCartridge(id);
    return card ? card->selectedSkin : DEFAULT_SKIN;
}

void UserData::applyDecks(Decks decks) {
    PlayerChange change;
    write(_decks, std::move(decks), PlayerPart::Decks, change);
    tell(change);
}

// The index counts from 0 and must not be negative.
void UserData::storeDeck(const Deck& deck, int index) {
    Decks decks = _decks;
    // Grows but never shrinks: with 2 decks, saving at index 4 makes 5, and positions 2 and 3 hold
    // default decks.
    decks.resize(std::max<std::size_t>(decks.size(), index + 1));
    decks[index] = deck;
    applyDecks(std::move(decks));
}

void UserData::applyEmotes(const std::vector<std::string>& emotes) {
    PlayerChange change;
    writeEmotes(emotes, change);
    tell(change);
}

// Keeps the first of each id in the order given: "a", "", "b", "a" become "a", "b". The comparison
// is made on this cleaned list, so an answer that differs only in blanks or repeats is no change.
void UserData::writeEmotes(const std::vector<std::string>& emotes, PlayerChange& change) {
    std::vector<std::string> distinct;
    for (const std::string& id : emotes) {
        if (!id.empty() && std::ranges::count(distinct, id) == 0)
            distinct.push_back(id);
    }
    // The owned list is thus filled from the store's default, not from what the device has saved.
    write(_ownedEmotes, distinct.empty() ? LocalStore::defaultValue(StoreKey::OwnedEmotes).asTexts() : distinct,
          PlayerPart::Emotes, change);
}

void UserData::chooseLanguage(std::string language) {
    PlayerChange change;
    write(_language, std::move(language), PlayerPart::Language, change);
    tell(change);
}

// The same choice again raises nothing.
void UserData::chooseVibration(bool vibrate) {
    PlayerChange change;
    write(_vibrate, vibrate, PlayerPart::Vibration, change);
    tell(change);
}

void UserData::applySupportLink(std::string link) {
    PlayerChange change;
    write(_supportLink, std::move(link), PlayerPart::SupportLink, change);
    tell(change);
}

// Kept apart from the battle block, which runs on this device's clock. Each new timestamp is a
// change and raises an event.
void UserData::applyServerClock(std::int64_t timestamp) {
    PlayerChange change;
    write(_databaseTimestamp, timestamp, PlayerPart::ServerClock, change);
    tell(change);
}

bool UserData::isEmoteOwned(std::string_view id) const {
    return std::ranges::count(_ownedEmotes, id) > 0;
}

}  // namespace brannoc
