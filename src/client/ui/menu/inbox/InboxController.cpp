/*
 * Holds the inbox messages and shows them in a list pop-up with a detail pop-up above it. Answers
 * from the server arrive through the hub whether or not a pop-up is open, change _messages or the
 * pending flags, and then redraw; the redraw methods return early when their pop-up is gone.
 * _selected is a copy of the opened message, so the detail can still show one that has left the
 * list. _claimPending and _resolvePending each hold back a second request until an answer comes or
 * the detail closes.
 */
#include "client/ui/menu/inbox/InboxController.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/traffic/ClanTraffic.h"
#include "client/server/traffic/InboxTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/inbox/InboxDetailPanel.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"
#include "platform/controls/PopUps.h"
#include "platform/controls/Toast.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/ClanAdmissions.h"

#include <algorithm>

namespace brannoc {
namespace {

using TextManager::getString;

constexpr double LIST_WIDTH = 760;
constexpr double LIST_HEIGHT = 560;
constexpr double LIST_PADDING = 20;
constexpr double OVERLAY_ALPHA = 0.9;
constexpr double ROW_WIDTH = LIST_WIDTH - 2 * LIST_PADDING;
constexpr double ROW_HEIGHT = 80;
constexpr double ROW_PADDING = 18;
constexpr double LINE_HEIGHT = 32;
constexpr std::size_t PREVIEW_LENGTH = 88;
constexpr double FAILURE_TOAST_SECONDS = 0.9;
constexpr double CLAIMED_TOAST_SECONDS = 0.7;
constexpr double RESOLVED_TOAST_SECONDS = 0.75;

EventDispatcher& hub() {
    return Hub::events();
}

// Makes one line of the text: each run of blanks shrinks to a single space, so "a \n\tb" becomes
// "a b". A text within the limit of 88 stays whole; a longer one is cut to 85 and gets three dots,
// which makes 88 again.
std::string trimPreview(std::string_view text) {
    std::string line;
    for (const char letter : text) {
        const bool isBlank = contains(" \t\n\v\f", {&letter, 1});
        if (!isBlank || !line.ends_with(' '))
            line += isBlank ? ' ' : letter;
    }
    return cutToLength(line, PREVIEW_LENGTH) == line ? line : cutToLength(line, PREVIEW_LENGTH - 3) + "...";
}

Ref<Button> makeRow(const InboxMessage& message) {
    auto row = make<Button>("", message.isRead() ? styles::SIMPLE_GRAY_BUTTON : styles::SIMPLE_BUTTON);
    row->setName(concat(message.campaignId));
    row->setSize(ROW_WIDTH, ROW_HEIGHT);
    const auto addLine = [&](const std::string& text, const TextBoxFormat& format, double middle) {
        const auto line =
            row->addChild(make<TextBox>(ROW_WIDTH - 2 * ROW_PADDING, LINE_HEIGHT, trimPreview(text), format));
        // Lets the touch through to the button beneath, which is what opens the message.
        line->setTouchable(false);
        line->setX(ROW_PADDING);
        line->centerGlyphsVertically(middle);
    };
    // A title alone is centred at 80 * 0.47 = 37.6, near the middle of the row; with a body it
    // moves up to 23.2 and the body sits at 52.8.
    addLine(message.title, TextBoxFormat::title(24).followingText(message.title).singleLine().shrinkTo(20),
            ROW_HEIGHT * (message.body.empty() ? 0.47 : 0.29));
    if (!message.body.empty())
        addLine(message.body, TextBoxFormat::body(20).followingText(message.body).singleLine().shrinkTo(16),
                ROW_HEIGHT * 0.66);
    return row;
}

}  // namespace

void InboxController::initialize() {
    listen(hub(), INBOX_SYNC_RESULT, &InboxController::handleSyncResult);
    listen(hub(), INBOX_UPDATE_RESULT, &InboxController::handleUpdateResult);
    listen(hub(), INBOX_CLAIM_RESULT, &InboxController::handleClaimResult);
    listen(hub(), CLAN_INVITE_RESOLVE, &InboxController::handleClanInviteResolveResult);
}

bool InboxController::hasUnreadMessages() const {
    return !std::ranges::all_of(_messages, &InboxMessage::isRead);
}

bool InboxController::hasClaimableRewards() const {
    return std::ranges::any_of(_messages, &InboxMessage::canClaim);
}

bool InboxController::hasPendingClanInvites() const {
    return std::ranges::any_of(_messages, &InboxMessage::canResolveClanInvite);
}

void InboxController::refreshData() {
    // Raised before the list is rebuilt, so that an empty list says it is refreshing and not that
    // there are no messages.
    _syncPending = true;
    InboxTraffic::instance().requestInboxSync();
    rebuildList();
}

// The pop-ups

void InboxController::showPopup() {
    // Clears away an earlier list and detail first, since _list can keep track of just one pop-up.
    closePopup();
    const auto list = make<Panel>(getString("inbox"));
    list->setName("inbox_list");
    list->setHeaderFactory([this] {
        return InboxDetailPanel::makeHeader(HAlign::Center, "inbox_close_btn", [this] {
            playSound("sfx_gui_cancel");
            closePopup();
        });
    });
    list->setSize(LIST_WIDTH, LIST_HEIGHT);
    list->setPadding(LIST_PADDING);
    list->setLayout(VerticalLayout{.gap = 10});
    list->setHorizontalScrollPolicy(ScrollPolicy::Off);
    const auto overlay = makeOverlay(OVERLAY_ALPHA);
    listen(*overlay, TRIGGERED, [this] {
        playSound("sfx_gui_cancel");
        closePopup();
    });
    _list = popUps().add(list, {.overlay = overlay});
    // Fills the list from the messages already held; opening it sends no request.
    rebuildList();
}

void InboxController::closePopup() {
    closeDetailPopup();
    _list.disposeAndReset();
}

void InboxController::closeDetailPopup() {
    _detail.disposeAndReset();
    _selected.reset();
    // The flags belong to the open detail: left standing, they would block the claim or the reply
    // of the next message opened.
    _claimPending = _resolvePending = false;
}

void InboxController::rebuildList() {
    if (!_list)
        return;
    // Rows are not updated in place; any change of the messages makes them all anew.
    _list->disposeChildren();
    if (_messages.empty()) {
        const auto info = _list->addChild(make<TextBox>(
            ROW_WIDTH, LIST_HEIGHT * 0.7, getString(_syncPending ? "inbox_refreshing" : "inbox_no_messages"),
            TextBoxFormat::body(24).centered()));
        info->setVerticalAlign(VAlign::Center);
    }
    // Each row captures its own copy of the message, because _messages may be sorted or replaced
    // while the row is still on screen.
    for (const InboxMessage& message : _messages)
        listen(*_list->addChild(makeRow(message)), TRIGGERED, [this, message] { openMessage(message); });
}

void InboxController::openMessage(const InboxMessage& message) {
    _selected = message;
    _detail = popUps().add(make<InboxDetailPanel>());
    listen(*_detail, InboxDetailPanel::CLAIM_REQUESTED, &InboxController::claim);
    listen(*_detail, InboxDetailPanel::INVITE_ANSWERED, &InboxController::resolveInvite);
    refreshDetailPanel();
    // This just asks; the message turns read in the list once handleUpdateResult() has the answer.
    if (!message.isRead())
        InboxTraffic::instance().requestInboxMarkRead(message.campaignId);
}

void InboxController::refreshDetailPanel() {
    if (!_detail)
        return;
    if (!_selected)
        return _detail->showMissing();
    // A message still in the list refreshes the copy, so the detail follows the latest sync. One
    // that is missing is shown from the last copy and marked as withdrawn.
    const InboxMessage* listed = find(_selected->campaignId);
    if (listed)
        _selected = *listed;
    _detail->showMessage(*_selected, {.withdrawn = !listed, .claiming = _claimPending, .resolving = _resolvePending});
}

void InboxController::refreshViews() {
    dispatch(MESSAGES_CHANGED);
    rebuildList();
    refreshDetailPanel();
}

void InboxController::claim() {
    if (_claimPending || !_selected || _selected->campaignId == 0)
        return;
    // The panel is redrawn in its claiming state before the request leaves.
    _claimPending = true;
    refreshDetailPanel();
    InboxTraffic::instance().requestInboxClaim(_selected->campaignId);
}

void InboxController::resolveInvite(bool accept) {
    // The invitation must be open to an answer before clanInvite is read below.
    if (_resolvePending || !_selected || !_selected->canResolveClanInvite())
        return;
    _resolvePending = true;
    ClanTraffic::instance().requestClanInviteResolve(_selected->clanInvite->id,
                                                     accept ? ClanInviteReply::Accept : ClanInviteReply::Reject);
    refreshDetailPanel();
}

// The list, and the server's answers

InboxMessage* InboxController::find(std::int64_t campaignId) {
    const auto found = std::ranges::find(_messages, campaignId, &InboxMessage::campaignId);
    return found == _messages.end() ? nullptr : &*found;
}

void InboxController::sortMessages() {
    // Newest first, and the higher campaign id first at equal times: (500, 3), (400, 9), (500, 8)
    // become (500, 8), (500, 3), (400, 9).
    std::ranges::sort(_messages, std::greater(),
                      [](const InboxMessage& message) { return std::pair(message.receivedAt, message.campaignId); });
}

void InboxController::handleSyncResult(const InboxSync& answer) {
    _syncPending = false;
    // A failed sync keeps the messages held so far. The rebuild is still needed, as an empty list
    // would otherwise go on saying that it is refreshing.
    if (!answer.success)
        return rebuildList();
    _messages = answer.messages;
    sortMessages();
    refreshViews();
}

void InboxController::handleUpdateResult(const InboxUpdate& answer) {
    if (!answer.success) {
        // A failed update also ends a waiting claim, so that the panel leaves its claiming state.
        if (std::exchange(_claimPending, false))
            refreshDetailPanel();
        return;
    }
    InboxMessage* message = find(answer.campaignId);
    // Just the plain case is handled locally: a known, unread message with no claim under way.
    // Anything else, such as an id that is not in the list, fetches the whole inbox again.
    if (_claimPending || answer.campaignId <= 0 || !message || message->isRead())
        return refreshData();
    // Stamped with the local clock; the next successful sync replaces it with the server's value.
    message->readAt = wallMs();
    refreshViews();
}

void InboxController::handleClaimResult(const InboxUpdate& answer) {
    _claimPending = false;
    if (!answer.success) {
        Toast::show(getString(answer.reasonCode.empty() ? "inbox_claim_failed" : answer.reasonCode),
                    FAILURE_TOAST_SECONDS);
        return refreshDetailPanel();
    }
    // Sent before the views are redrawn, so the effect starts from where the reward stands in the
    // open detail. With the detail closed it starts from the centre, and without an updated
    // message in the answer the selected one is passed on.
    dispatch(REWARD_CLAIMED,
             {answer.updated ? answer.updated : _selected, _detail ? _detail->rewardEffectOrigin() : DESIGN_CENTER});
    if (answer.updated && answer.updated->campaignId > 0) {
        // The old entry is taken out before the new one goes in, so an id is not listed twice, and
        // a message that was not held yet is simply added. The append puts it last, hence the
        // sort.
        std::erase_if(_messages,
                      [&](const InboxMessage& held) { return held.campaignId == answer.updated->campaignId; });
        _messages.push_back(*answer.updated);
        sortMessages();
    }
    refreshViews();
    StatsTraffic::instance().requestUserStats();
    Toast::show("Reward claimed", CLAIMED_TOAST_SECONDS);
}

void InboxController::handleClanInviteResolveResult(const ClanInviteAction& answer) {
    _resolvePending = false;
    if (answer.success) {
        // The answer does not say what the message looks like now, so inbox and clan state are
        // both asked for; the sync then redraws the list.
        InboxTraffic::instance().requestInboxSync();
        ClanTraffic::instance().requestClanState();
        Toast::show(
            getString(answer.reply == ClanInviteReply::Accept ? "clan_invite_accepted" : "clan_invite_rejected"),
            RESOLVED_TOAST_SECONDS);
    } else {
        Toast::show(getString(answer.reasonCode.empty() ? "clan_invite_resolve_failed" : answer.reasonCode),
                    FAILURE_TOAST_SECONDS);
    }
    // Runs after success and failure alike, because the cleared flag has to reach the open panel
    // in either case.
    refreshDetailPanel();
}

}  // namespace brannoc
