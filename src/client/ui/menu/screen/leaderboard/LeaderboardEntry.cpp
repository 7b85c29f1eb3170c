/*
 * Builds a leaderboard row and rearranges it between a sideways and an upright layout. The rank
 * and the names are placed once and stay where they are, while columns are also recorded with
 * their sideways position. Each arrangement is worked out from those recorded positions rather
 * than from the current ones, so turning the screen back and forth adds up no drift. Taps on the
 * row become an event for the owner, which decides what to open.
 */
#include "client/ui/menu/screen/leaderboard/LeaderboardEntry.h"

#include "client/server/model/PlayerAccount.h"
#include "client/server/model/PlayerTags.h"
#include "client/stage/Assets.h"
#include "client/ui/general/ReportButton.h"
#include "client/ui/menu/screen/leaderboard/LeaderboardRank.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"
#include "protocol/Profiles.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double HEIGHT = 66;
constexpr double HEIGHT_WITH_TAG = 80;
constexpr double TAP_MOVE_TOLERANCE = 12;

constexpr double RANK_X = 16;
constexpr double NAME_X = 96;
constexpr double NAME_WIDTH = 270;
constexpr double NAME_HEIGHT = 31;
constexpr double DETAIL_HEIGHT = 20;
constexpr double REPORT_X = 906;
constexpr double REPORT_SCALE = 0.7;

constexpr Color OWN_NAME_COLOR = 0x66FFB0;
constexpr double INDICATOR_X = -38;
constexpr double INDICATOR_SWING = 10;
constexpr double INDICATOR_SECONDS = 0.5;

}  // namespace

LeaderboardEntry::LeaderboardEntry(int rank, const PlayerCard& player, const Look& look)
    : _playerTag(player.playerTag), _height(look.showsTag ? HEIGHT_WITH_TAG : HEIGHT) {
    setBackgroundSkin(
        make<Image>(keshTexture(concat("leaderboard_entry_bg_", look.color)), KeshTheme::LIST_ENTRY_SCALE9_GRID));
    setSize(WIDTH, _height);
    addFixed(RANK_X, make<LeaderboardRank>(concat(rank), look.color));
    addNames(player, look.showsTag);
    // A row without a tag ends here: it gets no indicator, no report button and no tap event.
    if (_playerTag.empty())
        return;

    if (isMe()) {
        showPlayerIndicator();
    } else {
        const auto button = make<ReportButton>(ReportTarget{.playerTag = _playerTag, .username = player.username});
        button->setScale(REPORT_SCALE);
        _reportButton = button;
        addColumn(REPORT_X, button, Place::AtTheEnd);
    }
    listen(*this, TAPPED, [this](const Touch& touch) {
        // The finger may stray up to 12 and still count as a tap. A touch on the report button is
        // left to that button; the player's own row has none, so the reference is tested first.
        if (touch.distance() <= TAP_MOVE_TOLERANCE && !(_reportButton && touch.isOn(*_reportButton)))
            dispatch(PROFILE_TRIGGERED);
    });
}

bool LeaderboardEntry::isMe() const {
    // An empty tag matches nobody, even while the account's own tag is empty too.
    return !_playerTag.empty() && _playerTag == PlayerAccount::playerTag();
}

void LeaderboardEntry::addFixed(double x, const Ref<DisplayObject>& content) {
    const Rect bounds = content->bounds();
    // Subtracting the bounds' own offset places the visible edge at x, wherever the content has
    // its origin. Content 26 high in a row 66 high gets its top at 20.
    content->moveBy(x - bounds.x, (_height - bounds.height) / 2 - bounds.y);
    addChild(content);
}

void LeaderboardEntry::addColumn(double x, Ref<DisplayObject> content, Place place) {
    addFixed(x, content);
    // Comes after the placing, because the position is read at this moment as the sideways one.
    remember(content, place);
}

void LeaderboardEntry::addAtOrigin(double x, Ref<DisplayObject> content, Place place) {
    content->setPosition(x, _height / 2);
    addChild(content);
    remember(content, place);
}

void LeaderboardEntry::addText(double x, double width, std::string text, const TextBoxFormat& format, Place place) {
    // The box is as high as the row and centres its text itself, so a change of line needs only a
    // new top and height.
    const auto box = make<TextBox>(Rect(x, 0, width, _height), std::move(text), format.singleLine().shrinkTo());
    box->setVerticalAlign(VAlign::Center);
    addChild(box);
    remember(box, place, true);
}

void LeaderboardEntry::remember(const Ref<DisplayObject>& content, Place place, bool spansLine) {
    _columns.push_back({.content = content, .at = content->position(), .place = place, .spansLine = spansLine});
    if (_upright) {
        // A column added to an upright row has just been placed for the sideways one. Clearing the
        // flag gets past the early return in arrange, which then lays out every column again and
        // adds the second line if this column is the first to need it.
        _upright = false;
        arrange(true);
    }
}

void LeaderboardEntry::arrange(bool upright) {
    if (upright == _upright)
        return;
    _upright = upright;
    // In its own units, whatever it is drawn at.
    const double drawnAt = scale();
    setScale(1);
    const bool secondLine = upright && std::ranges::any_of(_columns, [](const Column& column) {
                                return column.place == Place::UnderTheName;
                            });
    setSize(upright ? UPRIGHT_WIDTH : WIDTH, secondLine ? _height + SECOND_LINE_HEIGHT : _height);
    setScale(drawnAt);
    for (const Column& column : _columns) {
        // Columns are held weakly, so one whose content is gone is passed over.
        if (!column.content)
            continue;
        DisplayObject& content = *column.content;
        if (column.spansLine)
            content.setHeight(upright && column.place == Place::UnderTheName ? SECOND_LINE_HEIGHT : _height);
        if (!upright) {
            content.setPosition(column.at);
        } else if (column.place == Place::AtTheEnd) {
            // Keeps the distance from the row's right end: a column at 906 of 960 moves to 586 of
            // 640, 54 from the end in both.
            content.setPosition(column.at.x + UPRIGHT_WIDTH - WIDTH, column.at.y);
        } else {
            // From the name's left edge, centred on the second line.
            const double x = column.at.x + NAME_X - COLUMNS_LEFT;
            // A column at 380 starts at 96, level with the names. A text box takes the top of the
            // second line; other content moves down from the middle of the first line to that of
            // the second, by 55 in a row 66 high, from 33 to 88.
            content.setPosition(x, column.spansLine ? _height : column.at.y + (_height + SECOND_LINE_HEIGHT) / 2);
        }
    }
}

void LeaderboardEntry::addNames(const PlayerCard& player, bool showsTag) {
    const auto column = make<LayoutGroup>(VerticalLayout{});
    const auto addLine = [&column](const std::string& text, double height, int size, Color color) {
        // An empty line is left out rather than kept as a gap, so the lines that remain are
        // centred together on the row.
        if (!text.empty())
            column->addChild(make<TextBox>(
                NAME_WIDTH, height, text,
                TextBoxFormat::global(size, color).aligned(HAlign::Left).singleLine().shrinkTo().digitsAsWritten()));
    };
    addLine(player.username, NAME_HEIGHT, 22, isMe() ? OWN_NAME_COLOR : COLOR_WHITE);
    if (showsTag)
        addLine(normalizeTag(player.playerTag), DETAIL_HEIGHT, 14, KeshTheme::LIGHT_BLUE_TEXT_COLOR);
    addLine(player.clan ? player.clan->name : std::string(), DETAIL_HEIGHT, 14, KeshTheme::LIGHT_TEXT_COLOR);
    addFixed(NAME_X, column);
}

void LeaderboardEntry::showPlayerIndicator() {
    const auto indicator = make<Image>(keshTexture("player_indicator"));
    addFixed(INDICATOR_X, indicator);
    // Swings between -38 and -48, outside the row's left edge, for as long as the indicator lives.
    tween(*indicator, INDICATOR_SECONDS).xTo(INDICATOR_X - INDICATOR_SWING).ease(Ease::In).forever().reverse();
}

}  // namespace brannoc
