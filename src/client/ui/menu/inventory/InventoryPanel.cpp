/*
 * Shows the player's wild cards and chest boosts as two rows of tappable cards, with a line of
 * status beneath them. The layout is rebuilt from scratch for a given width, at the start and on a
 * resize, while a change in the inventory just writes new texts into the boxes remembered in
 * _cards. Both paths end in showState, which reads the shared PlayerInventoryManager. A tap on a
 * card passes its id to InventoryTargetDialog, where the item's use is chosen.
 */
#include "client/ui/menu/inventory/InventoryPanel.h"

#include "client/lang/LanguageLoader.h"
#include "client/manager/AudioManager.h"
#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/manager/inventory/WildCartridgeRules.h"
#include "client/ui/menu/component/InventoryArt.h"
#include "client/ui/menu/inventory/InventoryTargetDialog.h"
#include "client/ui/menu/inventory/InventoryTexts.h"
#include "client/ui/menu/reward/BattlePassView.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/core/Text.h"
#include "platform/display/Touch.h"
#include "protocol/Rewards.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double COLUMNS = 4;
constexpr double CARD_MAX_WIDTH = 120;
constexpr double CARD_HEIGHT = 160;
constexpr double GAP = 8;
// Taken off the width before it is shared among the columns. With four cards in a row, the three
// gaps use 24 of the 44, which leaves 20 over.
constexpr double SIDE_ROOM = 44;
constexpr double HEADING_HEIGHT = 32;
constexpr double STATUS_HEIGHT = 48;

// Within a card.
constexpr double PADDING = 8;
constexpr double WILD_ICON_SIZE = 60;
constexpr double BOOST_ICON_SIZE = 72;
constexpr double ICON_CENTER_Y = 42;
constexpr double NAME_Y = 76;
constexpr double NAME_HEIGHT = 38;
constexpr double COUNT_HEIGHT = 28;
constexpr double RESERVED_HEIGHT = 18;
constexpr Color COUNT_COLOR = 0xFFE08A;

std::string counted(std::string_view key, int count) {
    return replaceFirst(InventoryTexts::t(key), "{count}", StringUtil::getLocalDigits(count));
}

// Progress of a pending operation comes first. The night shift is mentioned just when there is
// none, and a missing state outranks both.
std::string statusText() {
    const InventoryState* state = PlayerInventoryManager::instance().state();
    if (!state)
        return InventoryTexts::t("unavailable");
    const std::string progress = InventoryTexts::progress();
    return progress.empty() && state->nightShiftActive ? counted("shift_active", state->nightShiftPending) : progress;
}

}  // namespace

void InventoryPanel::initialize() {
    setName("equipment_inventory");
    setLayout(VerticalLayout{.gap = GAP, .padding = {.top = GAP}, .hAlign = HAlign::Center});
    setScrollPolicies(ScrollPolicy::Off, ScrollPolicy::Auto);
    setScrollBarMode(ScrollBarMode::None);
    listen(PlayerInventoryManager::instance(), CHANGE, &InventoryPanel::showState);
    // Asks for fresh data whenever the panel comes on stage. Until the answer arrives, the cards
    // show what the manager already holds.
    listen(*this, ADDED_TO_STAGE, [] { PlayerInventoryManager::instance().refresh(); });
    // This first width gives (524 - 44) / 4 = 120, so the cards start at their full size until
    // resizeViewport supplies the real one.
    build(COLUMNS * CARD_MAX_WIDTH + SIDE_ROOM);
}

void InventoryPanel::resizeViewport(double width, double height) {
    setSize(width, height);
    build(width);
}

void InventoryPanel::build(double width) {
    // The text boxes that _cards and _status point to are children, so they go too. The list must
    // be emptied along with them, or showState would write into disposed boxes and the new cards
    // would be added behind the old.
    disposeChildren();
    _cards.clear();
    // A viewport 400 wide gives (400 - 44) / 4 = 89 for a card. The lower bound of 1 keeps the
    // size positive when the width is less than SIDE_ROOM.
    const double cardWidth = std::clamp((width - SIDE_ROOM) / COLUMNS, 1.0, CARD_MAX_WIDTH);
    const auto addRow = [&](std::string_view heading) {
        addChild(BattlePassView::label(InventoryTexts::t(heading), width, HEADING_HEIGHT));
        // Each row starts where the reading does.
        return addChild(make<LayoutGroup>(HorizontalLayout{.gap = GAP, .reversed = isRightToLeft()}));
    };

    const auto wildCards = addRow("wild_cartridges");
    for (const battle::Rarity rarity : battle::COLLECTIBLE_RARITIES)
        addCard(*wildCards, WildCartridgeRules::rewardKey(rarity), cardWidth, WILD_ICON_SIZE);
    const auto boosts = addRow("chest_boosts");
    for (const char* boost : BOOST_IDS)
        addCard(*boosts, boost, cardWidth, BOOST_ICON_SIZE);
    _status = addChild(BattlePassView::label("", width, STATUS_HEIGHT, 18));
    // The counts and the status were created blank, so a rebuild has to fill them at once instead
    // of waiting for the next CHANGE.
    showState();
}

void InventoryPanel::addCard(Sprite& row, const std::string& id, double width, double iconSize) {
    const auto card = row.addChild(make<Button>("", styles::TRANSPARENT_BUTTON));
    card->setName(id);
    card->setSkin(InventoryArt::frame(width, CARD_HEIGHT));
    card->setSize(width, CARD_HEIGHT);
    // The id is captured by copy, because the listener runs long after the reference passed to
    // addCard may have ended.
    listen(*card, TRIGGERED, [id] {
        playSound("sfx_gui_click");
        InventoryTargetDialog::open(id);
    });

    // The icon shrinks with a narrow card: at a width of 60 it gets 60 - 16 = 44, whatever its
    // preferred size. The lower bound also keeps the clamp valid when the padding exceeds the
    // card.
    const auto icon = card->addChild(InventoryArt::icon(id, std::clamp(width - 2 * PADDING, 1.0, iconSize)));
    icon->alignPivot();
    icon->setPosition(width / 2, ICON_CENTER_Y);
    const auto addText = [&](std::string text, double y, double height, const TextBoxFormat& format) {
        return card->addChild(make<TextBox>(Rect(PADDING / 2, y, width - PADDING, height), std::move(text),
                                            format.centered().shrinkTo()));
    };
    addText(InventoryTexts::itemName(id), NAME_Y, NAME_HEIGHT, TextBoxFormat::body(14))
        ->centerGlyphsVertically(NAME_Y + NAME_HEIGHT / 2);
    // Measured from the bottom edge: 160 - 18 - 4 = 138. The count then starts at 138 - 28 + 4 =
    // 114, exactly where the name's area ends, and overlaps the reserved line by 4.
    const double reservedY = CARD_HEIGHT - RESERVED_HEIGHT - PADDING / 2;
    _cards.push_back({id,
                      addText("", reservedY - COUNT_HEIGHT + PADDING / 2, COUNT_HEIGHT,
                              TextBoxFormat::title(22, COUNT_COLOR).singleLine().leftToRight()),
                      addText("", reservedY, RESERVED_HEIGHT, TextBoxFormat::body(12).singleLine())});
}

void InventoryPanel::showState() {
    for (const Card& card : _cards) {
        const InventoryItem* item = PlayerInventoryManager::instance().item(card.id);
        // An item the manager doesn't know gets a dash, while a known one with nothing available
        // reads "×0". Reserved pieces have a line of their own, which stays blank at zero.
        card.count->setText(item ? "×" + StringUtil::getLocalDigits(item->available()) : "—");
        card.reserved->setText(item && item->reserved > 0 ? counted("reserved", item->reserved) : "");
    }
    _status->setText(statusText());
}

}  // namespace brannoc
