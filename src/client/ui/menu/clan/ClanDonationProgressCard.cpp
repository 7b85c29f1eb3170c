/*
 * Lays out a donation request as a card picture beside a column with optional headings, a progress
 * bar with its count, and a row for actions. The constructor builds everything once from the
 * request, so later changes to the request do not show. That last row is left empty and kept in
 * _actionRow.
 */
#include "client/ui/menu/clan/ClanDonationProgressCard.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/clan/ClanKit.h"
#include "client/ui/menu/component/cartridge/Cartridge.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/controls/ProgressBar.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace brannoc {

using namespace ClanKit;

namespace {

constexpr double CARD_SCALE = 0.75;
constexpr double GAP = 5;
constexpr Insets PADDING{.top = 10, .right = 12, .bottom = 10, .left = 12};
/// What the column leaves beside the card for the row's margins and gap.
constexpr double COLUMN_MARGIN = 36;
constexpr double LINE_HEIGHT = 28;
constexpr double BAR_HEIGHT = 24;
constexpr double BAR_MIN_WIDTH = 150;
constexpr double BAR_ROOM = 84;
constexpr double AMOUNT_WIDTH = 68;
constexpr int TEXT_SIZE = 16;
constexpr int SMALLEST_TEXT_SIZE = 11;

// One line of text, centred in its height, that shrinks down to size 11 before it gives up fitting
// the width.
Ref<TextBox> line(double width, std::string text, const TextBoxFormat& format) {
    auto box = make<TextBox>(width, LINE_HEIGHT, std::move(text), format.singleLine().shrinkTo(SMALLEST_TEXT_SIZE));
    box->setVerticalAlign(VAlign::Center);
    box->setTouchable(false);
    return box;
}

}  // namespace

ClanDonationProgressCard::ClanDonationProgressCard(const DonationRequest& request, double width,
                                                   const DonationHeadings& headings)
    : LayoutGroup(HorizontalLayout{.gap = GAP, .padding = PADDING, .vAlign = VAlign::Center}) {
    setWidth(width);
    setBackgroundSkin(make<Image>(keshTexture("clan_donate_cartridge_bg"), KeshTheme::PANEL_TOP_BOTTOM_SCALE9_GRID));
    // The request's own rarity wins; the config is asked only when the request has none.
    const battle::Rarity rarity =
        request.rarity ? *request.rarity : gameConfig().getCartridgeRarity(request.cartridgeId);
    // A card that this build does not know still stands here, with the picture of an unknown card.
    const auto card = addChild(
        make<Cartridge>(CardData{.id = request.cartridgeId, .rarity = rarity, .level = 1, .showLevel = false}));
    card->setScale(CARD_SCALE);
    card->setTouchable(false);

    // The column's width, from which headings, bar and action row are measured. If the scaled card
    // took 75 of a width of 640, 529 would remain.
    const double inner = width - Cartridge::WIDTH * CARD_SCALE - COLUMN_MARGIN;
    const auto column = addChild(makeColumn(GAP));
    // One heading is enough for the row. The other box is then added empty and keeps its share of
    // the width, so the text stays on its own side.
    if (!headings.left.empty() || !headings.right.empty()) {
        const auto row = column->addChild(makeRow(0));
        row->addChild(
            line(inner * 0.45, headings.left,
                 TextBoxFormat::global(TEXT_SIZE, headings.leftColor).aligned(HAlign::Left).digitsAsWritten()));
        row->addChild(line(
            inner * 0.55, headings.right,
            TextBoxFormat::body(TEXT_SIZE, request.completed ? INACTIVE_COLOR : INFO_COLOR).aligned(HAlign::Right)));
    }

    // At least 1, so that the bar's range is not empty when the request names no target.
    const int target = std::max(1, request.targetAmount);
    // Bar and text share this value: 12 given of 10 shows as 10/10, and a negative amount as 0.
    const int donated = std::clamp(request.donatedAmount, 0, target);
    const auto progress = column->addChild(makeRow(0));
    const auto bar = progress->addChild(make<ProgressBar>());
    // Leaves 84 for the amount and some space: an inner width of 400 gives a bar of 316. At 200
    // the minimum of 150 applies instead of 116.
    bar->setSize(std::max(BAR_MIN_WIDTH, inner - BAR_ROOM), BAR_HEIGHT);
    bar->setRange(0, target);
    bar->setValue(donated);
    progress->addChild(
        line(AMOUNT_WIDTH, concat(donated, "/", target),
             TextBoxFormat::global(TEXT_SIZE, request.completed ? INACTIVE_COLOR : SUCCESS_COLOR).digitsAsWritten()));
    _actionRow = column->addChild(makeRow(8));
    // The row gets the column's full width even while it has no children.
    _actionRow->setWidth(inner);
}

}  // namespace brannoc
