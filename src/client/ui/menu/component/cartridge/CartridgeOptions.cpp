#include "client/ui/menu/component/cartridge/CartridgeOptions.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/general/PointerSpot.h"
#include "client/ui/general/ShinyButton.h"
#include "client/ui/menu/component/cartridge/CartridgeCollection.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr Rect PANEL_GRID{15, 15, 30, 30};
constexpr double PANEL_MARGIN = 15;
constexpr double BUTTON_HEIGHT = 60;
constexpr double BUTTON_GAP = -2;
/// Low on a button's end, so that a lesson's hand beside the stack stays below the name of the card on its right.
constexpr double HAND_ACROSS = 0.8;

/// The buttons widen one after the other, each in its own time whichever of them are shown.
constexpr double USE_WIDEN_SECONDS = 0.2;
constexpr double INFO_WIDEN_SECONDS = 0.3;
constexpr double SKIN_WIDEN_SECONDS = 0.4;
constexpr double REMOVE_WIDEN_SECONDS = 0.5;

bool isInView(Cartridge& card) {
    auto* grid = card.findAncestor<CartridgeCollection>();
    return card.isShown() && card.alpha() > 0 && (!grid || grid->isCartridgeVisible(card));
}

}  // namespace

CartridgeOptions::CartridgeOptions(Cartridge& anchor, CardActions actions)
    : Cartridge(anchor.data()), _anchor(&anchor) {
    body().setTouchable(false);
    // The card beneath shows how far it is to the next level; its chosen copy says which card it is.
    showNameOverProgress();
    // It lies over the card's check, and says as the card does that the part is the one in use.
    setInUse(anchor.isInUse());
    _buttons = addChild(make<LayoutGroup>(VerticalLayout{.gap = BUTTON_GAP, .hAlign = HAlign::Center}));
    _buttons->setWidth(WIDTH);
    // Below the whole card: the copy's name and level lie along its lower edge, where a button would cover them.
    _buttons->setY(HEIGHT);
    addButtons(actions);

    const Ref<Image> panel = addChildAt(make<Image>(keshTexture("weapon_card_option_bg"), PANEL_GRID), 0);
    panel->setPosition(-PANEL_MARGIN, -PANEL_MARGIN);
    panel->setSize(WIDTH + 2 * PANEL_MARGIN, HEIGHT + _buttons->height() + 2 * PANEL_MARGIN);
    panel->setTouchable(false);

    listen(anchor, CARD_DESELECTED, &CartridgeOptions::close);
    listen(anchor, REMOVED_FROM_STAGE, &CartridgeOptions::close);
    listen(stage(), PRE_RENDER, &CartridgeOptions::followAnchor);
}

void CartridgeOptions::onAddedToStage() {
    followAnchor();
    bubble(TUTORIAL_CARTRIDGE_OPTION_OPEN);
}

void CartridgeOptions::addButtons(CardActions actions) {
    using TextManager::getString;
    if (actions.use) {
        addButton(make<Button>(getString("use"), styles::CALL_TO_ACTION_BUTTON), "cartridge_option_use_btn",
                  CANDIDATE_CARTRIDGE, USE_WIDEN_SECONDS);
    }
    if (actions.investigate) {
        const auto button =
            make<ShinyButton>(getString(data().upgradable() ? "upgrade" : "info"), styles::POSITIVE_BUTTON);
        addButton(button, "cartridge_option_info_btn", INVESTIGATE_CARTRIDGE, INFO_WIDEN_SECONDS);
        if (data().upgradable()) {
            button->startShine();
        }
    }
    if (actions.skins && data().ownedSkins.size() > 1) {
        addButton(make<Button>(getString("skin"), styles::COSMETICS_BUTTON), "cartridge_option_skin_btn",
                  INVESTIGATE_SKINS, SKIN_WIDEN_SECONDS);
    }
    if (actions.remove) {
        addButton(make<Button>(getString("kesh_map_deck_remove_cartridge"), styles::SIMPLE_DANGER_BUTTON),
                  "cartridge_option_remove_btn", REMOVE_CARTRIDGE, REMOVE_WIDEN_SECONDS);
    }
}

void CartridgeOptions::addButton(const Ref<Button>& button, std::string name, const EventType<CardData>& event,
                                 double widenSeconds) {
    button->setName(std::move(name));
    button->setSize(WIDTH / 2, BUTTON_HEIGHT);
    tween(*button, widenSeconds).widthTo(WIDTH).ease(Ease::Out);
    _buttons->addChild(button);
    // A lesson's hand rests its fingertip on the button's end and lies beside the stack, leaving the words of this
    // button, of those above and below it and of the card to be read.
    addChild(make<PointerSpot>(concat(button->name(), "_end"), *button, *button, PointerSpot::Edge::Right,
                               PointerSpot::INSET, HAND_ACROSS));

    listen(*button, TRIGGERED, [this, event = &event] {
        if (!followAnchor()) {
            return;
        }
        if (event != &REMOVE_CARTRIDGE) {
            playSound("sfx_gui_weapon_candidate");
        }
        bubble(*event, data());
    });
}

bool CartridgeOptions::followAnchor() {
    if (!_anchor || _anchor->id() != id() || !_anchor->isOnStage() || !isOnStage()) {
        close();
        return false;
    }
    setVisible(isInView(*_anchor));
    setTransform(_anchor->transformTo(parent()));
    return isVisible();
}

void CartridgeOptions::close() {
    cancelAll();
    dispatch(CLOSE);
    dispose();
}

}  // namespace brannoc
