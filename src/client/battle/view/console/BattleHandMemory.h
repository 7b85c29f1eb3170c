#pragma once

/// What an attentive player can know of one opponent's hand and energy. A played card goes to the back of the deck, so
/// the cards played last are exactly those that wait outside the hand.

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

/// A plain value: a replay's checkpoint keeps a copy.
class BattleHandMemory {
public:
    /// The deck and the energy as far as they are known.
    BattleHandMemory(int handSize, std::vector<std::string> deck, std::optional<int> energy = {}, int turn = 1);

    void beginTurn(int turn);
    void syncEnergy(int energy);
    /// Only the first in each turn counts.
    void observeShot(const std::string& weaponID, int turn, int energyCost = 0);
    /// A turn in which no shot was seen costs all that was learned about the order.
    void completeTurn(int turn);
    void forgetOrder();

    /// The cards that can be in the hand, sorted.
    std::vector<std::string> weapons() const;
    /// They are the hand itself.
    bool exact() const { return _completeDeck && static_cast<int>(_recent.size()) == waitingCards(); }
    std::optional<int> energy() const { return _energy; }

private:
    static constexpr int NO_TURN = -1;

    int waitingCards() const;

    int _handSize;
    std::vector<std::string> _deck;
    bool _completeDeck;
    /// Oldest first.
    std::vector<std::string> _recent;
    int _lastTurn = NO_TURN;
    std::optional<int> _energy;
    int _energyTurn;
};

}  // namespace brannoc
