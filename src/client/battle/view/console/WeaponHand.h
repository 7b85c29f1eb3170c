#pragma once

/// The player's deck on the console: the cards in hand, the one that comes next, and the energy that pays for them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/battle/view/console/ConsoleEvents.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class Callout;
class EnergyIndicator;
class Image;
class NextWeaponIndicator;
class WeaponKit;

/// Raised by the hand when the player or the battle has had a say about the weapon, whether or not that changed it.
inline constexpr EventType<> WEAPON_CONSIDERED{"weaponConsidered"};

/// The server decides the order and confirms each choice; until it has, the hand shows the choice as pending. It raises
/// CHANGE_WEAPON, which the console passes on. It reaches to the left from its origin.
class WeaponHand final : public Sprite {
public:
    WeaponHand(int handSize, const std::vector<std::string>& deck);

    // The order.
    /// An empty order is ignored. When the card that was next takes the fired card's slot, it is seen to fly there.
    void setHandOrder(const std::vector<std::string>& order);
    /// The weapon ids, joined with "|".
    std::string handOrderSignature() const;
    /// The shooting phase has begun: the chosen card flies off.
    void onShoot();

    // The choice.
    /// Asks for the first card that the energy covers, or for none.
    void selectAnAvailableWeapon();
    /// An empty id is none. This and the next two raise no CHANGE_WEAPON.
    void setConfirmedSelectedWeapon(std::string_view weaponID);
    void revertPendingWeaponSelection();
    void deselectWeaponKits();
    bool hasSelection() const;

    // What may be touched.
    void setWeaponButtonEnabled(bool enabled);
    /// For this battle only.
    void setShowWeaponShortDesc(bool show) { _showWeaponShortDesc = show; }
    /// The parts of the stage that a card's description leaves in view where it can.
    void keepDescriptionsClearOf(std::function<std::vector<Rect>()> areas) { _descriptionClearance = std::move(areas); }

    // For the console.
    double layoutWidth() const;
    bool isOffered() const { return _offered; }
    /// The console is showing or hiding the hand.
    void setOffered(bool offered);
    void setTutorialControls(std::optional<TutorialControls> controls);
    int energy() const { return _energy; }
    /// Leaves the number as it is until `showEnergy`.
    void setEnergy(int energy);
    void showEnergy();
    EnergyIndicator& energyIndicator() const { return *_energyIndicator; }
    void cancelTouches();
    /// Closes the description of a card, if one is open.
    void closeDescription();
    /// Whether a visible card or indicator lies under a local point, touchable or not.
    bool covers(Point point) const;

private:
    struct Refill {
        int slot = 0;
        std::string weaponID;
    };

    int kitCount() const { return static_cast<int>(_kits.size()); }
    int filledSlots() const;
    Point slotPosition(int slot) const;
    std::vector<std::string> order() const;
    void buildKits(const std::vector<std::string>& deck);
    void layOut();
    void placeKit(int slot);
    void closeStrayDescription();
    void playRefill(const Refill& refill);
    void stopRefill();

    void onKitTapped(WeaponKit& kit);
    void describe(WeaponKit& kit);
    const std::string& shownChoice() const { return _pending ? *_pending : _confirmed; }
    void request(std::string weaponID);
    void showChoice();
    bool mayTouch(const WeaponKit& kit) const;
    void updateKitStates();

    int _handSize;
    Ref<EnergyIndicator> _energyIndicator;
    Ref<NextWeaponIndicator> _next;
    Ref<Sprite> _row;
    /// In the deck's order: the hand, the next card, and those that wait.
    std::vector<Ref<WeaponKit>> _kits;
    Weak<Image> _refillGhost;
    std::optional<int> _firedSlot;
    std::optional<Refill> _refill;

    int _energy = 0;
    std::string _confirmed = NO_WEAPON_CHOSEN;
    std::optional<std::string> _pending;

    bool _offered = true;
    bool _buttonsEnabled = true;
    std::optional<TutorialControls> _tutorialControls;
    bool _showWeaponShortDesc;
    std::function<std::vector<Rect>()> _descriptionClearance;
    /// A description points at its card where the card stood, and goes once the card has left that place.
    Weak<Callout> _description;
    Weak<WeaponKit> _describedKit;
    Point _describedAt;
};

}  // namespace brannoc
