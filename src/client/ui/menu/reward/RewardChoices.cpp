/*
 * Lays out one button per option, in a grid that scrolls, and inside each button a smaller grid of
 * the option's items. initialize makes the fixed parts only; the buttons come into being in
 * resize, which throws them away and builds them anew each time. The enabled flag is therefore
 * kept apart from the buttons, so that new ones take it over. A tap disables them all and shows
 * the spinner before CHOICE_PICKED goes out, and they stay disabled until setState enables them.
 */
#include "client/ui/menu/reward/RewardChoices.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/reward/BattlePassStatusIcon.h"
#include "client/ui/menu/reward/BattlePassView.h"
#include "client/ui/menu/reward/RewardCardReveal.h"
#include "client/ui/menu/reward/RewardScreen.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

constexpr Rect BACK_BUTTON_AREA{12, 16, 160, 44};
constexpr Point TITLE_INSET{200, 24};
constexpr double TITLE_HEIGHT = 50;
constexpr Point MESSAGE_INSET{60, 64};
constexpr double SPINNER_RISE = 28;
constexpr Point CARDS_INSET{40, 110};

// The width is divided by this before the gaps are taken off, so a card can be narrower: 520 gives
// two columns of 246.
constexpr double NARROWEST_COLUMN = 260;
constexpr double CARD_MAX_SIZE = 360;
constexpr double CARD_GAP = 28;
constexpr double CARD_PADDING = 12;
constexpr Rect FRAME_GRID{20, 20, 10, 10};
/// A reward card with its margin.
constexpr Point REWARD_CARD_ROOM{210, 280};
constexpr double REWARD_CARD_MAX_SCALE = 1.2;
constexpr double ART_MAX_SCALE = 0.8;
/// The art of a reward, and the room that its scale is reckoned for.
constexpr Point ART_ROOM{510, 400};
/// Our chests' skeletons stand about 190 high, not the 400 that the room is reckoned for.
constexpr double CHEST_ART_SCALE = 400.0 / 190;
constexpr double NAME_HEIGHT = 56;

void addItem(Sprite& face, const RewardItem& item, const Rect& cell) {
    if (item.isCurrency() || item.type == RewardItem::Type::Wild) {
        const auto card = face.addChild(make<RewardCardReveal>(RewardCard::of(item.key(), item.amount)));
        // Set before the turn, so that the face is built once, with its count inside the card
        // instead of in the neighbouring cell.
        card->setFinalSummaryMode(true);
        // The tightest limit wins: a cell of 336 by 336 allows 1.6 by width and 1.2 by height, so
        // the scale is 1.2.
        card->setScale(
            std::min({REWARD_CARD_MAX_SCALE, cell.width / REWARD_CARD_ROOM.x, cell.height / REWARD_CARD_ROOM.y}));
        card->setPosition(cell.center());
        card->reveal();
        return;
    }
    // The name takes its 56 first; the floor of 1 keeps the scale above zero in a very low cell.
    const double artHeight = std::max(1.0, cell.height - NAME_HEIGHT);
    const Ref<DisplayObject> art = face.addChild(BattlePassView::art(item));
    // The factor goes on top of the scale that the art comes with. A cell of 336 by 336 leaves 280
    // for the art, and the width decides: 336 / 510 is about 0.66, which for a chest becomes about
    // 1.39.
    art->setScale(art->scale() * (item.type == RewardItem::Type::Chest ? CHEST_ART_SCALE : 1) *
                  std::min({ART_MAX_SCALE, cell.width / ART_ROOM.x, artHeight / ART_ROOM.y}));
    art->setPosition(cell.center().x, cell.y + artHeight / 2);
    face.addChild(BattlePassView::label(BattlePassView::rewardName(item), cell.width, NAME_HEIGHT, 24))
        ->setPosition(cell.x, cell.y + artHeight);
}

}  // namespace

RewardChoices::RewardChoices(std::vector<RewardOption> options) : _options(std::move(options)) {}

void RewardChoices::initialize() {
    // The width of 1 only holds the place until resize sets the real one.
    _title = addChild(make<TextBox>(1, TITLE_HEIGHT, TextManager::getString("choose_one"),
                                    TextBoxFormat::title(36).centered().singleLine()));
    _title->setPosition(TITLE_INSET);
    _title->setTouchable(false);

    const auto back = addChild(BattlePassView::button(TextManager::getString("back"), BACK_BUTTON_AREA.width, [this] {
        playSound("sfx_gui_cancel");
        dispatch(CLOSE);
    }));
    back->setStyleName(styles::DANGER_BACK_BUTTON);
    back->setPosition(BACK_BUTTON_AREA.topLeft());

    _message = addChild(BattlePassView::label("", 1));
    _spinner = addChild(make<BattlePassStatusIcon>(RewardStatus::Syncing));
    _spinner->setVisible(false);
    _scroller = addChild(make<ScrollContainer>());
    _scroller->setScrollPolicies(ScrollPolicy::Off, ScrollPolicy::Auto);
    _scroller->setPosition(CARDS_INSET);
}

void RewardChoices::resize(double width, double height) {
    _title->setWidth(std::max(1.0, width - 2 * TITLE_INSET.x));
    _message->setWidth(width - 2 * MESSAGE_INSET.x);
    _message->setPosition(MESSAGE_INSET.x, height - MESSAGE_INSET.y);
    // The spinner is placed from the message's position, so the message has to be laid out before
    // it.
    _spinner->setPosition((width - _spinner->width()) / 2, _message->y() - SPINNER_RISE);
    _scroller->setSize(width - 2 * CARDS_INSET.x, std::max(1.0, height - 2 * CARDS_INSET.y));
    addCards(_scroller->width(), _scroller->height());
}

void RewardChoices::setState(bool enabled, std::string message, bool pending) {
    // Kept for the buttons that a later resize builds.
    _enabled = enabled;
    for (const Ref<Button>& button : _buttons)
        button->setEnabled(enabled);
    _message->setText(std::move(message));
    _spinner->setVisible(pending);
}

void RewardChoices::addCards(double width, double height) {
    _scroller->disposeChildren();
    // setState walks this list, so it must not hold on to the buttons just disposed.
    _buttons.clear();
    const int count = static_cast<int>(_options.size());
    // At least one column, even without options or on a very narrow screen, because the sizes are
    // divided by it.
    const int columns = std::max(1, std::min(count, floorToInt(width / NARROWEST_COLUMN)));
    const Point size(std::min(CARD_MAX_SIZE, (width - (columns - 1) * CARD_GAP) / columns),
                     std::min(CARD_MAX_SIZE, height));
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        // A last row that is not full is centred by its own width: five cards of 288 in three
        // columns leave two, 604 wide, which start at 158 in a width of 920.
        const double rowWidth = std::min(columns, count - row * columns) * (size.x + CARD_GAP) - CARD_GAP;
        // A single full row stands in the middle of the height; several rows start at the top and
        // scroll.
        addCard(_options[static_cast<std::size_t>(index)],
                {(width - rowWidth) / 2 + index % columns * (size.x + CARD_GAP),
                 count == columns ? (height - size.y) / 2 : row * (size.y + CARD_GAP), size.x, size.y});
    }
}

void RewardChoices::addCard(const RewardOption& option, const Rect& area) {
    Button& button = *_buttons.emplace_back(_scroller->addChild(make<Button>("", styles::TRANSPARENT_BUTTON)));
    button.setName(option.id);
    button.setSize(area.width, area.height);
    button.setPosition(area.topLeft());
    button.setEnabled(_enabled);
    listen(button, TRIGGERED, [this, &button] {
        // Disabling comes before the event, so that a state set by a listener in answer is not
        // overwritten.
        setState(false, "", true);
        dispatch(CHOICE_PICKED, {button.name(), &button});
    });

    const auto face = button.addChild(make<Sprite>());
    // The touches have to reach the button, not the reward cards drawn on it.
    face->setTouchable(false);
    const int count = static_cast<int>(option.items.size());
    if (count > 1)
        face->addChild(make<Image>(keshTexture("battle_pass_reward_choice"), FRAME_GRID))
            ->setSize(area.width, area.height);
    // As near to a square as it gets: three items make two columns and two rows, five make three
    // and two. An empty bundle gives no columns, but then the loop that divides by them does not
    // run.
    const int columns = ceilToInt(std::sqrt(count));
    for (int index = 0; index < count; ++index) {
        const int rows = (count + columns - 1) / columns;
        const int row = index / columns;
        const Point cell((area.width - 2 * CARD_PADDING) / columns, (area.height - 2 * CARD_PADDING) / rows);
        addItem(*face, option.items[static_cast<std::size_t>(index)],
                {CARD_PADDING + index % columns * cell.x, CARD_PADDING + row * cell.y, cell.x, cell.y});
    }
}

}  // namespace brannoc
