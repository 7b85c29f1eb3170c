/*
 * Drives the player's battle controls with simulated touches and checks what they send, show and
 * let through. The fixture puts a console on the stage and gathers its card choices, emotes and
 * shots in one list, in the order sent. The tests play the server's part themselves: they confirm
 * a choice, give a new hand order or enable shooting again, and step the clock to look at
 * animations midway. Those that need another stored setting or language set it first and then open
 * a new console.
 */
#include "client/battle/view/console/CommandConsole.h"

#include "client/battle/controller/InputManager.h"

#include "client/battle/view/BattleStage.h"
#include "client/battle/view/console/EnergyIndicator.h"
#include "client/battle/view/console/FuelIndicator.h"
#include "client/battle/view/console/NextWeaponIndicator.h"
#include "client/battle/view/console/WeaponKit.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/Emote.h"
#include "client/ui/text/AsSeen.h"
#include "client/ui/text/TextBox.h"
#include "client/util/LocalStore.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/render/Renderer.h"
#include "platform/host/StageCamera.h"

namespace brannoc {
namespace {

using Texts = std::vector<std::string>;

// The first four stand in the hand, the fifth is shown as the next card, and the sixth waits
// behind it.
const Texts DECK{"heavy_shell", "shell", "buckler", "air_strike", "bouncer", "dart"};

class CommandConsoleTest : public BattleStage {
protected:
    CommandConsoleTest() {
        LocalStore::saveValue(StoreKey::WeaponShortDesc, false);
        open();
    }

    void open() {
        // The previous console goes first, so that searches by name through the whole stage find
        // the new one's parts.
        console.disposeAndReset();
        console = stage().addChild(make<CommandConsole>(4, DECK));
        console->setX(-visibleCanvas().x);
        // Exactly the buckler's cost: it and the shell can be paid for, the heavy shell and the
        // air strike cannot.
        console->updateEnergy(kit("buckler").energy(), false);
        console->setMoveEnabled(true);
        watcher.listen(*console, CHANGE_WEAPON, [this](const std::string& id) { heard.push_back(id); });
        watcher.listen(*console, SEND_EMOTE, [this](const std::string& id) { heard.push_back(id); });
        watcher.listen(*console, LOCKED_TARGET, [this] { heard.emplace_back("fire"); });
    }

    WeaponHand& hand() { return console->hand(); }
    static WeaponKit& kit(std::string_view id) { return *stage().findChild<WeaponKit>(id); }
    // Empties the list, so that each check sees just what was sent since the one before.
    Texts take() { return std::exchange(heard, {}); }
    /// The icon that flies into a fired card's slot: the one picture that the hand holds itself.
    Image* refillGhost() {
        for (DisplayObject* child : hand().children()) {
            if (auto* image = dynamic_cast<Image*>(child))
                return image;
        }
        return nullptr;
    }

    Ref<CommandConsole> console;
    Texts heard;
};

TEST_F(CommandConsoleTest, AChoiceIsPendingUntilTheServerAnswers) {
    hand().selectAnAvailableWeapon();
    EXPECT_EQ(take(), Texts{"shell"}) << "the first card costs too much";
    // Until this answer the shell was only pending. Once it is confirmed, looking for an available
    // card again sends nothing.
    hand().setConfirmedSelectedWeapon("shell");
    hand().selectAnAvailableWeapon();
    EXPECT_EQ(take(), Texts{});

    tap("buckler");
    EXPECT_TRUE(kit("buckler").isSelected());
    // Falls back to the confirmed shell without sending anything: the list checked below holds the
    // "buckler" of the tap above and the "none" of the tap on the shell, which is shown as chosen
    // again.
    hand().revertPendingWeaponSelection();
    EXPECT_TRUE(kit("shell").isSelected());
    EXPECT_FALSE(kit("buckler").isSelected());
    tap("shell");
    EXPECT_EQ(take(), (Texts{"buckler", "none"}));

    tap("air_strike");
    EXPECT_TRUE(hints("not_enough_energy"));
    EXPECT_EQ(take(), Texts{});
}

// However short the time since the card came to be shown chosen, or came to its place.
TEST_F(CommandConsoleTest, ATapOnTheShownCardPutsItBackAtOnce) {
    hand().selectAnAvailableWeapon();
    // The clock does not advance between these steps, so a guard that ignored quick taps would
    // show up as a missing "none".
    tap("shell");
    EXPECT_EQ(take(), (Texts{"shell", "none"}));
    EXPECT_FALSE(kit("shell").isSelected());

    hand().setConfirmedSelectedWeapon("buckler");
    hand().setHandOrder({"buckler", "heavy_shell", "shell", "air_strike", "bouncer", "dart"});
    tap("buckler");
    EXPECT_EQ(take(), Texts{"none"});
}

// A card's description stays until the player touches elsewhere, and a tap on another card tells of that one. It
// points at where its card stands: when a new order takes the card from there, it would speak of another card.
TEST_F(CommandConsoleTest, ADescriptionStaysUntilATouchElsewhereOrItsCardMoves) {
    LocalStore::saveValue(StoreKey::WeaponShortDesc, true);
    open();
    const auto describes = [](std::string_view id) {
        return stage().findChildIf([text = TextManager::getString(concat("short_desc_", id))](DisplayObject& each) {
            const auto* label = dynamic_cast<Label*>(&each);
            return label && label->text() == text;
        }) != nullptr;
    };
    tap("shell");
    // Ten seconds on, the description must still be there, as it has no time limit.
    advance(10000);
    EXPECT_TRUE(describes("shell"));
    tap("buckler");
    EXPECT_FALSE(describes("shell"));
    EXPECT_TRUE(describes("buckler"));

    // The shell and the heavy shell trade slots while the buckler stays third. In the next order
    // it drops to sixth, behind the four in the hand, and the bouncer takes the third slot.
    hand().setHandOrder({"shell", "heavy_shell", "buckler", "air_strike", "bouncer", "dart"});
    advance(100);
    EXPECT_TRUE(describes("buckler")) << "its card kept its slot";
    hand().setHandOrder({"shell", "heavy_shell", "bouncer", "air_strike", "dart", "buckler"});
    advance(100);
    EXPECT_FALSE(describes("buckler")) << "its card left the hand, and another stands where it pointed";

    tap("shell");
    console->showWeaponControls(false);
    advance(100);
    EXPECT_FALSE(describes("shell")) << "the hand is put away";

    console->showWeaponControls(true);
    // Laid at the bottom of the stage, so that the console above it still gets its own touches.
    const auto field = stage().addChildAt(make<Quad>(1600, 720), 0);
    InputManager input(*field, *console, nullptr);
    tap("bouncer");
    ASSERT_TRUE(describes("bouncer"));
    input.showCommandConsole(false);
    advance(100);
    EXPECT_FALSE(describes("bouncer")) << "the console goes, as for the battle's result";
    field->removeFromParent();
}

TEST_F(CommandConsoleTest, TheNextCardRefillsTheFiredSlot) {
    const Point slot = kit("shell").position();
    NextWeaponIndicator& next = *stage().findChild<NextWeaponIndicator>("next_weapon");
    // An unusual scale, to show that the flying icon takes its size from this indicator.
    next.setScale(0.8);
    hand().setConfirmedSelectedWeapon("shell");
    console->setShootEnabled(false);
    hand().onShoot();
    advance(300);
    EXPECT_EQ(kit("shell").alpha(), 0);

    hand().setConfirmedSelectedWeapon("none");
    // The bouncer moves from next into the fired second slot, the dart becomes next, and the shell
    // goes last, where it is not shown.
    hand().setHandOrder({"heavy_shell", "bouncer", "buckler", "air_strike", "dart", "shell"});
    // The refill starts here, with the new order already in place. The bouncer stays transparent
    // while its icon flies.
    console->setShootEnabled(true);
    EXPECT_EQ(kit("bouncer").alpha(), 0);
    // The card that was next flies from its place, at its size there, and lands a little smaller than the card.
    const Image* ghost = refillGhost();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->position(), next.position());
    EXPECT_EQ(ghost->scale(), 0.8);
    EXPECT_FALSE(ghost->isTouchable());
    advance(320);
    // This must hold before the icon is read again, as the pointer would be stale if the icon had
    // gone.
    ASSERT_EQ(refillGhost(), ghost) << "it fades only as the card has grown under it";
    EXPECT_EQ(ghost->position(), slot);
    EXPECT_EQ(ghost->scale(), 0.95);
    advance(180);
    EXPECT_EQ(refillGhost(), nullptr);
    EXPECT_EQ(kit("bouncer").position(), slot);
    EXPECT_EQ(kit("bouncer").alpha(), 1);
    EXPECT_TRUE(kit("bouncer").canBeTouched());
    EXPECT_FALSE(kit("shell").isVisible());

    // A card named twice and ids outside the deck must not upset the hand. The signature keeps the
    // entries as given, in order, with bars between them.
    hand().setHandOrder({"dart", "rocket", "dart", "from_the_future"});
    EXPECT_EQ(hand().handOrderSignature(), "dart|rocket|dart|from_the_future");
}

TEST_F(CommandConsoleTest, AFiredCardThatGetsNoNewOrderComesBack) {
    hand().setConfirmedSelectedWeapon("shell");
    console->setShootEnabled(false);
    hand().onShoot();
    advance(300);
    // Shooting returns with the old order still in force, so the faded shell is opaque again at
    // once, with no time to fade in.
    console->setShootEnabled(true);
    EXPECT_EQ(kit("shell").alpha(), 1);
}

TEST_F(CommandConsoleTest, FiringNothingTakesASecondTap) {
    // The warning lets the next tap on the button fire, but touching a card takes that back. The
    // shell is chosen and put back, so nothing is selected, and the second tap on the button warns
    // instead of sending "fire". Just the third one fires.
    tap("fire_btn");
    EXPECT_TRUE(hints("no_weapon_selected"));
    tap("shell");
    tap("shell");
    tap("fire_btn");
    EXPECT_EQ(take(), (Texts{"shell", "none"})) << "touching a card makes it warn again";
    tap("fire_btn");
    EXPECT_EQ(take(), Texts{"fire"});
}

TEST_F(CommandConsoleTest, APressOfFireIsLostBySlidingOffButNotByTheSquash) {
    hand().setConfirmedSelectedWeapon("shell");
    const Point middle = middleOf("fire_btn");
    // Measured while the button is at rest. Pressed, it shrinks, and a point 2 units inside its
    // corner then lies outside it, yet the press must survive.
    const Point edge = find("fire_btn")->stageBounds().topLeft() + Point(2, 2);

    fingers().press(1, middle);
    // Leaving the button loses the press for good: coming back before the release does not revive
    // it.
    fingers().move(1, DESIGN_CENTER);
    fingers().move(1, middle);
    fingers().release(1, middle);
    fingers().press(1, middle);
    // Disabling the button cancels a press as well, even when it is enabled again before the
    // release.
    console->setFireButtonEnabled(false);
    console->setFireButtonEnabled(true);
    fingers().release(1, middle);
    EXPECT_EQ(take(), Texts{});

    fingers().press(1, edge);
    advance(200);
    // Another finger's tap neither fires nor ends the press of the first, which still fires when
    // it is released.
    tap("fire_btn");
    EXPECT_EQ(take(), Texts{}) << "a second finger";
    fingers().release(1, edge);
    EXPECT_EQ(take(), Texts{"fire"});
}

TEST_F(CommandConsoleTest, TheHandleDrivesWhileHeldAndExplainsWhileDisabled) {
    const Point grab = middleOf("move_handle") + Point(30, 0);
    fingers().press(1, grab);
    // Travel of 9 units is too little to drive and 11 is enough. The 200 units upwards change
    // nothing, and neither does going far past the handle's end.
    for (const auto& [dx, direction] : {std::pair{9, 0}, {11, 1}, {-900, -1}}) {
        fingers().move(1, grab + Point(dx, -200));
        EXPECT_EQ(console->moveDirection(), direction) << dx;
    }
    // Freezing spares a drive that is already under way, while disabling stops it although the
    // finger is still down.
    console->setMoveFrozen(true);
    EXPECT_EQ(console->moveDirection(), -1);
    console->setMoveEnabled(false);
    EXPECT_EQ(console->moveDirection(), 0);
    fingers().release(1, grab);

    // The handle is now frozen and its aiming travel is used up as well. The freeze is explained
    // first, and the travel once the freeze is lifted.
    console->setAimingTravel({.active = true, .exhausted = true});
    tap("move_handle");
    EXPECT_TRUE(hints("not_moving_frozen_state"));
    console->setMoveFrozen(false);
    tap("move_handle");
    EXPECT_TRUE(hints("not_moving_aiming_travel_used"));
}

TEST_F(CommandConsoleTest, AConsoleThatLeavesTheStageEndsTheAimAndTheDrive) {
    const auto field = stage().addChildAt(make<Quad>(1600, 720), 0);
    InputManager input(*field, *console, nullptr);
    watcher.listen(input, MOVE_TANK, [this](int direction) { heard.push_back(concat("move ", direction)); });
    watcher.listen(input, AIM_TOUCH_END, [this] { heard.emplace_back("aim ended"); });
    const Point grab = middleOf("move_handle") + Point(30, 0);
    fingers().press(1, grab);
    fingers().move(1, grab + Point(200, -200));
    input.update();
    fingers().press(2, {330, 300});
    ASSERT_TRUE(input.isAimTouchActive());
    EXPECT_EQ(take(), Texts{"move 1"});

    // Both fingers are still down and no further update() follows, so the removal itself must end
    // the aim and then the drive, with "move 0".
    console->removeFromParent();
    EXPECT_FALSE(input.isAimTouchActive());
    EXPECT_EQ(take(), (Texts{"aim ended", "move 0"}));
    field->removeFromParent();
}

TEST_F(CommandConsoleTest, OnlyTheGapsBetweenControlsLetTouchesThrough) {
    // Disabled controls must go on taking touches, or a tap on a greyed card would reach the
    // battlefield behind it.
    console->setShootEnabled(false);
    for (const char* name : {"fire_btn", "shell", "move_handle", "chat_btn"})
        EXPECT_TRUE(console->contains(stage().pick(middleOf(name)))) << name;
    // When the pick gives the stage itself, nothing of the console lies at that point.
    EXPECT_EQ(stage().pick({330, 660}), &stage());
    EXPECT_EQ(stage().pick({1550, 300}), &stage()) << "the closed emote picker";
    console->showWeaponControls(false);
    EXPECT_EQ(stage().pick(middleOf("shell")), &stage());
}

TEST_F(CommandConsoleTest, ATutorialMaskHidesAndRestores) {
    // The emote controls are hidden by their own switch before the mask shows them. Lifting the
    // mask must bring back this setting, not leave the mask's.
    console->showEmoteControls(false);
    // The mask shows the fire button without enabling it and allows the buckler alone, so just one
    // of the three taps below is heard.
    console->setTutorialControls(
        TutorialControls{.fire = true, .weapon = true, .emote = true, .weaponEnabled = true, .weaponID = "buckler"},
        true);
    advance(300);
    EXPECT_FALSE(find("move_handle")->isShown());
    for (const char* name : {"shell", "buckler", "fire_btn"})
        tap(name);
    EXPECT_EQ(take(), Texts{"buckler"});

    console->setTutorialControls(std::nullopt, true);
    advance(300);
    EXPECT_TRUE(find("move_handle")->canBeTouched());
    EXPECT_FALSE(find("chat_btn")->isShown());
    // The buckler chosen under the mask is still selected, so one tap fires without a warning.
    tap("fire_btn");
    EXPECT_EQ(take(), Texts{"fire"});
}

TEST_F(CommandConsoleTest, GainedEnergyCountsAtOnceAndIsShownOnArrival) {
    const std::string before = hand().energyIndicator().text();
    console->updateEnergy(9);
    EXPECT_TRUE(kit("air_strike").looksEnabled());
    EXPECT_EQ(hand().energyIndicator().text(), before) << "as the gain appears";
    // The number changes once the gain has landed, after more than 1400 ms and within 1700.
    // Whether a card can be paid for does not wait for that.
    advance(1400);
    EXPECT_EQ(hand().energyIndicator().text(), before) << "as the gain lands";
    advance(300);
    EXPECT_EQ(hand().energyIndicator().text(), "9");
}

TEST_F(CommandConsoleTest, EmotesAreSortedByUseAndEndMuting) {
    // A single record with a "userID" field is read as that user's counts, and is written back
    // under the key "7".
    LocalStore::saveValue(StoreKey::BattleEmoteUsage, parseJson(R"({"userID": 7, "counts": {"emote_angry": 1}})"));
    LocalStore::saveValue(StoreKey::MuteEmotes, true);
    open();
    EXPECT_EQ(stage().findChild<Emote>()->id(), "emote_angry");

    // The second pair of taps comes too soon, so emote_grin is sent and counted once. Both counts
    // are then 1, and emote_grin leads because it comes earlier among the owned emotes.
    for (const char* name : {"chat_btn", "emote_grin", "chat_btn", "emote_grin"})
        tap(name);
    EXPECT_EQ(take(), Texts{"emote_grin"}) << "the button rests";
    EXPECT_EQ(stage().findChild<Emote>()->id(), "emote_grin") << "a tie keeps the owned order";
    EXPECT_FALSE(LocalStore::readValue(StoreKey::MuteEmotes).asBool());
    EXPECT_EQ(toJson(LocalStore::readValue(StoreKey::BattleEmoteUsage)), R"({"7":{"emote_angry":1,"emote_grin":1}})");
}

// The counts are stored for each player by user id, each in the order first sent, and another player's stay as they
// came.
TEST_F(CommandConsoleTest, EachPlayersEmoteCountsAreStoredApart) {
    // The entry "x" is no count, yet it must come through unchanged. The new emote is added behind
    // the stored one.
    LocalStore::saveValue(StoreKey::BattleEmoteUsage,
                          parseJson(R"({"9":{"emote_cry":3,"x":"y"},"7":{"emote_grin":2}})"));
    open();
    tap("chat_btn");
    tap("emote_angry");
    EXPECT_EQ(toJson(LocalStore::readValue(StoreKey::BattleEmoteUsage)),
              R"({"9":{"emote_cry":3,"x":"y"},"7":{"emote_grin":2,"emote_angry":1}})");
}

TEST_F(CommandConsoleTest, LeavesMostDrawCallsToTheShootingPhase) {
    hand().setConfirmedSelectedWeapon("shell");
    console->setShootEnabled(false);
    StageCamera camera;
    camera.capture();
    // One of them is the background's bands of plain colour, much cheaper to fill than its picture; another the
    // kits' cost bolts, which keep their colours over the greyed pictures; two more part the kits' pictures, each of
    // which lies on a page of its own, so that a battle loads the kits of its decks alone.
    EXPECT_LE(camera.stats().drawCalls, 13);
}

// Persian and Arabic write the sign after the number, and see it left of the digits, as English does.
TEST_F(CommandConsoleTest, AddedEnergyShowsItsSignLeftOfTheNumber) {
    for (const auto& [language, shown] : {std::pair{"en", "+3"}, {"fa", "3+"}, {"ar", "3+"}}) {
        SCOPED_TRACE(language);
        speak(language);
        const std::string written = shown;
        open();
        console->updateEnergy(hand().energy() + 3, true);
        // The box is found by its stored text, which is "3+" in Persian and Arabic. What is
        // compared below is the order on the screen.
        auto* gain = static_cast<TextBox*>(console->findChildIf([&](DisplayObject& each) {
            const auto* box = dynamic_cast<TextBox*>(&each);
            return box && box->text() == written;
        }));
        ASSERT_NE(gain, nullptr);
        gain->validate();
        EXPECT_EQ(asSeen(gain->textField()), "+3");
    }
}

// Takes two pictures for each language, with the controls open and locked. The one rule checked is
// that the fuel indicator starts no further left than the move handle's right edge.
TEST_F(CommandConsoleTest, Gallery) {
    const auto backdrop = stage().addChildAt(make<Image>(keshTexture("battle_bg_01")), 0);
    backdrop->setSize(DESIGN_WIDTH, DESIGN_HEIGHT);
    LocalStore::saveValue(StoreKey::WeaponShortDesc, true);
    for (const auto& [language, width] : {std::pair{"en", 1600}, {"fa", 1600}, {"de", 1280}}) {
        speak(language);
        // The sizes are set before open(), which places the console by the visible canvas.
        stage().setScreenSize(width, DESIGN_HEIGHT);
        stage().setStageSize(width, DESIGN_HEIGHT);
        open();
        EXPECT_GE(find("fuel_indicator")->stageBounds().x, find("move_handle")->stageBounds().right());
        console->updateFuel(60, 100);
        console->updateEnergy(4);
        tap("chat_btn");
        tap("shell");
        advance(500);
        shoot(concat("console-", language));

        tap("chat_btn");
        console->setShootEnabled(false);
        console->setMoveEnabled(false);
        console->setMoveFrozen(width < DESIGN_WIDTH);
        console->setAimingTravel({.active = true, .ratio = 0.4});
        advance(1500);
        shoot(concat("console-locked-", language));
    }
}

}  // namespace
}  // namespace brannoc
