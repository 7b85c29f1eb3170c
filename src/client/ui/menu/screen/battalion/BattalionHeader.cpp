#include "client/ui/menu/screen/battalion/BattalionHeader.h"

#include "client/lang/LanguageLoader.h"
#include "client/manager/clan/ClanData.h"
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

namespace brannoc {

using namespace ClanKit;
using StringUtil::getLocalDigits;

namespace {

constexpr Extent BADGE{72, 76};
constexpr double TEXT_LEFT = SCREEN_PADDING + BADGE.width + 16;
constexpr Extent TAB{200, 64};
constexpr double TAB_GAP = 5;
constexpr int TAB_LABEL_SIZE = 28;
constexpr int TAB_LABEL_MIN_SIZE = 18;
constexpr double PILL_HEIGHT = 32;
constexpr double MAX_NAME_WIDTH = 500;
constexpr double MIN_TEXT_WIDTH = 240;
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

Ref<LayoutGroup> makePill(std::string_view color, std::string_view labelKey, const std::string& value,
                          std::string_view dot = {}) {
    auto pill = make<LayoutGroup>(
        HorizontalLayout{.gap = 8, .padding = {.horizontal = 10}, .hAlign = HAlign::Center, .vAlign = VAlign::Center});
    pill->setHeight(PILL_HEIGHT);
    pill->setBackgroundSkin(
        make<Image>(keshTexture(concat("text_ribbon_bg_", color)), KeshTheme::TEXT_RIBBON_SCALE9_GRID));
    const auto add = [&](Ref<DisplayObject> part) {
        pill->addChildAt(part, isRightToLeft() ? 0 : pill->numChildren());
    };
    if (!dot.empty())
        add(make<Image>(keshTexture(dot)));
    if (!labelKey.empty())
        add(make<TextBox>(getString(labelKey), TextBoxFormat::body(15, PILL_LABEL_COLOR).singleLine()));
    add(make<TextBox>(value.empty() ? "--" : value, TextBoxFormat::global(17).singleLine()));
    return pill;
}

/// The label takes the largest size, down to the smallest, at which it fits beside the tab's padding and icon.
void fitTabLabel(ToggleButton& tab) {
    tab.validate();
    double room = tab.width() - tab.padding().left - tab.padding().right;
    if (const DisplayObject* icon = tab.icon())
        room -= icon->width() + tab.gap();
    const auto probe = make<TextBox>(std::max(1.0, room), tab.height(), tab.label(),
                                     TextBoxFormat::title(TAB_LABEL_SIZE).singleLine().shrinkTo(TAB_LABEL_MIN_SIZE));
    probe->validate();
    const int size = static_cast<int>(probe->format().size);
    KeshTheme::applyButtonTypography(tab, KeshTheme::titleFormat(size));
    tab.setTextFormat(KeshTheme::titleFormat(size, SELECTED_TAB_COLOR), ControlState::Selected);
}

std::string countText(std::optional<int> count) {
    return count ? getLocalDigits(*count) : "--";
}

int waitMinutes() {
    return ceilToInt(ClanData::instance().benefitsRemainingSeconds() / 60.0);
}

std::string benefitsWarningMessage() {
    const ClanData& data = ClanData::instance();
    return ClanMembershipCallout::message("clan_membership_benefits_notice", data.state()->benefitsWaitHours,
                                          data.benefitsRemainingSeconds());
}

std::string chatLabel() {
    const int unread = ClanData::instance().unreadCount();
    return unread > 0 ? concat(getString("clan_chat"), " (", concat(unread), ")") : getString("clan_chat");
}

}  // namespace

void BattalionHeader::initialize() {
    listen(Hub::events(), CLAN_PRESENCE, [this](const ClanPresence& presence) {
        if (_clan && _clan->id == presence.clanId) {
            _clan->onlineCount = std::max(0, presence.onlineCount);
            rebuild();
        }
    });
}

void BattalionHeader::onDispose() {
    _callout.disposeAndReset();
}

void BattalionHeader::resize(double width) {
    if (std::exchange(_width, width) != width)
        rebuild();
}

void BattalionHeader::showMessage(std::string title, std::string message, Color color) {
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
    const int unread = ClanData::instance().unreadCount();
    if (std::exchange(_shownUnread, unread) != unread && _chatTab) {
        _chatTab->setLabel(chatLabel());
        fitTabLabel(*_chatTab);
    }
    const int minutes = waitMinutes();
    const int before = std::exchange(_shownWaitMinutes, minutes);
    if ((before > 0) != (minutes > 0))
        rebuild();
    else if (before != minutes && _callout)
        _callout->setText(benefitsWarningMessage());
}

bool BattalionHeader::showBenefitsCallout(DisplayObject& anchor) {
    _callout.disposeAndReset();
    if (waitMinutes() > 0)
        _callout = ClanMembershipCallout::show(benefitsWarningMessage(), anchor);
    return waitMinutes() > 0;
}

void BattalionHeader::rebuild() {
    _callout.disposeAndReset();
    disposeChildren();
    _shownUnread = ClanData::instance().unreadCount();
    const auto glow = addChild(make<Image>(keshTexture("icon_glow_light1")));
    glow->alignPivot();
    glow->setPosition(readingX(SCREEN_PADDING, BADGE.width, _width) + BADGE.width / 2, HEIGHT / 2);
    glow->setColor(KeshTheme::LIGHT_BLUE_TEXT_COLOR);
    glow->setAlpha(_clan ? 0.26 : 0.16);
    glow->setTouchable(false);
    addChild(make<ClanBadgeView>(BADGE.width, BADGE.height, _clan ? _clan->badgeId : "", _clan ? _clan->frameId : ""))
        ->setPosition(readingX(SCREEN_PADDING, BADGE.width, _width), (HEIGHT - BADGE.height) / 2);
    const auto separator = addChild(make<Image>(keshTexture("header_separator")));
    separator->setWidth(_width);
    separator->setY(HEIGHT - separator->height() / 2);

    if (_clan)
        return addIdentity(*_clan, std::max(MIN_TEXT_WIDTH, addTabs() - 16 - TEXT_LEFT));
    const double width = std::max(MIN_TEXT_WIDTH, _width - TEXT_LEFT - SCREEN_PADDING);
    const double left = readingX(TEXT_LEFT, width, _width);
    addChild(makeLine({left, 8, width, 46}, _title, TextBoxFormat::title(30).aligned(readingStart())));
    addChild(makeLine({left, 54, width, 34}, _message, TextBoxFormat::body(20, _messageColor).aligned(readingStart())));
}

void BattalionHeader::addIdentity(const Clan& clan, double width) {
    const auto first = addChild(makeReadingRow(10));
    first->addChild(make<TextBox>(clanName(clan.name), TextBoxFormat::global(30).singleLine().digitsAsWritten()))
        ->setMaxWidth(MAX_NAME_WIDTH);
    if (!clan.tag.empty())
        first->addChild(makePill("purple", "", clan.tag));
    if (clan.onlineCount)
        first->addChild(makePill("green", "buddy_online", countText(clan.onlineCount),
                                 *clan.onlineCount > 0 ? "buddy_status_green" : "buddy_status_gray"));
    const auto second = addChild(makeReadingRow(8));
    second->addChild(
        makePill("blue", "clan_type_label", localizedClanType(clan.type.empty() ? CLAN_TYPE_OPEN : clan.type)));
    second->addChild(
        makePill("blue", "clan_members_label", countText(clan.memberCount) + "/" + countText(clan.memberCap)));
    if (!clan.adminName.empty())
        second->addChild(makePill("purple", "clan_role_admin", clan.adminName));
    for (const auto& [row, middle] : {std::pair(first, 31), std::pair(second, 72)}) {
        row->setScale(std::min(1.0, width / row->width()));
        row->setPosition(readingX(TEXT_LEFT, row->width(), _width), middle - row->height() / 2);
    }
}

double BattalionHeader::addTabs() {
    const auto row = addChild(makeReadingRow(TAB_GAP));
    if (waitMinutes() > 0) {
        const auto warning = row->addChild(make<Button>("", styles::TRANSPARENT_BUTTON));
        warning->setName("benefits_warning");
        warning->setSize(TAB.height, TAB.height);
        warning->setIcon(keshTexture("icon_danger"));
        listen(*warning, TRIGGERED, [this, anchor = warning.get()] { showBenefitsCallout(*anchor); });
    }
    for (const TabEntry& entry : TABS) {
        const auto tab =
            row->addChild(make<ToggleButton>(entry.tab == ClanTab::Chat ? chatLabel() : getString(entry.key)));
        tab->setName(entry.name);
        tab->setSize(TAB.width, TAB.height);
        tab->setTogglesOnTap(false);
        tab->setSelected(entry.tab == _tab);
        if (entry.tab == _tab) {
            const auto arrow = make<Image>(keshTexture("selection_arrow"));
            arrow->setColor(SELECTED_TAB_COLOR);
            if (isRightToLeft()) {
                arrow->setScaleX(-1);
                tab->setIconPosition(IconPosition::Right);
            }
            tab->setIcon(arrow);
            tab->setGap(TAB_GAP);
        }
        fitTabLabel(*tab);
        listen(*tab, TRIGGERED, [this, &entry] { dispatch(TAB_TAPPED, entry.tab); });
        if (entry.tab == ClanTab::Chat)
            _chatTab = tab;
    }
    const double left = std::max(SCREEN_PADDING, _width - SCREEN_PADDING - row->width());
    row->setPosition(readingX(left, row->width(), _width), (HEIGHT - TAB.height) / 2);
    return left;
}

}  // namespace brannoc
