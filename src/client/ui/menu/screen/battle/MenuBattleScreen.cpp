/*
 * Builds the battle tab and keeps it laid out and current. `setUp` runs `build`, which creates the
 * parts, lays them out once and only then asks the server for chests, game modes and the
 * challenge. From then on hub and manager events refresh single parts, while `resizeViewport`
 * works out positions and scales, by one path for a wide screen and another for an upright one.
 * Both paths mirror through `readerX`, and `_uprightGarageX` tells `placeGarageStack` which of
 * them ran last. Calls about battles and rewards are passed on to the part concerned.
 */
#include "client/ui/menu/screen/battle/MenuBattleScreen.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/manager/TerrainAssets.h"
#include "client/manager/challenge/ChallengeManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/model/PlayerCollection.h"
#include "client/server/model/PlayerProgress.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/server/traffic/LoadoutTraffic.h"
#include "client/server/traffic/ProgressTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/PointerSpot.h"
#include "client/ui/general/Reading.h"
#include "client/ui/general/SmallBadge.h"
#include "client/ui/menu/component/cartridge/TankSchemeUtil.h"
#include "client/ui/menu/component/cartridge/TankVision.h"
#include "client/ui/menu/screen/LobbyHost.h"
#include "client/ui/menu/screen/battle/BattlePanel.h"
#include "client/ui/menu/screen/battle/ChallengeButton.h"
#include "client/ui/menu/screen/battle/ChestSlots.h"
#include "client/ui/menu/screen/battle/InboxRewards.h"
#include "client/ui/menu/screen/battle/buttons/SideButtonColumn.h"
#include "client/ui/menu/screen/medalpath/ArenaPane.h"
#include "client/ui/menu/screen/pass/BattlePassEntry.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/ClientErrorDiagnostics.h"
#include "client/util/SaveTutorial.h"
#include "platform/controls/Button.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "protocol/TutorialSteps.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr char DIAGNOSTIC_SCOPE[] = "MenuBattleScreen.initialize";

// The centre column takes 40% of the visible width, up to 512: a screen 1280 wide gives exactly
// 512, and one 1000 wide gives 400, a scale of 0.78.
constexpr double CENTER_WINDOW_WIDTH = 512;
constexpr double CENTER_WINDOW_SHARE = 0.4;
/// The centre column stands this far right of the middle on a screen at least `FULL_OFFSET_WIDTH` wide.
constexpr double CENTER_CONTENT_OFFSET_X = 170;
constexpr double FULL_OFFSET_WIDTH = 1280;
constexpr double BATTLE_PANEL_BOTTOM_MARGIN = 154;

constexpr double TANK_VISION_Y = 395;
constexpr Extent TANK_SIZE{700, 550};
constexpr double TANK_MAX_SCALE = 0.8;
constexpr double TANK_SIDE_MARGIN = 24;
constexpr double TANK_HEIGHT_SHARE = 0.68;
constexpr double PLATFORM_TOP = 40;

constexpr double GARAGE_BUTTON_TOP_MARGIN = 110;
constexpr double GARAGE_BUTTON_HEIGHT = 50;
constexpr double GARAGE_BUTTON_PADDING = 18;
constexpr double GARAGE_STACK_GAP = 10;
constexpr double BADGE_INSET = 4;

/// What the top bars and the dock leave to the side columns.
constexpr double COLUMNS_TOP_MARGIN = 78;
constexpr double COLUMNS_BOTTOM_MARGIN = 112;
constexpr double COLUMN_GAP = 20;
constexpr double LEFT_MODAL_WIDTH = 500;
constexpr double LEFT_MODAL_SIDE_MARGIN = 30;
constexpr double LEFT_MODAL_GAP = 12;
constexpr double SIDE_BUTTONS_MARGIN = 15;
/// What an upright screen keeps for the tank between the chests and the battle panel, at the full size.
constexpr double UPRIGHT_TANK_HEIGHT = 180;

/// Where a part placed at `x` across the visible screen stands for the reader: mirrored in right-to-left languages,
/// so that the side column and the chests change sides and the tank and its buttons follow.
double readerX(double x, double partWidth, const Rect& visible) {
    // Mirroring needs the part's width: with 1000 visible, a part 200 wide at 50 goes to 750. A
    // width of 0 mirrors a point, for parts that are placed by their centre.
    return visible.x + readingX(x - visible.x, partWidth, visible.width);
}

// Marks how far the build has come, so that a captured failure can be tied to its phase.
void enterPhase(const char* phase) {
    ClientErrorDiagnostics::mark(concat(DIAGNOSTIC_SCOPE, ".", phase));
}

}  // namespace

void MenuBattleScreen::setUp() {
    try {
        build();
    } catch (...) {
        // A later resize would otherwise reach into parts that the failed `build` never created.
        _initializationFailed = true;
        ClientErrorDiagnostics::captureCurrent(DIAGNOSTIC_SCOPE, true);
        throw;
    }
}

void MenuBattleScreen::build() {
    enterPhase("base");
    enterPhase("backgrounds");
    addBackgrounds();
    enterPhase("tank");
    addShowroom();
    enterPhase("garage");
    addGarageButton();

    enterPhase("modals");
    _leftColumn = addChild(make<LayoutGroup>(VerticalLayout{.gap = LEFT_MODAL_GAP, .hAlign = HAlign::Center}));
    _leftColumn->setName("left_modal_stack");
    enterPhase("arena");
    _arenaPane = _leftColumn->addChild(make<ArenaPane>(PlayerProgress::medal(), ArenaPane::Role::Main));
    enterPhase("chests");
    _chestSlots = _leftColumn->addChild(make<ChestSlots>());

    enterPhase("buttons");
    _battlePanel = addChild(make<BattlePanel>());
    showGameModes(service<TutorialReveals>().showGameModes || Save::isTutorialPassed(TUTORIAL_MENU_4));
    _sideButtons = addChild(make<SideButtonColumn>());
    // Added after the other parts, so that a claimed chest is drawn above them.
    _inboxRewards = addChild(make<InboxRewards>());
    enterPhase("offers");
    _sideButtons->addOfferButtons();
    _sideButtons->refresh();
    // Runs `refreshTank`, which touches the garage button and the battle panel, so both have to
    // exist by now. It also creates the tank before the first layout, which measures it on an
    // upright screen.
    setTutorialBattleStartAllowed(lobby()->tutorialBattleStartAllowed());
    resizeViewport();

    enterPhase("requests");
    onMedalPathChanged();
    ChestTraffic::instance().requestUserChests();
    ProgressTraffic::instance().requestGameModes();
    followChallenge();
    enterPhase("complete");
}

void MenuBattleScreen::onDispose() {
    // Ends the menu view that `showChallenge` turned on.
    ChallengeManager::instance().setMenuView(false);
    BattleTabScreen::onDispose();
}

void MenuBattleScreen::followChallenge() {
    ChallengeManager& challenge = ChallengeManager::instance();
    challenge.loadSummary();
    listen(challenge, ChallengeManager::CHANGE, &MenuBattleScreen::showChallenge);
    // The clock is followed as well because `hot` depends on the current time, not only on the
    // event's data.
    listen(challenge, ChallengeManager::CLOCK, &MenuBattleScreen::showChallenge);
    showChallenge();
}

void MenuBattleScreen::showChallenge() {
    ChallengeManager& challenge = ChallengeManager::instance();
    challenge.setMenuView(true);
    const bool eligible = challenge.levelEligible();
    const std::optional<HotHour> hotHour = challenge.hotHour();
    // Promotion needs an open event, a sufficient level and no attempts yet; `overview()` is
    // dereferenced only after the first two hold. An eligible player gets no missing level, which
    // is what lets the button lead on instead of showing a lock notice.
    _battlePanel->showChallenge(
        {.accessible = challenge.accessible(),
         .promoted = challenge.open() && eligible && challenge.overview()->participation.attempts == 0,
         .hot = hotHour && challenge.now() >= hotHour->startsAt,
         .missingLevel = eligible ? std::nullopt : std::optional(challenge.minimumLevel())});
}

void MenuBattleScreen::addBackgrounds() {
    // The first background may be absent, so it is looked up in a way that can come back empty,
    // and the second stands in for it.
    Texture arena = assetsKesh().findTexture(TerrainAssets::getBattleBackgroundName(0));
    if (!arena) {
        arena = keshTexture(TerrainAssets::getBattleBackgroundName(1));
    }
    addChild(make<Image>(arena))->setFilter(ColorMatrix().brightness(0.2).saturation(0.2));
    addChild(make<Image>(keshTexture("garage_bg")));
}

void MenuBattleScreen::addShowroom() {
    _showroom = addChild(make<Sprite>());
    _showroom->setName("tank_preview");
    _showroom->setTouchGroup(true);
    listen(*_showroom, TAPPED, &MenuBattleScreen::openGarage);

    const auto platform = _showroom->addChild(make<Image>(keshTexture("tank_platform")));
    // Puts the showroom's origin at the platform's middle, 40 below its top edge, so that the
    // layouts place the showroom by that point.
    platform->setPivot(platform->width() / 2, PLATFORM_TOP);

    EventDispatcher& hub = Hub::events();
    listen(hub, EQUIPPED_TANK_CHANGED, &MenuBattleScreen::refreshTank);
    listen(hub, UPDATE_USER_CARTRIDGES, &MenuBattleScreen::refreshTank);
    listen(hub, DISCONNECT, &MenuBattleScreen::refreshTank);
}

void MenuBattleScreen::addGarageButton() {
    _garageStack = addChild(make<LayoutGroup>(VerticalLayout{.gap = GARAGE_STACK_GAP, .stretch = true}));
    _garageStack->addChild(make<BattlePassEntry>());
    _garageButton = _garageStack->addChild(make<Button>(TextManager::getString("modify_tank"), styles::SIMPLE_BUTTON));
    _garageButton->setName("garage_button");
    KeshTheme::applyButtonTypography(*_garageButton, KeshTheme::titleFormat(20));
    _garageButton->setIcon(keshTexture("icon_tank"));
    _garageButton->setHeight(GARAGE_BUTTON_HEIGHT);
    KeshTheme::centerButtonContentVertically(*_garageButton);
    _garageButton->setPaddingLeft(GARAGE_BUTTON_PADDING);
    _garageButton->setPaddingRight(GARAGE_BUTTON_PADDING);
    _garageButton->setGap(GARAGE_STACK_GAP);
    listen(*_garageButton, TRIGGERED, &MenuBattleScreen::openGarage);
    // A lesson's hand comes down onto the button's picture, and leaves its word to be read.
    if (DisplayObject* const icon = _garageButton->icon())
        addChild(make<PointerSpot>("garage_head", *icon, *_garageButton, PointerSpot::Edge::Top, PointerSpot::INSET,
                                   PointerSpot::BEFORE_WORD));

    _garageBadge = _garageButton->addChild(make<SmallBadge>(0));
    // The stack stretches the button after its label has been measured, so the badge follows its corner.
    listen(*_garageButton, RESIZED, &MenuBattleScreen::placeGarageBadge);
    // Its words are measured late too, and in a right-to-left language the stack's right edge is the one that stays.
    listen(*_garageStack, RESIZED, &MenuBattleScreen::placeGarageStack);
    // Gives the badge its first count and place, so it has to follow the creation of both badge
    // and button.
    onCartridgesChanged();
}

// A button 200 wide with a badge 30 by 30 gives (181, -11), so the badge sits across the top right
// corner.
void MenuBattleScreen::placeGarageBadge() {
    _garageBadge->setPosition(_garageButton->width() - _garageBadge->width() / 2 - BADGE_INSET,
                              BADGE_INSET - _garageBadge->height() / 2);
}

void MenuBattleScreen::placeGarageStack() {
    // The stack can change size during `build` before there is a panel; the first layout places it
    // then.
    if (!_battlePanel) {
        return;
    }
    const double width = _garageStack->actualWidth() * _garageStack->scaleX();
    // On an upright screen the stack keeps to the side margin. Otherwise it lines up with the
    // panel's left edge, or with the right edge for right-to-left readers: a stack 200 wide over a
    // panel 527 wide then starts 327 in.
    if (_uprightGarageX) {
        _garageStack->setX(readerX(visibleCanvas().x + *_uprightGarageX, width, visibleCanvas()));
        return;
    }
    const double panelWidth = BattlePanel::WIDTH * _battlePanel->scaleX();
    _garageStack->setX(_battlePanel->x() + readingX(0, width, panelWidth));
}

// The tank is created once and given new art after that. With no equipped scheme it is hidden, not
// dropped, and the garage and battle buttons are both disabled; the battle button needs the
// tutorial's permission too.
void MenuBattleScreen::refreshTank() {
    const std::optional<battle::TankScheme> scheme = TankSchemeUtil::createEquippedScheme();
    if (scheme && _tank) {
        _tank->resetArt(*scheme);
    } else if (scheme) {
        _tank = _showroom->addChild(make<TankVision>(*scheme, LevelDisplay::None, true));
    }
    if (_tank) {
        _tank->setVisible(scheme.has_value());
    }
    _garageButton->setEnabled(scheme.has_value());
    _battlePanel->setBattleEnabled(scheme && _tutorialBattleStartAllowed);
}

void MenuBattleScreen::openGarage() {
    // A tap on the tank comes here as well, so the button's state guards both ways in.
    if (_garageButton->isEnabled()) {
        playSound("sfx_gui_select");
        requestScreen(SCREEN_ID_GARAGE);
    }
}

void MenuBattleScreen::resizeViewport() {
    if (_initializationFailed) {
        return;
    }
    const Rect visible = visibleCanvas();
    if (isUpright()) {
        layOutUpright(visible);
        return;
    }
    // Cleared so that `placeGarageStack` lines up with the panel again after a turn from upright.
    _uprightGarageX.reset();
    _sideButtons->setScale(1);
    const double centerWidth = std::min(CENTER_WINDOW_WIDTH, CENTER_WINDOW_SHARE * visible.width);
    // Below 1280 the offset shrinks with the width: at 1000 it is 170 × 1000 / 1280, about 133.
    const double centerX = DESIGN_CENTER.x + CENTER_CONTENT_OFFSET_X * std::min(1.0, visible.width / FULL_OFFSET_WIDTH);
    const double scale = centerWidth / CENTER_WINDOW_WIDTH;

    // The tank keeps its facing: only its place follows the reading.
    _showroom->setPosition(readerX(centerX, 0, visible), TANK_VISION_Y);
    // The tightest of three limits wins. At 1280 by 720 they are 0.8, 488 / 700 = 0.70 and 489.6 /
    // 550 = 0.89, so the width decides.
    _showroom->setScale(std::min({TANK_MAX_SCALE, std::max(1.0, centerWidth - TANK_SIDE_MARGIN) / TANK_SIZE.width,
                                  TANK_HEIGHT_SHARE * visible.height / TANK_SIZE.height}));

    const double panelLeft = centerX - BattlePanel::WIDTH * scale / 2;
    _battlePanel->setScale(scale);
    _battlePanel->setPosition(readerX(panelLeft, BattlePanel::WIDTH * scale, visible),
                              visible.bottom() - BattlePanel::HEIGHT * scale - BATTLE_PANEL_BOTTOM_MARGIN);
    _garageStack->setScale(scale);
    _garageStack->setY(visible.y + GARAGE_BUTTON_TOP_MARGIN);
    // Reads the panel's position and scale, so the panel has to be placed first.
    placeGarageStack();

    const double top = visible.y + COLUMNS_TOP_MARGIN;
    const double freeLeft = centerX + BattlePanel::WIDTH * scale / 2 + COLUMN_GAP;
    const double freeRight = visible.right() - SIDE_BUTTONS_MARGIN;
    // The column is centred in the strip between the panel and the right margin. Where the strip
    // is narrower than the column, it gives up the centre and holds the margin.
    _sideButtons->setPosition(
        readerX(std::min((freeLeft + freeRight) / 2, freeRight - SideButtonColumn::WIDTH / 2), 0, visible), top);

    layOutLeftColumn(Rect::fromEdges(visible.x + LEFT_MODAL_SIDE_MARGIN, top, centerX - centerWidth / 2 - COLUMN_GAP,
                                     visible.bottom() - COLUMNS_BOTTOM_MARGIN),
                     visible);
}

// From the top: the arena and the chests beside the side buttons, the garage's buttons beside the tank, and the
// battle's panel above the dock; each at the size that it has on the screen held sideways, but for the arena and the
// chests, which give way to leave the tank some room on a short screen, and the tank, which takes what is left.
void MenuBattleScreen::layOutUpright(const Rect& visible) {
    const double scale = uprightScale();
    const double top = visible.y + COLUMNS_TOP_MARGIN * scale;
    const double side = LEFT_MODAL_SIDE_MARGIN * scale;
    const double gap = COLUMN_GAP * scale;

    const double panelScale = std::min(scale, (visible.width - 2 * side) / BattlePanel::WIDTH);
    const double panelTop = visible.bottom() - COLUMNS_BOTTOM_MARGIN * scale - BattlePanel::HEIGHT * panelScale;
    _battlePanel->setScale(panelScale);
    _battlePanel->setPosition(visible.x + (visible.width - BattlePanel::WIDTH * panelScale) / 2, panelTop);

    _sideButtons->setScale(scale);
    const double columnWidth = SideButtonColumn::WIDTH * scale;
    const double columnLeft = visible.right() - SIDE_BUTTONS_MARGIN * scale - columnWidth;
    _sideButtons->setPosition(readerX(columnLeft + columnWidth / 2, 0, visible), top);

    const double stackWidth = std::max(1.0, columnLeft - gap - visible.x - side);
    // The gaps above and below the tank's band and the tank's own height come off first. When this
    // room sets the scale, the band ends up exactly `UPRIGHT_TANK_HEIGHT * scale` high.
    const double stackRoom = panelTop - top - 2 * gap - UPRIGHT_TANK_HEIGHT * scale;
    // On a very short screen the room can be negative; the outer 0 then makes the column vanish,
    // where a negative scale would flip it.
    const double stackScale = std::max(
        0.0, std::min({scale, stackWidth / LEFT_MODAL_WIDTH, stackRoom / std::max(1.0, _leftColumn->actualHeight())}));
    _leftColumn->setScale(stackScale);
    _leftColumn->setPosition(readerX(visible.x + side + (stackWidth - LEFT_MODAL_WIDTH * stackScale) / 2,
                                     LEFT_MODAL_WIDTH * stackScale, visible),
                             top);
    const double bandTop = top + _leftColumn->actualHeight() * stackScale + gap;
    // If the side buttons reach below the band's top, the band stops short of them; otherwise it
    // runs to the side margin.
    const double bandRight = top + _sideButtons->height() + gap > bandTop ? columnLeft - gap : visible.right() - side;

    // Set before `placeGarageStack` runs, and kept so that later size changes of the stack place
    // it by the same margin.
    _uprightGarageX = side;
    _garageStack->setScale(scale);
    _garageStack->setY(bandTop);
    placeGarageStack();

    const double tankLeft = visible.x + side + _garageStack->actualWidth() * scale + gap;
    const double tankWidth = std::max(1.0, bandRight - tankLeft);
    // The tank with its platform, as drawn, stands on the band's bottom.
    const Rect art = _showroom->localBounds();
    const double tankScale = std::max(0.0, std::min({TANK_MAX_SCALE * scale, tankWidth / std::max(1.0, art.width),
                                                     (panelTop - gap - bandTop) / std::max(1.0, art.height)}));
    // `art` is in the showroom's own units, and its middle need not be the origin, so its edges
    // are scaled before they are subtracted. The offset is not mirrored, because the tank is not.
    _showroom->setScale(tankScale);
    _showroom->setPosition(readerX(tankLeft + tankWidth / 2, 0, visible) - (art.x + art.width / 2) * tankScale,
                           panelTop - gap - art.bottom() * tankScale);
}

// Fits the column into the room without ever enlarging it. For a column 600 high in a room 400 by
// 450 the limits are 1, 0.8 and 0.75; at 0.75 it is 375 wide, which leaves no spare width after
// the margin, so it starts at the room's edge. The inner minimum of 1 keeps the scale positive
// when the room is negative.
void MenuBattleScreen::layOutLeftColumn(const Rect& room, const Rect& visible) {
    const double height = _leftColumn->actualHeight();
    const double scale =
        std::min({1.0, std::max(1.0, room.width) / LEFT_MODAL_WIDTH, std::max(1.0, room.height) / height});
    _leftColumn->setScale(scale);
    _leftColumn->setPosition(
        readerX(room.x + std::max(0.0, (room.width - LEFT_MODAL_SIDE_MARGIN - LEFT_MODAL_WIDTH * scale) / 2),
                _leftColumn->actualWidth() * scale, visible),
        room.y + std::max(0.0, (room.height - height * scale) / 2));
}

void MenuBattleScreen::onStatsChanged() {
    _sideButtons->refresh();
    _arenaPane->reset();
    _battlePanel->refreshBattleAccessState();
}

void MenuBattleScreen::onCartridgesChanged() {
    const std::vector<CollectionEntry>& parts = PlayerCollection::tankCollectionData();
    _garageBadge->updateValue(static_cast<int>(
        std::count_if(parts.begin(), parts.end(), [](const CollectionEntry& part) { return part.upgradable; })));
    // The badge's place depends on its size, which can change with the count.
    placeGarageBadge();
}

void MenuBattleScreen::onMedalPathChanged() {
    _arenaPane->considerGiftStates(PlayerProgress::medalPathRewards());
}

void MenuBattleScreen::onShopConfigChanged() {
    _sideButtons->refresh();
}

void MenuBattleScreen::setTutorialBattleStartAllowed(bool allowed) {
    _tutorialBattleStartAllowed = allowed;
    // `refreshTank` works out the battle button's state from this flag and the equipped scheme
    // together.
    refreshTank();
}

void MenuBattleScreen::showGameModes(bool show) {
    _battlePanel->showGameModes(show);
}

void MenuBattleScreen::presentBattleChestReward(const ChestReward& reward) {
    _chestSlots->presentReward(reward);
}

void MenuBattleScreen::forcePressBattle() {
    // Takes the same path as a tap, guards included, so the press can still be turned down.
    _battlePanel->pressBattle();
}

}  // namespace brannoc
