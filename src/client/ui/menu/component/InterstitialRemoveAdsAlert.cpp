/*
 * Stacks a title, a looping animation, a message and a row of two buttons in one column.
 * `initialize` adds them from top to bottom, so the order of its calls is the order on the screen.
 * The alert does not close itself: each button plays its sound and raises its event, and the rest
 * is up to whoever listens.
 */
#include "client/ui/menu/component/InterstitialRemoveAdsAlert.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/WidgetEvents.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

constexpr double MAX_WIDTH = 680;
constexpr double SCREEN_MARGIN = 20;
constexpr double HEIGHT_MARGIN = 30;
constexpr Insets PADDING{.all = 24, .top = 30, .bottom = 20};
constexpr double TITLE_HEIGHT = 44;
constexpr double MESSAGE_HEIGHT = 62;
constexpr double MESSAGE_MARGIN = 32;
constexpr Color MESSAGE_COLOR = 0xB5E4FF;
constexpr Point BUTTON_SIZE{220, 64};
constexpr double SHOT_VOLUME = 0.1;
constexpr EventType<SkeletonEvent> SHOOT{"shoot"};

}  // namespace

void InterstitialRemoveAdsAlert::initialize() {
    // Screens from 720 wide get the full 680; one of 600 gets 560, with 20 free on each side.
    const double width = std::min(MAX_WIDTH, fillWidth() - 2 * SCREEN_MARGIN);
    setName(KeshTheme::POPUP_NAME_NO_OVERLAY_CLOSE);
    setBackgroundSkin(make<Image>(keshTexture("panel_background_top_bottom"), KeshTheme::PANEL_TOP_BOTTOM_SCALE9_GRID));
    setLayout(VerticalLayout{.gap = 8, .padding = PADDING, .hAlign = HAlign::Center});
    setWidth(width);
    setMaxHeight(fillHeight() - HEIGHT_MARGIN);

    addChild(make<TextBox>(width - PADDING.left - PADDING.right, TITLE_HEIGHT,
                           TextManager::getString("interstitial_remove_ads_title"),
                           TextBoxFormat::title(25).centered().shrinkTo(16)));
    addAnimation();
    // An alert 680 wide leaves 616 for the message. A longer translation is shrunk, since the box
    // has a fixed height.
    addChild(make<TextBox>(width - 2 * MESSAGE_MARGIN, MESSAGE_HEIGHT,
                           TextManager::getString("interstitial_remove_ads_body"),
                           TextBoxFormat::body(20, MESSAGE_COLOR).centered().shrinkTo(14)));
    addButtons();
}

void InterstitialRemoveAdsAlert::addAnimation() {
    const auto frame = addChild(make<LayoutGroup>());
    const auto animation = frame->addChild(make<AnimatedSkeleton>("kesh", "no_ad", assetsKesh()));
    // The frame takes the size that the skeleton declares, so that the column keeps a fixed room
    // for it whatever the animation draws.
    frame->setSize(animation->declaredSize().x, animation->declaredSize().y);
    frame->setTouchable(false);
    // Half the declared size puts the skeleton's origin in the middle of the frame.
    animation->setPosition(animation->declaredSize() * 0.5);
    animation->setAnimation("loop", Playback::Loop);
    animation->play();
    // The animation itself raises the event, which keeps the shots in time with the picture. One
    // of the three sounds is picked at random.
    listen(*animation, SHOOT, [] {
        AudioManager::instance().playRandomSound({"sfx_shoot_reg1", "sfx_shoot_reg2", "sfx_shoot_reg3"}, SHOT_VOLUME);
    });
}

void InterstitialRemoveAdsAlert::addButtons() {
    const auto row = addChild(make<LayoutGroup>());
    row->setLayout(HorizontalLayout{.gap = 20});
    const auto addButton = [&](const char* key, const char* style, const char* sound, const EventType<>& answer) {
        const auto button = row->addChild(make<Button>());
        button->setLabel(TextManager::getString(key));
        button->setStyleName(style);
        button->setSize(BUTTON_SIZE.x, BUTTON_SIZE.y);
        // The listener outlives this function, so it copies the two pointers and does not capture
        // the parameters by reference. What they point to must live as long as the button: string
        // literals and event constants do.
        listen(*button, TRIGGERED, [this, sound, answer = &answer] {
            playSound(sound);
            dispatch(*answer);
        });
    };
    // The way to the shop comes first in the reading direction.
    const auto toShop = [&] { addButton("title_shop", styles::POSITIVE_BUTTON, "sfx_gui_click", SELECT); };
    const auto later = [&] { addButton("later", styles::SIMPLE_BUTTON, "sfx_gui_cancel", CLOSE); };
    // The row places its buttons from the left in the order of adding, so from right to left the
    // shop button is added last to stand at the right end.
    if (isRightToLeft()) {
        later();
        toShop();
    } else {
        toShop();
        later();
    }
}

}  // namespace brannoc
