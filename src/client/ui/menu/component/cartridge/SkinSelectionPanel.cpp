/*
 * Builds a title, a close button and a scrolling grid with one card for each skin. The constructor
 * makes the children, and layOut places them when the panel enters the stage and whenever the
 * stage is resized. Taps leave the panel as events: SKIN_SELECTED for an owned skin, CLOSE for the
 * button or the overlay. The panel does not equip the skin itself.
 */
#include "client/ui/menu/component/cartridge/SkinSelectionPanel.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "client/ui/general/PointerSpot.h"
#include "client/ui/menu/component/cartridge/Cartridge.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/PopUps.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double OVERLAY_ALPHA = 0.9;
constexpr double OUTER_MARGIN = 24;
/// On a small screen the margins shrink with it: at most these shares of its width and height.
constexpr double MARGIN_OF_WIDTH = 0.025;
constexpr double MARGIN_OF_HEIGHT = 0.04;
/// Room for the lobby's top bars.
constexpr double TOP_MENU_GAP = 100;
constexpr double HEADER_HEIGHT = 64;
constexpr double LOWEST_HEADER = 48;
constexpr double HEADER_OF_HEIGHT = 0.12;
constexpr double HEADER_GAP = 12;
constexpr double CLOSE_SIZE = 48;
constexpr double CLOSE_ICON_SCALE = 0.6;
constexpr int TITLE_SIZE = 36;
constexpr int TITLE_MIN_SIZE = 20;

constexpr double CARD_WIDTH = 160;
/// From where the reading starts.
FlowLayout cardRows() {
    return {.gap = 16, .padding = {16}, .hAlign = HAlign::Center, .reversed = isRightToLeft()};
}
/// Down the card, where its picture is: the name lies along the lower edge.
constexpr double MINIMUM_DRAG_DISTANCE_INCHES = 0.02;

}  // namespace

SkinSelectionPanel::SkinSelectionPanel(const CardData& card) {
    const auto format = TextBoxFormat::title(TITLE_SIZE).centered().singleLine().shrinkTo(TITLE_MIN_SIZE);
    _title = addChild(make<TextBox>(TextManager::getString("skin_select"), format));
    _title->setVerticalAlign(VAlign::Center);
    _title->setTouchable(false);

    _closeButton = addChild(make<Button>("", styles::SIMPLE_DANGER_BUTTON));
    _closeButton->setName("skin_selection_close_btn");
    _closeButton->setIcon(keshTexture("icon_close"));
    _closeButton->icon()->setScale(CLOSE_ICON_SCALE);
    _closeButton->setSize(CLOSE_SIZE, CLOSE_SIZE);
    listen(*_closeButton, TRIGGERED, &SkinSelectionPanel::onTapClose);

    _grid = addChild(make<ScrollContainer>(cardRows()));
    _grid->setName("skin_selection_items");
    _grid->setScrollPolicies(ScrollPolicy::Off, ScrollPolicy::Auto);
    _grid->setSnapScrollPositionsToPixels(true);
    _grid->setMinimumDragDistance(MINIMUM_DRAG_DISTANCE_INCHES);
    for (const std::string& skin : card.skins) {
        addSkinCard(card, skin);
    }

    listen(*this, ADDED_TO_STAGE, &SkinSelectionPanel::layOut);
    listen(stage(), STAGE_RESIZED, &SkinSelectionPanel::layOut);
}

void SkinSelectionPanel::addSkinCard(const CardData& card, const std::string& skin) {
    // onTapSkin reads the skin back from this data's selectedSkin, so each card needs its own data
    // from asSkin.
    const Ref<Cartridge> skinCard = _grid->addChild(make<Cartridge>(card.asSkin(skin)));
    skinCard->setName("skin_" + skin);
    skinCard->setScale(CARD_WIDTH / Cartridge::WIDTH);
    // A skin that is not owned only looks unavailable. Its taps are still listened to, so that
    // onTapSkin can explain the refusal.
    skinCard->setUnavailableVisual(!card.ownsSkin(skin));
    listen(*skinCard, CARD_SELECTED, &SkinSelectionPanel::onTapSkin);
    // A lesson's hand comes up onto the card's lower edge from the empty room below the row: lying beside the card,
    // it would lie over the next one and read as pointing at that one.
    addChild(make<PointerSpot>(concat(skinCard->name(), "_foot"), *skinCard, *skinCard, PointerSpot::Edge::Bottom));

    // The comparison is with the card passed in, as each copy names its own skin as the selected
    // one.
    if (skin == card.selectedSkin) {
        _equipped = skinCard;
        skinCard->setInUse(true);
    }
}

void SkinSelectionPanel::show() {
    const Ref<Button> overlay = makeOverlay(OVERLAY_ALPHA);
    listen(*overlay, TRIGGERED, &SkinSelectionPanel::onTapClose);
    // layOut works in the stage's coordinates, so centring the pop-up would shift everything it
    // has placed.
    popUps().add(this, {.centered = false, .overlay = overlay});
}

void SkinSelectionPanel::onTapSkin(Cartridge* card) {
    const std::string& skin = card->data().selectedSkin;
    if (card->data().ownsSkin(skin)) {
        dispatch(SKIN_SELECTED, skin);
    } else {
        // A refused card must not stay marked as the choice, while an owned one is left selected.
        card->deselect();
        TextCallout::show(TextManager::getString("skin_not_owned"), *card);
    }
}

void SkinSelectionPanel::onTapClose() {
    playSound("sfx_gui_cancel");
    dispatch(CLOSE);
}

void SkinSelectionPanel::layOut() {
    const double width = stage().width();
    const double height = stage().height();
    // On a stage of 1000 by 500 this is min(24, 25, 20) = 20.
    const double margin = std::min({OUTER_MARGIN, width * MARGIN_OF_WIDTH, height * MARGIN_OF_HEIGHT});
    // A height of 500 gives 60, and one of 300 gives the lower limit of 48, which is just enough
    // for the close button.
    const double headerHeight = std::min(HEADER_HEIGHT, std::max(LOWEST_HEADER, height * HEADER_OF_HEIGHT));
    const Rect area = Rect::fromEdges(margin, TOP_MENU_GAP, width - margin, height - margin);
    _closeButton->setPosition(area.right() - CLOSE_SIZE, area.y + (headerHeight - CLOSE_SIZE) / 2);

    // The inset of 48 + 12 = 60 is taken from both sides, though the button is only on the right,
    // so that the title stays centred in the area.
    const double titleInset = CLOSE_SIZE + HEADER_GAP;
    _title->setPosition(area.x + titleInset, area.y);
    _title->setSize(area.width - 2 * titleInset, headerHeight);
    // Fitting starts from the full size each time, so a title that shrank on a narrow stage can
    // grow again on a wider one.
    _title->fitToBounds(TITLE_SIZE);

    _grid->setPosition(area.x, area.y + headerHeight + HEADER_GAP);
    // On a very low stage nothing is left below the header and the difference turns negative, so
    // the height is held at 1 or more.
    _grid->setSize(area.width, std::max(1.0, area.bottom() - _grid->y()));
    if (_equipped) {
        // The cards get their places in the grid's own layout, which has to run before the bounds
        // are read. A card centred at 500 in a grid 300 high then gives a scroll position of 350,
        // which puts it in the middle.
        _grid->validate();
        _grid->setVerticalScrollPosition(_equipped->bounds().center().y - _grid->height() / 2);
    }
}

}  // namespace brannoc
