/*
 * Connects the friends list and the action buttons to the server. Events from BuddyManager only
 * mark a section stale and put off one refresh() to the next delayed call; show() does the first
 * refresh itself, since both flags start out true. Ticks in the list travel back as CHANGE and set
 * the mode line, while the battle button reads the same selection when pressed. Building goes
 * through attempt(), which reports an exception and closes the pane instead of letting it escape.
 */
#include "client/ui/menu/friends/BuddyPanel.h"

#include "client/config/BuildConfig.h"
#include "client/lang/TextManager.h"
#include "client/log/GameLog.h"
#include "client/manager/AudioManager.h"
#include "client/manager/BuddyManager.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/server/model/PlayerAccount.h"
#include "client/server/model/PlayerTags.h"
#include "client/server/traffic/InvitationTraffic.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/Reading.h"
#include "client/ui/menu/component/CatalogPaneHeader.h"
#include "client/ui/menu/friends/BuddyList.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/ClientErrorDiagnostics.h"
#include "client/util/ShareOrCopy.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/TextInput.h"
#include "platform/controls/Toast.h"
#include "platform/core/CurrentException.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "protocol/FriendlyBattles.h"

namespace brannoc {
namespace {

using TextManager::getString;

constexpr Point PANE_SIZE{900, 540};
// Both cards keep 20 free at the outer edges of the pane: the actions end at 20 + 300 = 320, the
// list begins 14 further on and ends at 334 + 546 = 880 of 900.
constexpr Rect ACTIONS_CARD{20, 10, 300, 462};
constexpr Rect LIST_CARD{334, 10, 546, 462};
constexpr double CARD_PADDING = 14;
constexpr double ACTION_GAP = 16;
constexpr double DIVIDER_HEIGHT = 2;
constexpr double DIVIDER_ALPHA = 0.35;
constexpr double MODE_LINE_HEIGHT = 34;
constexpr double PENDING_ALPHA = 0.5;

constexpr double NOTICE_SECONDS = 0.75;
constexpr double ERROR_SECONDS = 1.2;

/// The two cards trade sides in a right-to-left language, so that the actions come first to its reader too.
void dressAsCard(Control& card, const Rect& area) {
    card.setBackgroundSkin(make<Image>(keshTexture("flat_panel_bg"), KeshTheme::FLAT_PANEL_SCALE9_GRID));
    card.setPosition(readingArea(area, PANE_SIZE.x).topLeft());
    card.setSize(area.width, area.height);
}

void shareInvitation() {
    playSound("sfx_gui_select");
    // The first "###" of the translated text is replaced by the player tag, or by the user name
    // while there is no tag.
    std::string text =
        "\U0001F6E1\uFE0F " +
        replaceFirst(getString("buddy_invite_share_text"), "###",
                     PlayerAccount::playerTag().empty() ? PlayerAccount::username() : PlayerAccount::playerTag());
    // Without a configured store page the text ends after the invitation, with no empty line
    // behind it.
    if (const std::string storePage = BuildConfig::settings().marketUrl; !storePage.empty())
        text += "\n" + storePage;
    shareOrCopy(text, "\u2694\uFE0F " + getString("buddy_invite_share_subject"));
}

}  // namespace

BuddyPanel::BuddyPanel() : CatalogPane("buddy_title", {.width = PANE_SIZE.x, .height = PANE_SIZE.y, .styleName = ""}) {}

void BuddyPanel::initialize() {
    addActionsCard();
    addListCard();

    BuddyManager& store = BuddyManager::instance();
    listen(store, BUDDY_LIST_UPDATED, [this] { scheduleRefresh(_friendsStale); });
    listen(store, BUDDY_PENDING_UPDATED, [this] { scheduleRefresh(_requestsStale); });
    // Any error from the store gives the battle button back, whichever request caused it. The
    // error's own words are shown just when it carries no message id; otherwise the text is looked
    // up by that id.
    listen(store, BUDDY_ERROR, [this](const FriendResult& error) {
        setInvitationPending(false);
        const bool hasOnlyWords = error.messageId.empty() && !error.message.empty();
        Toast::show(hasOnlyWords ? error.message : TextManager::getStringOr(error.messageId, "buddy_error"),
                    ERROR_SECONDS);
    });
    EventDispatcher& hub = Hub::events();
    // A successful invitation leaves the button disabled; a failed one enables it again for
    // another try.
    listen(hub, BUDDY_BATTLE_INVITE_RESULT,
           [this](const BattleInviteResult& result) { setInvitationPending(result.success); });
    listen(hub, BUDDY_INVITATION_REPLY, [] { Toast::show(getString("buddy_reply_received"), NOTICE_SECONDS); });
}

void BuddyPanel::show() {
    // refresh() writes into _list, so addListCard() must have run by now. validate() stands inside
    // the guarded work so that an exception it raises is reported under this phase as well.
    attempt("initial_validation", [this] {
        refresh();
        CatalogPane::show();
        validate();
    });
}

Ref<Button> BuddyPanel::createHeaderAction() {
    const Ref<Button> button = CatalogPaneHeader::makeCloseButton();
    button->setName("buddy_refresh_btn");
    button->setStyleName(styles::SIMPLE_BUTTON);
    button->setIcon(keshTexture("icon_refresh"));
    // The button is captured as a plain pointer, because a Ref held by its own listener could keep
    // it alive. Hiding it stops a second press from asking for the same state again.
    listen(*button, TRIGGERED, [refresh = button.get()] {
        refresh->setVisible(false);
        BuddyManager::instance().loadSocialState();
    });
    return button;
}

void BuddyPanel::addActionsCard() {
    const auto card = addChild(make<LayoutGroup>(
        VerticalLayout{.gap = ACTION_GAP, .padding = {CARD_PADDING}, .vAlign = VAlign::Center, .stretch = true}));
    dressAsCard(*card, ACTIONS_CARD);
    // Leaves 300 - 2 * 14 = 272 for the divider and the mode line.
    const double width = ACTIONS_CARD.width - 2 * CARD_PADDING;

    _input = card->addChild(make<TextInput>(getString("buddy_username")));
    listen(*_input, ENTER_PRESSED, &BuddyPanel::addFriend);
    _addButton = card->addChild(make<Button>(getString("buddy_add")));
    listen(*_addButton, TRIGGERED, &BuddyPanel::addFriend);
    listen(*card->addChild(make<Button>(getString("buddy_invite"), styles::COSMETICS_BUTTON)), TRIGGERED,
           [] { shareInvitation(); });

    card->addChild(make<Quad>(width, DIVIDER_HEIGHT, KeshTheme::LIGHT_BLUE_TEXT_COLOR, DIVIDER_ALPHA));
    // Stays blank until the list first raises CHANGE, which refreshFriends() does at its end even
    // when nobody is ticked.
    _modeLine = card->addChild(
        make<TextBox>(width, MODE_LINE_HEIGHT, "", TextBoxFormat::title(24).centered().singleLine().shrinkTo()));
    _battleButton = card->addChild(make<Button>(getString("buddy_friendly_battle"), styles::CALL_TO_ACTION_BUTTON));
    listen(*_battleButton, TRIGGERED, &BuddyPanel::inviteToBattle);
}

void BuddyPanel::addListCard() {
    // The rows get their width here once: 546 - 2 * 14 = 518.
    _list = addChild(make<BuddyList>(LIST_CARD.width - 2 * CARD_PADDING));
    dressAsCard(*_list, LIST_CARD);
    _list->setPadding({.top = CARD_PADDING, .bottom = CARD_PADDING});
    listen(*_list, CHANGE, &BuddyPanel::updateModeLine);
}

void BuddyPanel::scheduleRefresh(bool& section) {
    // Both flags are looked at before the new one is set, since a raised flag means that a refresh
    // is already due. If three events arrive together, the first plans the call and the other two
    // just raise flags. Before the first show() both are up, so nothing is planned and show()
    // builds the sections.
    if (!_friendsStale && !_requestsStale)
        delayCall(0, [this] { attempt("deferred_social_refresh", [this] { refresh(); }); });
    section = true;
}

void BuddyPanel::refresh() {
    // Each flag is lowered before its section is built, so a change announced during the build
    // raises it again instead of being wiped out afterwards.
    if (std::exchange(_friendsStale, false))
        _list->refreshFriends();
    if (std::exchange(_requestsStale, false))
        _list->refreshRequests();
}

void BuddyPanel::attempt(std::string_view phase, const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        // The exception can be described only while it is being handled, so this stays inside the
        // catch block. The report goes first because it reads the position and stage size of the
        // pane, which CLOSE may change.
        report(phase, describeCurrentException());
        dispatch(CLOSE);
    }
}

/// Tells the server what broke, when it can be told; a report that fails in its turn is let go.
void BuddyPanel::report(std::string_view phase, const UncaughtError& error) {
    if (!Hub::isConnected())
        return;
    // Runs inside the catch block of attempt(): an exception leaving here would skip the CLOSE
    // that follows the report.
    try {
        const BuddyManager& store = BuddyManager::instance();
        // Off the stage there is no area to measure, so both stage sizes are sent as 0.
        const Value context = Value::object({{"component", "BuddyPanel"},
                                             {"phase", phase},
                                             {"friendCount", store.buddies().size()},
                                             {"blockedCount", store.blockedUsers().size()},
                                             {"incomingRequestCount", store.incomingRequests().size()},
                                             {"outgoingRequestCount", store.outgoingRequests().size()},
                                             {"stageWidth", isOnStage() ? fillWidth() : 0},
                                             {"stageHeight", isOnStage() ? fillHeight() : 0},
                                             {"panelWidth", PANE_SIZE.x},
                                             {"panelHeight", PANE_SIZE.y},
                                             {"panelX", x()},
                                             {"panelY", y()}});
        // The pane's errors are not captured: they have no record of their own.
        RecordTraffic::instance().requestRecordEvent("error", ClientErrorDiagnostics::errorReport(error, context));
    } catch (...) {
        GameLog::print("BuddyPanel: the report of a broken pane failed");
    }
}

void BuddyPanel::addFriend() {
    playSound("sfx_gui_select");
    if (_input->text().empty()) {
        TextCallout::show(getString("buddy_select"), *_addButton);
    } else {
        // The text is read for the request before the field is emptied. The field does not wait
        // for the answer, so a refused name has to be typed again.
        FriendTraffic::instance().requestFriendRequestSend(nameOrTag(_input->text()));
        _input->setText("");
    }
}

void BuddyPanel::updateModeLine() {
    // The number of distinct names picks the mode, not the number of ticked rows. A number with no
    // mode yields an empty view, shown as "-"; inviteToBattle() refuses the same case.
    const std::string_view mode = friendlyModeFor(_list->selectedNames().size());
    _modeLine->setText(
        concat(getString("select_game_mode"), ": ", mode.empty() ? "-" : getString(concat("game_mode_", mode))));
}

void BuddyPanel::inviteToBattle() {
    playSound("sfx_gui_select");
    const std::vector<std::string> names = _list->selectedNames();
    const std::string_view mode = friendlyModeFor(names.size());
    // Asked before the mode, so that an empty selection leads to the hint to pick friends and not
    // to the one about an unknown mode.
    if (names.empty()) {
        Toast::show(getString("buddy_invite_no_selection"), ERROR_SECONDS);
        TextCallout::show(getString("buddy_select"), *_battleButton);
    } else if (mode.empty()) {
        TextCallout::show(getString("buddy_unknown_game_mode"), *_battleButton);
    } else {
        // Set before the request goes out, so that an answer arriving during the call is not
        // overwritten by the waiting state.
        setInvitationPending(true);
        InvitationTraffic::instance().requestBuddyBattleInvite(mode, names);
    }
}

void BuddyPanel::setInvitationPending(bool pending) {
    _battleButton->setEnabled(!pending);
    _battleButton->setAlpha(pending ? PENDING_ALPHA : 1);
}

}  // namespace brannoc
