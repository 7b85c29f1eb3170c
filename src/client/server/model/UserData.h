#pragma once

// The logged-in player. It writes itself: the traffics hand it what each answer says of the player, through its own few
// operations, before they raise the answer's event, so every listener reads the same player whatever the order it
// subscribed in, and the event tells what is gone, such as the XP before. A view reads it, and asks a traffic or a
// manager for a change (a deck saved, a language chosen, vibration switched off), which hands it over at once. After
// each operation that changed something it raises PLAYER_CHANGED (PlayerChange.h), which names the parts that changed;
// it stores nothing. This header is its writers'; the rest of the game reads the player through the header of the part
// that it needs (LoggedInUser.h, PlayerAccount.h, PlayerWallet.h, PlayerProgress.h, PlayerCollection.h,
// PlayerBattleEntry.h, PlayerSettings.h), so that a change to the model rebuilds its writers alone.

#include "client/server/model/BattleAccess.h"
#include "client/server/model/Collection.h"
#include "client/server/model/PlayerChange.h"
#include "platform/core/EventDispatcher.h"
#include "protocol/NameChangeQuota.h"

#include <cstdint>

namespace brannoc {

struct Balances;
struct BalanceUpdate;
struct MedalPathReward;
struct UserStats;

/// A name that the server has taken, what is left of the gems that it cost and of the changes; what it leaves out
/// stays.
struct NameUpdate {
    std::optional<std::string> username;
    std::optional<int> gem;
    std::optional<NameChangeQuota> nameChanges;
};

/// Who has signed in, and what this device keeps of the player's choices.
struct PlayerEntry {
    int userID = 0;
    std::string username;
    std::string playerTag;
    bool isAdmin = false;
    bool isTestUser = false;
    std::string language;
    bool vibrate = false;
    /// None means the default ones.
    std::vector<std::string> ownedEmotes;
};

class UserData final : public EventDispatcher {
public:
    static UserData& instance();
    UserData();
    ~UserData() override;

    /// At each entry into the game. Balances, cards and the like stay until the server's answers replace them; the
    /// battle block, bots-only matching and advertising are unknown again, and the next XP is no gain.
    void enter(const PlayerEntry& entry);

    // Identity
    int userID() const { return _userID; }
    const std::string& username() const { return _username; }
    const std::string& playerTag() const { return _playerTag; }
    bool isAdmin() const { return _isAdmin; }
    bool isTestUser() const { return _isTestUser; }
    const NameChangeQuota& nameChanges() const { return _nameChanges; }
    /// The one way in for a new name: a forced rename, or a change the player asked for with its gems.
    void applyName(const NameUpdate& update);

    // Balances and progress
    int gem() const { return _gem; }
    int coin() const { return _coin; }
    int xp() const { return _xp; }
    /// The one way in for gems, coins and XP; what the update leaves out stays. Gives all three back with the XP
    /// before, which after `enter` is the first report's own: it shows no gain.
    Balances applyBalances(const BalanceUpdate& update);
    /// Balances, medals, battle access, name changes and advertising, given back as `applyBalances` gives them.
    UserStats applyStats(UserStats stats);
    int getCurrentUserLevel() const;
    int medal() const { return _medal; }
    /// The most medals ever held.
    int medalAth() const { return _medalAth; }
    /// The arena of the current medal count.
    int currentArena() const;
    const std::vector<MedalPathReward>& medalPathRewards() const { return _medalPathRewards; }
    void applyMedalPath(std::vector<MedalPathReward> rewards);

    // Battle entry
    bool soloBotOnlyMatchmaking() const { return _soloBotOnlyMatchmaking; }
    /// Its `blockedUntil` is on this device's clock.
    const BattleAccess& battleAccess() const { return _battleAccess; }
    /// From the stats, a refused battle or invitation, and the player's own surrender.
    void applyBattleAccess(const BattleAccess& access);
    bool isBattleEntryBlocked() const { return battleBlockRemainingSeconds() > 0; }
    int battleBlockRemainingSeconds() const;

    // Cards
    /// False until the first list has arrived.
    bool hasCartridges() const { return _hasCartridges; }
    const std::vector<OwnedCard>& cartridges() const { return _cartridges; }
    /// Rebuilds both collections.
    void applyCards(std::vector<OwnedCard> cartridges);
    /// A card that the server has levelled up, less the copies that each level took, until its next list. A card that
    /// the player does not own, or that is at that level already, stays as it is.
    void applyCardUpgrade(std::string_view id, int level);
    const std::vector<CollectionEntry>& weaponCollectionData() const { return _weaponCollection; }
    const std::vector<CollectionEntry>& tankCollectionData() const { return _tankCollection; }
    /// Null for a card that the player does not own.
    const OwnedCard* findCartridge(std::string_view id) const;
    /// -1 for a card that the player does not own.
    int getCartridgeLevel(std::string_view id) const;
    std::string getCartridgeSelectedSkin(std::string_view id) const;
    const Decks& decks() const { return _decks; }
    void applyDecks(Decks decks);
    /// As the player has just saved it, before the server's answer: the list grows to hold its position.
    void storeDeck(const Deck& deck, int index);

    // Emotes
    const std::vector<std::string>& ownedEmotes() const { return _ownedEmotes; }
    /// Drops blanks and repeats; no emotes at all means the default ones.
    void applyEmotes(const std::vector<std::string>& emotes);
    bool isEmoteOwned(std::string_view id) const;

    // Advertising
    /// True while the server has not said.
    bool interstitialAdsDisabled() const { return _interstitialAdsDisabled.value_or(true); }

    // Preferences and facts from the server
    const std::string& language() const { return _language; }
    /// As the player has just chosen it, before the server has heard.
    void chooseLanguage(std::string language);
    /// Whether battles may vibrate the device; false until the game is entered.
    bool vibrate() const { return _vibrate; }
    void chooseVibration(bool vibrate);
    const std::string& supportLink() const { return _supportLink; }
    void applySupportLink(std::string link);
    /// The server's clock when it last answered, in milliseconds; 0 while unknown.
    std::int64_t databaseTimestamp() const { return _databaseTimestamp; }
    void applyServerClock(std::int64_t timestamp);

private:
    /// Gives the XP before.
    int writeBalances(const BalanceUpdate& update, PlayerChange& change);
    void writeBattleAccess(const BattleAccess& access, PlayerChange& change);
    void writeEmotes(const std::vector<std::string>& emotes, PlayerChange& change);
    void writeNameChanges(const NameChangeQuota& quota, PlayerChange& change);
    /// Tells of what changed, if anything did.
    void tell(const PlayerChange& change);

    int _userID = 0;
    std::string _username;
    std::string _playerTag;
    bool _isAdmin = false;
    bool _isTestUser = false;
    NameChangeQuota _nameChanges;

    int _gem = 0;
    int _coin = 0;
    int _xp = 0;
    bool _hasXP = false;
    int _medal = 0;
    int _medalAth = 0;
    std::vector<MedalPathReward> _medalPathRewards;

    bool _soloBotOnlyMatchmaking = false;
    BattleAccess _battleAccess;

    bool _hasCartridges = false;
    std::vector<OwnedCard> _cartridges;
    std::vector<CollectionEntry> _weaponCollection;
    std::vector<CollectionEntry> _tankCollection;
    Decks _decks;
    std::vector<std::string> _ownedEmotes;

    std::optional<bool> _interstitialAdsDisabled;
    std::string _language;
    bool _vibrate = false;
    std::string _supportLink;
    std::int64_t _databaseTimestamp = 0;
};

}  // namespace brannoc
