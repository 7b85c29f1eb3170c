#pragma once

/// The bar of controls along the bottom of a battle. It turns touches into a direction, a weapon, a shot and an emote,
/// and never talks to the server.

#include "client/battle/view/console/ConsoleEvents.h"
#include "client/battle/view/console/ControlFader.h"
#include "client/battle/view/console/MoveHandle.h"
#include "client/battle/view/console/WeaponHand.h"

namespace brannoc {

class Callout;
class EmoteMenu;
class FireButton;
class FuelIndicator;

/// It lies on the design canvas, needs the battle's assets, and raises the events of ConsoleEvents.h. Touches between
/// its controls reach the battlefield; those on a control never do, even while it is disabled.
class CommandConsole final : public Sprite {
public:
    CommandConsole(int handSize, const std::vector<std::string>& deck);

    WeaponHand& hand() const { return *_hand; }

    // Driving
    /// Once a frame.
    void update();
    /// -1, 0 or 1.
    int moveDirection() const { return _moveHandle->state(); }
    void setMoveEnabled(bool enabled);
    void setMoveFrozen(bool frozen) { _moveHandle->setFrozen(frozen); }
    void setAimingTravel(const AimingTravel& travel);
    /// A tank that has no limit shows a full can.
    void updateFuel(double currentFuel, double maxFuel);

    // Shooting
    /// With `showAdded`, a gain flies in from the middle of the screen.
    void updateEnergy(int energy, bool showAdded = true);
    /// A change also enables or disables the fire button and the cards.
    void setShootEnabled(bool enabled);
    void setFireButtonEnabled(bool enabled);

    // What is shown. A tutorial's mask may hide more; without it, the controls are as last asked for.
    void showMoveControls(bool show = true, bool fade = false);
    void showFireControls(bool show = true, bool fade = false);
    void showWeaponControls(bool show = true, bool fade = false);
    void showEmoteControls(bool show = true, bool fade = false);
    void setFuelVisible(bool visible);
    void setTutorialControls(std::optional<TutorialControls> controls, bool fade = false);

    /// Makes the console see-through, for aiming a drill behind it.
    bool aimFaded() const { return _aimFaded; }
    void setAimFaded(bool faded, bool immediate = false);
    /// The part of the stage that the bar hides; empty while the console is not shown.
    Rect getAimOcclusionBounds() const;

    void cancelTouches();
    void resizeViewport();

    DisplayObject* hitTest(Point point) override;

protected:
    void onDispose() override;

private:
    /// What the battle last asked to be shown.
    struct Requested {
        bool move = true;
        bool fire = true;
        bool weapon = true;
        bool emote = true;
        bool fuel = true;
    };

    void addGauges();
    bool allows(bool TutorialControls::*control) const { return !_tutorialControls || (*_tutorialControls).*control; }
    void layOut();
    /// Gives the row's left end.
    double layOutRow(double right, bool compactEmote, bool compactFire);
    void updateFireButton();
    void onFireTriggered();
    void withdrawWarning();
    void flyEnergyIn(int gain);
    void updateExtraMovement();

    Ref<Image> _background;
    Ref<MoveHandle> _moveHandle;
    Ref<FuelIndicator> _fuel;
    Ref<FuelIndicator> _extraMovement;
    Ref<Sprite> _fireSocket;
    Ref<FireButton> _fireButton;
    Ref<EmoteMenu> _emotes;
    Ref<WeaponHand> _hand;
    Ref<EnergyIndicator> _addedEnergy;

    ControlFader _moveFader;
    ControlFader _fireFader;
    ControlFader _weaponFader;
    ControlFader _emoteFader;
    Requested _requested;
    std::optional<TutorialControls> _tutorialControls;

    bool _shootEnabled = true;
    bool _fireButtonEnabled = true;
    AimingTravel _travel;
    /// The player has been told that no weapon is chosen, so the next tap fires all the same.
    bool _awaitingEmptyFireConfirm = false;
    Weak<Callout> _emptyFireCallout;
    bool _aimFaded = false;
    Tween _aimFade;
};

}  // namespace brannoc
