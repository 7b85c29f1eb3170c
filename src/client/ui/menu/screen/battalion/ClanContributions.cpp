/*
 * Shows the members' scores as a table that is asked for once on building and again with the
 * refresh button. Each request empties the list for a loading note, and the answer arriving over
 * the hub then replaces that note with an error, an empty notice, or the header and one row per
 * member in the order received. Header and rows take their columns from the same makeCell, so the
 * figures stay under their titles.
 */
#include "client/ui/menu/screen/battalion/ClanContributions.h"

#include <algorithm>

#include "client/lang/LanguageLoader.h"
#include "client/server/model/PlayerTags.h"
#include "client/server/traffic/KeshMapTraffic.h"
#include "client/ui/general/Reading.h"
#include "client/util/StringUtil.h"
#include "platform/core/Numbers.h"

namespace brannoc {

using namespace ClanKit;
using StringUtil::getLocalDigits;

namespace {

constexpr double LIST_WIDTH = 1080;
constexpr double HEADER_HEIGHT = 36;
constexpr double ROW_HEIGHT = 92;
constexpr Extent REFRESH_BUTTON{170, 46};
constexpr double MIN_PLAYER_WIDTH = 160;

// The values index the spans in makeCell, so both must keep the same order.
enum class Column { Rank, Player, Score, Battles };

/// The columns are mirrored in a right-to-left language.
Ref<TextBox> makeCell(Column column, double rowWidth, double top, double height, const std::string& text,
                      const TextBoxFormat& format) {
    // Left edge and width of each column. In a row 1080 wide the player column runs from 96 to
    // 760, the score from 770 to 930 and the battles from 930 to 1080. Below 576 the player column
    // stops shrinking at its minimum of 160.
    const std::pair<double, double> spans[] = {
        {16, 64}, {96, std::max(MIN_PLAYER_WIDTH, rowWidth - 416)}, {rowWidth - 310, 160}, {rowWidth - 150, 150}};
    const auto [left, width] = spans[static_cast<int>(column)];
    return makeLine({readingX(left, width, rowWidth), top, width, height}, text,
                    format.aligned(column == Column::Player ? readingStart() : HAlign::Center));
}

}  // namespace

void ClanContributions::initialize() {
    _width = contentWidth(LIST_WIDTH);
    const auto bar = addChild(makeRow());
    bar->addChild(makeLine({0, 0, _width - REFRESH_BUTTON.width - CONTROL_GAP, CONTROL_HEIGHT},
                           getString("kesh_map_contributions_title"),
                           TextBoxFormat::title(24).aligned(readingStart())));
    _refresh = bar->addChildAt(makeButton(
                                   "kesh_map_contributions_refresh", REFRESH_BUTTON.width, [this] { request(); },
                                   styles::SIMPLE_BUTTON, REFRESH_BUTTON.height),
                               isRightToLeft() ? 0 : 1);
    _list = addChild(makeScroller());
    // Subscribed before asking, and asking comes last because request uses both the button and the
    // list.
    listen(hub(), KESH_MAP_BATTALION_CONTRIBUTIONS, &ClanContributions::onAnswer);
    request();
}

void ClanContributions::request() {
    // Disabled until onAnswer, so the button cannot start a second request while one is open.
    _refresh->setEnabled(false);
    showNote(getString("kesh_map_loading"), INFO_COLOR);
    KeshMapTraffic::instance().requestKeshMapBattalionContributions();
}

void ClanContributions::onAnswer(const MapContributions& answer) {
    // Enabled before the early returns, so that a failed request can be tried again.
    _refresh->setEnabled(true);
    if (!answer.success) {
        // A reason without a text of its own is shown as the general error.
        const std::string& code = answer.reasonCode;
        return showNote(getString(TextManager::hasString(code) ? code : "kesh_map_error_generic"), ERROR_COLOR);
    }
    if (answer.members.empty())
        return showNote(getString("kesh_map_contributions_empty"), WARNING_COLOR);
    _list->disposeChildren();
    _list->addChild(createHeader());
    for (const MapContribution& entry : answer.members)
        _list->addChild(createRow(entry));
}

void ClanContributions::showNote(const std::string& text, Color color) {
    _list->disposeChildren();
    _list->addChild(makeNote(text, color, _width));
}

Ref<LayoutGroup> ClanContributions::createHeader() const {
    auto header = make<LayoutGroup>();
    header->setSize(_width, HEADER_HEIGHT);
    const auto add = [&](Column column, const std::string& text) {
        header->addChild(makeCell(column, _width, 0, HEADER_HEIGHT, text, TextBoxFormat::body(18, DETAIL_COLOR)));
    };
    add(Column::Rank, "#");
    add(Column::Player, getString("kesh_map_contributions_player"));
    add(Column::Score, getString("kesh_map_contributions_score"));
    add(Column::Battles, getString("kesh_map_contributions_battles"));
    return header;
}

Ref<Button> ClanContributions::createRow(const MapContribution& entry) {
    // A copy, because the press on the row may come when the answer is gone; it also lets the
    // profile open with the normalized tag.
    ClanMember member = entry.member;
    member.playerTag = normalizeTag(member.playerTag);
    auto row = makeProfileButton(member, _width, ROW_HEIGHT, [this, member] { screen().openProfile(member); });
    const auto addFigure = [&](Column column, double value, Color color) {
        row->addChild(makeCell(column, _width, 0, ROW_HEIGHT, getLocalDigits(value), TextBoxFormat::title(27, color)));
    };
    addFigure(Column::Rank, entry.rank, SCORE_COLOR);
    addFigure(Column::Score, entry.score, SCORE_COLOR);
    addFigure(Column::Battles, entry.battleCount, INFO_COLOR);
    row->addChild(makeCell(Column::Player, _width, 6, 44, playerName(member.username),
                           TextBoxFormat::global(27).digitsAsWritten()));
    // Without a tag the separator goes too, and the line starts with the role.
    row->addChild(
        makeCell(Column::Player, _width, 52, 30,
                 concat(member.playerTag, member.playerTag.empty() ? "" : "  ·  ", localizedRole(member.role)),
                 TextBoxFormat::global(18, roleColor(member.role))));
    return row;
}

}  // namespace brannoc
