#pragma once

// The player's stats, cards, skins, emotes, tank and decks. What an answer says of the player is in `UserData` before
// its event is raised.

#include "client/server/hub/Traffic.h"
#include "client/server/model/Collection.h"
#include "client/server/model/Outcome.h"
#include "client/server/model/PlayerStats.h"

namespace brannoc {

/// Raised on the hub by the models whose answers carry new balances, once `UserData` holds them.
inline constexpr EventType<Balances> UPDATE_USER_BALANCES{"UPDATE_USER_BALANCES"};
/// Once `UserData` holds them.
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
    static PlayerTraffic& instance();
    PlayerTraffic();

    void requestUserStats();
    void requestUserEmotes();

    void requestUserCartridges();
    void requestCartridgeUpgrade(std::string_view id, battle::Rarity rarity);
    void requestCartridgeChangeSkin(std::string_view id, std::string_view skin);

    void requestUserDecks();
    /// The deck is the player's at once, before the server's answer.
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
