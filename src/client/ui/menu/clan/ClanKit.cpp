/*
 * Turns the clan's wire words, codes and times into text and colours, and builds the small
 * controls that clan views are put together from. Text lookups go through the language keys, and
 * those for server words fall back to the word itself. The builders hand back a control that has
 * no parent yet, so the caller adds and places it. No state is kept between calls; a profile
 * button alone goes on changing after it is built, because its skin listens for presence and reads
 * the player's clan store again.
 */
#include "client/ui/menu/clan/ClanKit.h"

#include "client/lang/LanguageLoader.h"
#include "client/server/model/PlayerClan.h"
#include "client/server/traffic/ClanTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/component/ValueIndicator.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Toast.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "protocol/Clans.h"

#include <algorithm>

namespace brannoc {

namespace ClanKit {
namespace {

constexpr double TOAST_SECONDS = 1;
constexpr int NOTE_SIZE = 21;
constexpr double ROW_PADDING = 24;
// This is the width before scaling: on the row it comes to 112 * 0.72, about 81.
constexpr double MEDAL_WIDTH = 112;
constexpr double MEDAL_SCALE = 0.72;
/// The medals stand in this box at the row's end.
constexpr Rect MEDAL_BOX{0, 11, 110, 40};
/// What a member's name leaves to the medals.
constexpr double MEMBER_NAME_MARGIN = 260;

// The key is tested before it is fetched, so a word that has no text ends as the fallback and not
// as whatever a failed lookup gives.
std::string textOr(const std::string& key, std::string_view fallback) {
    return TextManager::hasString(key) ? getString(key) : std::string(fallback);
}

Texture entryTexture(bool online) {
    return keshTexture(online ? "leaderboard_entry_bg_green" : "leaderboard_entry_bg_blue");
}

}  // namespace

// Unlike textOr this has no fallback, so the key must be one that has a text.
std::string fill(std::string_view key, const TextPiece& value) {
    return replaceFirst(getString(key), "###", value);
}

std::string localizedRole(const WireWord<ClanRole>& role) {
    const std::string_view name = role.empty() ? wireName(ClanRole::Member) : role.word();
    return textOr(concat("clan_role_", name), name);
}

// An empty type finds no word to show, so callers test for it first and draw their own dashes.
std::string localizedClanType(const WireWord<ClanType>& type) {
    return textOr(concat("clan_type_", type.word()), type.word());
}

std::string localizedReasonCode(std::string_view code, int cooldownSeconds) {
    // The cooldown's text has a gap for the time, so it cannot take the plain lookup below. With
    // no seconds left the gap would be filled with the "ready" text, so the general failure is
    // shown instead.
    if (fromWireName<DonationRefusal>(code) == DonationRefusal::Cooldown)
        return cooldownSeconds > 0 ? fill(code, formatCooldown(cooldownSeconds))
                                   : getString("clan_donation_request_failed");
    return textOr(std::string(code.empty() ? "clan_unknown_error" : code), code);
}

std::string formatCooldown(int seconds) {
    if (seconds <= 0)
        return getString("clan_cooldown_ready");
    // Minutes are rounded up first and hours are made from them, so 60 minutes is never written:
    // 61 seconds give 2 minutes, 3541 seconds give 60 and so 1 hour, and 3601 seconds give 61 and
    // so 2 hours. The divisor is a double because whole division would drop the part that has to
    // round up.
    const int minutes = ceilToInt(seconds / 60.0);
    return minutes < 60 ? fill("clan_cooldown_minutes", StringUtil::getPlainDigits(minutes))
                        : fill("clan_cooldown_hours", StringUtil::getPlainDigits(ceilToInt(minutes / 60.0)));
}

// One millisecond left still counts as 1 and 1500 as 2, so a countdown does not reach 0 ahead of
// its moment.
int secondsUntil(std::int64_t wallTimeMs) {
    return wallTimeMs > wallMs() ? ceilToInt(static_cast<double>(wallTimeMs - wallMs()) / 1000) : 0;
}

std::string playerName(const std::string& name) {
    return name.empty() ? getString("clan_player") : name;
}

std::string clanName(const std::string& name) {
    return name.empty() ? getString("clan_single") : name;
}

// A role that is empty or unknown matches neither test and takes the last colour, like a plain
// member.
Color roleColor(const WireWord<ClanRole>& role) {
    return role == ClanRole::Admin ? 0xE2C724 : role == ClanRole::Officer ? 0x0EED7A : 0x65C4E5;
}

// A word that is still unknown in lower case gives an empty optional, which equals neither role
// and ends as white. The officer's colour here is the one that roleColor gives to plain members,
// so the two functions cannot stand in for each other.
Color senderColor(const WireWord<ClanRole>& role) {
    const std::optional<ClanRole> known = fromWireName<ClanRole>(toLower(role.word()));
    return known == ClanRole::Admin ? 0xFFD166 : known == ClanRole::Officer ? 0x65C4E5 : 0xFFFFFF;
}

void showToast(std::string message) {
    Toast::show(std::move(message), TOAST_SECONDS);
}

double screenWidth() {
    return fillWidth() / uprightScale();
}

// The margins come to 4 * 24 = 96: on a screen 800 wide a limit of 900 gives 704, and a limit of
// 700 stays 700. There is no lower limit.
double contentWidth(double most) {
    return std::min(most, screenWidth() - 4 * SCREEN_PADDING);
}

Ref<TextBox> makeLine(const Rect& area, std::string text, const TextBoxFormat& format) {
    // The text may shrink to two thirds of its size, so 24 goes down to 16 at the least.
    auto line = make<TextBox>(area, std::move(text), format.singleLine().shrinkTo(format.size * 2 / 3));
    line->setVerticalAlign(VAlign::Center);
    line->setTouchable(false);
    return line;
}

Ref<TextBox> makeNote(std::string text, Color color, double width) {
    auto note = make<TextBox>(width, 0, std::move(text), TextBoxFormat::body(NOTE_SIZE, color).centered());
    // The box starts with no height and takes it from the wrapped text, so only the width is the
    // caller's to choose.
    note->autoSizeVertically();
    note->setTouchable(false);
    return note;
}

Ref<TextBox> makeClanText(const std::string& text, std::string_view fallbackKey, Color color, double width) {
    // The fallback is the game's own text, so it is laid out as a plain note and does not follow
    // the direction of a player's words.
    if (text.empty())
        return makeNote(TextManager::getString(fallbackKey), color, width);
    auto note = make<TextBox>(width, 0, text, TextBoxFormat::body(NOTE_SIZE, color).followingText(text).centered());
    note->autoSizeVertically();
    note->setTouchable(false);
    return note;
}

Ref<Button> makeButton(std::string_view key, double width, std::function<void()> action, const char* style,
                       double height) {
    auto button = make<Button>(getString(key), style);
    button->setName(std::string(key));
    button->setHeight(height);
    if (width > 0)
        button->setWidth(width);
    // The action stays with the button, so whatever it captures must live for as long as the
    // button can be tapped.
    button->listen(*button, TRIGGERED, std::move(action));
    return button;
}

Ref<TextInput> makeInput(std::string_view promptKey, double width, double height) {
    auto input = make<TextInput>(getString(promptKey));
    input->setName(std::string(promptKey));
    input->setSize(width, height);
    // A height of exactly CONTROL_HEIGHT still gives a single line; only a taller box takes
    // several.
    input->setMultiline(height > CONTROL_HEIGHT);
    return input;
}

Ref<LayoutGroup> makeRow(double gap) {
    return make<LayoutGroup>(HorizontalLayout{.gap = gap, .hAlign = HAlign::Center, .vAlign = VAlign::Center});
}

Ref<LayoutGroup> makeReadingRow(double gap) {
    return make<LayoutGroup>(
        HorizontalLayout{.gap = gap, .hAlign = HAlign::Center, .vAlign = VAlign::Center, .reversed = isRightToLeft()});
}

Ref<LayoutGroup> makeColumn(double gap) {
    return make<LayoutGroup>(VerticalLayout{.gap = gap, .hAlign = HAlign::Center});
}

Ref<ScrollContainer> makeScroller(double gap, double paddingBottom) {
    // The default bottom padding is 84 + 12 = 96, which lets the last entry scroll up clear of
    // whatever covers that strip.
    auto scroller = make<ScrollContainer>(
        VerticalLayout{.gap = gap, .padding = {.all = 4, .bottom = paddingBottom}, .hAlign = HAlign::Center});
    scroller->setHorizontalScrollPolicy(ScrollPolicy::Off);
    scroller->setScrollBarMode(ScrollBarMode::None);
    scroller->setLayoutData({.percentWidth = 100, .percentHeight = 100});
    return scroller;
}

Ref<LayoutGroup> makeEntry(double width, double height) {
    // The group has no layout, so its children stay at the positions that the caller gives them.
    auto entry = make<LayoutGroup>();
    entry->setSize(width, height);
    entry->setBackgroundSkin(make<Image>(entryTexture(false), KeshTheme::LIST_ENTRY_SCALE9_GRID));
    return entry;
}

Ref<Button> makeProfileButton(const ClanMember& member, double width, double height, std::function<void()> open) {
    auto button = make<Button>("", styles::TRANSPARENT_BUTTON);
    const auto skin =
        make<Image>(entryTexture(playerClan().isOnline(member.userId)), KeshTheme::LIST_ENTRY_SCALE9_GRID);
    // The skin is itself the listener, so a bare pointer to it is enough, and a Ref here would
    // make it hold on to itself. The id is copied because the member belongs to the caller. The
    // state is read afresh at each event, whichever member it was about.
    skin->listen(Hub::events(), CLAN_PRESENCE, [image = skin.get(), id = member.userId] {
        image->setTexture(entryTexture(playerClan().isOnline(id)));
    });
    button->setSkin(skin);
    button->setName("member_" + member.username);
    button->setSize(width, height);
    button->setScaleWhenDown(1);
    // A profile is opened by user id or by tag, so a member with neither has nothing to open.
    button->setEnabled(member.userId > 0 || !member.playerTag.empty());
    button->listen(*button, TRIGGERED, std::move(open));
    return button;
}

Ref<Button> makeMemberRow(const ClanMember& member, double width, double height, std::function<void()> open,
                          std::optional<Color> roleTint) {
    auto row = makeProfileButton(member, width, height, std::move(open));
    // A row 800 wide leaves 540 for the name, so the row must be wider than the margin.
    const double nameWidth = width - MEMBER_NAME_MARGIN;
    row->addChild(makeLine({readingX(ROW_PADDING, nameWidth, width), 8, nameWidth, 34}, playerName(member.username),
                           TextBoxFormat::global(28).aligned(readingStart()).digitsAsWritten()));
    // As wide as their words, so that the buttons beside them stay clear.
    const auto detail = [&](double y, std::string text, const TextBoxFormat& format) {
        const auto line = row->addChild(make<TextBox>(std::move(text), format.singleLine()));
        line->setTouchable(false);
        // The line is laid out here because its width is read below, and a right-to-left row needs
        // that width to place it.
        line->validate();
        line->setMaxWidth(nameWidth);
        line->setPosition(readingX(ROW_PADDING + 2, line->width(), width), y);
    };
    detail(42, member.playerTag, TextBoxFormat::global(18, DETAIL_COLOR));
    detail(62, localizedRole(member.role), TextBoxFormat::body(18, roleTint.value_or(roleColor(member.role))));
    const auto medals =
        row->addChild(make<ValueIndicator>("icon_medal", MEDAL_WIDTH, SCORE_COLOR, "text_ribbon_bg_yellow"));
    medals->setShowZeroAsDash(true);
    medals->updateValueInstantly(member.medal);
    medals->setTouchable(false);
    medals->setScale(MEDAL_SCALE);
    // The bounds are taken after scaling, so that they are the size as drawn. The medals are then
    // moved by the difference from where they stand, since their bounds need not begin at their
    // origin. Left to right, medals 80 wide on a row of 800 start at 800 - 24 - 80 = 696, and
    // their middle lies at 11 + 40 / 2 = 31.
    const Rect shown = medals->bounds();
    medals->moveBy(readingX(width - ROW_PADDING - shown.width, shown.width, width) - shown.x,
                   MEDAL_BOX.y + MEDAL_BOX.height / 2 - shown.center().y);
    return row;
}

}  // namespace ClanKit

}  // namespace brannoc
