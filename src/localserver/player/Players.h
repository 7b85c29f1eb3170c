#pragma once

// Every player's balances, levels and cards, and the one way in which rewards reach them.

#include "battle/model/Loadout.h"
#include "localserver/Feature.h"
#include "localserver/player/Player.h"

namespace brannoc {
struct WildCardState;
}
namespace brannoc::battle {
struct CardDefinition;
}

namespace brannoc::localserver {

inline constexpr int WILD_CARDS_UNLOCK_LEVEL = 4;

/// The key is "gem", "coin", "xp", "medal", a card's or an emote's id, "wild_<rarity>", "skin:<card>:<skin>", or one
/// that a feature has added with `addRewardKind`.
struct Reward {
    std::string key;
    int amount = 1;
    STORED_FIELDS(key, amount)
};
using Rewards = std::vector<Reward>;

/// The JSON object of keys and amounts. Equal keys add up.
Value toRewardMap(const Rewards& rewards);

/// Copies of a card at its top level, paid out in coins.
struct CardConversion {
    std::string cartridgeId;
    int cardAmount = 0;
    int coinAmount = 0;
    STORED_FIELDS(cartridgeId, cardAmount, coinAmount)
};

class Players final : public Feature {
public:
    using Granter = std::function<void(UserId user, const std::string& keyAfterPrefix, int amount)>;

    explicit Players(Server& server);

    const Player& get(UserId user);
    /// Raises no hooks: give XP, medals and wild cards with `grant`.
    Player& edit(UserId user);
    int level(UserId user);
    /// By the medals held now.
    int arena(UserId user);

    /// Amounts may be negative; a balance stays between 0 and the largest int. Refuses an unknown key.
    std::vector<CardConversion> grant(UserId user, const Rewards& rewards);
    void addRewardKind(std::string prefix, Granter granter) {
        _rewardKinds.emplace(std::move(prefix), std::move(granter));
    }
    // These refuse where the player lacks the gems or the coins (`NOT_ENOUGH_GEMS`, `UpgradeRefusal::NotEnoughCoins`).
    void spendGems(UserId user, int amount);
    void spendCoins(UserId user, int amount);

    /// Whether these are six different weapons of the player's.
    bool isValidDeck(UserId user, const Deck& deck);
    /// The loadout with its levels and skins, as a battle needs it.
    battle::TankParts tankParts(UserId user);
    std::vector<battle::WeaponChoice> weapons(UserId user, const Deck& deck);

    /// The gems, coins and experience, as `balancesParams` writes them.
    TypedObject balances(UserId user);
    /// As the answers carry it.
    WildCardState wildCards(UserId user);
    /// Its keys.
    TypedObject wildCardState(UserId user);
    /// The card list with the wild-card state, without which no card list may travel.
    TypedObject collection(UserId user);
    /// What CMD_SET_USER_STATS carries, with every feature's share.
    TypedObject stats(UserId user);

private:
    void equipNewcomer(UserId user);
    void countBattle(BattleReport& report);
    void grantOne(UserId user, const Reward& reward, std::vector<CardConversion>& conversions);
    void grantXp(UserId user, int amount);
    void grantMedals(UserId user, int amount);
    void grantWildCards(UserId user, const std::string& rarity, int amount);
    void grantSkin(UserId user, const std::string& cardAndSkin);
    void grantEmote(UserId user, const std::string& emote);
    std::optional<CardConversion> grantCard(UserId user, const battle::CardDefinition& card, int amount);

    Documents<Player> _players{db(), "player"};
    std::map<std::string, Granter> _rewardKinds;
};

}  // namespace brannoc::localserver
