/*
 * Shows the player's tank beside the collection of its parts and lets parts be tried on and
 * equipped. Selecting a card draws the tank with that part and compares the figures, but leaves
 * the equipped loadout as it is; the inspector then offers to use the card. Equipping changes the
 * loadout and the drawing at once and sends the update afterwards, and a refused update brings the
 * equipped tank back. The loadout is held only when a tank could be made from it, and the methods
 * that need the tank test for that first. The layout has one form for a sideways screen and one
 * for an upright one.
 */
#include "client/ui/menu/screen/garage/MenuGarageScreen.h"

#include "client/config/LoginConfigs.h"
#include "client/lang/LanguageLoader.h"
#include "client/manager/AudioManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/model/PlayerCollection.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/general/Sparkles.h"
#include "client/ui/menu/component/cartridge/CardInspector.h"
#include "client/ui/menu/component/cartridge/Cartridge.h"
#include "client/ui/menu/component/cartridge/CartridgeCategoryFilter.h"
#include "client/ui/menu/component/cartridge/CartridgeCollection.h"
#include "client/ui/menu/component/cartridge/TankSchemeUtil.h"
#include "client/ui/menu/component/cartridge/TankVision.h"
#include "client/ui/menu/screen/ViewportShades.h"
#include "client/ui/menu/screen/garage/TankParamDisplay.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace brannoc {
namespace {

using battle::CardKind;

// Shares of the visible area.
constexpr Point TANK_POSITION_SHARE{0.25, 0.7};
constexpr Point TANK_ROOM_SHARE{0.48, 0.55};
constexpr double FILTER_TOP_SHARE = 0.14;

constexpr Point TANK_SIZE{700, 550};
constexpr double PLATFORM_TOP = 40;
constexpr double FILTER_OFFSET = 72;
/// On a screen narrower than this the figures shrink, to stay on their half.
constexpr double FIGURES_FULL_SIZE_WIDTH = 1100;
/// On an upright screen: what the top bars and the dock leave at the full size, the share of the height that the tank
/// and its figures take, how much of the width the tank may take, where in its band the platform stands, and the
/// margin.
constexpr double UPRIGHT_TOP = 90;
constexpr double UPRIGHT_BOTTOM = 112;
constexpr double UPRIGHT_TANK_SHARE = 0.36;
constexpr double UPRIGHT_TANK_WIDTH_SHARE = 0.6;
constexpr double UPRIGHT_PLATFORM_SHARE = 0.8;
constexpr double UPRIGHT_SIDE = 10;

constexpr double TRY_ON_STARTLE = 0.5;
constexpr double EQUIP_STARTLE = 1;
constexpr double NEW_CARDS_STARTLE = 2;
constexpr Color CANDIDATE_OUTLINE = 0xFFFF00;

const std::vector<std::string_view> SPARKLE_TEXTURES{"particle_sparkle_01", "particle_sparkle_02",
                                                     "particle_sparkle_03", "particle_sparkle_04"};
/// Shared among the kinds of sparkle that there are.
constexpr double SPARKLES_PER_SECOND = 900;
constexpr int SPARKLE_PARTICLES = 50;

// The id must be that of a card in the game's configuration, since the result of the search is
// dereferenced without a test.
CardKind kindOf(const std::string& id) {
    return gameConfig().findCard(id)->kind;
}

}  // namespace

void MenuGarageScreen::setUp() {
    // Children are drawn in the order in which they are added, so the filter and the inspector
    // added later stand over the tank and the cards.
    _showroom = addChild(make<Sprite>());
    _figures = addChild(make<TankParamDisplay>());

    _collection = addChild(make<CartridgeCollection>(false));
    listen(*_collection, CARD_SELECTED, &MenuGarageScreen::tryOn);
    addViewportShades(*this);
    _filter = addChild(
        make<CartridgeCategoryFilter>(std::vector{CardKind::Hero, CardKind::Cannon, CardKind::Base}, Axis::Vertical));
    listen(*_filter, CHANGE, &MenuGarageScreen::applyFilter);
    _inspector = addChild(make<CardInspector>("tank_upgrade"));
    listen(*_inspector, CANDIDATE_CARTRIDGE, &MenuGarageScreen::equip);
    listen(*_inspector, SKIN_CHANGED, &MenuGarageScreen::sparkle);

    EventDispatcher& hub = Hub::events();
    listen(hub, EQUIPPED_TANK_CHANGED, &MenuGarageScreen::showEquippedTank);
    listen(hub, DISCONNECT, &MenuGarageScreen::showEquippedTank);
    listen(hub, UPDATE_USER_TANK, [this](const TankUpdate& answer) {
        // A success needs nothing more, as equip has already drawn the new tank. A refusal redraws
        // from the loadout that the traffic holds.
        if (!answer.success) {
            showEquippedTank();
        }
    });
    listen(hub, UPDATE_USER_CARTRIDGES, [this] {
        showEquippedTank();
        // A held loadout means that showEquippedTank has drawn a tank, so the pointer is set here.
        if (_equipped) {
            _tank->startle(NEW_CARDS_STARTLE);
        }
    });

    refreshCollection();
    showEquippedTank();
    // Drawing the first tank lays out the screen as well, but without a tank this is the call that
    // does it.
    resizeViewport();
}

void MenuGarageScreen::resizeViewport() {
    const Rect visible = visibleCanvas();
    if (isUpright()) {
        layOutUpright(visible);
        return;
    }
    // The upright layout scales the filter and the cards, so both are set back in case the screen
    // has been turned.
    _filter->setScale(1);
    _collection->setScale(1);
    // The cards stand on the half where the reading ends, the filter between them and the tank.
    const bool fromTheRight = isRightToLeft();
    // Mirrors the tank's place: a quarter of the width from the left, or three quarters when the
    // reading starts on the right.
    const double tankShare = fromTheRight ? 1 - TANK_POSITION_SHARE.x : TANK_POSITION_SHARE.x;
    _collection->setPosition(fromTheRight ? visible.x : DESIGN_CENTER.x, visible.y);
    _collection->resizeViewport(visible.width / 2, visible.height);
    // The mirrored position below subtracts the filter's width, which has to be current.
    _filter->validate();
    // The filter's left edge stands 72 left of the centre or, mirrored, its right edge 72 right of
    // it.
    _filter->setPosition(
        fromTheRight ? DESIGN_CENTER.x + FILTER_OFFSET - _filter->width() : DESIGN_CENTER.x - FILTER_OFFSET,
        visible.y + visible.height * FILTER_TOP_SHARE);

    _showroom->setPosition(visible.x + visible.width * tankShare, visible.y + visible.height * TANK_POSITION_SHARE.y);
    // The smaller ratio keeps the tank inside its share of the screen in both directions. At 1400
    // by 700 that is min(672 / 700, 385 / 550) = 0.7.
    _showroom->setScale(
        std::min(visible.width * TANK_ROOM_SHARE.x / TANK_SIZE.x, visible.height * TANK_ROOM_SHARE.y / TANK_SIZE.y));
    _figures->setScale(std::min(1.0, visible.width / FIGURES_FULL_SIZE_WIDTH));
    // The figures are arranged around the tank, so this follows the scaling of both.
    if (_tank) {
        _figures->refreshLayout(*_tank, false);
    }
}

// The tank with its figures above, the filter and the cards below it, the filter on the side where the reading starts;
// the figures, the filter and the cards as large on the screen as on the screen held sideways.
void MenuGarageScreen::layOutUpright(const Rect& visible) {
    const double scale = uprightScale();
    const bool fromTheRight = isRightToLeft();
    const double top = visible.y + UPRIGHT_TOP * scale;
    const double band = visible.height * UPRIGHT_TANK_SHARE;
    _showroom->setScale(std::min(visible.width * UPRIGHT_TANK_WIDTH_SHARE / TANK_SIZE.x, band / TANK_SIZE.y));
    _showroom->setPosition(visible.center().x, top + band * UPRIGHT_PLATFORM_SHARE);
    _figures->setScale(scale);
    if (_tank) {
        _figures->refreshLayout(*_tank, false);
    }

    const double side = UPRIGHT_SIDE * scale;
    const double cardsTop = top + band + side;
    _filter->setScale(scale);
    // The width is read for the filter's position and for the cards, so the filter is laid out at
    // its new scale first.
    _filter->validate();
    _filter->setPosition(fromTheRight ? visible.right() - side - _filter->width() : visible.x + side, cardsTop);
    // Three margins are taken off: outside the filter, between it and the cards, and outside the
    // cards. At scale 1, a width of 400 and a filter of 60 leave 400 - 30 - 60 = 310. The lower
    // bound keeps the size positive on a very small area.
    const double cardsWidth = std::max(1.0, visible.width - 3 * side - _filter->width());
    _collection->setScale(scale);
    _collection->setPosition(fromTheRight ? visible.x + side : visible.right() - side - cardsWidth, cardsTop);
    _collection->resizeViewport(cardsWidth, std::max(1.0, visible.bottom() - UPRIGHT_BOTTOM * scale - cardsTop));
}

void MenuGarageScreen::onCartridgesChanged() {
    refreshCollection();
}

// Drops the selection before the cards change, and sets the marks again afterwards, because they
// are kept on the cards and not in the data.
void MenuGarageScreen::refreshCollection() {
    _collection->deselectAll();
    _collection->updateData(_filter->filter(PlayerCollection::tankCollectionData()));
    markEquippedParts();
}

void MenuGarageScreen::markEquippedParts() {
    // A part is in use if putting it into the loadout changes nothing. Without a loadout no card
    // is marked.
    for (Cartridge* const card : _collection->cartridges())
        card->setInUse(_equipped && TankSchemeUtil::withPart(*_equipped, card->id()) == _equipped);
}

void MenuGarageScreen::applyFilter() {
    refreshCollection();
    // Another category starts at its top, whereas a plain refresh leaves the scroll position
    // alone.
    _collection->setVerticalScrollPosition(0);
}

// Takes the loadout from the traffic again and so also undoes a part that was only tried on. If no
// tank can be made from it, the tank and the figures are hidden and the cards do not react to
// touches; a tank drawn before is kept for later use.
void MenuGarageScreen::showEquippedTank() {
    const std::optional<battle::TankScheme> scheme = TankSchemeUtil::createEquippedScheme();
    // Tied to the scheme, so that a held loadout means a tank has been drawn; sparkle and the
    // listener for new cards count on this.
    _equipped = scheme ? LoadoutTraffic::instance().equippedTank() : std::nullopt;
    markEquippedParts();
    _collection->deselectAll();
    _collection->setTouchable(scheme.has_value());
    _figures->setVisible(scheme.has_value());
    if (scheme) {
        drawTank(*scheme);
        _figures->update(*scheme);
    }
    if (_tank) {
        _tank->setVisible(scheme.has_value());
    }
}

// The tank and its platform are made once, on the first call; later calls just change the art and
// arrange the figures again.
void MenuGarageScreen::drawTank(const battle::TankScheme& scheme) {
    if (_tank) {
        _tank->resetArt(scheme);
        _figures->refreshLayout(*_tank);
        return;
    }
    const Ref<Image> platform = _showroom->addChild(make<Image>(keshTexture("tank_platform")));
    // The point 40 below the top edge of the picture lies on the showroom's origin, where the tank
    // is added, so the tank stands on the platform and not on its edge.
    platform->setPivot(platform->width() / 2, PLATFORM_TOP);
    platform->setTouchable(false);

    _tank = _showroom->addChild(make<TankVision>(scheme, LevelDisplay::Components, true));
    _tank->hideGround();
    listen(*_tank, SELECT_TANK_COMPONENT, &MenuGarageScreen::selectPart);
    // The earlier layouts had no tank to arrange the figures around, so the first one calls for
    // another.
    resizeViewport();
}

void MenuGarageScreen::tryOn(Cartridge* card) {
    const auto scheme =
        _equipped ? TankSchemeUtil::createScheme(TankSchemeUtil::withPart(*_equipped, card->id())) : std::nullopt;
    // Stops when there is no loadout or the part gives no valid tank. Past this point the loadout
    // is present and may be dereferenced.
    if (!scheme) {
        return;
    }
    const bool isEquipped = TankSchemeUtil::withPart(*_equipped, card->id()) == _equipped;
    playSound("sfx_gui_component_select");
    drawTank(*scheme);
    // Compares and does not update, since the part is not equipped yet; the loadout itself stays
    // unchanged.
    _figures->compare(*scheme);
    _tank->boldComponent(kindOf(card->id()), isEquipped ? COLOR_WHITE : CANDIDATE_OUTLINE);
    _tank->startle(TRY_ON_STARTLE);
    // A part that is in use already is shown without the offer to use it.
    _inspector->showOptions(*card, {.use = !isEquipped});
}

void MenuGarageScreen::equip(const CardData& card) {
    const auto scheme =
        _equipped ? TankSchemeUtil::createScheme(TankSchemeUtil::withPart(*_equipped, card.id)) : std::nullopt;
    if (!scheme) {
        return;
    }
    // A hero answers with one of three sounds named after its id: hero_a would pick among
    // sfx_hero_a_1, sfx_hero_a_2 and sfx_hero_a_3. Other parts share one sound.
    if (kindOf(card.id) == CardKind::Hero) {
        const std::string cheer = concat("sfx_", card.id, "_");
        AudioManager::instance().playRandomSound({cheer + "1", cheer + "2", cheer + "3"});
    } else {
        playSound("sfx_gui_component_equip");
    }
    // Has to come before the marks and the request, which both read the new loadout. The screen
    // does not wait for the answer.
    _equipped = TankSchemeUtil::withPart(*_equipped, card.id);
    markEquippedParts();
    drawTank(*scheme);
    _figures->update(*scheme);
    _tank->startle(EQUIP_STARTLE);

    bubble(TUTORIAL_EQUIP_TANK_COMPONENT);
    LoadoutTraffic::instance().requestUserTankUpdate(*_equipped);
    _collection->deselectAll();
}

void MenuGarageScreen::selectPart(const std::string& id) {
    // The filter may be hiding the card of the part that was tapped on the tank, so it is cleared
    // before the card is selected.
    if (!_collection->getCartridgeById(id)) {
        _filter->setSelectedCategory(std::nullopt);
        applyFilter();
    }
    _collection->selectSpecific(id);
}

void MenuGarageScreen::sparkle() {
    if (!_equipped) {
        return;
    }
    const std::vector<std::string_view> kinds = presentTextures(assetsKesh(), SPARKLE_TEXTURES, "particle_spark");
    // The rate and the particles are shared out among the textures found. Four give 225 a second
    // and 13 particles for one kind, three give 300 and 17; rounding up lets the total pass 50
    // slightly. With none the loop does not run, so there is no division by zero.
    const auto count = static_cast<double>(kinds.size());
    for (const std::string_view texture : kinds) {
        showSparkles(*this, _tank->getArtBounds(*this),
                     {.config = "sparkle_up",
                      .texture = texture,
                      .perSecond = SPARKLES_PER_SECOND / count,
                      .seconds = 0.5,
                      .maxParticles = std::max(1, ceilToInt(SPARKLE_PARTICLES / count))});
    }
}

}  // namespace brannoc
