#pragma once

// What the player takes into battle: the decks of cards and the tank. The decks are in `UserData` before their event
// is raised.

#include "client/server/hub/Traffic.h"
#include "client/server/model/Collection.h"
#include "protocol/Outcome.h"

namespace brannoc {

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

class LoadoutTraffic final : public Traffic {
public:
    static LoadoutTraffic& instance();
    LoadoutTraffic();

    void requestUserDecks();
    /// The deck is the player's at once, before the server's answer.
    void requestSetUserDeck(const Deck& deck, int index);
    void requestSelectUserDeck(int index);

    void requestUserTankUpdate(const EquippedTank& tank);
    /// As the server last said; nothing until it has named all three parts.
    std::optional<EquippedTank> equippedTank() const;

private:
    void onUserVariables(const StringArray& changed);
};

}  // namespace brannoc
