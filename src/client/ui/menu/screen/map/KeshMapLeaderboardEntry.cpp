/*
 * Builds one row of the standings in its constructor: a background and a rank coloured by the
 * clan's movement, the badge, and then the lines of text. The score and status columns are placed
 * from the right edge inwards, and the name and tag get what remains after the badge. movementText
 * chooses the status line by a fixed order of cases. A disbanded clan's row is faded at the end,
 * and the player's own gets a moving marker.
 */
#include "client/ui/menu/screen/map/KeshMapLeaderboardEntry.h"

#include <algorithm>

#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/clan/ClanBadgeView.h"
#include "client/ui/menu/screen/leaderboard/LeaderboardRank.h"
#include "client/ui/menu/screen/map/MapTexts.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/StringUtil.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

using TextManager::getString;

constexpr double PADDING = 16;
constexpr double GAP = 10;
constexpr double BADGE = 50;
constexpr double SECOND_LINE = 35;
constexpr double MARKER_SWING = 6;
constexpr double DISBANDED_ALPHA = 0.55;
constexpr double MIN_WIDTH = 580;
constexpr double COLUMNS_ROOM = 40;

// The order of the cases matters: disbanded comes before a waiting or preparing status, and both
// come before anything about the group. Outside its group only the own clan gets a text. Inside, a
// move up or down names the destination group, and a title lead is preferred to a podium place.
std::string movementText(const LadderStanding& entry, bool inGroup) {
    if (entry.active == false)
        return getString("kesh_map_ladder_disbanded");
    if (entry.status == StandingsStatus::Waiting || entry.status == StandingsStatus::Preparing)
        return getString(entry.status == StandingsStatus::Waiting ? "kesh_map_waiting_next_season"
                                                                  : "kesh_map_board_preparing");
    if (!inGroup)
        return entry.isOwn ? getString("kesh_map_board_your_clan") : "";
    // The move may be unset; it is dereferenced only after it has compared equal to a value.
    if (entry.move == StandingMove::Up || entry.move == StandingMove::Down)
        return MapTexts::filled(concat("kesh_map_board_", wireName(*entry.move)), "{group}",
                                concat(entry.destinationGroup));
    return getString(entry.move == StandingMove::Title ? "kesh_map_board_title_lead"
                     : entry.podium                    ? "kesh_map_board_podium"
                                                       : "kesh_map_board_stay");
}

}  // namespace

KeshMapLeaderboardEntry::KeshMapLeaderboardEntry(const LadderStanding& entry, double width, bool inGroup)
    : _width(width) {
    const bool isOwn = entry.isOwn;
    // Outside the group, or for a disbanded clan, the move is dropped and the row stays blue. Any
    // move other than up or down is blue too.
    const std::optional<StandingMove> move = inGroup && entry.active != false ? entry.move : std::nullopt;
    const std::string color = move == StandingMove::Up ? "green" : move == StandingMove::Down ? "red" : "blue";
    addChild(make<Image>(keshTexture("leaderboard_entry_bg_" + color), KeshTheme::LIST_ENTRY_SCALE9_GRID))
        ->setSize(width, ROW_HEIGHT);
    const auto rank = addChild(make<LeaderboardRank>(StringUtil::getLocalDigits(concat(entry.rank)), color));
    rank->setPosition(PADDING, (ROW_HEIGHT - rank->height()) / 2);
    const double badgeX = PADDING + rank->width() + GAP;
    addChild(make<ClanBadgeView>(BADGE, BADGE, entry.badge, entry.frame))
        ->setPosition(badgeX, (ROW_HEIGHT - BADGE) / 2);

    const double left = badgeX + BADGE + GAP;
    // The score and the status take their shares of what the rank and the badge leave, with some room beside them.
    const double shared = std::max(width, MIN_WIDTH) - PADDING - rank->width() - BADGE - COLUMNS_ROOM;
    // With a width of 800 and a rank 60 wide, shared is 634, so the score gets 190.2 and the
    // status 266.28. Below MIN_WIDTH the shares stay those of a row 580 wide, and the name column
    // alone gets narrower.
    const double scoreWidth = std::clamp(shared * 0.3, 160.0, 220.0);
    const double statusWidth = std::min(shared * 0.42, 300.0);
    const double scoreX = width - PADDING - scoreWidth;
    const double statusX = scoreX - GAP - statusWidth;
    const auto addLine = [this](const Rect& area, std::string text, const TextBoxFormat& format) {
        addChild(make<TextBox>(area, std::move(text), format.singleLine().shrinkTo(12)))
            ->setVerticalAlign(VAlign::Center);
    };
    addLine({left, 4, statusX - left, 32}, entry.name.value_or(getString("kesh_map_leaderboard_unknown_battalion")),
            TextBoxFormat::global(22, isOwn ? 0x66FFB0 : 0xDDDDDD).aligned(HAlign::Left).digitsAsWritten());
    addLine({left, SECOND_LINE, statusX - left, 22}, entry.tag.value_or(""),
            TextBoxFormat::global(15, MapTexts::PLAIN).aligned(HAlign::Left));
    addLine({statusX, 0, statusWidth, ROW_HEIGHT}, movementText(entry, inGroup), TextBoxFormat::body(19).centered());
    addLine({scoreX, 4, scoreWidth, 32}, StringUtil::getLocalDigits(concat(entry.earnedScore)),
            TextBoxFormat::title(24).centered());
    // Only an active clan within its group has its sectors counted here; otherwise the line is a
    // plain label for the score above it.
    addLine({scoreX, SECOND_LINE, scoreWidth, 22},
            inGroup && entry.active == true
                ? MapTexts::filled("kesh_map_board_sectors", "{sectors}", concat(entry.ownedSectors))
                : getString("kesh_map_board_score"),
            TextBoxFormat::body(15, MapTexts::PLAIN).centered());

    setAlpha(entry.active == false ? DISBANDED_ALPHA : 1);
    setTouchGroup(true);
    if (isOwn) {
        const auto marker = addChild(make<Image>(keshTexture("player_indicator")));
        // The marker stands wholly left of the row, at a negative x, and swings 6 further out.
        // localBounds starts at 0, so the marker does not widen the row's reported size.
        marker->setPosition(-marker->width(), (ROW_HEIGHT - marker->height()) / 2);
        tween(*marker, 0.5).xTo(marker->x() - MARKER_SWING).forever().reverse();
    }
}

}  // namespace brannoc
