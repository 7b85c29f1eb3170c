/*
 * Works out from the shots seen which cards an opponent may hold and what energy is left. Played
 * cards queue up as waiting outside the hand, and the possible hand is the deck without them.
 * While the deck is not fully known, every known card stays possible.
 */
#include "client/battle/view/console/BattleHandMemory.h"

#include <algorithm>

#include "client/battle/view/console/ConsoleEvents.h"

namespace brannoc {
namespace {

constexpr int ENERGY_PER_TURN = 3;

bool holds(const std::vector<std::string>& cards, const std::string& id) {
    return std::find(cards.begin(), cards.end(), id) != cards.end();
}

}  // namespace

BattleHandMemory::BattleHandMemory(int handSize, std::vector<std::string> deck, std::optional<int> energy, int turn)
    : _handSize(std::max(handSize, 1)),
      _deck(std::move(deck)),
      _completeDeck(static_cast<int>(_deck.size()) >= _handSize),
      _energyTurn(std::max(turn, 1)) {
    if (energy)
        syncEnergy(*energy);
}

void BattleHandMemory::beginTurn(int turn) {
    if (turn <= _energyTurn)
        return;
    // Several turns may pass in one call: going from turn 3 to turn 5 adds 6.
    if (_energy)
        *_energy += ENERGY_PER_TURN * (turn - _energyTurn);
    _energyTurn = turn;
}

void BattleHandMemory::syncEnergy(int energy) {
    _energy = energy >= 0 ? std::optional(energy) : std::nullopt;
}

void BattleHandMemory::observeShot(const std::string& weaponID, int turn, int energyCost) {
    if (weaponID.empty() || weaponID == "unknown" || turn <= _lastTurn)
        return;
    // The card played in a skipped turn is unknown, so the queue no longer tells what waits.
    // forgetOrder() also clears the last turn, which is why it is set afterwards.
    if (_lastTurn != NO_TURN && turn > _lastTurn + 1)
        forgetOrder();
    _lastTurn = turn;
    if (weaponID == NO_WEAPON_CHOSEN)
        return;

    if (_energy)
        _energy = std::max(0, *_energy - energyCost);
    if (!holds(_deck, weaponID)) {
        _deck.push_back(weaponID);
        _completeDeck = false;
        _recent.clear();
    } else if (!holds(weapons(), weaponID)) {
        // The card was believed to be waiting, so the remembered order was wrong and starts again
        // from this shot.
        _recent.clear();
    }
    _recent.push_back(weaponID);
    // With 8 cards and a hand of 5, 3 wait; a fourth play brings the oldest back into the hand.
    if (static_cast<int>(_recent.size()) > waitingCards())
        _recent.erase(_recent.begin());
}

void BattleHandMemory::completeTurn(int turn) {
    if (turn < 0 || _lastTurn >= turn)
        return;
    forgetOrder();
    _lastTurn = turn;
}

void BattleHandMemory::forgetOrder() {
    _recent.clear();
    _lastTurn = NO_TURN;
}

std::vector<std::string> BattleHandMemory::weapons() const {
    std::vector<std::string> cards = _deck;
    if (_completeDeck) {
        for (const std::string& played : _recent) {
            if (const auto card = std::find(cards.begin(), cards.end(), played); card != cards.end())
                cards.erase(card);
        }
    }
    std::sort(cards.begin(), cards.end());
    return cards;
}

int BattleHandMemory::waitingCards() const {
    return std::max(0, static_cast<int>(_deck.size()) - _handSize);
}

}  // namespace brannoc
