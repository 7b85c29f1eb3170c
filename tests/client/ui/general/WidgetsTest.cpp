/*
 * Checks the general widgets' geometry, textures, opacity and events against exact numbers. A test
 * typically puts a widget on the themed stage, finds its parts by name, type or texture, moves
 * time with `advance()` or touches it with `tap()`, and reads the parts back. Events are tallied
 * by `count()`, which sees only what is raised after it is called, so it has to come before the
 * tap it measures. Steps within a test build on each other: many expectations hold only for the
 * state that the lines above have left.
 */
#include <gtest/gtest.h>

#include "client/lang/TextManager.h"
#include "client/ui/general/AnimatedPopup.h"
#include "client/ui/general/MenuButton.h"
#include "client/ui/general/PurchaseConfirmTooltip.h"
#include "client/ui/general/QuantizedProgressBar.h"
#include "client/ui/general/ShinyButton.h"
#include "client/ui/general/SmallBadge.h"
#include "client/ui/general/TextBoxButton.h"
#include "client/ui/general/TipLine.h"
#include "client/ui/general/ToggleMenu.h"
#include "client/ui/general/TwoLineButton.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/ThemedStage.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

class WidgetsTest : public testing::Test, public ThemedStage, public Owner {
protected:
    // Press and release fall on separate ticks, and the release is processed before the caller
    // checks anything. The first tick gives widgets that were just built or changed a frame to
    // settle before they are touched.
    void tap(Point point) {
        tick();
        stage().touches().press(1, point);
        tick();
        stage().touches().release(1, point);
        tick();
    }
    // The centre is taken before the first tick, so a moving object is touched where it stood at
    // the call.
    void tap(const DisplayObject& object) { tap(object.stageBounds().center()); }

    /// How often the event has been raised from now on.
    template <class Payload>
    const int& count(EventDispatcher& source, const EventType<Payload>& type) {
        // The number lives on the heap, so references handed out earlier stay valid when a later
        // call makes the vector grow. The listener holds a share of its own.
        const auto counter = _counters.emplace_back(std::make_shared<int>(0));
        listen(source, type, [counter] { ++*counter; });
        return *counter;
    }

private:
    // Keeps the counters alive until the fixture goes, as tests hold plain references to them.
    std::vector<std::shared_ptr<int>> _counters;
};

// Gives an empty name for null and for anything but an image, so searches can call it on every
// part they meet.
std::string textureOf(const DisplayObject* object) {
    const auto* image = dynamic_cast<const Image*>(object);
    return image ? image->texture().name() : "";
}

TEST_F(WidgetsTest, AMenuButtonsBadgePulsesOnlyForARewardAndSitsOverItsCorner) {
    const auto menuButton = stage().addChild(make<MenuButton>(styles::SIMPLE_BUTTON));
    menuButton->setIcon("icon_top_players");
    menuButton->setPosition(200, 200);
    // Measured before any badge or glow exists, as the reference for both.
    const Rect inner = menuButton->findChild<Button>()->stageBounds();
    // Looked up afresh at each use, because a change of notice may replace the image. Null when
    // there is no badge.
    const auto badge = [&] {
        return dynamic_cast<Image*>(menuButton->findChildIf(
            [](DisplayObject& part) { return textureOf(&part).starts_with("additional_button_notice"); }));
    };

    menuButton->setNoticeBadge(MenuButton::Notice::Reward);
    EXPECT_EQ(textureOf(badge()), "additional_button_notice_reward");
    EXPECT_EQ(badge()->stageBounds().topLeft(), inner.topLeft() - Point(4, 4));
    EXPECT_EQ(badge()->width(), 28);
    // Has to stop while the pulse is away from its resting scale, or the comparison below could
    // not tell a restarted pulse from a running one.
    advance(1700);
    const double pulsed = badge()->scale();
    menuButton->setNoticeBadge(MenuButton::Notice::Reward);
    EXPECT_EQ(badge()->scale(), pulsed) << "a second call must not restart the pulse";

    menuButton->setNoticeBadge(MenuButton::Notice::Attention);
    EXPECT_EQ(textureOf(badge()), "additional_button_notice_red");
    // Leaving the reward notice must end its tween and undo the scale it had reached, hence the
    // width of 28 again.
    EXPECT_FALSE(isTweening(*badge()));
    EXPECT_EQ(badge()->width(), 28);
    menuButton->setNoticeBadge(MenuButton::Notice::None);
    EXPECT_EQ(badge(), nullptr);

    menuButton->startGlow();
    advance(3000);
    menuButton->stopGlow();
    // Holds only because the badge was removed above: it reaches 4 beyond the button's corner and
    // would widen the bounds.
    EXPECT_EQ(menuButton->stageBounds(), inner);
}

TEST_F(WidgetsTest, AMenuButtonsStatesFallBackOnItsUpSkin) {
    const auto menuButton = stage().addChild(make<MenuButton>());
    Button& inner = *menuButton->findChild<Button>();
    // Only the up skin is named, so the disabled state has to borrow it.
    menuButton->setStateSkins("button_simple_up_blue");
    for (const bool enabled : {true, false}) {
        menuButton->setEnabled(enabled);
        // Applies the pending state at once, without waiting for a tick.
        inner.validate();
        EXPECT_EQ(textureOf(inner.currentSkin()), "button_simple_up_blue");
    }
    menuButton->setStateSkins("");
    inner.validate();
    EXPECT_EQ(inner.currentSkin(), nullptr);

    menuButton->setEnabled(true);
    menuButton->setStateSkins("button_simple_up_blue", "button_simple_down_blue");
    // Counted on the stage, not on the button, so the event must also bubble all the way up, and
    // arrive just once.
    const int& taps = count(stage(), TRIGGERED);
    tap(*menuButton);
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetsTest, AShineCrossesTheButtonFromEitherSide) {
    for (const bool rightToLeft : {false, true}) {
        const auto button = stage().addChild(make<ShinyButton>("Claim", styles::POSITIVE_BUTTON));
        button->setSize(200, 64);
        // Set before the shine starts. A looping shine would have no resting place to check.
        button->shine().loops = false;
        button->shine().rightToLeft = rightToLeft;
        button->startShine();
        const auto* stripe = dynamic_cast<const Image*>(
            button->findChildIf([](DisplayObject& part) { return textureOf(&part) == "button_shine"; }));
        // The lines below read through this pointer, so the test must stop here if there is no
        // stripe.
        ASSERT_NE(stripe, nullptr);
        const double width = stripe->texture().width();
        // The sweep starts just outside the button: at 200, its right edge, or one texture width
        // left of its left edge.
        EXPECT_EQ(stripe->x(), rightToLeft ? 200 : -width);
        advance(1100);
        // A single sweep stays where it ended, measured from the stripe's own width.
        ASSERT_TRUE(button->isShining());
        // The end is the other direction's start. The button still counts as shining although the
        // stripe has come to rest.
        EXPECT_EQ(stripe->x(), rightToLeft ? -width : 200);
        EXPECT_EQ(stripe->scaleX(), 2);
        button->dispose();
    }
}

TEST_F(WidgetsTest, ATwoLineButtonPutsItsIconBesideTheValueAndCanLoseItsSecondLine) {
    const auto button = stage().addChild(
        make<TwoLineButton>(keshTexture("button_simple_up_green"), "Upgrade", "1,200", 180, TwoLineLook{}));
    const auto* title = button->overlay().findChild<TextBox>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->color(), COLOR_WHITE);

    // Searched for by its text, since the button holds more than one text box and the title is
    // found through the overlay.
    const auto* valueBox = dynamic_cast<TextBox*>(button->findChildIf([](DisplayObject& part) {
        const auto* text = dynamic_cast<TextBox*>(&part);
        return text && text->text() == "1,200";
    }));
    ASSERT_NE(valueBox, nullptr);
    Sprite& secondLine = *valueBox->parent();
    // Built a little lower than it stands after any change.
    EXPECT_NEAR(secondLine.y(), button->height() * 0.625, 0.01);
    // Finds the first image in the line. After a second `addIcon()` it must be the new one, so the
    // checks below also show that icons replace each other.
    const auto icon = [&] { return secondLine.findChild<Image>(); };

    // With these arguments the longer side becomes 24 and the icon ends 5 before the value.
    button->addIcon("icon_gem", 24, true);
    EXPECT_EQ(std::max(icon()->width(), icon()->height()), 24);
    EXPECT_NEAR(valueBox->stageBounds().x - icon()->stageBounds().right(), 5, 0.01);

    // By default the icon is scaled by 0.65 and stands 5 after the value, its top 4 higher.
    button->addIcon("icon_coin");
    EXPECT_EQ(icon()->scale(), 0.65);
    EXPECT_NEAR(icon()->stageBounds().x - valueBox->stageBounds().right(), 5, 0.01);
    EXPECT_NEAR(icon()->stageBounds().y - valueBox->stageBounds().y, -4, 0.01);
    EXPECT_NEAR(secondLine.y(), button->height() * 0.6, 0.01);
    EXPECT_LT(secondLine.stageBounds().right(), button->stageBounds().right());

    // From here on a value and an icon may still be given. The title must change, and the line
    // must not come back.
    button->removeSecondLine();
    button->setText("Open", "24");
    button->addIcon("icon_gem");
    EXPECT_EQ(title->text(), "Open");
    EXPECT_FALSE(secondLine.isOnStage());
}

TEST_F(WidgetsTest, AToggleMenuFoldsItsItemsOutAndBackFromWhereTheyAre) {
    const auto menu = stage().addChild(make<ToggleMenu>());
    Button& options = *menu->findChild<Button>("options_btn");
    const auto icon = [&] { return textureOf(options.icon()); };
    // Puts the menu in a known state, since a tap on the options button only toggles it.
    menu->collapse();
    EXPECT_EQ(icon(), "button_icon_expand");

    std::vector<Ref<Button>> items;
    for (const char* name : {"button_icon_music_on", "button_icon_sound_off", "button_icon_surrender"})
        items.push_back(menu->addButton(name, [] {}));
    tap(options);
    EXPECT_TRUE(menu->isExpanded());
    EXPECT_EQ(icon(), "button_icon_collapse");
    advance(1000);
    for (int i = 0; i < 3; ++i) {
        // Items stand 70 apart below the options button: 70, 140 and 210.
        EXPECT_EQ(items[i]->y(), 70 * (i + 1));
        EXPECT_EQ(items[i]->alpha(), 1);
        EXPECT_TRUE(items[i]->isTouchable());
    }
    const int& taps = count(*items[2], TRIGGERED);
    tap(*items[2]);
    EXPECT_EQ(taps, 1);
    // Choosing an item leaves the menu open.
    EXPECT_TRUE(menu->isExpanded());

    menu->collapse();
    // Stops in the middle of folding, so the tap reverses the items on their way. The second must
    // still land on its 140, with no offset left from where it turned.
    advance(40);
    const double leaving = items[1]->y();
    tap(options);
    advance(1000);
    EXPECT_EQ(items[1]->y(), 140) << "from " << leaving;
    menu->collapse();
    advance(1000);
    for (const auto& item : items) {
        EXPECT_EQ(item->y(), 0);
        EXPECT_EQ(item->alpha(), 0);
        // Folded items lie invisible at the options button's own height, so they must not take its
        // taps.
        EXPECT_FALSE(item->isTouchable());
    }
    EXPECT_EQ(icon(), "button_icon_expand");
}

TEST_F(WidgetsTest, ATipLineStepsThroughTheTipsOnTaps) {
    const auto tips = stage().addChild(make<TipLine>(900, 40));
    // Works back from the shown text to the tip's number, counted from 1. Zero means that the text
    // is no tip.
    const auto number = [&] {
        const std::string shown = tips->findChild<TextBox>()->text();
        for (int tip = 1; tip <= TipLine::TIP_COUNT; ++tip) {
            if (TextManager::getString(concat("tip", tip)) == shown)
                return tip;
        }
        return 0;
    };
    // The first tip isn't assumed, only that it is one of the list.
    int previous = number();
    ASSERT_NE(previous, 0);
    // As many taps as there are tips pass the end of the list once, wherever it started. There
    // `previous % TIP_COUNT` is 0, so tip 1 follows the last.
    for (int step = 0; step < TipLine::TIP_COUNT; ++step) {
        tap(*tips);
        EXPECT_EQ(number(), previous % TipLine::TIP_COUNT + 1);
        previous = number();
    }
}

TEST_F(WidgetsTest, AQuantizedBarLightsWholeSlotsAndGlowsFaintlyInTheNext) {
    // The ratio times 20 gives the full slots, and a quarter of the remainder is the next one's
    // opacity. For 0.43 that is 8.6: eight full, then 0.6 × 0.25 = 0.15. Ratios above 1 count as
    // 1.
    const struct {
        double ratio;
        int full;
        double next;
    } cases[] = {{0, 0, 0}, {0.05, 1, 0}, {0.43, 8, 0.15}, {0.999, 19, 0.245}, {1, 20, 0}, {1.5, 20, 0}};
    for (const auto& [ratio, full, next] : cases) {
        const auto bar = make<QuantizedProgressBar>();
        bar->setRatio(ratio);
        // Each slot is its background and then its fill.
        const auto fill = [&](int slot) { return bar->childAt(2 * slot + 1)->alpha(); };
        for (int slot = 0; slot < 20; ++slot) {
            // Slots past the next one are dark. With 20 full, no slot is the next, so its value
            // isn't used.
            EXPECT_NEAR(fill(slot), slot < full ? 1 : slot == full ? next : 0, 1e-9) << ratio << " " << slot;
        }
    }
}

TEST_F(WidgetsTest, ASmallBadgeHidesAtZeroAndGrowsWithItsNumber) {
    const auto badge = stage().addChild(make<SmallBadge>(0));
    EXPECT_FALSE(badge->isVisible());
    // One short number and one long. The badge is 16 wider than its text but never narrower than
    // 18.
    for (const int count : {7, 12345}) {
        badge->updateValue(count);
        EXPECT_TRUE(badge->isVisible());
        const auto* number = badge->findChild<TextBox>();
        EXPECT_EQ(number->text(), std::to_string(count));
        EXPECT_NEAR(badge->width(), std::max(18.0, number->width() + 16), 0.01);
        // Allows for half a pixel of rounding when the number is centred.
        EXPECT_NEAR(number->stageBounds().center().x, badge->stageBounds().center().x, 0.51);
    }
    // A negative number hides the badge and leaves the old text in place, so visibility alone
    // tells whether the text is current.
    badge->updateValue(-1);
    EXPECT_FALSE(badge->isVisible());
    EXPECT_EQ(badge->findChild<TextBox>()->text(), "12345");
    // A colour without a skin falls back on green.
    EXPECT_EQ(textureOf(make<SmallBadge>(1, "mauve")->backgroundSkin()), "small_badge_green");
}

TEST_F(WidgetsTest, APurchaseTooltipAnswersItsConfirmButtonAndItsDimmedBackgroundApart) {
    const auto tooltip =
        stage().addChild(make<PurchaseConfirmTooltip>(Point(800, 500), "Confirm", Price{1200, Currency::Coin}));
    const int& confirms = count(*tooltip, CONFIRM);
    const int& cancels = count(*tooltip, CANCEL);
    // The tooltip's own point lies on its confirm button, while 100, 100 lies outside it on the
    // background.
    tap({800, 500});
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(cancels, 0);
    tap({100, 100});
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(cancels, 1);
    // Owners take it away from inside its own answer.
    listen(*tooltip, CANCEL, [&tooltip] { tooltip->dispose(); });
    tap({100, 100});
    EXPECT_TRUE(tooltip->isDisposed());

    // Comes after the tooltip is gone, whose background would otherwise take this tap.
    const auto name = stage().addChild(make<TextBoxButton>(200, 36, "Night Owls"));
    name->setPosition(100, 600);
    const int& nameTaps = count(stage(), TRIGGERED);
    tap(*name);
    EXPECT_EQ(nameTaps, 1);
}

TEST_F(WidgetsTest, AnAnimatedPopUpFadesInAndAnswersEachButton) {
    for (const char* language : {"en", "fa"}) {
        // Must precede the popup, whose texts and button order follow the language.
        speak(language);
        const auto popup =
            stage().addChild(make<AnimatedPopup>("new_user_title", "new_user_message", "im_new", "ive_played"));
        Button& first = *popup->findChild<Button>("im_new");
        Button& second = *popup->findChild<Button>("ive_played");
        // Persian swaps the two places. The `std::string` makes this compare characters, not
        // pointers.
        EXPECT_EQ(first.stageBounds().x, language == std::string("en") ? 550 : 850);
        EXPECT_EQ(second.stageBounds().x, language == std::string("en") ? 850 : 550);

        popup->show();
        // The background fades in first: at 250 it has its full 0.85 while the answers are still
        // invisible. By 750 they are opaque.
        advance(250);
        EXPECT_NEAR(popup->childAt(0)->alpha(), 0.85, 1e-9);
        EXPECT_EQ(first.parent()->alpha(), 0);
        advance(500);
        EXPECT_EQ(first.parent()->alpha(), 1);
        // The question, typed out, stands just above its answers, with no empty band between them.
        const auto* question = popup->findChildIf([](DisplayObject& part) {
            const auto* box = dynamic_cast<TextBox*>(&part);
            return box && box->text() == TextManager::getString("new_user_message");
        });
        ASSERT_NE(question, nullptr);
        // Measured from the question's lower edge down to the button's top, so an overlap would be
        // negative.
        const double gap = first.stageBounds().y - question->stageBounds().bottom();
        EXPECT_GT(gap, 16);
        EXPECT_LT(gap, 100);

        const int& closes = count(*popup, CLOSE);
        const int& selects = count(*popup, SELECT);
        tap(first);
        tap(first);
        // The first button answers late: both taps are still pending here, and both arrive within
        // the next 500. The second button answers at once.
        EXPECT_EQ(closes, 0);
        advance(500);
        EXPECT_EQ(closes, 2);
        tap(second);
        EXPECT_EQ(selects, 1);
        popup->dispose();
    }
    const auto lonely = stage().addChild(make<AnimatedPopup>("new_user_title", "new_user_message", "im_new", ""));
    EXPECT_EQ(lonely->findChild<Button>("ive_played"), nullptr);
    EXPECT_NE(lonely->findChild<Button>("im_new"), nullptr);
}

}  // namespace
}  // namespace brannoc
