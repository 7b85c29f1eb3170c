#pragma once

// The player's stats, cards, skins, emotes, tank and decks. Of these only the cards and the piggy bank are stored in
// `UserData` here; the scene host's listeners store the rest.

#include "client/server/hub/Traffic.h"
#include "client/server/model/BattleAccess.h"
#include "client/server/model/Collection.h"
#include "client/server/model/NameChangeQuota.h"
#include "client/server/model/Outcome.h"
#include "platform/core/Value.h"

namespace brannoc {

struct Balances {
    int gem = 0;
    int coin = 0;
    int xp = 0;
    /// Filled in by the scene host, which listens first, for those that animate the gain.
    std::optional<int> previousXP;
};
/// Raised on the hub by the models whose answers carry new balances.
inline constexpr EventType<Balances> UPDATE_USER_BALANCES{"UPDATE_USER_BALANCES"};

struct MissionRewardStatus {
    std::optional<std::string> dayKey;
    std::optional<bool> rewardClaimedToday;
    std::optional<std::int64_t> resetAt;
    std::optional<int> arena;
    std::optional<int> rewardTier;
};

struct UserStats : Balances {
    int medal = 0;
    int medalAth = 0;
    std::optional<int> totalBattles;
    BattleAccess battleAccess;
    bool soloBotOnlyMatchmaking = false;
    std::optional<bool> interstitialAdsDisabled;
    std::optional<NameChangeQuota> nameChanges;
    MissionRewardStatus missions;
    /// Absent when not sent.
    Value reviewState;
};
inline constexpr EventType<UserStats> UPDATE_USER_STATS{"UPDATE_USER_STATS"};

struct CartridgesUpdate {
    /// The new cards are then in `UserData`.
    bool success = false;
};
inline constexpr EventType<CartridgesUpdate> UPDATE_USER_CARTRIDGES{"UPDATE_USER_CARTRIDGES"};

struct CartridgeUpgrade : Outcome {
    std::string id;
    int level = 0;
    int addedXP = 0;
};
inline constexpr EventType<CartridgeUpgrade> CARTRIDGE_UPGRADE{"CARTRIDGE_UPGRADE"};

struct SkinChange : Outcome {
    std::string id;
    std::string skin;
};
inline constexpr EventType<SkinChange> CARTRIDGE_CHANGE_SKIN{"CARTRIDGE_CHANGE_SKIN"};

struct EmotesUpdate : Outcome {
    std::vector<std::string> ownedEmotes;
};
inline constexpr EventType<EmotesUpdate> UPDATE_USER_EMOTES{"UPDATE_USER_EMOTES"};

struct DeckUpdate : Outcome {
    std::optional<int> selectedDeckIndex;
    Decks decks;
};
inline constexpr EventType<DeckUpdate> UPDATE_USER_DECKS{"UPDATE_USER_DECKS"};

/// The ids of the parts.
struct EquippedTank {
    std::string base;
    std::string cannon;
    std::string hero;

    bool operator==(const EquippedTank&) const = default;
};
struct TankUpdate : Outcome {
    EquippedTank tank;
};
inline constexpr EventType<TankUpdate> UPDATE_USER_TANK{"UPDATE_USER_TANK"};
/// The server has changed `equippedTank`.
inline constexpr EventType<> EQUIPPED_TANK_CHANGED{"EQUIPPED_TANK_CHANGED"};

class PlayerTraffic final : public Traffic {
public:
    PlayerTraffic();

    void requestUserStats();
    void requestUserEmotes();

    void requestUserCartridges();
    void requestCartridgeUpgrade(std::string_view id, battle::Rarity rarity);
    void requestCartridgeChangeSkin(std::string_view id, std::string_view skin);

    void requestUserDecks();
    void requestSetUserDeck(const Deck& deck, int index);
    void requestSelectUserDeck(int index);

    void requestUserTankUpdate(const EquippedTank& tank);
    /// As the server last said; nothing until it has named all three parts.
    std::optional<EquippedTank> equippedTank() const;

private:
    void onStats(const TypedObject& params);
    void onCartridges(const TypedObject& params);
    void onUserVariables(const StringArray& changed);
};

}  // namespace brannoc
