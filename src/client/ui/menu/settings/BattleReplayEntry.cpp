/*
 * Draws one replay record as a list entry of fixed width, with a coloured result stripe, a header
 * line, the players' names, and buttons to watch or report. The height is worked out from the
 * roster first, and the background and everything placed from the bottom follow from it. Positions
 * are written for reading from the left and mirrored by readingArea and readingX. Three flags
 * decide which buttons are enabled, and their setters all go through refreshButtons, which needs
 * the watch button, so initialize must run before them.
 */
#include "client/ui/menu/settings/BattleReplayEntry.h"

#include <algorithm>

#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/general/Reading.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/core/Calendar.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "protocol/ReplayFormat.h"

namespace brannoc {
namespace {

using TextManager::getString;

constexpr double WIDTH = BattleReplayEntry::ENTRY_WIDTH;
constexpr double BASE_HEIGHT = 116;
// The rows that BASE_HEIGHT has room for: 44 + 3 * 22 = 110 of 116. Each further row adds its own
// height to the entry.
constexpr int BASE_ROWS = 3;
constexpr double NAME_ROW_HEIGHT = 22;
constexpr double REPORT_STRIP_HEIGHT = 50;
constexpr double STRIPE_WIDTH = 4;
constexpr double MARGIN = 16;

constexpr int TEXT_SIZE = 18;
constexpr int RESULT_SIZE = 20;
constexpr double TEXT_HEIGHT = 28;
constexpr double HEADER_TOP = 8;
constexpr Rect ICON{MARGIN, HEADER_TOP, 30, 28};
constexpr double HEADER_GAP = 8;
constexpr double DETAILS_X = 196;
constexpr std::size_t DATE_LENGTH = 16;

constexpr double ROSTER_TOP = 44;
constexpr double TEAM_WIDTH = 250;
constexpr double VERSUS_WIDTH = 64;
constexpr int NAMES_PER_ROW = 3;
constexpr double GRID_STEP = 190;
// Leaves 14 of each 190 step free between neighbouring names.
constexpr double GRID_NAME_WIDTH = 176;
constexpr Rect WATCH{WIDTH - 100, 50, 88, 48};
// The y is unused, because initialize works it out from the entry's height. The right edge lines
// up with the watch button's, 12 from the side.
constexpr Rect REPORT{WIDTH - 272, 0, 260, 40};

constexpr Color BACKGROUND_COLOR = 0x160A33;
constexpr Color OWN_COLOR = 0x33FFC0;
constexpr Color TEAM_COLOR = 0x61D6FF;
constexpr Color OPPONENT_COLOR = 0xFF5586;
constexpr Color MUTED_COLOR = 0x8EADBF;
constexpr Color BUTTON_TEXT_COLOR = 0xEAF9FF;

struct ResultLook {
    std::string_view result;
    const char* labelKey;
    Color color;
};

ResultLook lookOf(std::string_view result) {
    using enum replay::Result;
    constexpr ResultLook LOOKS[] = {{wireName(Victory), "victory", 0x4EE29A},
                                    {wireName(Defeat), "defeat", 0xFF6B78},
                                    {wireName(Draw), "draw", 0xFFD064},
                                    {wireName(Cancelled), "replay_result_cancelled", MUTED_COLOR}};
    const auto found = std::ranges::find(LOOKS, result, &ResultLook::result);
    // An unlisted result gets the muted look. That look's `result` still points into the caller's
    // text, so it must not outlive it.
    return found != std::end(LOOKS) ? *found : ResultLook{result, "replay_result_unknown", MUTED_COLOR};
}

std::string modeLabel(const std::string& mode) {
    const std::string key = "game_mode_" + toLower(mode);
    // A mode without a translation shows its own name in capitals, so "Duo" would read "DUO".
    return TextManager::hasString(key) ? getString(key) : toUpper(mode);
}

std::string formatDate(const ReplayRecord& record) {
    // A time of zero or less counts as missing. Then the record's own text is used, cut to length,
    // or a dash if that is empty too.
    if (record.startedAtMs <= 0)
        return record.startedAt.empty() ? "—" : cutToLength(record.startedAt, DATE_LENGTH);
    const DateTime time = localDateTime(record.startedAtMs);
    return formatText("{}/{:02}/{:02}  {:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute);
}

std::string onOneLine(std::string_view text) {
    std::string line;
    bool followsBreak = false;
    for (const char letter : text) {
        const bool isBreak = letter == '\r' || letter == '\n' || letter == '\t';
        // A run of line breaks and tabs becomes one space, so "a\r\n\tb" gives "a b". Ordinary
        // spaces are all kept. Going byte by byte does not split UTF-8 letters, as these three
        // characters never occur inside one.
        if (!isBreak || !followsBreak)
            line += isBreak ? ' ' : letter;
        followsBreak = isBreak;
    }
    return line;
}

Ref<TextBox> makeText(const Rect& area, std::string_view text, const TextBoxFormat& format) {
    return make<TextBox>(readingArea(area, WIDTH), onOneLine(text), format.singleLine().aligned(readingStart()));
}

}  // namespace

BattleReplayEntry::BattleReplayEntry(ReplayRecord record, int viewerID, bool allowsReport)
    : _record(std::move(record)), _viewerID(viewerID), _allowsReport(allowsReport) {}

void BattleReplayEntry::initialize() {
    // Five rows add (5 - 3) * 22 = 44, so such an entry is 160 high, or 210 with the report strip.
    // Fewer than three rows do not shrink it.
    const double extraHeight = std::max(0, rosterRows() - BASE_ROWS) * NAME_ROW_HEIGHT;
    const double height = BASE_HEIGHT + extraHeight + (_allowsReport ? REPORT_STRIP_HEIGHT : 0);
    setSize(WIDTH, height);
    // The background goes in first, since later children are drawn over it.
    addChild(make<Quad>(WIDTH, height, BACKGROUND_COLOR));
    addChild(make<Quad>(STRIPE_WIDTH, height, lookOf(_record.result).color))->setX(readingX(0, STRIPE_WIDTH, WIDTH));
    addHeader();
    addRoster();

    // Moves down by half of the extra height, so it keeps its place relative to the middle of the
    // roster.
    _watchButton = addButton("watch_btn", "replay_watch", styles::SIMPLE_CALL_TO_ACTION_BUTTON,
                             {WATCH.x, WATCH.y + extraHeight / 2, WATCH.width, WATCH.height});
    if (_allowsReport) {
        _reportButton = addButton("report_issue_btn", "report_battle_issue", styles::SIMPLE_BUTTON,
                                  {REPORT.x, height - REPORT_STRIP_HEIGHT, REPORT.width, REPORT.height});
    }
}

int BattleReplayEntry::rosterRows() const {
    const auto& teams = _record.teams;
    // Two teams stand side by side, so the larger one sets the number of rows.
    if (teams.size() == 2)
        return static_cast<int>(std::max(teams[0].size(), teams[1].size()));
    int numPlayers = 0;
    for (const ReplayRecord::Team& team : teams)
        numPlayers += static_cast<int>(team.size());
    // Otherwise the names fill a grid, rounded up to whole rows: seven names need (7 + 2) / 3 = 3
    // rows, and none need 0.
    return (numPlayers + NAMES_PER_ROW - 1) / NAMES_PER_ROW;
}

void BattleReplayEntry::addHeader() {
    // Where the result text starts: at the margin, or at 16 + 30 + 8 = 54 once an icon has been
    // found for the result.
    double x = MARGIN;
    if (const Texture texture = assetsKesh().findTexture("icon_result_" + _record.result)) {
        const auto icon = addChild(make<Image>(texture));
        // The icon is placed by its pivot, so after scaling it sits in the middle of its area
        // whatever the texture's proportions.
        icon->alignPivot();
        icon->scaleToFit(ICON.width, ICON.height);
        icon->setPosition(readingArea(ICON, WIDTH).center());
        x = ICON.right() + HEADER_GAP;
    }
    const auto between = [](double from, double to) {
        return Rect(from, HEADER_TOP, to - from - HEADER_GAP, TEXT_HEIGHT);
    };
    const ResultLook look = lookOf(_record.result);
    addChild(makeText(between(x, DETAILS_X), getString(look.labelKey), TextBoxFormat::body(RESULT_SIZE, look.color)));

    const TextBoxFormat muted = TextBoxFormat::body(TEXT_SIZE, MUTED_COLOR);
    // Built before the mode and date, because its measured width decides where they must end. It
    // is kept left to right so that the "#" stays in front of the number.
    const auto id = addChild(make<TextBox>(concat("#", battleId()), muted.singleLine().leftToRight()));
    const double idX = WIDTH - MARGIN - id->width();
    id->setHeight(TEXT_HEIGHT);
    id->setPosition(readingX(idX, id->width(), WIDTH), HEADER_TOP);
    addChild(makeText(between(DETAILS_X, idX),
                      concat(modeLabel(_record.gameMode), StringUtil::partSeparator("  ·  "), formatDate(_record)),
                      muted));
}

void BattleReplayEntry::addRoster() {
    const int rows = std::max(1, rosterRows());
    // A short roster is centred in the space of three rows: one row starts at 44 + 2 * 22 / 2 =
    // 66, two at 55, three or more at 44. An empty roster counts as one row, for its notice.
    const double top = ROSTER_TOP + std::max(0, BASE_ROWS - rows) * NAME_ROW_HEIGHT / 2;
    const auto line = [top](double row, double x, double width) {
        // The text boxes are 6 taller than a row, so each is raised by 3 to stay centred on it.
        // The row may be a fraction, which the versus text uses.
        return Rect(x, top + row * NAME_ROW_HEIGHT - (TEXT_HEIGHT - NAME_ROW_HEIGHT) / 2, width, TEXT_HEIGHT);
    };
    const TextBoxFormat muted = TextBoxFormat::body(TEXT_SIZE, MUTED_COLOR);

    if (_record.teams.empty()) {
        addChild(makeText(line(0, MARGIN, WATCH.x - 2 * MARGIN), getString("replay_players_unavailable"), muted));
    } else if (_record.teams.size() == 2) {
        for (const int side : {0, 1}) {
            for (int row = 0; const ReplayRecord::Player& player : _record.teams[side]) {
                // The first team is the viewer's own only if the record says so; otherwise both
                // sides get the opponents' colour, apart from the viewer.
                addName(player, side == 0 && _record.knowsViewerTeam,
                        line(row++, MARGIN + side * (TEAM_WIDTH + VERSUS_WIDTH), TEAM_WIDTH));
            }
        }
        // Halfway down the longer team: with two rows it sits at row 0.5, between them.
        addChild(makeText(line((rows - 1) / 2.0, MARGIN + TEAM_WIDTH, VERSUS_WIDTH), getString("replay_versus"), muted))
            ->setTextAlign(HAlign::Center);
    } else {
        // The place runs on across teams, so they follow one another without a break. Place 4 is
        // row 1, column 1, at x = 16 + 190 = 206.
        for (int place = 0; const ReplayRecord::Team& team : _record.teams) {
            for (const ReplayRecord::Player& player : team) {
                const int row = place / NAMES_PER_ROW;
                addName(player, false, line(row, MARGIN + place % NAMES_PER_ROW * GRID_STEP, GRID_NAME_WIDTH));
                ++place;
            }
        }
    }
}

void BattleReplayEntry::addName(const ReplayRecord::Player& player, bool isTeamMate, const Rect& area) {
    // The viewer is recognised by id before the team is considered, so their name stands out even
    // when the team is unknown.
    const Color color = player.id == _viewerID ? OWN_COLOR : isTeamMate ? TEAM_COLOR : OPPONENT_COLOR;
    addChild(makeText(area, player.username.empty() ? getString("replay_player_unknown") : player.username,
                      TextBoxFormat::global(TEXT_SIZE, color).digitsAsWritten()));
}

Ref<Button> BattleReplayEntry::addButton(const char* name, const char* labelKey, const char* style, const Rect& area) {
    constexpr double PADDING = 4;
    const auto button = addChild(make<Button>(getString(labelKey), style));
    button->setName(name);
    button->setSize(area.width, area.height);
    button->setPosition(readingX(area.x, area.width, WIDTH), area.y);
    button->setPaddingLeft(PADDING);
    button->setPaddingRight(PADDING);
    // The second format is for the disabled state, which refreshButtons switches on and off.
    KeshTheme::applyButtonTypography(*button, KeshTheme::bodyFormat(TEXT_SIZE, BUTTON_TEXT_COLOR),
                                     KeshTheme::bodyFormat(TEXT_SIZE, MUTED_COLOR));
    return button;
}

void BattleReplayEntry::setActionsEnabled(bool enabled) {
    _actionsEnabled = enabled;
    refreshButtons();
}

void BattleReplayEntry::setReportingEnabled(bool enabled) {
    _reportingEnabled = enabled;
    refreshButtons();
}

void BattleReplayEntry::markReported() {
    // Nothing here sets this back, so the report button stays disabled however the other two flags
    // change.
    _isReported = true;
    if (_reportButton)
        _reportButton->setLabel(getString("battle_issue_reported"));
    refreshButtons();
}

void BattleReplayEntry::refreshButtons() {
    _watchButton->setEnabled(_actionsEnabled);
    // The report button exists only if the entry was made to allow reports. It needs all three
    // conditions, while watching depends on the first alone.
    if (_reportButton)
        _reportButton->setEnabled(_actionsEnabled && _reportingEnabled && !_isReported);
}

}  // namespace brannoc
