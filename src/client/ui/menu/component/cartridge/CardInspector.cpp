/*
 * Opens the pop-ups that a card's options ask for, and turns the choices made in them into server
 * requests or into events for the screen. showOptions comes first: it adds the options as a child,
 * from which the requests to open a pop-up bubble up, and stores the flag that the catalogue is
 * later built with. The answer to a skin change comes back through the hub, after the panel that
 * asked for it has closed.
 */
#include "client/ui/menu/component/cartridge/CardInspector.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/component/cartridge/CartridgeCatalog.h"
#include "client/ui/menu/component/cartridge/SkinSelectionPanel.h"
#include "platform/controls/Toast.h"

namespace brannoc {
namespace {

constexpr double TOAST_SECONDS = 0.5;

}  // namespace

CardInspector::CardInspector(std::string catalogTitleKey) : _catalogTitleKey(std::move(catalogTitleKey)) {
    listen(*this, INVESTIGATE_CARTRIDGE, &CardInspector::openCatalog);
    listen(*this, INVESTIGATE_SKINS, &CardInspector::openSkins);
    listen(Hub::events(), CARTRIDGE_CHANGE_SKIN, &CardInspector::onSkinChanged);
}

void CardInspector::onDispose() {
    cancelAll();
    // The catalogue and the skin panel are not children of the inspector, so they are disposed of
    // by hand.
    _catalog.disposeAndReset();
    _skinPanel.disposeAndReset();
}

void CardInspector::showOptions(Cartridge& card, CardActions actions) {
    // One card's options are open at a time.
    closeOptions();
    // Kept for openCatalog, whose event brings the card but not the actions.
    _offersUse = actions.use;
    const auto options = make<CartridgeOptions>(card, actions);
    _options = options;
    addChild(options);
}

void CardInspector::openCatalog(const CardData& card) {
    // So that the next tap on the card opens its options again.
    _options->anchor()->deselect();

    _catalog = make<CartridgeCatalog>(card, _catalogTitleKey, _offersUse);
    listen(*_catalog, CLOSE, [this] { _catalog.disposeAndReset(); });
    listen(*_catalog, UPGRADE, [this](const CardData& upgraded) {
        _catalog.disposeAndReset();
        CartridgeTraffic::instance().requestCartridgeUpgrade(upgraded.id, upgraded.rarity);
    });
    listen(*_catalog, CANDIDATE_CARTRIDGE, [this](const CardData& candidate) {
        _catalog.disposeAndReset();
        bubble(CANDIDATE_CARTRIDGE, candidate);
    });
    // The catalogue is not below the inspector in the display tree, so its event is raised again
    // from here to reach the screen.
    listen(*_catalog, SCREEN_REQUEST, [this](const ScreenRequest& request) { bubble(SCREEN_REQUEST, request); });
    // Tied to leaving the stage and not to a button, so that it covers each way of closing.
    listen(*_catalog, REMOVED_FROM_STAGE, [this] { bubble(TUTORIAL_CARTRIDGE_CATALOGUE_CLOSE); });
    _catalog->show();
    bubble(TUTORIAL_CARTRIDGE_CATALOGUE_OPEN);
}

void CardInspector::openSkins(const CardData& card) {
    // A second request while the panel is open is ignored.
    if (_skinPanel) {
        return;
    }
    _skinPanel = make<SkinSelectionPanel>(card);
    listen(*_skinPanel, CLOSE, [this] { _skinPanel.disposeAndReset(); });
    // The id is copied into the handler, which runs long after the reference to the card may have
    // ended.
    listen(*_skinPanel, SKIN_SELECTED, [this, id = card.id](const std::string& skin) {
        _skinPanel.disposeAndReset();
        playSound("sfx_gui_component_equip");
        CartridgeTraffic::instance().requestCartridgeChangeSkin(id, skin);
    });
    listen(*_skinPanel, REMOVED_FROM_STAGE, [this] { bubble(TUTORIAL_CARTRIDGE_SKIN_PANEL_CLOSE); });
    _skinPanel->show();
    bubble(TUTORIAL_CARTRIDGE_SKIN_PANEL_OPEN);
}

void CardInspector::onSkinChanged(const SkinChange& answer) {
    if (answer.success) {
        Toast::show(TextManager::getString("change_skin_success"), TOAST_SECONDS);
        dispatch(SKIN_CHANGED);
    }
    // Asked for after a failure as well, so that the cards are brought in line with the server
    // either way.
    CartridgeTraffic::instance().requestUserCartridges();
}

}  // namespace brannoc
