/*
 * Draws the clan band from stored fields: a message, a clan, a changed width or presence news
 * updates them, and `rebuild` then disposes the children and makes them anew. With a clan, the
 * tabs are laid first, because the room they leave decides the identity's width. The identity's
 * two rows are lists of `LinePart`, measured before they are built so that `shareRoom` can divide
 * that width among them. `refresh` is the light path: it relabels the chat tab or the callout in
 * place and rebuilds just when the wait starts or ends.
 */
#include "client/ui/menu/screen/battalion/BattalionHeader.h"

#include "client/lang/LanguageLoader.h"
#include "client/server/model/PlayerClan.h"
#include "client/server/traffic/ClanTraffic.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/clan/ClanBadgeView.h"
#include "client/ui/menu/clan/ClanKit.h"
#include "client/ui/menu/clan/ClanMembershipCallout.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/StringUtil.h"
#include "platform/controls/ToggleButton.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"

#include <algorithm>
#include <functional>
#include <span>

namespace brannoc {

using namespace ClanKit;
using StringUtil::getLocalDigits;

namespace {

constexpr Extent BADGE{72, 76};
// The badge's 72 and a gap of 16 put the text 88 past the screen padding. This is a left-to-right
// position, which `readingX` mirrors on use.
constexpr double TEXT_LEFT = SCREEN_PADDING + BADGE.width + 16;
constexpr Extent TAB{200, 64};
constexpr double TAB_GAP = 5;
constexpr int TAB_LABEL_SIZE = 28;
constexpr int TAB_LABEL_MIN_SIZE = 18;
constexpr double PILL_HEIGHT = 32;
constexpr double PILL_PADDING = 10;
constexpr double PILL_TEXT_GAP = 8;
constexpr double PILL_GAP = 8;
constexpr int PILL_LABEL_SIZE = 15;
constexpr int PILL_VALUE_SIZE = 17;
constexpr int PILL_LEAST_SIZE = 12;
constexpr double STATUS_DOT_SIZE = 15;
constexpr double STATUS_DOT_GAP = 6;
constexpr double IDENTITY_GAP = 10;
constexpr int NAME_SIZE = 30;
constexpr int NAME_LEAST_SIZE = 20;
constexpr double NAME_HEIGHT = 36;
constexpr double MAX_NAME_WIDTH = 500;
constexpr double MESSAGE_TOP = 54;
constexpr double MESSAGE_HEIGHT = 40;
constexpr int MESSAGE_SIZE = 20;
constexpr int MESSAGE_LEAST_SIZE = 15;
// A floor for the title and message. The identity has none and is scaled down instead.
constexpr double MIN_TEXT_WIDTH = 240;
constexpr double IDENTITY_END_GAP = 16;
constexpr Color PILL_LABEL_COLOR = 0xBFD4FF;
constexpr Color SELECTED_TAB_COLOR = 0xFFE100;

struct TabEntry {
    ClanTab tab;
    const char* name;
    const char* key;
};
constexpr TabEntry TABS[] = {{ClanTab::Overview, "clanView_overview", "clan_overview"},
                             {ClanTab::Chat, "clanView_chat", "clan_chat"},
                             {ClanTab::MapWars, "clanView_map_wars", "clan_map_wars"}};

/// A part of a header line: as wide as it likes, as narrow as it can be with its type at the smallest, and built to a
/// width.
struct LinePart {
    double natural = 0;
    double least = 0;
    // Called after the function that made the part has returned, so whatever it captures must be
    // held by value.
    std::function<Ref<DisplayObject>(double width)> build;
};

/// What each part takes of `room`: its natural width when all fit, else the same share of the way down to its least
/// width, and at worst its least width.
std::vector<double> shareRoom(std::span<const LinePart> parts, double room) {
    double natural = 0;
    double least = 0;
    for (const LinePart& part : parts) {
        natural += part.natural;
        least += part.least;
    }
    // Parts of 200 to 120 and 100 to 80 in a room of 250: the sums are 300 and 200, so half of the
    // slack is kept and the widths are 160 and 90. When no part can shrink, the sums are equal and
    // the division is avoided.
    const double kept = natural > least ? std::clamp((room - least) / (natural - least), 0.0, 1.0) : 1;
    std::vector<double> widths;
    for (const LinePart& part : parts)
        widths.push_back(part.least + (part.natural - part.least) * kept);
    return widths;
}

// Measures by making a throwaway text box with no width given, at exactly this type size.
Extent lineSize(const std::string& text, const TextBoxFormat& format, int size) {
    TextBoxFormat sized = format.singleLine();
    sized.size = size;
    const auto line = make<TextBox>(text, sized);
    // As a line made up to a width measures it.
    return {line->width() + 2, line->height()};
}

/// A line at least `height` high, which only a narrower width makes shrink.
LinePart textPart(std::string text, TextBoxFormat format, int leastSize, double height) {
    const Extent natural = lineSize(text, format, format.size);
    // Type taller than the height asked for gets a box of its own height, so a line measured 38
    // high in a pill of 32 is built 38 high and keeps its size.
    height = std::max(height, natural.height);
    return {.natural = natural.width,
            .least = lineSize(text, format, leastSize).width,
            .build = [=](double width) -> Ref<DisplayObject> {
                return makeLineUpTo(text, format, width, height, leastSize);
            }};
}

// The part's closure keeps a copy of this struct, so the text behind the views must outlive it;
// callers pass literals for them. `value` is owned, because it may be put together at run time.
struct Pill {
    std::string_view color;
    std::string_view labelKey;
    std::string value;
    std::string_view dot = {};
};

/// A ribbon whose dot, label and value each shrink within their share of its width.
LinePart pillPart(const Pill& ribbon) {
    std::vector<LinePart> texts;
    if (!ribbon.labelKey.empty())
        texts.push_back(textPart(getString(ribbon.labelKey), TextBoxFormat::body(PILL_LABEL_SIZE, PILL_LABEL_COLOR),
                                 PILL_LEAST_SIZE, PILL_HEIGHT));
    // The tag and the commander's name stand as their players wrote them; the counts come in local digits already.
    texts.push_back(textPart(ribbon.value.empty() ? "--" : ribbon.value,
                             TextBoxFormat::global(PILL_VALUE_SIZE).digitsAsWritten(), PILL_LEAST_SIZE, PILL_HEIGHT));
    const double dotWidth = ribbon.dot.empty() ? 0 : STATUS_DOT_SIZE + STATUS_DOT_GAP;
    // The share of the pill that cannot shrink. With a dot, a label and a value it is 20 + 21 + 8
    // = 49. The value is added in any case, so there is at least one text and the count less one
    // cannot wrap round.
    const double frame = 2 * PILL_PADDING + dotWidth + PILL_TEXT_GAP * static_cast<double>(texts.size() - 1);
    LinePart pill{.natural = frame, .least = frame};
    for (const LinePart& text : texts) {
        pill.natural += text.natural;
        pill.least += text.least;
    }
    // A short pill is as wide as its ribbon.
    pill.natural = std::max(pill.natural, keshTexture(concat("text_ribbon_bg_", ribbon.color)).width());
    pill.build = [ribbon, texts, frame](double width) -> Ref<DisplayObject> {
        auto group = make<LayoutGroup>(HorizontalLayout{.gap = PILL_TEXT_GAP,
                                                        .padding = {.horizontal = PILL_PADDING},
                                                        .hAlign = HAlign::Center,
                                                        .vAlign = VAlign::Center});
        group->setHeight(PILL_HEIGHT);
        group->setMaxWidth(width);
        group->setBackgroundSkin(
            make<Image>(keshTexture(concat("text_ribbon_bg_", ribbon.color)), KeshTheme::TEXT_RIBBON_SCALE9_GRID));
        // Adding at the front reverses the order for right-to-left reading: dot, label and value
        // end up as value, label and dot, with the dot still next to its label.
        const auto addTo = [](LayoutGroup& line, Ref<DisplayObject> part) {
            line.addChildAt(part, isRightToLeft() ? 0 : line.numChildren());
        };
        // A pill widened to its ribbon may have more room than its texts want. The shares stop at
        // the natural widths, and the layout centres the texts in what is left.
        const std::vector<double> widths = shareRoom(texts, width - frame);
        // The dot stands closer to its label than the label to the value.
        Ref<LayoutGroup> lead = group;
        if (!ribbon.dot.empty()) {
            lead = make<LayoutGroup>(HorizontalLayout{.gap = STATUS_DOT_GAP, .vAlign = VAlign::Center});
            const auto dot = make<Image>(keshTexture(ribbon.dot));
            dot->setSize(STATUS_DOT_SIZE, STATUS_DOT_SIZE);
            addTo(*lead, dot);
            addTo(*group, lead);
        }
        // The first text joins the dot's group. Without a dot, `lead` is the pill itself and all
        // texts are its direct children.
        for (std::size_t index = 0; index < texts.size(); ++index)
            addTo(index == 0 ? *lead : *group, texts[index].build(widths[index]));
        return group;
    };
    return pill;
}

/// A reading row of parts within `width`, each shrunk by itself. Where even their smallest type cannot fit, as on a
/// narrow screen, the row is scaled down to the width.
Ref<LayoutGroup> makeIdentityRow(double gap, double width, const std::vector<LinePart>& parts) {
    // `parts` must not be empty, since the count less one is unsigned. The gaps keep their size
    // while the parts shrink, so they come off the room first.
    const double gaps = gap * static_cast<double>(parts.size() - 1);
    const std::vector<double> widths = shareRoom(parts, width - gaps);
    auto row = makeReadingRow(gap);
    for (std::size_t index = 0; index < parts.size(); ++index)
        row->addChild(parts[index].build(widths[index]));
    // A row that still measures 300 in a width of 240 is scaled to 0.8, and one that fits stays at
    // 1.
    row->setScale(std::min(1.0, width / row->width()));
    return row;
}

/// The label takes the largest size, down to the smallest, at which it fits beside the tab's padding and icon.
void fitTabLabel(ToggleButton& tab) {
    // The tab's measures are read below, so it is brought up to date first. Its size, icon and gap
    // must be set before this function is called.
    tab.validate();
    double room = tab.width() - tab.padding().left - tab.padding().right;
    if (const DisplayObject* icon = tab.icon())
        room -= icon->width() + tab.gap();
    // The probe does the shrinking, between 28 and 18, in a box of the label's room, and the size
    // it settles on is then copied to the tab.
    const auto probe = make<TextBox>(std::max(1.0, room), tab.height(), tab.label(),
                                     TextBoxFormat::title(TAB_LABEL_SIZE).singleLine().shrinkTo(TAB_LABEL_MIN_SIZE));
    probe->validate();
    const int size = static_cast<int>(probe->format().size);
    KeshTheme::applyButtonTypography(tab, KeshTheme::titleFormat(size));
    // The selected state takes the same size and differs in colour.
    tab.setTextFormat(KeshTheme::titleFormat(size, SELECTED_TAB_COLOR), ControlState::Selected);
}

// An unknown count shows as dashes, which keeps it apart from a known 0.
std::string countText(std::optional<int> count) {
    return count ? getLocalDigits(*count) : "--";
}

int waitMinutes() {
    // Rounded up, so 61 seconds count as 2 minutes and the last second still as 1. The result is
    // above 0 for as long as any of the wait is left.
    return ceilToInt(playerClan().benefitsRemainingSeconds() / 60.0);
}

std::string benefitsWarningMessage() {
    // The clan state must be there, as it is read without a test. `showBenefitsCallout` asks for
    // the message only while minutes are left.
    const PlayerClan& data = playerClan();
    return ClanMembershipCallout::message("clan_membership_benefits_notice", data.state()->benefitsWaitHours,
                                          data.benefitsRemainingSeconds());
}

std::string chatLabel() {
    const int unread = playerClan().unreadCount();
    return unread > 0 ? concat(getString("clan_chat"), " (", StringUtil::getPlainDigits(unread), ")")
                      : getString("clan_chat");
}

}  // namespace

void BattalionHeader::initialize() {
    listen(Hub::events(), CLAN_PRESENCE, [this](const ClanPresence& presence) {
        // News of another clan is passed over. The count goes into the header's own copy of the
        // clan, with a missing or negative one taken as 0.
        if (_clan && _clan->id == presence.clanId) {
            _clan->onlineCount = std::max(0, presence.onlineCount.value_or(0));
            rebuild();
        }
    });
}

void BattalionHeader::onDispose() {
    // The callout is held weakly and is not added here as a child, so disposing the children does
    // not take it along.
    _callout.disposeAndReset();
}

void BattalionHeader::resize(double width) {
    // The new width is stored before `rebuild` reads it, and an unchanged width costs nothing.
    if (std::exchange(_width, width) != width)
        rebuild();
}

void BattalionHeader::showMessage(std::string title, std::string message, Color color) {
    // The absence of a clan is what makes `rebuild` choose the message. It also makes later
    // presence news pass without effect.
    _clan.reset();
    _title = std::move(title);
    _message = std::move(message);
    _messageColor = color;
    rebuild();
}

void BattalionHeader::showClan(const Clan& clan, ClanTab tab) {
    _clan = clan;
    _tab = tab;
    rebuild();
}

void BattalionHeader::refresh() {
    const int unread = playerClan().unreadCount();
    // The count is noted even when there is no chat tab to relabel, as while a message shows. The
    // new label may be longer, so its type is fitted again.
    if (std::exchange(_shownUnread, unread) != unread && _chatTab) {
        _chatTab->setLabel(chatLabel());
        fitTabLabel(*_chatTab);
    }
    const int minutes = waitMinutes();
    const int before = std::exchange(_shownWaitMinutes, minutes);
    // Going from 5 minutes to 4 changes just the text of an open callout. Going from 1 to 0, or
    // from 0 to any wait, rebuilds, because the warning button has to leave or enter the row and
    // the tabs' left edge moves with it.
    if ((before > 0) != (minutes > 0))
        rebuild();
    else if (before != minutes && _callout)
        _callout->setText(benefitsWarningMessage());
}

bool BattalionHeader::showBenefitsCallout(DisplayObject& anchor) {
    // The old callout goes first, so a second tap replaces it instead of stacking another, and one
    // left from a finished wait is removed.
    _callout.disposeAndReset();
    if (waitMinutes() > 0)
        _callout = ClanMembershipCallout::show(benefitsWarningMessage(), anchor);
    return waitMinutes() > 0;
}

void BattalionHeader::rebuild() {
    // Before the children, because the callout may be anchored to the warning button among them.
    _callout.disposeAndReset();
    disposeChildren();
    // The chat tab made below already shows this count, so the next `refresh` has nothing to
    // relabel unless it changes.
    _shownUnread = playerClan().unreadCount();
    const auto glow = addChild(make<Image>(keshTexture("icon_glow_light1")));
    glow->alignPivot();
    // `readingX` gives the badge's left edge on either side of the band; half the badge's width
    // brings the glow to its centre.
    glow->setPosition(readingX(SCREEN_PADDING, BADGE.width, _width) + BADGE.width / 2, HEIGHT / 2);
    glow->setColor(KeshTheme::LIGHT_BLUE_TEXT_COLOR);
    glow->setAlpha(_clan ? 0.26 : 0.16);
    glow->setTouchable(false);
    addChild(make<ClanBadgeView>(BADGE.width, BADGE.height, _clan ? _clan->badgeId : "", _clan ? _clan->frameId : ""))
        ->setPosition(readingX(SCREEN_PADDING, BADGE.width, _width), (HEIGHT - BADGE.height) / 2);
    const auto separator = addChild(make<Image>(keshTexture("header_separator")));
    separator->setWidth(_width);
    // Half above and half below the band's bottom edge.
    separator->setY(HEIGHT - separator->height() / 2);

    if (_clan) {
        // The identity stands between the badge and the tabs. On a screen as narrow as a tablet's that room is less
        // than the least width of a text group, and the identity keeps to it, its lines scaled down, rather than
        // running its pills under the first tab or its name over the badge.
        return addIdentity(*_clan, std::max(1.0, addTabs() - IDENTITY_END_GAP - TEXT_LEFT));
    }
    // On a very narrow band the floor of 240 wins, and the text may then reach past the screen
    // padding.
    const double width = std::max(MIN_TEXT_WIDTH, _width - TEXT_LEFT - SCREEN_PADDING);
    const double left = readingX(TEXT_LEFT, width, _width);
    addChild(makeLine({left, 8, width, 46}, _title, TextBoxFormat::title(30).aligned(readingStart())));
    // The message may take two lines before its type shrinks, down to 15.
    const auto message = addChild(make<TextBox>(
        Rect(left, MESSAGE_TOP, width, MESSAGE_HEIGHT), _message,
        TextBoxFormat::body(MESSAGE_SIZE, _messageColor).aligned(readingStart()).shrinkTo(MESSAGE_LEAST_SIZE)));
    message->setName("clan_header_message");
    message->setVerticalAlign(VAlign::Center);
    message->setTouchable(false);
}

void BattalionHeader::addIdentity(const Clan& clan, double width) {
    // A name that a player wrote gets the global type with its digits untouched, while an empty
    // one takes the title type.
    const TextBoxFormat nameFormat =
        clan.name.empty() ? TextBoxFormat::title(NAME_SIZE) : TextBoxFormat::global(NAME_SIZE).digitsAsWritten();
    LinePart name = textPart(clanName(clan.name), nameFormat.aligned(readingStart()), NAME_LEAST_SIZE, NAME_HEIGHT);
    // A name of 700 at full size and 467 at the least becomes 500 and 467. Both ends are capped so
    // that the least width does not exceed the natural one, on which `shareRoom` relies.
    name.natural = std::min(name.natural, MAX_NAME_WIDTH);
    name.least = std::min(name.least, MAX_NAME_WIDTH);
    std::vector<LinePart> first{name};
    if (!clan.tag.empty())
        first.push_back(pillPart({"purple", "", clan.tag}));
    // An unknown online count leaves the pill out, while a known 0 shows it with the gray dot.
    if (clan.onlineCount)
        first.push_back(pillPart({"green", "buddy_online", countText(clan.onlineCount),
                                  *clan.onlineCount > 0 ? "buddy_status_green" : "buddy_status_gray"}));
    // A clan without a type counts as open. Either member count may be missing by itself and is
    // then dashed.
    std::vector<LinePart> second{
        pillPart({"blue", "clan_type_label", localizedClanType(clan.type.empty() ? ClanType::Open : clan.type)}),
        pillPart({"blue", "clan_members_label", countText(clan.memberCount) + "/" + countText(clan.memberCap)})};
    if (!clan.adminName.empty())
        second.push_back(pillPart({"purple", "clan_role_admin", clan.adminName}));

    const auto firstRow = addChild(makeIdentityRow(IDENTITY_GAP, width, first));
    const auto secondRow = addChild(makeIdentityRow(PILL_GAP, width, second));
    // The rows are centred on fixed heights, so a scaled row stays on its line: one 36 high starts
    // at 13, and one 32 high on the second line at 56.
    for (const auto& [row, middle] : {std::pair(firstRow, 31), std::pair(secondRow, 72)})
        row->setPosition(readingX(TEXT_LEFT, row->width(), _width), middle - row->height() / 2);
}

double BattalionHeader::addTabs() {
    const auto row = addChild(makeReadingRow(TAB_GAP));
    if (waitMinutes() > 0) {
        const auto warning = row->addChild(make<Button>("", styles::TRANSPARENT_BUTTON));
        warning->setName("benefits_warning");
        warning->setSize(TAB.height, TAB.height);
        warning->setIcon(keshTexture("icon_danger"));
        // The handler runs on this button's own tap, so a plain pointer to it as the anchor is
        // enough.
        listen(*warning, TRIGGERED, [this, anchor = warning.get()] { showBenefitsCallout(*anchor); });
    }
    for (const TabEntry& entry : TABS) {
        const auto tab =
            row->addChild(make<ToggleButton>(entry.tab == ClanTab::Chat ? chatLabel() : getString(entry.key)));
        tab->setName(entry.name);
        tab->setSize(TAB.width, TAB.height);
        // A tap just dispatches the tab. The selection moves when the owner answers with
        // `showClan`, which rebuilds the row.
        tab->setTogglesOnTap(false);
        tab->setSelected(entry.tab == _tab);
        if (entry.tab == _tab) {
            const auto arrow = make<Image>(keshTexture("selection_arrow"));
            arrow->setColor(SELECTED_TAB_COLOR);
            // The arrow is flipped and put on the label's other side, to point at it in
            // right-to-left reading too.
            if (isRightToLeft()) {
                arrow->setScaleX(-1);
                tab->setIconPosition(IconPosition::Right);
            }
            tab->setIcon(arrow);
            tab->setGap(TAB_GAP);
        }
        // After the size, icon and gap, since the selected tab's arrow takes room from its label.
        fitTabLabel(*tab);
        // `entry` refers to an element of the constant table, which outlives the tabs, so it may
        // be captured by reference.
        listen(*tab, TRIGGERED, [this, &entry] { dispatch(TAB_TAPPED, entry.tab); });
        if (entry.tab == ClanTab::Chat)
            _chatTab = tab;
    }
    // Three tabs take 3 * 200 + 2 * 5 = 610, and the warning adds 64 + 5. The edge is returned as
    // it is for left-to-right reading, because the caller works out a width from it and mirrors
    // positions later.
    const double left = std::max(SCREEN_PADDING, _width - SCREEN_PADDING - row->width());
    row->setPosition(readingX(left, row->width(), _width), (HEIGHT - TAB.height) / 2);
    return left;
}

}  // namespace brannoc
