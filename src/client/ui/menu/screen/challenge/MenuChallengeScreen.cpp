/*
 * Shows the challenge event as a column of header, banner, defeat marks, road and action panel,
 * laid out from the top down. The manager's change and clock events both lead to render, which
 * rewrites the views from the manager and may leave for the battle screen or open the results
 * leaderboard. A claim that is ready is shown as a chest opening in the lobby's scene, and while
 * it runs the screen counts as occupied and does neither. The banner picture has its own manager
 * and event. The manager is told when this view becomes active and when it goes.
 */
#include "client/ui/menu/screen/challenge/MenuChallengeScreen.h"

#include "client/manager/AudioManager.h"
#include "client/manager/challenge/ChallengeBannerManager.h"
#include "client/manager/challenge/ChallengeManager.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/chest/ChestArt.h"
#include "client/ui/menu/reward/ChestOpenScreen.h"
#include "client/ui/menu/screen/LobbyHost.h"
#include "client/ui/menu/screen/ViewportShades.h"
#include "client/ui/menu/screen/challenge/ChallengeActionPanel.h"
#include "client/ui/menu/screen/challenge/ChallengeRoad.h"
#include "client/ui/menu/screen/challenge/ChallengeTexts.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/text/TextBox.h"
#include "platform/controls/ToggleButton.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "protocol/Challenge.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

using ChallengeTexts::text;
using Tab = ChallengeDetailsPane::Tab;

constexpr Point MARGIN{24, 12};
constexpr double HEADER_HEIGHT = 56;
constexpr double BACK_WIDTH = 170;
constexpr double HEADER_BUTTON_SIZE = 64;
constexpr double HEADER_ICON_SIZE = 50;
constexpr double TITLE_HEIGHT = 44;
constexpr double TITLE_MAX_WIDTH = 1100;
// Taken off the content width for both sides together: a centred title leaves about 200 on each,
// more than the back button's 170 or the two header buttons with their gap, 64 + 12 + 64 = 140.
constexpr double TITLE_SIDE_ROOM = 400;

constexpr double BANNER_GAP = 4;
constexpr double BANNER_MIN_HEIGHT = 60;
constexpr double BANNER_MAX_HEIGHT = 170;
constexpr double BANNER_SIDE_ROOM = 340;
/// What the other rows need of the visible height.
constexpr double BANNER_VERTICAL_ROOM = 470;

constexpr double DEFEATS_BELOW_BANNER = 6;
constexpr Extent DEFEATS_LABEL{300, 28};
constexpr double LOSS_MARKS_TOP = 32;
constexpr double LOSS_MARK_STEP = 72;
// Counted from the banner's bottom, like the defeats. The marks begin 6 + 32 = 38 below the
// banner, which leaves them 68 before the road.
constexpr double ROAD_BELOW_BANNER = 106;
constexpr double ACTIONS_GAP = 4;

ChallengeManager& challenge() {
    return ChallengeManager::instance();
}

}  // namespace

void MenuChallengeScreen::setUp() {
    MenuScreenAbstract::setUp();
    addViewportShades(*this);
    addHeader();
    _banner = addChild(make<Image>());
    _banner->setName("challenge_banner");
    addLossMarks();
    _road = addChild(make<ChallengeRoad>());
    _actions = addChild(make<ChallengeActionPanel>());
    // The layout reads the banner, the defeats, the road and the action panel, so it has to follow
    // their creation.
    resizeViewport();

    ChallengeManager& model = challenge();
    model.bindAccount();
    // Paired with the call in onDispose that turns it off again.
    model.setActiveView(true);
    model.refresh();
    model.loadRewards();
    listen(model, ChallengeManager::CHANGE, &MenuChallengeScreen::render);
    listen(model, ChallengeManager::CLOCK, &MenuChallengeScreen::render);
    listen(model, ChallengeManager::CLAIM_READY, &MenuChallengeScreen::presentChest);
    listen(ChallengeBannerManager::instance(), ChallengeBannerManager::CHANGE, &MenuChallengeScreen::updateBanner);
    // The listeners hear only what is raised from now on. A picture, a state or a claim that was
    // there before the screen opened is picked up by these three direct calls.
    updateBanner();
    render();
    presentChest();
}

void MenuChallengeScreen::onDispose() {
    challenge().setActiveView(false);
    // The chest opening was added to the lobby's scene, not to this screen, so it is disposed of
    // here by hand.
    _chestOpening.disposeAndReset();
    _details.disposeAndReset();
    MenuScreenAbstract::onDispose();
}

void MenuChallengeScreen::addHeader() {
    _back = addChild(make<Button>(text("back"), styles::DANGER_BACK_BUTTON));
    _back->setSize(BACK_WIDTH, HEADER_HEIGHT);
    listen(*_back, TRIGGERED, [this] {
        playSound("sfx_gui_cancel");
        requestScreen(SCREEN_ID_BATTLE);
    });
    _title = addChild(
        make<TextBox>(TITLE_MAX_WIDTH, TITLE_HEIGHT, "", TextBoxFormat::title(28).centered().singleLine().shrinkTo()));

    _headerButtons = addChild(make<LayoutGroup>(HorizontalLayout{.gap = MARGIN.y}));
    const auto addButton = [this](const char* name, std::string_view texture, Tab tab) {
        const auto icon = make<Image>(keshTexture(texture));
        // Scales by area, so that icons of different shapes look equally large. A picture of 200
        // by 200 gets 50 / 200 = 0.25, and one of 100 by 25 gets 50 / 50 = 1; both then cover
        // 2,500.
        icon->setScale(HEADER_ICON_SIZE / std::sqrt(icon->width() * icon->height()));
        const auto button = _headerButtons->addChild(make<Button>("", styles::CHALLENGE_HEADER_BUTTON));
        button->setName(name);
        button->setIcon(icon);
        button->setSize(HEADER_BUTTON_SIZE, HEADER_BUTTON_SIZE);
        listen(*button, TRIGGERED, [this, tab] {
            playSound("sfx_gui_click");
            showDetails(tab);
        });
    };
    addButton("leaderboard", "icon_leaderboard_white", Tab::Leaderboard);
    addButton("rules", "friend_icon_info", Tab::Rules);
}

void MenuChallengeScreen::addLossMarks() {
    _defeats = addChild(make<Sprite>());
    // The marks are check boxes used as a display; without this a tap could toggle them.
    _defeats->setTouchable(false);
    _defeats->addChild(make<TextBox>(Rect(-DEFEATS_LABEL.width / 2, 0, DEFEATS_LABEL.width, DEFEATS_LABEL.height),
                                     text("defeat"), TextBoxFormat::title(20).centered().singleLine()));
    const double boxWidth = keshTexture("check_danger_up").width();
    for (int loss = 0; loss < CHALLENGE_MAX_LOSSES; ++loss) {
        const auto mark = _defeats->addChild(make<Check>("", styles::DANGER_CHECK));
        // Centres the row on the sprite's origin. With three marks the centres would be at -72, 0
        // and 72, and half a box is taken off to get from the centre to the left edge.
        mark->setPosition((loss - (CHALLENGE_MAX_LOSSES - 1) / 2.0) * LOSS_MARK_STEP - boxWidth / 2, LOSS_MARKS_TOP);
        _lossMarks.push_back(mark);
    }
}

void MenuChallengeScreen::resizeViewport() {
    const Rect visible = visibleCanvas();
    const Rect content(visible.x + MARGIN.x, visible.y + MARGIN.y, visible.width - 2 * MARGIN.x,
                       visible.height - 2 * MARGIN.y);
    _back->setPosition(content.x, content.y);
    _headerButtons->setPosition(content.right() - _headerButtons->width(), content.y);
    _title->setWidth(std::min(content.width - TITLE_SIDE_ROOM, TITLE_MAX_WIDTH));
    _title->setPosition(DESIGN_CENTER.x - _title->width() / 2, content.y + (HEADER_HEIGHT - TITLE_HEIGHT) / 2);

    // The banner takes the height that the other rows leave, within its limits. Without room for a
    // hot hour, a visible height of 600 gives 600 - 470 = 130, while 500 gives 30, which is raised
    // to 60. The rows below hang on the bottom of this rectangle, so it is set before them.
    _bannerRoom = Rect(content.x + BANNER_SIDE_ROOM / 2, _title->y() + TITLE_HEIGHT + BANNER_GAP,
                       content.width - BANNER_SIDE_ROOM,
                       std::clamp(visible.height - BANNER_VERTICAL_ROOM - _actions->hotHourRoom(), BANNER_MIN_HEIGHT,
                                  BANNER_MAX_HEIGHT));
    fitBanner();
    _defeats->setPosition(DESIGN_CENTER.x, _bannerRoom.bottom() + DEFEATS_BELOW_BANNER);
    _road->setPosition(visible.x, _bannerRoom.bottom() + ROAD_BELOW_BANNER);
    _road->setSize(visible.width, ChallengeRoad::HEIGHT);
    // The action panel gets what remains between the road and the lower margin.
    _actions->fitInto(Rect::fromEdges(content.x, _road->y() + ChallengeRoad::HEIGHT + ACTIONS_GAP, content.right(),
                                      content.bottom()));
}

void MenuChallengeScreen::updateBanner() {
    const Texture& downloaded = ChallengeBannerManager::instance().picture();
    _banner->setTexture(downloaded ? downloaded : keshTexture("challenge_banner"));
    // A new picture may have another size than the last, so the image takes on its size before it
    // is fitted into the room again.
    _banner->readjustSize();
    fitBanner();
}

void MenuChallengeScreen::fitBanner() {
    // The first layout in setUp runs before a texture is set; updateBanner then fits the picture.
    if (!_banner->texture())
        return;
    // The smaller ratio keeps the whole picture inside the room without distortion. A picture of
    // 1000 by 340 in a room of 800 by 170 gets min(0.8, 0.5) = 0.5. The texture's size is used
    // because it does not change with the image's own scale.
    _banner->setScale(
        std::min(_bannerRoom.width / _banner->texture().width(), _bannerRoom.height / _banner->texture().height()));
    _banner->alignPivot();
    _banner->setPosition(_bannerRoom.center());
}

void MenuChallengeScreen::render() {
    const ChallengeManager& model = challenge();
    // Without access the screen goes back to battle, but not while a request, a claim or a chest
    // is still under way. The flag makes the request happen once, although further events keep
    // calling render until the screen is gone.
    if (model.state() && !model.accessible() && !isOccupied()) {
        if (!std::exchange(_isLeaving, true))
            requestScreen(SCREEN_ID_BATTLE);
        return;
    }
    _title->setText(ChallengeTexts::title(model));
    // With two losses the marks 0 and 1 are set; without a run all are cleared.
    for (int loss = 0; loss < CHALLENGE_MAX_LOSSES; ++loss)
        _lossMarks[loss]->setSelected(model.displayRun() && model.displayRun()->losses > loss);
    const double hotHourRoom = _actions->hotHourRoom();
    _actions->update();
    // The update may change the room that the hot hour needs, and the banner's height depends on
    // that room, so the whole column is laid out again when it differs.
    if (_actions->hotHourRoom() != hotHourRoom)
        resizeViewport();
    _road->update(_chestOpening != nullptr);
    maybeOpenResultsLeaderboard();
}

// Holds back both leaving the screen and opening the leaderboard unasked. A claim counts from its
// request, through the waiting presentation, to the end of the chest opening.
bool MenuChallengeScreen::isOccupied() const {
    const ChallengeManager& model = challenge();
    return model.busy(ChallengeAction::State) || model.busy(ChallengeAction::Claim) || model.presentation() ||
           _chestOpening;
}

void MenuChallengeScreen::showDetails(Tab tab) {
    // Opening the board from the header button counts as having seen it too, so it does not open
    // by itself again for this occurrence.
    if (tab == Tab::Leaderboard && challenge().state() && challenge().resultsOpen())
        _resultsLeaderboardEvent = challenge().state()->occurrenceId;
    _details.disposeAndReset();
    _details = make<ChallengeDetailsPane>(tab);
    listen(*_details, CLOSE, [this] { _details.disposeAndReset(); });
    _details->show();
}

// Opens the leaderboard unasked, once for an occurrence whose results are open, and only when the
// player is neither occupied nor engaged. It runs at the end of each full render, so a condition
// that fails now is tried again later.
void MenuChallengeScreen::maybeOpenResultsLeaderboard() {
    const ChallengeManager& model = challenge();
    if (!model.state() || !model.resultsOpen() || isOccupied() || model.isEngaged())
        return;
    const std::int64_t occurrence = model.state()->occurrenceId;
    if (occurrence != model.overview()->occurrenceId || occurrence == _resultsLeaderboardEvent)
        return;
    if (!_details) {
        showDetails(Tab::Leaderboard);
    } else if (_details->tab() == Tab::Leaderboard) {
        // The board was already open when the results came, so it counts as seen. With another tab
        // open nothing is noted, and the board opens on a render after that pane is closed.
        _resultsLeaderboardEvent = occurrence;
    }
}

void MenuChallengeScreen::presentChest() {
    // The claim is consumed only past this test, so while another chest is opening or there is no
    // lobby it stays with the manager.
    if (_chestOpening || !challenge().presentation() || !lobby())
        return;
    _details.disposeAndReset();
    const ChallengeClaimReceipt claim = *challenge().consumePresentation();
    const Ref<AnimatedSkeleton> chest = makeChestArt(claim.chestId);
    chest->setPosition(DESIGN_CENTER);

    const auto opening = lobby()->scene().addChild(make<ChestOpenScreen>());
    _chestOpening = opening;
    opening->addChest(chest, claim.reward, {}, claim.chestId);
    listen(*opening, CHEST_OPEN_COMPLETE, [this] {
        playSound("sfx_gui_click");
        _chestOpening.disposeAndReset();
        // The road was last drawn for a running chest opening, and leaving or the leaderboard may
        // have been put off because of it; this render catches up on them.
        render();
    });
}

}  // namespace brannoc
