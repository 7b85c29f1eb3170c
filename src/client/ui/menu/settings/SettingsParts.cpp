/*
 * Builds the widgets of the settings overlay as free functions that keep no state between calls:
 * the caller gets a new node and adds it where it belongs. Column widths and heights are shared,
 * so that option buttons and toggle cards can be mixed in one grid. Mirroring takes two routes:
 * nodes placed by hand get their x from readingX, while grids and buttons set a direction on their
 * layout. Captions are looked up when a part is built, so a part already on screen keeps the
 * language it was built in.
 */
#include "client/ui/menu/settings/SettingsParts.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/general/Reading.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace brannoc::settings {
namespace {

constexpr double ROW_HEIGHT = 64;
constexpr double ROW_GAP = 10;
constexpr double HEADER_HEIGHT = 44;
constexpr double CAPTION_HEIGHT = 30;
constexpr double ACCENT_WIDTH = 90;
constexpr double CARD_PADDING = 20;
constexpr double SWITCH_WIDTH = 130;
constexpr double CLOSE_SIZE = 48;
constexpr Color ACCENT = 0x65C4E5;
constexpr Color LIGHT_TEXT = 0xEAF9FF;

// The state is set here, before makeToggleCard starts to listen for CHANGE, so that the initial
// value does not reach onChange as if the player had switched it.
Ref<ToggleSwitch> makeSwitch(bool on) {
    constexpr int SIZE = 18;
    auto toggle = make<ToggleSwitch>();
    toggle->setTrackStyleName(styles::SETTINGS_TOGGLE_TRACK);
    toggle->setThumbStyleName(styles::SETTINGS_TOGGLE_THUMB);
    toggle->setOnText(TextManager::getString("switch_on"));
    toggle->setOffText(TextManager::getString("switch_off"));
    toggle->setOnFormat(KeshTheme::titleFormat(SIZE, ACCENT));
    toggle->setOnFormat(KeshTheme::titleFormat(SIZE, 0x4A88A1), ControlState::Disabled);
    toggle->setOffFormat(KeshTheme::titleFormat(SIZE, 0xE7A14A));
    toggle->setOffFormat(KeshTheme::titleFormat(SIZE, 0xA97A45), ControlState::Disabled);
    toggle->setSelected(on);
    toggle->setWidth(SWITCH_WIDTH);
    return toggle;
}

}  // namespace

Ref<LayoutGroup> makeSectionHeader(std::string_view captionKey) {
    auto header = make<LayoutGroup>();
    header->setSize(CONTENT_WIDTH, HEADER_HEIGHT);
    header->addChild(make<TextBox>(CONTENT_WIDTH, HEADER_HEIGHT - 6, TextManager::getString(captionKey),
                                   TextBoxFormat::title(24, ACCENT).singleLine()));
    // The thin rule lies at y 41, inside the accent bar, which spans y 40 to 44 and so ends flush
    // with the header.
    header->addChild(make<Quad>(CONTENT_WIDTH, 1, ACCENT, 0.35))->setY(HEADER_HEIGHT - 3);
    // Mirrored, the bar's left edge moves from 0 to 992 - 90 = 902.
    header->addChild(make<Quad>(ACCENT_WIDTH, 4, ACCENT))
        ->setPosition(readingX(0, ACCENT_WIDTH, CONTENT_WIDTH), HEADER_HEIGHT - 4);
    return header;
}

Ref<LayoutGroup> makeGrid() {
    // Mirrored as a whole: each row, and a lone button in the last, starts where the reading does.
    auto grid = make<LayoutGroup>(FlowLayout{.hGap = COLUMN_GAP, .vGap = ROW_GAP, .reversed = isRightToLeft()});
    // The width makes the flow wrap after two: 488 + 16 + 488 = 992 leaves nothing to spare, so a
    // wider column or gap would put one button on a row.
    grid->setWidth(CONTENT_WIDTH);
    return grid;
}

// Takes finished text, unlike the builders here that take a text key. A null style falls back to
// the simple button.
Ref<Button> makeOptionButton(std::string label, std::string_view icon, const char* style) {
    constexpr int SIZE = 22;
    auto button = make<Button>(std::move(label), style ? style : styles::SIMPLE_BUTTON);
    button->setSize(COLUMN_WIDTH, ROW_HEIGHT);
    button->setPaddingLeft(CARD_PADDING);
    button->setPaddingRight(CARD_PADDING);
    button->setGap(14);
    button->setHorizontalAlign(readingStart());
    button->setIconPosition(isRightToLeft() ? IconPosition::Right : IconPosition::Left);
    if (!icon.empty()) {
        button->setIcon(keshTexture(icon));
    }
    KeshTheme::applyButtonTypography(*button, KeshTheme::titleFormat(SIZE, LIGHT_TEXT),
                                     KeshTheme::titleFormat(SIZE, 0x7D8C9C));
    return button;
}

Ref<Button> makeCloseButton() {
    auto button = make<Button>("", styles::SIMPLE_DANGER_BUTTON);
    const auto icon = make<Image>(keshTexture("icon_close"));
    // The icon fits a box of 24 within the 48 of the button, which leaves 12 on either side.
    icon->scaleToFit(CLOSE_SIZE / 2, CLOSE_SIZE / 2);
    button->setName("close_btn");
    button->setIcon(icon);
    button->setPadding(0);
    button->setSize(CLOSE_SIZE, CLOSE_SIZE);
    return button;
}

Ref<LayoutGroup> makeCard(double width, double height) {
    auto card = make<LayoutGroup>();
    // The rectangle is the part that stretches, so the corners keep their shape at whatever size
    // the card is given.
    card->setBackgroundSkin(make<Image>(keshTexture("settings_card"), Rect(14, 14, 12, 12)));
    card->setSize(width, height);
    return card;
}

// Places label and switch by hand, as the card has no layout. onChange must hold a function, since
// it is called without a check.
Ref<LayoutGroup> makeToggleCard(std::string_view labelKey, bool on, std::function<void(bool)> onChange) {
    // Three paddings: before the label, between label and switch, and after the switch. 488 - 130
    // - 60 leaves 298 for the label, and a longer translation shrinks from 22 down to 15.
    constexpr double LABEL_WIDTH = COLUMN_WIDTH - SWITCH_WIDTH - 3 * CARD_PADDING;
    auto card = makeCard(COLUMN_WIDTH, ROW_HEIGHT);
    card->setName(std::string(labelKey));
    const auto label = card->addChild(make<TextBox>(LABEL_WIDTH, 36, TextManager::getString(labelKey),
                                                    TextBoxFormat::title(22, LIGHT_TEXT).singleLine().shrinkTo(15)));
    label->setX(readingX(CARD_PADDING, LABEL_WIDTH, COLUMN_WIDTH));
    label->centerGlyphsVertically(ROW_HEIGHT / 2);

    const auto toggle = card->addChild(makeSwitch(on));
    // Before mirroring, the switch starts at 298 + 40 = 338 and ends at 468, one padding short of
    // the card's edge.
    toggle->setPosition(readingX(LABEL_WIDTH + 2 * CARD_PADDING, SWITCH_WIDTH, COLUMN_WIDTH),
                        (ROW_HEIGHT - toggle->height()) / 2);
    // The listener borrows the toggle and does not keep it alive, so the toggle must stay in the
    // card for as long as the listener can run.
    card->listen(*toggle, CHANGE,
                 [onChange = std::move(onChange), &toggle = *toggle] { onChange(toggle.isSelected()); });
    return card;
}

// Buttons of COLUMN_WIDTH end up side by side, with `first` where the reading starts.
Ref<LayoutGroup> makeRecoveryRow(std::string_view captionKey, Ref<Button> first, Ref<Button> second) {
    auto row = make<LayoutGroup>(VerticalLayout{.gap = 2});
    row->addChild(make<TextBox>(CONTENT_WIDTH, CAPTION_HEIGHT, TextManager::getString(captionKey),
                                TextBoxFormat::body(18, 0xBBD6E6).singleLine()));
    const auto pair = row->addChild(makeGrid());
    pair->addChild(first);
    pair->addChild(second);
    return row;
}

}  // namespace brannoc::settings
