/*
 * Puts controls on the fixture's stage, feeds them touches, keys and time, and reads back their
 * bounds, state and event counts. The reference that count returns follows later events, so it is
 * taken before the action that it measures. Sizes are often read straight after a change, without
 * a tick, which relies on controls bringing their layout up to date when asked.
 */
#include "platform/controls/ControlsFixture.h"
#include "platform/controls/FocusManager.h"
#include "platform/controls/Label.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/StackNavigator.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/ToggleSwitch.h"

namespace brannoc {
namespace {

// A group that counts its set-ups and arrangements, which shows repeated work that the final
// bounds would hide. It can also be told to throw while it is set up, as a broken screen would.
class Probe : public LayoutGroup {
public:
    Probe() : LayoutGroup(VerticalLayout{.stretch = true}) {}

    int setUps = 0;
    int arrangements = 0;
    bool failsToSetUp = false;

private:
    void setUp() override {
        ++setUps;
        if (failsToSetUp)
            throw std::runtime_error("broken screen");
    }
    void arrange() override {
        ++arrangements;
        LayoutGroup::arrange();
    }
};

using Controls = ControlsFixture;

TEST_F(Controls, TheViewsValuesWinOverTheThemeAndANewStyleTakesTheOldOneBack) {
    auto& registry = service<StyleRegistry>();
    registry.defineDefault<Button>([](Button& button) {
        button.setSkin(make<Quad>(90, 60));
        button.setPadding(6);
    });
    registry.define<Button>("flat", [](Button& button) { button.setHeight(20); });

    // No style is called "unknown", so the default one applies.
    const Ref<Button> button = stage().addChild(make<Button>("", "unknown"));
    // Set before the tick applies the style: the theme's 6 then fills the other three sides, and
    // this 0 stays.
    button->setPaddingTop(0);
    tick();
    EXPECT_EQ(button->bounds(), Rect(0, 0, 90, 60));
    EXPECT_EQ(button->padding(), (Insets{.all = 6, .top = 0}));

    button->setStyleName("flat");
    tick();
    // The flat style sets a height and nothing else. The width of 0 shows that the default's skin
    // and padding went with the old style.
    EXPECT_EQ(button->bounds(), Rect(0, 0, 0, 20));
    EXPECT_EQ(button->currentSkin(), nullptr);

    button->setStyleName("");
    button->setSkin(make<Quad>(30, 30));
    EXPECT_EQ(button->height(), 30);
    EXPECT_EQ(make<ToggleButton>("", "flat")->height(), 0) << "a name belongs to one class";
}

TEST_F(Controls, AStretchedSkinStillMeasuresAtItsOwnSize) {
    const Ref<Button> button = box(50, 20);
    button->setWidth(300);
    button->validate();
    EXPECT_EQ(button->currentSkin()->width(), 300);
    // The button measures by its skin. Had the stretched 300 been taken for the skin's own size,
    // the width would not return to 50.
    button->clearWidth();
    EXPECT_EQ(button->width(), 50);
}

TEST_F(Controls, GroupsLayOutOnceAndAgainOnlyWhenAChildChangesSize) {
    const Ref<Probe> outer = make<Probe>();
    const Ref<Probe> inner = outer->addChild(make<Probe>());
    const Ref<Button> first = inner->addChild(box(100, 20));
    const Ref<Button> last = outer->addChild(box(200, 20));
    stage().addChild(outer);
    EXPECT_EQ(inner->setUps, 1);
    tick(2);
    // The widest child, at 200, sets the outer width, and stretching passes it through the inner
    // group to a button that was 100 wide.
    EXPECT_EQ(first->width(), 200);
    EXPECT_EQ(outer->arrangements + inner->arrangements, 2);

    tap(*first);
    EXPECT_EQ(outer->arrangements + inner->arrangements, 2);

    const int& resizes = count(*outer, RESIZED);
    first->setHeight(50);
    tick();
    // The inner group grows from 20 to 50 and pushes its neighbour down, with one resize of the
    // outer group.
    EXPECT_EQ(last->y(), 50);
    EXPECT_EQ(resizes, 1);

    last->setPresent(false);
    EXPECT_EQ(outer->bounds(), Rect(0, 0, 100, 50)) << "being stretched must not stick";
    // Moving a group to another parent must not set it up again.
    stage().addChild(inner);
    EXPECT_EQ(inner->setUps, 1);
}

TEST_F(Controls, LayoutsPlaceByBoundsAndWrapTextToTheirLimit) {
    const Ref<LayoutGroup> group = make<LayoutGroup>(VerticalLayout{.stretch = true});
    group->setBackgroundSkin(make<Quad>(1, 1));
    const Ref<Label> label = group->addChild(make<Label>("several words that will not fit on one short line"));
    label->setWordWrap(true);
    const Ref<Quad> centred = group->addChild(make<Quad>(40, 40));
    // A centred pivot and half scale put the quad's position 10 away from the corner of its
    // bounds, so a layout that placed by position would be caught.
    centred->alignPivot();
    centred->setScale(0.5);
    // Read before the width is limited, while the text still fits on one line.
    const double oneLine = label->height();

    group->setMaxWidth(120);
    EXPECT_EQ(group->width(), 120);
    EXPECT_GT(label->height(), 2 * oneLine);
    EXPECT_EQ(centred->bounds(), Rect(0, label->height(), 20, 20));
    EXPECT_EQ(group->backgroundSkin()->bounds(), Rect(0, 0, 120, label->height() + 20));
    EXPECT_EQ(group->numChildren(), 2);
}

TEST_F(Controls, AButtonTriggersOnlyForAReleaseOnItself) {
    const Ref<Button> row = stage().addChild(box(400, 100));
    const Ref<Button> nested = row->addChild(box(10, 10));
    nested->setPosition(300, 40);
    // The 10 by 10 button grows about its centre to 283 to 327 across, so the tap at 290 reaches
    // it from outside its bounds and does not count for the row.
    nested->setMinTouchSize(44, 44);
    const int& rowTaps = count(*row, TRIGGERED);
    const int& nestedTaps = count(*nested, TRIGGERED);

    tap({50, 50});
    tap({290, 45});
    press({50, 50});
    // This leaves the finger at 250 down, below the row's 100, so the release triggers nothing.
    // Disabling the row during a press has the same effect, and only the first tap counts.
    slide({0, 200});
    EXPECT_FALSE(row->isDown());
    release();
    press({50, 50});
    row->setEnabled(false);
    release();
    tap({50, 50});
    EXPECT_EQ(rowTaps, 1);
    EXPECT_EQ(nestedTaps, 1);
}

TEST_F(Controls, TextsSwitchesAndDotsTakeEveryTouchInTheirTouchAreaThemselves) {
    const Ref<Control> controls[] = {make<Label>("Fire"), make<TextInput>("Name"), make<ToggleSwitch>(),
                                     make<PageIndicator>(3)};
    for (const Ref<Control>& control : controls) {
        stage().addChild(control);
        control->setPosition(100, 100);
        control->setSize(40, 20);
        // Grown about its centre to 80 to 160 across and 80 to 140 down.
        control->setMinTouchSize(80, 60);
        for (const Point inside : {Point{120, 110}, Point{85, 135}})
            EXPECT_EQ(stage().pick(inside), control.get());
        for (const Point outside : {Point{75, 110}, Point{120, 145}})
            EXPECT_NE(stage().pick(outside), control.get());
        control->removeFromParent();
    }
}

TEST_F(Controls, AGroupKeepsOneToggleSelected) {
    const Ref<ToggleGroup> group = make<ToggleGroup>();
    std::vector<Ref<ToggleButton>> tabs;
    for (int i = 0; i < 2; ++i) {
        tabs.push_back(stage().addChild(make<ToggleButton>()));
        tabs[i]->setSize(100, 50);
        tabs[i]->setX(100 * i);
        group->add(*tabs[i]);
    }
    group->setSelectedIndex(0);
    // Counted from after the first selection. Of the two taps that follow, the second finds its
    // tab selected and neither clears it nor reports a change.
    const int& changes = count(*group, CHANGE);
    tap(*tabs[1]);
    tap(*tabs[1]);
    EXPECT_EQ(group->selectedIndex(), 1);
    EXPECT_FALSE(tabs[0]->isSelected());
    EXPECT_EQ(changes, 1);
}

TEST_F(Controls, ASwitchFlipsOnATapAndFollowsADrag) {
    const Ref<ToggleSwitch> toggle = stage().addChild(make<ToggleSwitch>());
    toggle->setSize(150, 60);
    const int& changes = count(*toggle, CHANGE);
    tap(*toggle);
    EXPECT_TRUE(toggle->isSelected());
    // The tap has turned the switch on. A drag back by 30 of its 150 leaves it on and one by 120
    // turns it off, so there are two changes with the tap.
    for (const double distance : {-30, -120}) {
        press({130, 30});
        slide({distance, 0});
        release();
        EXPECT_EQ(toggle->isSelected(), distance == -30);
    }
    EXPECT_EQ(changes, 2);
}

TEST_F(Controls, TabSkipsWhatAFingerCouldNotReach) {
    service<FocusManager>().setEnabled(true);
    const Ref<LayoutGroup> form = stage().addChild(make<LayoutGroup>(VerticalLayout{}));
    std::vector<Ref<TextInput>> inputs;
    for (int i = 0; i < 4; ++i)
        inputs.emplace_back(form->addChild(make<TextInput>()))->setSize(200, 50);
    inputs[1]->setEnabled(false);
    // Covers the third input, which starts 100 down, and the second is disabled, so Tab goes from
    // the first to the fourth.
    stage().addChild(make<Quad>(200, 50))->setY(100);
    tap(*inputs[0]);
    stage().keyboard().press({.key = Key::Tab});
    EXPECT_TRUE(inputs[3]->hasFocus());
}

TEST_F(Controls, TheNavigatorReplacesScreensAndSurvivesOneThatFails) {
    const Ref<StackNavigator> navigator = stage().addChild(make<StackNavigator>());
    for (const char* id : {"a", "b", "c"})
        navigator->addScreen(id, [] { return make<Probe>(); });
    const int& starts = count(*navigator, TRANSITION_START);
    const int& ends = count(*navigator, TRANSITION_COMPLETE);

    navigator->pushScreen("a", Transition::SlideLeft);
    // With no screen to slide away, the first transition completes at once.
    EXPECT_EQ(ends, 1);
    navigator->pushScreen("b", Transition::SlideLeft);
    tick(3);
    // Held weakly, so that the test itself does not keep the screen alive and can see the
    // navigator let go of it.
    const Weak<Control> interrupted = navigator->activeScreen();
    navigator->pushScreen("c", Transition::CrossFade);
    // The slide was cut short after three ticks, and its screen is put in its final place before
    // the fade begins.
    EXPECT_EQ(interrupted->x(), 0);
    advance(1000);
    EXPECT_FALSE(interrupted);
    EXPECT_EQ(navigator->activeScreen()->alpha(), 1);

    // Runs on the new screen before its set-up, and the cast holds because every registered id
    // makes a Probe.
    const auto sabotage = [](Control& screen) { static_cast<Probe&>(screen).failsToSetUp = true; };
    EXPECT_THROW(navigator->pushScreen("a", Transition::None, sabotage), std::runtime_error);
    EXPECT_THROW(navigator->pushScreen("nowhere"), std::invalid_argument);
    EXPECT_EQ(navigator->activeScreenId(), "c");
    EXPECT_EQ(navigator->numChildren(), 1);
    // One start and one end for each of a, b and c: the interrupted slide still completes, and the
    // two failed pushes report nothing.
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(ends, 3);
}

}  // namespace
}  // namespace brannoc
