#pragma once

/// The player's hand and energy. The server owns the order of the deck and confirms or refuses every pick; until it has
/// answered, the player can neither pick again nor fire.

#include "battle/model/Weapon.h"
#include "client/server/battle/BattleSnapshot.h"

namespace brannoc {

class BattleSession;
struct WeaponSelection;

class WeaponPicker {
public:
    explicit WeaponPicker(BattleSession& session) : _session(session) {}

    static std::vector<std::string> startingDeck(const BattleSession& session);

    void setDecks(const UserDecks& decks);
    void applyDeckOrder();
    void showEnergy(bool showAdded);
    /// Whether the player may pick a card and fire.
    bool canFinishTurn() const;
    void refreshInteractivity();

    const std::string& confirmedID() const { return _confirmedID; }
    bool isPending() const { return _requestedID.has_value(); }

    void request(const std::string& weaponID);
    void onAnswer(const WeaponSelection& answer);
    /// A snapshot names the player's weapon.
    void reconcile(const std::string& weaponID);
    /// Arms the tank, and marks the card.
    void confirm(std::string weaponID);
    /// Back to the confirmed weapon.
    void revert();
    void forgetRequest();

private:
    void settleRequest(bool accepted);

    BattleSession& _session;
    std::vector<std::string> _deck;
    /// What the console was last given.
    std::vector<std::string> _shownDeck;
    std::optional<int> _shownEnergy;
    std::string _confirmedID = battle::NO_WEAPON_ID;
    std::optional<std::string> _requestedID;
};

}  // namespace brannoc
