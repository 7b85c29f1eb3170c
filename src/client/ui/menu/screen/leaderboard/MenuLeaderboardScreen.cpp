/*
 * Asks for the player's league group and chests, builds a header and a board of rows from the
 * answer, then slides a copy of the player's row from the last seen rank to the present one. The
 * league answer leads to build, which fills the board and lays it out before it starts the
 * animation. _lastSeenRank carries state between visits: setUp reads it, settleOn updates it and
 * onDispose saves it. The reward chest follows its own events: showRewardChest fills
 * _rewardCorner, and onChestReward hands the chest's skeleton on to the chest opening.
 */
#include "client/ui/menu/screen/leaderboard/MenuLeaderboardScreen.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/lang/TextManager.h"
#include "client/log/GameLog.h"
#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/server/traffic/CommunityTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/MenuButton.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/chest/ChestArt.h"
#include "client/ui/menu/screen/leaderboard/LeaderboardEntry.h"
#include "client/ui/menu/screen/leaderboard/League.h"
#include "client/ui/menu/screen/leaderboard/LeagueGuide.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/Save.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/ImageButton.h"
#include "platform/display/Tween.h"
#include "protocol/ChestSlots.h"
#include "protocol/Chests.h"
#include "protocol/RewardSlots.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

using TextManager::getString;

// Counts from 1 and stands in when no rank is stored. It may exceed the size of the group, since
// animateRankChange clamps it.
constexpr int FIRST_VISIT_RANK = 50;

constexpr double TOP_PLAYERS_X = 34;
constexpr double LEAGUE_ICON_X = 130;
constexpr double TITLE_X = 190;
constexpr double TITLE_Y = -18;
constexpr double SUBTITLE_Y = 18;
constexpr double INFO_GAP = 34;
/// The reward chest's line under the header, on an upright screen.
constexpr double UPRIGHT_REWARD_LINE = 76;

// Negative, because the reward corner's origin lies at the right end of the header. The claim
// button spans -276 to -116, to the left of the chest.
constexpr double REWARD_CHEST_X = -50;
constexpr double REWARD_CHEST_SCALE = 0.3;
constexpr double CLAIM_RIGHT = -116;
constexpr double CLAIM_WIDTH = 160;

constexpr double ZONE_TEXT_WIDTH = 300;
constexpr double SCORE_ICON_X = 700;
constexpr double SCORE_X = 745;
constexpr double SCORE_WIDTH = 85;
constexpr double PRIZE_X = 862;
constexpr double PRIZE_SCALE = 0.24;

// How far below the board's top the player's row is kept.
constexpr double TRAVEL_MARGIN = 120;
constexpr double LANDED_MARGIN = 100;
constexpr double SCROLL_SECONDS = 0.6;
constexpr double TRAVEL_BASE_SECONDS = 0.15;
constexpr double TRAVEL_SECONDS_PER_ROW = 0.35;
constexpr double MAX_TRAVEL_SECONDS = 2.5;
constexpr double FLASH_ALPHA = 0.6;
constexpr double FLASH_SECONDS = 0.15;

void addPrize(LeaderboardEntry& entry, int chestId) {
    const auto chest = makeChestArt(chestId);
    // By its origin, since its bounds include effects that are not showing.
    chest->setScale(PRIZE_SCALE);
    entry.addAtOrigin(PRIZE_X, chest, LeaderboardEntry::Place::AtTheEnd);
}

// `place` counts from 0 and indexes the entries, while the row displays place + 1.
Ref<LeaderboardEntry> makeEntry(const LeagueBoard& leaderboard, int place) {
    const battle::LeaderboardConfig& config = gameConfig().progress().leaderboardConfig;
    const std::optional<int> league = findLeague(leaderboard.league);
    const LeagueGroup group{league.value_or(0), static_cast<int>(leaderboard.entries.size()), config.promotionRatio,
                            config.demotionRatio};
    const LeaderboardRow& row = leaderboard.entries[place];
    const int score = row.score.value_or(0);
    // Without a known league the row counts as staying: it is blue and gets no promotion or
    // demotion text. With a known one, a higher number is a better league, so going from 2 to 3
    // gives a green row and from 2 to 1 a red one.
    const int next = league ? group.leagueAfter(place, score) : group.league;
    const bool rises = next > group.league;
    const bool stays = next == group.league;

    const auto entry = make<LeaderboardEntry>(place + 1, row.player,
                                              LeaderboardEntry::Look{.color = stays   ? "blue"
                                                                              : rises ? "green"
                                                                                      : "red"});
    if (!stays) {
        entry->addText(LeaderboardEntry::COLUMNS_LEFT, ZONE_TEXT_WIDTH,
                       concat(getString(rises ? "league_promotion" : "league_demotion"), " ", leagueName(next)),
                       TextBoxFormat::body(18).centered(), LeaderboardEntry::Place::UnderTheName);
    }
    entry->addColumn(SCORE_ICON_X, make<Image>(keshTexture("icon_positive_medal")), LeaderboardEntry::Place::AtTheEnd);
    entry->addText(SCORE_X, SCORE_WIDTH, concat(score),
                   TextBoxFormat::title(24).aligned(HAlign::Left).digitsAsWritten(), LeaderboardEntry::Place::AtTheEnd);
    // The size check has to come before the indexing: with three configured rewards, place 2 is
    // the last that can show a prize. Rewards that are not chests are not drawn.
    if (group.leads(place, score) && place < std::ssize(config.leaderRewards) &&
        config.leaderRewards[place].type == battle::GiftType::Chest)
        addPrize(*entry, config.leaderRewards[place].chestID);
    return entry;
}

int lastSeenRank() {
    const Value stored = Save::readAuxValue(Save::AUX_LAST_SEEN_LEADERBOARD_RANK);
    // Ranks count from 1, so a stored 0 is treated like a missing or non-integer value.
    return stored.isInteger() && stored.asInt() != 0 ? stored.asInt() : FIRST_VISIT_RANK;
}

void flashRival(DisplayObject& row) {
    // The second run goes backwards, so the row dims to 0.6 and returns to the alpha it had, 0.15
    // seconds each way.
    tween(row, FLASH_SECONDS).fadeTo(FLASH_ALPHA).ease(Ease::Out).repeat(2).reverse();
}

}  // namespace

void MenuLeaderboardScreen::setUp() {
    LeaderboardScreen::setUp();
    // resizeViewport uses the corner without a null check, so it must exist before a layout pass
    // reaches that method, whether or not there is a chest.
    _rewardCorner = addChild(make<Sprite>());

    EventDispatcher& hub = Hub::events();
    // Listeners are in place before the requests go out. A failed answer builds neither header
    // lines nor board.
    listenOnce(hub, RECEIVE_USER_LEADERBOARD, [this](const LeagueBoardAnswer& leaderboard) {
        if (leaderboard.success)
            build(leaderboard);
    });
    listen(hub, UPDATE_USER_CHESTS, &MenuLeaderboardScreen::showRewardChest);
    listen(hub, RECEIVED_CHEST_REWARD, &MenuLeaderboardScreen::onChestReward);
    CommunityTraffic::instance().requestUserLeaderboard();
    ChestTraffic::instance().requestUserChests();
    _lastSeenRank = lastSeenRank();
}

void MenuLeaderboardScreen::onDispose() {
    // If no row has settled during this visit, this writes back the value that setUp read.
    Save::saveAuxValue(Save::AUX_LAST_SEEN_LEADERBOARD_RANK, _lastSeenRank);
    // The guide hangs in the pop-up layer and not under this screen, so it would not go with the
    // screen's children and has to be taken down here.
    _guide.disposeAndReset();
    LeaderboardScreen::onDispose();
}

void MenuLeaderboardScreen::resizeViewport() {
    LeaderboardScreen::resizeViewport();
    const double scale = uprightScale();
    _rewardCorner->setScale(scale);
    _rewardCorner->setPosition(visibleCanvas().right() - HEADER_MARGIN * scale,
                               header().y() + (isUpright() ? UPRIGHT_REWARD_LINE * scale : 0));
    // Both are empty until buildHeader has run, and the layout can be asked for before the answer
    // arrives.
    if (!_title || !_info)
        return;
    // The title gives way to keep the info button beside it within the screen.
    _title->setScale(1);
    // The title was set back to scale 1 just before so that its natural width is measured;
    // otherwise an earlier shrink would distort the new scale. With 300 units of room, a title 400
    // wide gets scale 0.75, and one 200 wide stays at 1. Half the button's width is taken off
    // because its pivot is at its middle.
    const double room = visibleCanvas().width / scale - 2 * HEADER_MARGIN - TITLE_X - INFO_GAP - _info->width() / 2;
    _title->setScale(isUpright() ? std::min(1.0, room / _title->width()) : 1.0);
    _info->setX(TITLE_X + _title->width() + INFO_GAP);
}

double MenuLeaderboardScreen::headerBand() const {
    // The band grows only while the corner has children, which is why showRewardChest and
    // onChestReward lay the screen out again when it is upright.
    return HEADER_BAND + (isUpright() && _rewardCorner->numChildren() > 0 ? UPRIGHT_REWARD_LINE : 0);
}

void MenuLeaderboardScreen::build(const LeagueBoard& leaderboard) {
    buildHeader(leaderboard);
    addBoard();
    std::optional<int> ownPlace;
    for (int place = 0; place < std::ssize(leaderboard.entries); ++place) {
        const auto entry = makeEntry(leaderboard, place);
        addEntry(entry);
        if (entry->isMe())
            ownPlace = place;
    }
    resizeViewport();
    // Forces the layout now, because animateRankChange reads the rows' y positions at once.
    board()->validate();
    // The traveller is a second entry made from the same data. If the player is not among the
    // entries, nothing moves and the last seen rank stays as it was.
    if (ownPlace)
        animateRankChange(*ownPlace, makeEntry(leaderboard, *ownPlace));
}

void MenuLeaderboardScreen::buildHeader(const LeagueBoard& leaderboard) {
    const auto topPlayers = header().addChild(make<MenuButton>(styles::SIMPLE_NEON_BUTTON));
    topPlayers->setName("top_players_btn");
    topPlayers->setIcon("icon_top_players");
    topPlayers->setX(TOP_PLAYERS_X);
    listen(*topPlayers, TRIGGERED, [this] { requestScreen(SCREEN_ID_OVERALL_LEADERBOARD); });

    const std::optional<int> league = findLeague(leaderboard.league);
    if (league) {
        const auto icon = header().addChild(make<Image>(keshTexture(leagueIcon(*league))));
        icon->setName("viewport_league_icon");
        icon->alignPivot();
        icon->setX(LEAGUE_ICON_X);
    }

    const auto addLine = [this](std::string name, std::string text, const TextBoxFormat& format, double y) {
        const auto line = header().addChild(make<TextBox>(std::move(text), format.singleLine()));
        line->setName(std::move(name));
        line->setX(TITLE_X);
        line->centerGlyphsVertically(y);
        return line;
    };
    // The board's numbers, its time left included, are in ASCII digits in every language.
    const std::string time = StringUtil::formatSecondsAsText(leaderboard.remainingSeconds);
    const auto title =
        addLine("viewport_title", concat(getString("title_leaderboard"), " | ", time, " ", getString("time_left")),
                TextBoxFormat::title(26).digitsAsWritten(), TITLE_Y);
    addLine("viewport_subtitle", getLeagueLabel(leaderboard.league),
            TextBoxFormat::body(26, KeshTheme::LIGHT_BLUE_TEXT_COLOR), SUBTITLE_Y);

    const auto info = header().addChild(make<ImageButton>(keshTexture("info_button")));
    info->setName("viewport_league_info");
    info->alignPivot();
    // A first position from the title's natural width; resizeViewport sets x again once the title
    // has been fitted.
    info->setPosition(TITLE_X + title->width() + INFO_GAP, TITLE_Y);
    _title = title;
    _info = info;
    listen(*info, TRIGGERED, [this, league] {
        const auto guide = make<LeagueGuide>(league);
        // Kept so that onDispose can close a guide that is still open.
        _guide = guide;
        guide->show();
    });
}

void MenuLeaderboardScreen::animateRankChange(int place, Ref<LeaderboardEntry> traveller) {
    // Turns the 1-based rank into a 0-based row and keeps it on the board, as the group may be
    // smaller than the stored rank: rank 50 in a group of 30 starts at row 29. The children are
    // counted before the traveller joins them.
    const int start = std::clamp(_lastSeenRank, 1, board()->numChildren()) - 1;
    if (start == place) {
        traveller->dispose();
        return settleOn(place, TRAVEL_MARGIN);
    }
    DisplayObject* const own = board()->childAt(place);
    // The real row stays in the board, hidden, because its position is the end point of the move.
    own->setVisible(false);
    // Must be left out of the layout, which would otherwise place the copy as an extra row and
    // undo the positions set by `travel`.
    traveller->setIncludeInLayout(false);
    traveller->arrange(isUpright());
    // Added last, the copy is drawn over the other rows and leaves their indexes unchanged, which
    // the childAt calls rely on.
    board()->addChild(traveller);
    board()->setEnabled(false);

    // The rows are looked up on every frame, since the window may change meanwhile.
    const int step = start < place ? 1 : -1;
    // `passed` is the last row the traveller has reached, and it lives on from frame to frame,
    // hence the mutable lambda.
    auto travel = [=, this, row = traveller.get(), passed = start](double progress) mutable {
        row->setScale(own->scale());
        row->setPosition(own->x(), std::lerp(board()->childAt(start)->y(), own->y(), progress));
        board()->setVerticalScrollPosition(row->y() - TRAVEL_MARGIN * uprightScale());
        // Multiplying by step makes one test serve both directions. From row 9 to row 5 step is
        // -1, so row 8 flashes as soon as the traveller's y is no greater than that row's. It is a
        // loop because one frame can cross several rows, and stopping at `place` keeps the index
        // on the board.
        while (passed != place && (row->y() - board()->childAt(passed + step)->y()) * step >= 0)
            flashRival(*board()->childAt(passed += step));
    };
    // Puts the copy and the scroll position at the start before the tween's first step, so the
    // copy does not show at a default position.
    travel(0);
    // Four rows take 0.15 + 4 * 0.35 = 1.55 seconds; from seven rows on the limit of 2.5 applies.
    const double seconds =
        std::min(MAX_TRAVEL_SECONDS, TRAVEL_BASE_SECONDS + TRAVEL_SECONDS_PER_ROW * std::abs(start - place));
    // The copy has served its purpose on landing: it is disposed, the real row appears in its
    // place and the board, disabled during the move, takes input again.
    tween(*traveller, seconds).value(0, 1, travel).ease(Ease::InOut).thenDispose().onComplete([this, own, place] {
        own->setVisible(true);
        board()->setEnabled(true);
        settleOn(place, LANDED_MARGIN);
    });
}

void MenuLeaderboardScreen::settleOn(int place, double margin) {
    // The lower limit keeps a row near the top from asking for a negative scroll position: a row
    // at y 0 gives -120, which becomes 0.
    board()->scrollToPosition({}, std::max(0.0, board()->childAt(place)->y() - margin * uprightScale()),
                              SCROLL_SECONDS);
    // Back to a rank that counts from 1, the form in which it is saved.
    _lastSeenRank = place + 1;
}

void MenuLeaderboardScreen::showRewardChest(const std::vector<ChestRecord>& chests) {
    const auto chest = std::ranges::find(chests, CHEST_SLOT_LEADERBOARD, &ChestRecord::slot);
    // A list without a leaderboard chest leaves the corner as it is.
    if (chest == chests.end())
        return;
    GameLog::print("HAVING LEADER BOARD REWARD CHEST.", chest->chestId);
    // The event can come more than once, so the previous chest and button go first and do not pile
    // up.
    _rewardCorner->disposeChildren();
    _rewardSkeleton = _rewardCorner->addChild(makeChestArt(chest->chestId));
    _rewardSkeleton->setScale(REWARD_CHEST_SCALE);
    _rewardSkeleton->setX(REWARD_CHEST_X);
    _rewardSkeleton->setAnimation("idle", Playback::Loop);
    _rewardSkeleton->play();

    Button* const claim = _rewardCorner->addChild(make<Button>(getString("claim"), styles::CALL_TO_ACTION_BUTTON));
    claim->setName("league_claim_btn");
    claim->setWidth(CLAIM_WIDTH);
    // Half the height upwards centers the button on the corner's line.
    claim->setPosition(CLAIM_RIGHT - CLAIM_WIDTH, -claim->height() / 2);
    listen(*claim, TRIGGERED, [claim] {
        // The button goes before the request is sent, so a second tap on it cannot send another.
        // The chest stays in view until the reward arrives.
        claim->dispose();
        PlayerInventoryManager::instance().requestChestReward(CHEST_SLOT_LEADERBOARD);
    });
    if (isUpright())
        resizeViewport();
}

void MenuLeaderboardScreen::onChestReward(const ChestReward& reward) {
    // Rewards from other chest slots raise the same event and are not this screen's concern.
    if (reward.slot != CHEST_SLOT_LEADERBOARD)
        return;
    // The exchange passes the skeleton on and empties the field in one step, so this screen no
    // longer holds a chest that the opening takes over. It passes null if no chest was drawn.
    bubble(CHEST_OPEN_START, {.chest = std::exchange(_rewardSkeleton, nullptr),
                              .chestID = reward.id,
                              .reward = reward.reward,
                              .conversions = reward.conversions,
                              .slot = reward.slot});
    if (isUpright())
        resizeViewport();
}

}  // namespace brannoc
