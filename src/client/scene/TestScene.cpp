/*
 * Builds a scrolling board that sets text samples between guide lines, to judge how each font sits
 * at each size. init() dims a background and stacks two cards in a vertical scroller: an
 * introduction and a comparison grid. The grid has a column for each font and a row for each pair
 * of size and script, and its heads print the current corrections. The helpers place everything in
 * a card by explicit coordinates, so a card's height has to be set by the function that fills it.
 */
#include "client/scene/TestScene.h"

#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

#include <cmath>

namespace brannoc {
namespace {

constexpr std::array FONTS{"Calibri Bold", "Panton Black Caps", "Lahzeh-FaNum Medium", "Lahzeh-FaNum Black"};
// The column heads print the corrections of the first and the last entry, so the smallest and the
// largest size belong at the ends.
constexpr std::array SIZES{14, 18, 30, 48};
constexpr double OUTER_PADDING = 18;
constexpr double CARD_PADDING = 12;
constexpr double GAP = 8;
constexpr double INFO_WIDTH = 146;
constexpr double HEADER_HEIGHT = 52;
constexpr double INTRODUCTION_HEIGHT = 94;
constexpr Color CARD_COLOR = 0x1D1140;
constexpr Color GUIDE_COLOR = 0x35C3F0;

struct Script {
    const char* name;
    const char* sample;
    TextDirection direction;
    Color tint;
};
constexpr std::array SCRIPTS{Script{"LATIN", "salam 123", TextDirection::LeftToRight, 0x2A2160},
                             Script{"PERSIAN", "سلام ۱۲۳", TextDirection::RightToLeft, 0x3E1A55}};

/// The scene is English in every language, and its samples show their digits as they are written.
void addText(Sprite& card, const Rect& area, std::string text, const TextBoxFormat& format) {
    card.addChild(make<TextBox>(area, std::move(text), format.digitsAsWritten()))->setTouchable(false);
}

void addFill(Sprite& card, const Rect& area, Color color, double alpha = 1) {
    card.addChild(make<Quad>(area.width, area.height, color, alpha))->setPosition(area.topLeft());
}

Ref<LayoutGroup> makeCard(double width) {
    auto card = make<LayoutGroup>();
    // The one-unit quad merely gives the colour, as the card's size is not settled yet: the width
    // follows here, the height in the callers.
    card->setBackgroundSkin(make<Quad>(1, 1, CARD_COLOR));
    card->setWidth(width);
    return card;
}

Ref<LayoutGroup> makeIntroduction(double width) {
    auto card = makeCard(width);
    // The title ends at 12 + 32 = 44 and the text runs from 46 to 88, so a longer text needs a
    // taller card.
    card->setHeight(INTRODUCTION_HEIGHT);
    const double textWidth = width - 2 * CARD_PADDING;
    addText(*card, {CARD_PADDING, CARD_PADDING, textWidth, 32}, "FONT Y-CORRECTION CALIBRATION",
            TextBoxFormat::global(24).aligned(HAlign::Left));
    addText(*card, {CARD_PADDING, 46, textWidth, 42},
            "Fonts are columns; script and size variations are rows. Every sample uses KeshTheme.getTextYCorrection(), "
            "and the horizontal line marks the visual center.\nTune the 14 px and 48 px endpoints, then verify the "
            "interpolated 18 px and 30 px rows.",
            TextBoxFormat::global(14).aligned(HAlign::Left));
    return card;
}

std::string correctionText(const char* font, int size) {
    // Scaling by ten around the rounding keeps one decimal: 1.26 becomes 12.6, then 13, then 1.3.
    // A positive value gets its plus sign below, while a negative one brings its own sign.
    const double correction = roundHalfUp(getTextYCorrection(font, size) * 10) / 10;
    return concat(size, ": ", correction > 0 ? "+" : "", correction);
}

void addSample(Sprite& card, const Rect& cell, const Script& script, const char* font, int size) {
    addFill(card, cell, script.tint);
    // The guides mark the top, the middle and the bottom. The last is drawn one unit up to stay
    // inside the cell: a height of 42 puts them at 0, 21 and 41.
    for (const double y : {0.0, roundHalfUp(cell.height / 2), cell.height - 1}) {
        addFill(card, {cell.x, cell.y + y, cell.width, 1}, GUIDE_COLOR, 0.75);
    }
    auto format = TextBoxFormat::global(size).singleLine();
    format.fontFamily = font;
    format.direction = script.direction;
    // The text goes in after the fill and the guides, and so lies over them. It is inset by 6 at
    // either side, but keeps the full height, on which its vertical centring depends.
    addText(card, cell.inflated(-6, 0), script.sample, format);
}

Ref<LayoutGroup> makeComparison(double width) {
    constexpr double FIRST_COLUMN = CARD_PADDING + INFO_WIDTH + GAP;
    // What remains after the paddings, the info column and the three gaps between four fonts is
    // shared out evenly. A width of 1002 leaves 1002 - 12 - 166 - 24 = 800, so 200 a cell, with
    // columns at 166, 374, 582 and 790. Another font would need another gap here.
    const double cellWidth = std::floor((width - CARD_PADDING - FIRST_COLUMN - GAP * 3) / FONTS.size());
    const auto columnX = [&](std::size_t column) { return FIRST_COLUMN + (cellWidth + GAP) * double(column); };
    const auto caption = TextBoxFormat::global(14);

    auto card = makeCard(width);
    addText(*card, {CARD_PADDING, CARD_PADDING, INFO_WIDTH, HEADER_HEIGHT}, "SCRIPT / SIZE", caption);
    for (std::size_t column = 0; const char* font : FONTS) {
        addText(*card, {columnX(column++), CARD_PADDING, cellWidth, HEADER_HEIGHT},
                concat(font, "\n", correctionText(font, SIZES.front()), "     ", correctionText(font, SIZES.back())),
                caption);
    }
    double y = CARD_PADDING + HEADER_HEIGHT;
    for (const int size : SIZES) {
        // Small sizes share a minimum height: 14 and 18 give 30, while 30 gives 42 and 48 gives
        // 60.
        const double height = std::max(30, size + 12);
        for (const Script& script : SCRIPTS) {
            // The caption has two lines, so it may use the gap under the row as well.
            addText(*card, {CARD_PADDING, y, INFO_WIDTH, height + GAP}, concat(script.name, "\n", size, " px"),
                    caption);
            for (std::size_t column = 0; const char* font : FONTS) {
                addSample(*card, {columnX(column++), y, cellWidth, height}, script, font, size);
            }
            y += height + GAP;
        }
        // A second gap sets the sizes apart, while the two scripts of one size stay close
        // together.
        y += GAP;
    }
    // y has run past the last row by now. With the present sizes it grows from 64 by 84, 84, 108
    // and 144 to 484, which makes the card 496 high.
    card->setHeight(y + CARD_PADDING);
    return card;
}

}  // namespace

void TestScene::init() {
    addBackgroundImage(keshTexture("battle_bg_01"));
    addChild(make<Quad>(DESIGN_WIDTH, DESIGN_HEIGHT, 0x10031C, 0.9));

    const Rect area = visibleCanvas().inflated(-OUTER_PADDING, -OUTER_PADDING);
    const auto board = addChild(make<ScrollContainer>(
        VerticalLayout{.gap = CARD_PADDING, .padding = {.all = 4, .bottom = 40}, .hAlign = HAlign::Center}));
    board->setPosition(area.topLeft());
    board->setSize(area.width, area.height);
    board->setScrollPolicies(ScrollPolicy::Off, ScrollPolicy::On);
    board->setScrollBarMode(ScrollBarMode::None);
    board->setSnapScrollPositionsToPixels(true);
    // The board pads its content by 4 at the left and the right, and GAP equals those 8, so the
    // cards just fit the width. A change to either number needs the other to follow.
    board->addChild(makeIntroduction(area.width - GAP));
    board->addChild(makeComparison(area.width - GAP));
}

}  // namespace brannoc
