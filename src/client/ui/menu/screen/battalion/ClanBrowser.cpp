/*
 * Lays out a searchable list of clans and the form that founds a new one. A search goes out
 * through ClanTraffic while the list shows a waiting note, and the answer comes back as a hub
 * event that refills the list through showList. Cost, cooldown, pending request and gem balance
 * are read from playerClan() and PlayerWallet while a view is built, so those already drawn keep
 * the values of that moment. The form checks name and gems locally before it sends, and its cancel
 * button swaps back to the browser.
 */
#include "client/ui/menu/screen/battalion/ClanBrowser.h"

#include "client/lang/LanguageLoader.h"
#include "client/server/model/ClanRecords.h"
#include "client/server/model/PlayerClan.h"
#include "client/server/model/PlayerTags.h"
#include "client/server/model/PlayerWallet.h"
#include "client/stage/Assets.h"
#include "client/ui/general/TwoLineButton.h"
#include "client/ui/menu/clan/ClanBadgeView.h"
#include "client/ui/menu/clan/ClanPickers.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/StringUtil.h"
#include "platform/display/Touch.h"

namespace brannoc {

using namespace ClanKit;

namespace {

constexpr double LIST_WIDTH = 720;
constexpr double ROW_HEIGHT = 56;
constexpr double ROW_PADDING = 20;
constexpr double ROW_GAP = 10;
// In a row of 56 the badge leaves (56 - 50) / 2 = 3 above and below, and the button (56 - 44) / 2
// = 6.
constexpr Extent ROW_BADGE{46, 50};
constexpr Extent ROW_BUTTON{150, 44};
/// What a row leaves for its line of text.
constexpr double ROW_TEXT_MARGIN = 180;
constexpr double PENDING_ROW_HEIGHT = 76;
constexpr Extent PENDING_BUTTON{150, 56};
// The left padding, the button and the right padding: 20 + 150 + 20 = 190. The text therefore ends
// exactly where the button starts, and a wider button needs a larger margin.
constexpr double PENDING_TEXT_MARGIN = 190;
constexpr int ROW_TEXT_SIZE = 21;
constexpr double SEARCH_BUTTON_WIDTH = 80;
constexpr double LEFT_COLUMN_WIDTH = 360;
constexpr double RIGHT_COLUMN_WIDTH = 420;
constexpr double COLUMN_GAP = 54;
constexpr double DESCRIPTION_HEIGHT = 128;
constexpr double FORM_BUTTON_WIDTH = 180;
constexpr double FORM_TOP = 44;
constexpr double FORM_BOTTOM_MARGIN = 24;
constexpr Color SHORTAGE_COLOR = 0xFF5555;

// Without a clan state the cost reads as 0, so a balance of zero or more passes both the colour
// test of the form's button and the check in create().
int createCost() {
    const auto& state = playerClan().state();
    return state ? state->createCost : 0;
}

// Row and button must have their final sizes before this call, as both are read here. The x handed
// to readingX is the left-to-right one: in a row of 720, a button of 150 gets 720 - 20 - 150 =
// 550.
void placeAtEnd(LayoutGroup& row, const Ref<Button>& button) {
    row.addChild(button)->setPosition(
        readingX(row.width() - ROW_PADDING - button->width(), button->width(), row.width()),
        (row.height() - button->height()) / 2);
}

}  // namespace

void ClanBrowser::initialize() {
    const double width = contentWidth(LIST_WIDTH);
    const auto searchRow = addChild(makeReadingRow());
    // Field, gap and search button together fill the width of the list.
    _query = searchRow->addChild(makeInput("clan_join_search_prompt", width - SEARCH_BUTTON_WIDTH - CONTROL_GAP));
    const auto searchButton = searchRow->addChild(make<Button>("", styles::SIMPLE_BUTTON));
    searchButton->setName("clan_search");
    searchButton->setIcon(keshTexture("icon_search"));
    searchButton->setSize(SEARCH_BUTTON_WIDTH, CONTROL_HEIGHT);
    listen(*searchButton, TRIGGERED, &ClanBrowser::search);
    listen(*_query, ENTER_PRESSED, &ClanBrowser::search);

    const auto buttons = addChild(makeReadingRow());
    buttons->addChild(makeButton("clan_find_clan", 0, [this] { find(); }));
    buttons->addChild(makeButton("clan_create_clan", 0, [this] { screen().show<ClanCreateForm>(); }));
    _heading = addChild(makeNote("", COLOR_WHITE, width));
    const PlayerClan& data = playerClan();
    // The remaining time is written once and does not count down while the view stays open.
    if (data.state() && data.state()->cooldownRemaining > 0)
        addChild(makeNote(fill("clan_join_cooldown_time", formatCooldown(data.state()->cooldownRemaining)),
                          WARNING_COLOR, width));
    if (data.state() && data.state()->pendingJoinRequest)
        addChild(createPendingJoinRequestPanel(*data.state()->pendingJoinRequest));
    _list = addChild(makeScroller());

    // Both listeners are in place before the first request goes out at the end of this method.
    listen(hub(), CLAN_RECOMMENDED, [this](const ClanList& list) {
        // It may come after the player has joined a clan.
        if (!playerClan().unlocked() || playerClan().hasClan())
            return;
        // Recommended clans answer no query, so text left in the field would mislabel them.
        _query->setText("");
        showList("clan_recommended", list.clans);
    });
    listen(hub(), CLAN_SEARCH, [this](const ClanList& list) {
        // Puts back the query that these results belong to, in place of anything typed since it
        // was sent.
        _query->setText(list.query);
        showList("clan_search_results", list.clans);
    });
    // Recommendations already held are shown at once. When there are none, the same emptiness that
    // brings up the waiting note also triggers the request below.
    showList("clan_recommended", data.recommended, "clan_finding_clan");
    if (data.recommended.empty())
        ClanTraffic::instance().requestClanRecommended();
}

void ClanBrowser::search() {
    // Passing no clans removes the old rows at once, so none of them can be joined while the
    // search is under way.
    showList("clan_search_results", {}, "clan_searching_clan");
    ClanTraffic::instance().requestClanSearch(nameOrTag(trim(_query->text())));
}

void ClanBrowser::find() {
    // Drops the old query and rows first, then asks anew even when recommendations are already
    // held.
    _query->setText("");
    showList("clan_recommended", {}, "clan_finding_clan");
    ClanTraffic::instance().requestClanRecommended();
}

// Serves both the waiting state and the answer: callers that wait pass no clans and a note,
// callers with an answer pass no note. The note is ignored as soon as there is one clan to list.
void ClanBrowser::showList(std::string_view headingKey, const std::vector<Clan>& clans, std::string_view noteKey) {
    _heading->setText(getString(headingKey));
    _list->disposeChildren();
    if (clans.empty())
        _list->addChild(
            makeNote(getString(noteKey.empty() ? "clan_not_found" : noteKey), INFO_COLOR, contentWidth(LIST_WIDTH)));
    for (const Clan& clan : clans)
        _list->addChild(createClanRow(clan));
}

// Missing member counts are written as 0, so a clan without either reads "0/0".
Ref<LayoutGroup> ClanBrowser::createClanRow(const Clan& clan) {
    auto row = makeEntry(contentWidth(LIST_WIDTH), ROW_HEIGHT);
    row->setName("clan_" + clan.name);
    row->addChild(make<ClanBadgeView>(ROW_BADGE.width, ROW_BADGE.height, clan.badgeId, clan.frameId))
        ->setPosition(readingX(ROW_PADDING, ROW_BADGE.width, row->width()), (ROW_HEIGHT - ROW_BADGE.height) / 2);
    // The name keeps the digits it was written with, and so do the members, in ASCII in every language; the ladder's
    // group is in the player's. The line reads from the name onwards in the language's direction.
    std::string details =
        concat(StringUtil::nameInSentence(clan.name), SEPARATOR,
               StringUtil::getPlainDigits(concat(clan.memberCount.value_or(0), "/", clan.memberCap.value_or(0))),
               SEPARATOR, localizedClanType(clan.type));
    // The group is left out when the clan has no ladder identity or the identity has no current
    // group. The test is on presence, not on value, so a group 0 would still be written.
    if (const std::optional<int> group = clan.ladderIdentity ? clan.ladderIdentity->currentGroup : std::nullopt)
        details +=
            SEPARATOR + replaceFirst(getString("kesh_map_ladder_group"), "{group}", StringUtil::getLocalDigits(*group));
    // 20 + 46 + 10 = 76, the first position after the badge and its gap.
    const double left = ROW_PADDING + ROW_BADGE.width + ROW_GAP;
    const double width = row->width() - ROW_TEXT_MARGIN;
    TextBoxFormat format = TextBoxFormat::global(ROW_TEXT_SIZE, INFO_COLOR).aligned(readingStart());
    format.direction = isRightToLeft() ? TextDirection::RightToLeft : TextDirection::LeftToRight;
    row->addChild(makeLine({readingX(left, width, row->width()), 0, width, ROW_HEIGHT}, details, format));

    // Id and tag are copied, because the button outlives the list that `clan` refers to.
    const auto join = [this, id = clan.id, tag = clan.tag] {
        screen().showStatus(getString("clan_joining"));
        ClanTraffic::instance().requestClanJoin(id, tag);
    };
    // Only the label differs for an invite-only clan; the tap sends the same join request.
    const auto button = makeButton(clan.type == ClanType::InviteOnly ? "clan_request_join" : "clan_join_clan",
                                   ROW_BUTTON.width, join, styles::SIMPLE_BUTTON, ROW_BUTTON.height);
    button->setName(concat("joinClan_", clan.id));
    // A clan that cannot be joined stays in the list with its button disabled.
    button->setEnabled(clan.isJoinable());
    placeAtEnd(*row, button);
    return row;
}

Ref<LayoutGroup> ClanBrowser::createPendingJoinRequestPanel(const ClanJoinRequest& request) {
    auto row = makeEntry(contentWidth(LIST_WIDTH), PENDING_ROW_HEIGHT);
    const double textWidth = row->width() - PENDING_TEXT_MARGIN;
    std::string text =
        concat(getString("clan_request_pending"), ": ", StringUtil::nameInSentence(clanName(request.clan.name)));
    if (!request.clan.tag.empty())
        text += concat("  ", request.clan.tag);
    const auto line = row->addChild(make<TextBox>(
        textWidth, 0, std::move(text), TextBoxFormat::body(ROW_TEXT_SIZE, WARNING_COLOR).aligned(readingStart())));
    line->setTouchable(false);
    // The height is computed from the text only now, and the centring below needs it: a text 26
    // high goes to (76 - 26) / 2 = 25.
    line->validate();
    line->setPosition(readingX(ROW_PADDING, textWidth, row->width()), (PENDING_ROW_HEIGHT - line->height()) / 2);
    // Copies the id, as the request passed in may be replaced while the panel is still on screen.
    const auto cancel = [this, id = request.id] {
        screen().showStatus(getString("clan_request_resolving"));
        ClanTraffic::instance().requestClanJoinRequestCancel(id);
    };
    const auto button = makeButton("clan_request_cancel", PENDING_BUTTON.width, cancel, styles::SIMPLE_DANGER_BUTTON,
                                   PENDING_BUTTON.height);
    button->setName(concat("cancelJoinRequest_", request.id));
    placeAtEnd(*row, button);
    return row;
}

void ClanCreateForm::initialize() {
    // The form keeps the dock's room below its buttons, and its fields scroll above them.
    setLayout(VerticalLayout{.gap = CONTROL_GAP,
                             .padding = {.top = FORM_TOP, .bottom = BOTTOM_DOCK_HEIGHT + FORM_BOTTOM_MARGIN},
                             .hAlign = HAlign::Center});
    const auto columns = addChild(makeScroller(0, 0))
                             ->addChild(make<LayoutGroup>(HorizontalLayout{.gap = COLUMN_GAP, .vAlign = VAlign::Top}));
    const auto left = columns->addChild(makeColumn());
    left->addChild(makeNote(getString("clan_badge_label"), COLOR_WHITE, LEFT_COLUMN_WIDTH));
    // Both pickers are kept as members because create() reads their selection when the form is
    // sent.
    _badge = left->addChild(make<ClanBadgePicker>());
    left->addChild(makeNote(getString("clan_frame_label"), COLOR_WHITE, LEFT_COLUMN_WIDTH));
    _frame = left->addChild(make<ClanFramePicker>());

    const auto right = columns->addChild(makeColumn());
    _name = right->addChild(makeInput("clan_name_prompt", RIGHT_COLUMN_WIDTH));
    _description = right->addChild(makeInput("clan_description_prompt", RIGHT_COLUMN_WIDTH, DESCRIPTION_HEIGHT));
    _name->setTextAlign(HAlign::Center);
    _description->setTextAlign(HAlign::Center);

    const auto buttons = addChild(makeRow());
    // Too few gems only colour the price. The button stays enabled, and create() gives the reason
    // when it is pressed.
    const TwoLineLook look{.valueColor = PlayerWallet::gem() < createCost() ? SHORTAGE_COLOR : COLOR_WHITE,
                           .grid = KeshTheme::SIMPLE_BUTTON_SCALE9_GRID};
    const auto confirm =
        buttons->addChild(make<TwoLineButton>(keshTexture("button_simple_up_orange"), getString("clan_create"),
                                              StringUtil::getPlainDigits(createCost()), FORM_BUTTON_WIDTH, look));
    confirm->setName("clan_create");
    confirm->addIcon("icon_gem", 28);
    listen(*confirm, TRIGGERED, &ClanCreateForm::create);
    // Takes its height from the confirm button, which therefore has to be built first.
    buttons->addChild(makeButton(
        "clan_cancel", FORM_BUTTON_WIDTH, [this] { screen().show<ClanBrowser>(); }, styles::SIMPLE_BUTTON,
        confirm->height()));
}

// Checks the name before the gems, so an empty name is reported first. The name is sent trimmed
// and the description as typed. The form stays open after sending.
void ClanCreateForm::create() {
    const std::string name = trim(_name->text());
    if (name.empty())
        return showToast(getString("clan_create_name_empty"));
    // Reads the balance again, since it may have changed after the button was coloured.
    if (PlayerWallet::gem() < createCost())
        return showToast(getString("not_enough_gems"));
    showToast(getString("clan_creating"));
    ClanTraffic::instance().requestClanCreate(name, {_description->text(), _badge->selectedId(), _frame->selectedId()});
}

}  // namespace brannoc
