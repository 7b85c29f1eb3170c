/*
 * Runs a screen whose body holds one view at a time, replaced as answers from the server arrive.
 * Taps and views send requests through ClanTraffic; the answers come back as hub events, and
 * onClanState picks the next view: an error, a level lock, the chosen tab or the clan browser.
 * Successful actions ask for the clan state again, so their effect reaches the body by that same
 * path. While _blacklist holds a value that keepsBlacklist accepts, a clan state refreshes just
 * the header; refreshClanState ends that mode.
 */
#include "client/ui/menu/screen/battalion/MenuBattalionScreen.h"

#include "client/manager/AudioManager.h"
#include "client/server/model/PlayerClan.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/screen/battalion/ClanAdminViews.h"
#include "client/ui/menu/screen/battalion/ClanBrowser.h"
#include "client/ui/menu/screen/battalion/ClanChatView.h"
#include "client/ui/menu/screen/battalion/ClanContributions.h"
#include "client/ui/menu/screen/battalion/ClanOverview.h"
#include "client/util/StringUtil.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "protocol/ClanEvents.h"
#include "protocol/Clans.h"

namespace brannoc {

using namespace ClanKit;

namespace {

// How far the body reaches past the visible bottom edge, before scaling. It starts HEIGHT * scale
// down but gives up just (HEIGHT - 4) * scale of the height, so at scale 2 it ends 8 units below
// the edge.
constexpr double BODY_OVERHANG = 4;
constexpr double BODY_TOP_PADDING = 20;
constexpr Rect BODY_GRID{20, 20, 23, 24};
constexpr double SHADE_HEIGHT = 150;
constexpr Color SHADE_COLOR = 0x090216;
constexpr double NOTE_WIDTH = 760;
constexpr double CONFIRMATION_WIDTH = 560;
constexpr double CONFIRMATION_BUTTON_WIDTH = 150;

ClanTraffic& clans() {
    return ClanTraffic::instance();
}

std::string failureText(const Outcome& outcome) {
    return fill("clan_action_failed", localizedReasonCode(outcome.reasonCode));
}

// The clan state that comes back goes to onClanState, which replaces any status that the action
// left in the body.
void reloadAfterAction() {
    clans().requestClanState();
    StatsTraffic::instance().requestUserStats();
}

}  // namespace

BattalionView::BattalionView(MenuBattalionScreen& screen)
    : LayoutGroup(VerticalLayout{.gap = SECTION_GAP, .padding = {.top = BODY_TOP_PADDING}, .hAlign = HAlign::Center}),
      _screen(screen) {
    // Read by the body's AnchorLayout: zero on all four sides stretches the view over the whole
    // body.
    setLayoutData({.top = 0, .right = 0, .bottom = 0, .left = 0});
}

Ref<Button> BattalionView::makeCancelButton(double width) {
    return makeButton("clan_cancel", width, [this] { _screen.refreshClanState(); });
}

void MenuBattalionScreen::setUp() {
    setLayout(FreeLayout{});
    addChild(make<Quad>(DESIGN_WIDTH, DESIGN_HEIGHT, 0x111827, 0.35));
    _body = addChild(make<LayoutGroup>(AnchorLayout{}));
    _body->setBackgroundSkin(make<Image>(keshTexture("leaderboard_bg"), BODY_GRID));
    _header = addChild(make<BattalionHeader>());
    const auto shade = addChild(make<Quad>(DESIGN_WIDTH, SHADE_HEIGHT));
    shade->setName(BOTTOM_SHADE);
    shade->setVerticalGradient(SHADE_COLOR, 0, SHADE_COLOR, 1);
    shade->alignPivot(HAlign::Left, VAlign::Bottom);
    // The shade is added after the body and so lies over it; it must let touches through to the
    // views.
    shade->setTouchable(false);
    resizeViewport();

    // The listeners are in place before the first requests go out below, so their answers find a
    // handler.
    EventDispatcher& hub = Hub::events();
    listen(*_header, BattalionHeader::TAB_TAPPED, &MenuBattalionScreen::onTab);
    listen(hub, CLAN_STATE, &MenuBattalionScreen::onClanState);
    listen(hub, CLAN_PROFILE, &MenuBattalionScreen::onClanProfile);
    listen(hub, CLAN_CREATE, &MenuBattalionScreen::onClanCreated);
    listen(hub, CLAN_BLACKLIST, &MenuBattalionScreen::onClanBlacklist);
    listen(hub, CLAN_CHAT_MESSAGE, &MenuBattalionScreen::onChatMessage);
    for (const auto* event : {&CLAN_JOIN, &CLAN_LEAVE, &CLAN_MANAGEMENT})
        listen(hub, *event, &MenuBattalionScreen::onClanAction);

    _header->showMessage(getString("clan_title"), getString("clan_loading"), INFO_COLOR);
    showStatus(getString("clan_loading"));
    clans().requestClanState();
    clans().requestClanRecommended();
}

void MenuBattalionScreen::update() {
    _header->refresh();
}

void MenuBattalionScreen::resizeViewport() {
    // On an upright screen the header and the body are as large on the screen as on the screen held sideways, and
    // span its width at that size.
    const Rect visible = visibleCanvas();
    const double scale = uprightScale();
    _header->setScale(scale);
    _header->setPosition(visible.topLeft());
    // The header is scaled as a whole, so its own width is the visible one divided by the scale:
    // 1080 at scale 2 gives 540, drawn 1080 wide.
    _header->resize(visible.width / scale);
    _body->setScale(scale);
    _body->setPosition(visible.x, visible.y + BattalionHeader::HEIGHT * scale);
    // In the screen's units.
    _body->setSize(visible.width, visible.height - (BattalionHeader::HEIGHT - BODY_OVERHANG) * scale);
}

// The views that all others share

void MenuBattalionScreen::showStatus(const std::string& message, Color color) {
    const auto view = show<BattalionView>();
    // It stays until the next answer, or until the player leaves the tab.
    view->addChild(makeNote(message, color, contentWidth(NOTE_WIDTH)));
}

void MenuBattalionScreen::showConfirmation(const ClanConfirmation& confirmation) {
    const auto view = show<BattalionView>();
    view->addChild(makeNote(confirmation.message, WARNING_COLOR, contentWidth(CONFIRMATION_WIDTH)));
    const auto buttons = view->addChild(makeRow());
    // Holds a copy, as the caller's confirmation may be gone by the time of the tap. The status
    // goes up first, which removes the buttons before the request is sent.
    const auto confirm = [this, confirmation] {
        showStatus(getString(confirmation.statusKey));
        confirmation.send();
    };
    buttons->addChild(makeButton(confirmation.labelKey, CONFIRMATION_BUTTON_WIDTH, confirm,
                                 confirmation.danger ? styles::SIMPLE_DANGER_BUTTON : styles::SIMPLE_BUTTON));
    buttons->addChild(makeButton("clan_cancel", CONFIRMATION_BUTTON_WIDTH, [this] { refreshClanState(); }));
}

// With _blacklist still set, onClanState could leave this status standing. _tab is not touched, so
// a good answer leads a clan member back to the tab chosen before.
void MenuBattalionScreen::refreshClanState() {
    _blacklist.reset();
    showStatus(getString("clan_refreshing"));
    clans().requestClanState();
}

// Choosing the view

void MenuBattalionScreen::onClanState(const ClanState& state) {
    if (state.success)
        _rosterStale = false;
    // Whatever the blacklist has in the body stays: the list, a status or a confirmation.
    // keepsBlacklist has already checked that clan() is not null.
    if (state.success && keepsBlacklist())
        return _header->showClan(*playerClan().clan(), _tab);
    // An open blacklist ends here if the request failed, the player is no longer an admin, or the
    // clan is another one.
    _blacklist.reset();
    if (!state.success) {
        _header->showMessage(getString("clan_title"), getString("clan_unavailable"), ERROR_COLOR);
        showStatus(getString("clan_unavailable"), ERROR_COLOR);
    } else if (!state.unlocked) {
        const std::string level = StringUtil::getLocalDigits(state.requiredLevel);
        _header->showMessage(fill("clan_unlock_title", level), fill("clan_unlock_subtitle", level), INFO_COLOR);
        showStatus(fill("clan_unlock_subtitle", level));
    } else if (state.hasClan && state.clan) {
        showTab();
    } else {
        showBrowser(state);
    }
}

void MenuBattalionScreen::showBrowser(const ClanState& state) {
    const bool waiting = state.cooldownRemaining > 0;
    _header->showMessage(getString("clan_join_title"),
                         getString(waiting ? "clan_join_cooldown" : "clan_join_available"),
                         waiting ? WARNING_COLOR : INFO_COLOR);
    show<ClanBrowser>();
}

// Takes the clan from playerClan() and leaves the body alone if there is none. The overview and
// the contributions are built anew on each call, while a chat already on screen is kept and merely
// entered again, so a clan state does not rebuild it.
void MenuBattalionScreen::showTab() {
    const Clan* clan = playerClan().clan();
    if (!clan)
        return;
    _header->showClan(*clan, _tab);
    if (_tab == ClanTab::Overview)
        show<ClanOverview>(*clan);
    else if (_tab == ClanTab::MapWars)
        show<ClanContributions>();
    else if (ClanChatView* chat = shown<ClanChatView>())
        chat->enter();
    else
        show<ClanChatView>()->enter();
}

void MenuBattalionScreen::onTab(ClanTab tab) {
    // A tap on the current tab counts while the blacklist is open, since it is then the way back
    // to that tab's view.
    if (tab == _tab && !_blacklist)
        return;
    playSound("sfx_gui_click");
    _blacklist.reset();
    // Set before the refresh below, because the answer chooses its view by _tab.
    _tab = tab;
    if (_rosterStale && tab == ClanTab::Overview)
        return refreshClanState();
    showTab();
}

void MenuBattalionScreen::onClanProfile(const ClanProfile& answer) {
    // Profiles of other clans arrive by the same event and are dropped, as is the player's own
    // while the blacklist is open.
    if (!answer.success || !answer.clan || answer.clan->id != playerClan().clanId() || _blacklist)
        return;
    _header->showClan(*answer.clan, _tab);
    if (shown<ClanOverview>())
        show<ClanOverview>(*answer.clan);
}

/// A member who comes or goes, or whose rank changes, is told only in the chat: the roster is asked for again at once
/// where it is shown, and otherwise as the overview is next chosen.
void MenuBattalionScreen::onChatMessage(const ClanChatAnswer& answer) {
    const std::optional<ClanChatMessage>& message = answer.chatMessage;
    if (!answer.success || !message || message->kind != ChatMessageKind::System ||
        !message->body.starts_with(CLAN_MEMBER_EVENT_PREFIX))
        return;
    // Elsewhere the request is put off: onTab sees the flag when the overview is chosen, and the
    // next successful clan state clears it.
    if (shown<ClanOverview>() && !_blacklist)
        clans().requestClanState();
    else
        _rosterStale = true;
}

// The answers to actions

void MenuBattalionScreen::onClanAction(const ClanAction& action) {
    // Replaces the body with the error, without asking for the clan state again.
    if (!action.success)
        return showStatus(failureText(action), ERROR_COLOR);
    // The two request commands are told apart before the verdict is read alone, since an admin's
    // answer to a request carries a verdict too. A success that matches no case here gets no
    // toast, just the reload.
    if (action.command == CMD_CLAN_JOIN_REQUEST_CANCEL) {
        showToast(getString("clan_request_cancelled"));
    } else if (action.command == CMD_CLAN_JOIN_REQUEST_RESOLVE) {
        showToast(
            getString(action.verdict == ClanJoinVerdict::Admitted ? "clan_request_admitted" : "clan_request_declined"));
    } else if (action.verdict == ClanJoinVerdict::Pending) {
        showToast(getString("clan_request_sent"));
    } else if (action.verdict == ClanJoinVerdict::Declined) {
        showToast(getString("clan_request_declined"));
    }
    reloadAfterAction();
}

void MenuBattalionScreen::onClanCreated(const ClanAction& action) {
    // Unlike onClanAction, a failure here is a toast, so the view in the body survives it.
    if (!action.success)
        return showToast(failureText(action));
    reloadAfterAction();
}

// The blacklist

bool MenuBattalionScreen::keepsBlacklist() const {
    // True while the player is still an admin of the clan for which the blacklist was opened.
    const PlayerClan& data = playerClan();
    return _blacklist && data.clan() && data.isAdmin() && data.clanId() == _blacklist->clanId;
}

void MenuBattalionScreen::showBlacklist() {
    if (!playerClan().isAdmin())
        return;
    // Busy from the start, so that no lookup can be sent before the list has come.
    _blacklist = {.clanId = playerClan().clanId(), .busy = true};
    showStatus(getString("clan_loading"));
    clans().requestClanBlacklist();
}

void MenuBattalionScreen::lookUpForBlacklist(const std::string& tag) {
    // One request at a time: a second lookup is ignored until onClanBlacklist clears busy.
    if (tag.empty() || !_blacklist || _blacklist->busy)
        return;
    _blacklist->busy = true;
    showStatus(getString("clan_loading"));
    clans().requestClanBlacklist(BlacklistAction::Lookup, 0, tag);
}

void MenuBattalionScreen::changeBlacklist(ClanConfirmation confirmation, BlacklistAction action, int userId,
                                          bool fromChat) {
    // The state to be in once the player confirms: busy, for the clan of this moment.
    const BlacklistMode mode{playerClan().clanId(), fromChat, true};
    // Opens the mode before the question is asked, so that a clan state arriving meanwhile does
    // not sweep the confirmation away. It is not busy yet, so onClanBlacklist ignores answers
    // until the player confirms.
    if (fromChat)
        _blacklist = BlacklistMode{mode.clanId, true};
    confirmation.send = [this, mode, action, userId] {
        _blacklist = mode;
        clans().requestClanBlacklist(action, userId);
    };
    showConfirmation(confirmation);
}

void MenuBattalionScreen::onClanBlacklist(const ClanBlacklist& answer) {
    // An answer without a positive clan id is accepted; one that names another clan is dropped.
    if (!keepsBlacklist() || (answer.clanId > 0 && answer.clanId != _blacklist->clanId))
        return;
    if (_blacklist->fromChat) {
        // Just the answer to the confirmed change matters here. Lists and lookups belong to the
        // other route and must not end the wait.
        if (!_blacklist->busy || answer.action == BlacklistAction::List || answer.action == BlacklistAction::Lookup)
            return;
        showToast(answer.success ? getString("clan_updated") : localizedReasonCode(answer.reasonCode));
        refreshClanState();
        return;
    }
    _blacklist->busy = false;
    // A failed answer of any kind goes to the list view as well, which receives the whole answer.
    if (!answer.success || answer.action == BlacklistAction::List) {
        show<ClanBlacklistView>(answer);
    } else if (answer.action == BlacklistAction::Lookup && answer.target) {
        const std::string player =
            concat(StringUtil::nameInSentence(answer.target->username), " ", answer.target->playerTag);
        // A player found by the lookup leads straight to the question whether to add them; nothing
        // has changed on the server so far.
        changeBlacklist({.message = fill("clan_blacklist_add_confirm", player), .danger = true}, BlacklistAction::Add,
                        answer.target->userId);
    } else {
        // After a change the list is fetched again, busy until it comes. The clan state requested
        // with it refreshes the header and leaves the body to the list, as long as keepsBlacklist
        // holds.
        _blacklist->busy = true;
        clans().requestClanState();
        clans().requestClanBlacklist();
    }
}

}  // namespace brannoc
