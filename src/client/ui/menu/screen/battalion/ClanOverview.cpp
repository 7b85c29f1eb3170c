/*
 * Builds the clan page in one go from the clan it is given and the player's role at that time:
 * description, clan actions, join requests for those who may answer them, and the sorted members.
 * The role decides which buttons exist, so it is set before the body of the constructor runs.
 * Presses either ask the screen for a confirmation, form or profile, or show a status and send a
 * request through ClanTraffic. It subscribes to no answers, so the page keeps showing the state it
 * was built with.
 */
#include "client/ui/menu/screen/battalion/ClanOverview.h"

#include "client/server/model/PlayerClan.h"
#include "client/ui/menu/screen/battalion/ClanAdminViews.h"
#include "client/util/StringUtil.h"

#include <algorithm>

namespace brannoc {

using namespace ClanKit;

namespace {

constexpr double LIST_WIDTH = 1080;
constexpr double DESCRIPTION_WIDTH = 900;
constexpr double MEMBER_HEIGHT = 92;
constexpr double REQUEST_HEIGHT = 88;
constexpr double ROW_PADDING = 24;
constexpr double TAG_WIDTH = 130;
constexpr double ACTION_HEIGHT = 30;
constexpr double ACTION_TOP = 48;
constexpr Extent ANSWER{96, 32};
constexpr double ANSWER_TOP = 29;
constexpr double ADMIN_BUTTON_WIDTH = 180;
constexpr double LEAVE_BUTTON_WIDTH = 260;

/// Those online first, then by medals, name and id.
auto memberOrder(const ClanMember& member) {
    // false sorts before true, so online members lead: one online with 100 medals stands before
    // one offline with 900. The id settles what is still equal and makes the order the same each
    // time.
    return std::tuple(!member.online, -member.medal, toLower(member.username), member.userId);
}

}  // namespace

ClanOverview::ClanOverview(MenuBattalionScreen& screen, const Clan& clan)
    : BattalionView(screen), _role(playerClan().currentRole()) {
    const double width = contentWidth(LIST_WIDTH);
    addChild(makeClanText(clan.description, "clan_no_description", INFO_COLOR, contentWidth(DESCRIPTION_WIDTH)));
    addClanActions(clan);
    const auto list = addChild(makeScroller(8, BOTTOM_DOCK_HEIGHT));
    if (_role == ClanRole::Admin || _role == ClanRole::Officer) {
        const std::vector<ClanJoinRequest>& requests = playerClan().joinRequests();
        list->addChild(makeNote(getString("clan_join_requests"), COLOR_WHITE, width));
        for (const ClanJoinRequest& request : requests)
            list->addChild(createJoinRequestRow(request));
        if (requests.empty())
            list->addChild(makeNote(getString("clan_join_requests_empty"), INFO_COLOR, width));
    }
    // Sorted in a copy, since the clan is only lent here and keeps its own order.
    std::vector<ClanMember> members = clan.members;
    std::ranges::sort(members, {}, memberOrder);
    list->addChild(makeNote(getString("clan_member_list"), COLOR_WHITE, width));
    for (const ClanMember& member : members)
        list->addChild(createMemberRow(member));
    if (members.empty())
        list->addChild(makeNote(getString("clan_no_members"), INFO_COLOR, width));
}

void ClanOverview::addClanActions(const Clan& clan) {
    const auto row = addChild(makeRow());
    // On a narrow screen the five buttons share what there is.
    const double scale = std::min(1.0, contentWidth(LIST_WIDTH) / (LEAVE_BUTTON_WIDTH + 4 * ADMIN_BUTTON_WIDTH + 60));
    // At full size the sum is 260 + 720 + 60 = 1040. With 780 to fill the scale is 0.75, which
    // makes the leave button 195 wide and the others 135; from 1040 on it stays 1. The same scale
    // is used when only the leave button is shown.
    const double width = ADMIN_BUTTON_WIDTH * scale;
    const ClanConfirmation leave{fill("clan_leave_confirm", StringUtil::nameInSentence(clanName(clan.name))),
                                 [] { ClanTraffic::instance().requestClanLeave(); }, "clan_leave_clan", true,
                                 "clan_leaving"};
    row->addChild(makeButton(
        "clan_leave_clan", LEAVE_BUTTON_WIDTH * scale, [this, leave] { screen().showConfirmation(leave); },
        styles::SIMPLE_DANGER_BUTTON));
    if (_role != ClanRole::Admin)
        return;
    row->addChild(makeButton("clan_rename", width, [this, clan] { screen().show<ClanRenameForm>(clan); }));
    row->addChild(makeButton("clan_settings", width, [this, clan] { screen().show<ClanSettingsForm>(clan); }));
    row->addChild(makeButton("clan_blacklist", width, [this] { screen().showBlacklist(); }));
    const ClanConfirmation disband{getString("clan_disband_confirm"),
                                   [] { ClanTraffic::instance().requestClanDisband(); }};
    // Only a clan of at most one member can be disbanded; in a larger one the button is there but
    // disabled. A missing count is read as 0.
    row->addChild(makeButton(
                      "clan_disband", width, [this, disband] { screen().showConfirmation(disband); },
                      styles::SIMPLE_DANGER_BUTTON))
        ->setEnabled(clan.memberCount.value_or(0) <= 1);
}

Ref<LayoutGroup> ClanOverview::createJoinRequestRow(const ClanJoinRequest& request) {
    const double width = contentWidth(LIST_WIDTH);
    const ClanMember& applicant = request.applicant;
    auto row = makeEntry(width, REQUEST_HEIGHT);
    std::string details = concat(getString("level"), " ", StringUtil::getPlainDigits(applicant.accountLevel), SEPARATOR,
                                 StringUtil::formatWesternCount("count_medal", applicant.medal));
    // A request past its end shows no time. The text is made once and does not count down.
    if (const int seconds = secondsUntil(request.expiresAt); seconds > 0)
        details += SEPARATOR + formatCooldown(seconds);
    // Two buttons and three paddings are taken off: 1080 leaves 816. The details start after the
    // tag and are narrower by its width, so they end where the name does, at 840.
    const double textWidth = width - 2 * ANSWER.width - 3 * ROW_PADDING;
    row->addChild(makeLine({ROW_PADDING, 6, textWidth, 42}, playerName(applicant.username),
                           TextBoxFormat::global(27).aligned(HAlign::Left).digitsAsWritten()));
    row->addChild(makeLine({ROW_PADDING, 48, TAG_WIDTH, 30}, applicant.playerTag,
                           TextBoxFormat::global(18, DETAIL_COLOR).aligned(HAlign::Left)));
    row->addChild(makeLine({ROW_PADDING + TAG_WIDTH, 48, textWidth - TAG_WIDTH, 30}, details,
                           TextBoxFormat::body(18, DETAIL_COLOR).aligned(HAlign::Left)));

    const auto answers = row->addChild(makeRow(8));
    for (const auto& [decision, style] : {std::pair(ClanJoinDecision::Admit, styles::SMALL_POSITIVE_BUTTON),
                                          std::pair(ClanJoinDecision::Decline, styles::SMALL_DANGER_BUTTON)}) {
        // The id and the decision are copied, as the press comes after the loop has ended and can
        // outlast the request it read.
        const auto resolve = [this, id = request.id, decision = decision] {
            screen().showStatus(getString("clan_request_resolving"));
            ClanTraffic::instance().requestClanJoinRequestResolve(id, decision);
        };
        answers->addChild(
            makeButton(concat("clan_request_", wireName(decision)), ANSWER.width, resolve, style, ANSWER.height));
    }
    // Placed only after both buttons are in, because the position is counted from the row's width.
    answers->setPosition(readingX(width - ROW_PADDING - answers->width(), answers->width(), width), ANSWER_TOP);
    return row;
}

Ref<Button> ClanOverview::createMemberRow(const ClanMember& member) {
    auto row = makeMemberRow(member, contentWidth(LIST_WIDTH), MEMBER_HEIGHT,
                             [this, member] { screen().openProfile(member); });
    const auto actions = row->addChild(makeRow(8));
    addMemberActions(*actions, member);
    actions->setPosition(readingX(row->width() - ROW_PADDING - actions->width(), actions->width(), row->width()),
                         ACTION_TOP);
    return row;
}

void ClanOverview::addMemberActions(LayoutGroup& row, const ClanMember& member) {
    const int id = member.userId;
    // Only an Admin commands, and never over another Admin, which also keeps these buttons off the
    // player's own row.
    const bool commands = _role == ClanRole::Admin && member.role != ClanRole::Admin;
    const auto add = [&](std::string_view key, const char* style, std::function<void()> action) {
        row.addChild(makeButton(key, 0, std::move(action), style, ACTION_HEIGHT));
    };
    // Makes the action for requests that need no confirmation; they differ only in the member
    // function called, so it is passed in as a pointer.
    const auto atOnce = [this, id](void (ClanTraffic::*request)(int)) {
        return [this, id, request] {
            screen().showStatus(getString("clan_updating_member"));
            (ClanTraffic::instance().*request)(id);
        };
    };
    // Holds its own copy, because the confirmations passed in below are temporaries that end with
    // their statement.
    const auto confirmed = [this](const ClanConfirmation& confirmation) {
        return [this, confirmation] { screen().showConfirmation(confirmation); };
    };

    // A member gets either promote or demote by the present role, never both.
    if (commands && member.role == ClanRole::Member)
        add("clan_promote", styles::SMALL_PREMIUM_BUTTON, atOnce(&ClanTraffic::requestClanPromote));
    if (commands && member.role == ClanRole::Officer)
        add("clan_demote", styles::SMALL_BUTTON, atOnce(&ClanTraffic::requestClanDemote));
    if (commands)
        add("clan_transfer", styles::SMALL_CALL_TO_ACTION_BUTTON,
            confirmed({fill("clan_transfer_confirm", StringUtil::nameInSentence(playerName(member.username))),
                       [id] { ClanTraffic::instance().requestClanTransferAdmin(id); }, "clan_transfer", true}));
    // An Officer may kick a plain Member but not another Officer, and this is the one button an
    // Officer can get here.
    if (commands || (_role == ClanRole::Officer && member.role == ClanRole::Member))
        add("clan_kick", styles::SMALL_DANGER_BUTTON,
            confirmed({getString("clan_kick_confirm"), [id] { ClanTraffic::instance().requestClanKick(id); }}));
    if (commands)
        add("clan_kick_blacklist", styles::SMALL_DANGER_BUTTON, [this, id] {
            screen().changeBlacklist({.message = getString("clan_kick_blacklist_confirm"), .danger = true},
                                     BlacklistAction::Add, id);
        });
}

}  // namespace brannoc
