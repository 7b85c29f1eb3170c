/*
 * Sends the player's words, emotes and wishes to the traffic singletons and redraws when their
 * answers come back over the hub; nothing here waits for an answer. initialize builds the controls
 * and the list once and subscribes, so enter must come after it, when the view stands in its body.
 * refresh serves the answers that change what is shown: it brings the controls up to date and then
 * the list, unless the donation picker has taken their place. The times at which the player may
 * send or ask again are kept in the screen's chat memory, not in the view.
 */
#include "client/ui/menu/screen/battalion/ClanChatView.h"

#include "client/lang/LanguageLoader.h"
#include "client/manager/clan/ClanGiftManager.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/model/PlayerClan.h"
#include "client/server/model/PlayerCollection.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/ClanChatTraffic.h"
#include "client/server/traffic/ClanDonationTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/clan/ClanPickers.h"
#include "client/ui/menu/screen/battalion/ClanChatList.h"
#include "client/ui/menu/screen/battalion/ClanDonationPicker.h"
#include "client/util/StringUtil.h"
#include "platform/core/Runtime.h"
#include "protocol/BattlePass.h"
#include "protocol/Clans.h"

#include <algorithm>

namespace brannoc {

using namespace ClanKit;

namespace {

constexpr double COLUMN_GAP = 24;
constexpr double CONTROLS_SHARE = 0.4;
constexpr double EMOTE_PICKER_HEIGHT = 230;
constexpr int SEND_COOLDOWN_MS = 3000;
constexpr double COOLING_ALPHA = 0.55;
// No event tells that a send cooldown has run out, so the buttons are looked at on this beat and
// wake up to about a quarter of a second late.
constexpr double CONTROLS_REFRESH_MS = 250;
constexpr double SEND_WIDTH = 150;
constexpr double EMOTES_WIDTH = 170;
constexpr double REQUEST_WIDTH = 330;

double viewWidth() {
    return screenWidth() - 2 * SCREEN_PADDING;
}

}  // namespace

void ClanChatView::initialize() {
    ClanGiftManager::instance().enterChat();
    editLayout<VerticalLayout>().padding = {.top = SECTION_GAP, .bottom = BOTTOM_DOCK_HEIGHT + SECTION_GAP};
    // The controls stand where the reading starts, the messages after them; on an upright screen, too narrow for both
    // side by side at their size, the messages stand under them.
    if (isUpright()) {
        _split = addChild(make<LayoutGroup>(VerticalLayout{.gap = SECTION_GAP}));
        _split->setLayoutData({.percentHeight = 100});
        _split->addChild(buildControls(viewWidth()));
        _list = _split->addChild(make<ClanChatList>(viewWidth()));
        _list->setLayoutData({.percentHeight = 100});
    } else {
        const double width = viewWidth() - COLUMN_GAP;
        _split = addChild(
            make<LayoutGroup>(HorizontalLayout{.gap = COLUMN_GAP, .stretch = true, .reversed = isRightToLeft()}));
        _split->setLayoutData({.percentHeight = 100});
        _split->addChild(buildControls(width * CONTROLS_SHARE));
        _list = _split->addChild(make<ClanChatList>(width * (1 - CONTROLS_SHARE)));
    }

    listen(*_list, ClanChatMessageRow::ACTION, &ClanChatView::onRowAction);
    listen(hub(), CLAN_CHAT_HISTORY, [this](const ClanChatHistoryAnswer& answer) {
        _list->setLastRead(answer.status.lastReadMessageId);
        refresh(true);
    });
    listen(hub(), CLAN_CHAT_MESSAGE, &ClanChatView::onMessage);
    // Another device of the player's may have read further.
    listen(hub(), CLAN_CHAT_READ, [this](const ClanChatReadAnswer& answer) {
        if (answer.lastReadMessageId != 0)
            _list->setLastRead(answer.lastReadMessageId);
    });
    listen(hub(), CLAN_CHAT_REPORT, [this](const ClanChatReportAnswer& answer) {
        if (answer.success)
            setStatus(getString("clan_chat_reported"), SUCCESS_COLOR);
        else
            setStatus(fill("clan_chat_report_failed", localizedReasonCode(answer.reasonCode)));
    });
    listen(hub(), CLAN_DONATION_STATE, [this] { refresh(); });
    listen(hub(), UPDATE_USER_CARTRIDGES, [this] { refresh(); });
    listen(hub(), CLAN_DONATION_REQUEST, &ClanChatView::onRequested);
    listen(hub(), CLAN_DONATION_DONATE, &ClanChatView::onDonated);
    listen(ClanGiftManager::instance(), ClanGiftManager::CHANGED, &ClanChatView::onGiftChange);
    every(CONTROLS_REFRESH_MS, [this] { refreshControls(); });
}

Ref<LayoutGroup> ClanChatView::buildControls(double width) {
    auto column = makeColumn(CONTROL_GAP);
    _input = column->addChild(makeInput("clan_chat_message_prompt", width));
    _input->setMaxChars(CLAN_CHAT_MAX_LENGTH);
    listen(*_input, ENTER_PRESSED, &ClanChatView::sendText);
    const auto buttons = column->addChild(makeReadingRow());
    _sendButton = buttons->addChild(makeButton("clan_chat_send", SEND_WIDTH, [this] { sendText(); }));
    _emoteButton = buttons->addChild(
        makeButton("clan_chat_emotes", EMOTES_WIDTH, [this] { _emotes->setPresent(!_emotes->isVisible()); }));
    _requestButton = column->addChild(makeButton(
        "clan_donation_request", REQUEST_WIDTH, [this] { showDonationPicker(); },
        styles::SIMPLE_CALL_TO_ACTION_BUTTON));
    _status = column->addChild(makeNote("", ERROR_COLOR, width));
    _status->setPresent(false);
    _emotes = column->addChild(make<ClanEmotePicker>(PlayerCollection::ownedEmotes(), width, EMOTE_PICKER_HEIGHT));
    _emotes->setPresent(false);
    listen(*_emotes, ClanEmotePicker::PICKED, [this](const std::string& id) {
        // An emote is sent with no check of the cooldown here; refreshControls makes the open
        // picker untouchable while one runs.
        ClanChatTraffic::instance().requestClanChatSendEmote(id);
        _emotes->setPresent(false);
        beginSendCooldown();
    });
    return column;
}

// Both requests are answered later over the hub, and the refresh at the end shows what is already
// held meanwhile. The view must stand inside a Control by then, because that ancestor is laid out
// here.
void ClanChatView::enter() {
    ClanChatTraffic::instance().requestClanChatHistory();
    ClanDonationTraffic::instance().requestClanDonationState();
    // The list finds its end only once the body has given this view its size.
    findAncestor<Control>()->validate();
    refresh(true);
}

// With the picker open the list is hidden in _split, so it is left alone; closeDonationPicker
// refreshes it once for all that came in between.
void ClanChatView::refresh(bool jumpToEnd) {
    refreshControls();
    if (!_picker)
        _list->refresh(jumpToEnd);
}

// Sending needs an open chat and a cooldown that has ended; typing needs only the open chat, so
// the player can write the next message during the wait.
void ClanChatView::refreshControls() {
    const bool open = playerClan().isChatOpen();
    const bool maySend = open && uptimeMs() >= screen().chatMemory().maySendAt;
    _input->setEnabled(open);
    _sendButton->setEnabled(maySend);
    _emoteButton->setEnabled(maySend);
    _emotes->setTouchable(maySend);
    _requestButton->setEnabled(open);
    // The button is only dimmed during the cooldown and still takes a press, which
    // showDonationPicker answers with the time left.
    _requestButton->setAlpha(donationCooldown() > 0 ? COOLING_ALPHA : 1);
}

void ClanChatView::setStatus(const std::string& text, Color color) {
    _status->setText(text);
    _status->setColor(color);
    _status->setPresent(true);
}

// Talking

void ClanChatView::sendText() {
    // Enter in the field arrives here without passing the send button, so the button's state is
    // asked for as well; it stands for both the open chat and the cooldown. Text of spaces alone
    // is trimmed to nothing and not sent.
    const std::string text = trim(_input->text());
    if (text.empty() || !_sendButton->isEnabled())
        return;
    ClanChatTraffic::instance().requestClanChatSendText(text);
    _input->setText("");
    beginSendCooldown();
}

void ClanChatView::beginSendCooldown() {
    // Measured on the uptime clock, the same that refreshControls reads: sent at 10000, the next
    // may go at 13000. Refreshing at once disables the buttons without waiting for the next beat.
    screen().chatMemory().maySendAt = uptimeMs() + SEND_COOLDOWN_MS;
    refreshControls();
}

// A message of the player's own brings the list to its end; one from somebody else, or an answer
// without a message, only redraws it.
void ClanChatView::onMessage(const ClanChatAnswer& answer) {
    if (!answer.success)
        return setStatus(localizedReasonCode(answer.reasonCode));
    refresh(answer.chatMessage && answer.chatMessage->senderUserId == loggedInUserID());
}

// A row may raise Donate only for a message that has a donation, and ClaimGift only for one with a
// gift, since both are read here without a check.
void ClanChatView::onRowAction(const ClanChatMessageRow::Action& action) {
    using Wish = ClanChatMessageRow::Wish;
    const ClanChatMessage& message = action.message;
    switch (action.wish) {
        case Wish::Report: return ClanChatTraffic::instance().requestClanChatReport(message.id);
        case Wish::Mute: return _list->toggleMute(message.senderUserId);
        case Wish::Blacklist:
            return screen().changeBlacklist(
                {.message =
                     fill("clan_blacklist_add_confirm", StringUtil::nameInSentence(playerName(message.senderUsername))),
                 .labelKey = "clan_blacklist",
                 .danger = true},
                BlacklistAction::Add, message.senderUserId, true);
        case Wish::Donate: return donate(*message.donation, *action.source);
        case Wish::ClaimGift:
            _giftOrigin = action.source->stageBounds().center();
            ClanGiftManager::instance().claim(*message.gift);
    }
}

// Donations and gifts

int ClanChatView::donationCooldown() const {
    // Takes the latest of the end the server last gave and those of the player's own requests in
    // the clan: with 60 seconds left by one and 90 by the other, the answer is 90. Above zero
    // means that the player has to wait.
    std::int64_t end = screen().chatMemory().mayAskAt;
    for (const DonationRequest& request : playerClan().donationRequests) {
        if (request.ownerUserId == loggedInUserID())
            end = std::max(end, request.cooldownEndsAt);
    }
    return secondsUntil(end);
}

void ClanChatView::showDonationPicker() {
    if (screen().showBenefitsCallout(*_requestButton))
        return;
    if (const int cooldown = donationCooldown(); cooldown > 0) {
        const std::string text = localizedReasonCode(wireName(DonationRefusal::Cooldown), cooldown);
        showToast(text);
        return setStatus(text, WARNING_COLOR);
    }
    // Hidden, not disposed, so the draft in the field and the subscriptions to the list survive
    // until the picker closes.
    _split->setPresent(false);
    _picker = addChild(make<ClanDonationPicker>(viewWidth(), actualHeight() - SECTION_GAP));
    listen(*_picker, CLOSE, &ClanChatView::closeDonationPicker);
    listen(*_picker, ClanDonationPicker::PICKED, [this](const std::string& cardId) {
        ClanDonationTraffic::instance().requestClanDonationCreate(cardId);
        closeDonationPicker();
        setStatus(getString("clan_donation_requesting"), INFO_COLOR);
    });
}

// The order matters: refresh skips the list while _picker is set, and the list can find its end
// only after the split is shown again and laid out by validate.
void ClanChatView::closeDonationPicker() {
    _picker.disposeAndReset();
    _split->setPresent(true);
    validate();
    refresh(true);
}

void ClanChatView::onRequested(const DonationAnswer& answer) {
    const int cooldown = answer.cooldownRemaining.value_or(0);
    // Stored for refusals as well as successes, since both may carry a wait. 30 seconds become
    // 30000 ms added to the wall clock; the wide factor matters because an int product would
    // overflow above 2147483 seconds.
    if (cooldown > 0)
        screen().chatMemory().mayAskAt = wallMs() + std::int64_t{cooldown} * 1000;
    if (!answer.success)
        return setStatus(fill("clan_donation_failed", localizedReasonCode(answer.reasonCode, cooldown)));
    setStatus(getString("clan_donation_requested"), SUCCESS_COLOR);
    enter();
}

void ClanChatView::donate(const DonationRequest& request, DisplayObject& button) {
    // A request with id 0 is passed over in silence; onDonated relies on 0 never being a key in
    // _donationOrigins.
    if (request.id == 0 || screen().showBenefitsCallout(button))
        return;
    if (const std::string limit = playerClan().donationCapReason(request); !limit.empty()) {
        showToast(getString(limit));
        return setStatus(getString(limit));
    }
    // Kept by request, so that answers to several donations each find the button they came from.
    _donationOrigins[request.id] = button.stageBounds().center();
    ClanDonationTraffic::instance().requestClanDonationDonate(request.id);
    setStatus(getString("clan_donation_donating"), INFO_COLOR);
}

void ClanChatView::onDonated(const DonationAnswer& answer) {
    refresh();
    // An unknown reason gives no value, equals neither limit and falls through. For a limit the
    // donation state is asked for anew, because the press got past donationCapReason on what was
    // known here.
    if (const std::optional<DonationRefusal> refusal = fromWireName<DonationRefusal>(answer.reasonCode);
        refusal == DonationRefusal::MemberLimit || refusal == DonationRefusal::DailyCap) {
        ClanDonationTraffic::instance().requestClanDonationState();
        showToast(getString(answer.reasonCode));
        return setStatus(getString(answer.reasonCode));
    }
    if (!answer.success)
        return setStatus(fill("clan_donation_failed", localizedReasonCode(answer.reasonCode, donationCooldown())));

    setStatus(answer.rewardMessage.empty() ? getString("clan_donation_donated") : answer.rewardMessage, SUCCESS_COLOR);
    CartridgeTraffic::instance().requestUserCartridges();
    StatsTraffic::instance().requestUserStats();
    ClanDonationTraffic::instance().requestClanDonationState();
    StatsEffect effect{.currency = "xp", .amount = answer.rewardXp.value_or(0), .mode = StatsEffect::Mode::Rise};
    // extract finds the origin and removes it in one step. Without a request in the answer the key
    // is 0, nothing is found, and the effect keeps its default position.
    if (const auto origin = _donationOrigins.extract(answer.request ? answer.request->id : 0))
        effect.globalPosition = origin.mapped();
    if (effect.amount > 0)
        bubble(REQUEST_STATS_EFFECT, effect);
}

void ClanChatView::onGiftChange(const std::optional<ClanGiftOutcome>& outcome) {
    refresh();
    // Only BalanceLimit is told by its own reason; the other refusals share one general text. A
    // change without an outcome ends with the redraw.
    if (outcome && !outcome->success)
        setStatus(getString(fromWireName<PassRefusal>(outcome->reason) == PassRefusal::BalanceLimit
                                ? outcome->reason
                                : std::string(wireName(ClanChatRefusal::GiftFailed))));
    else if (outcome && outcome->granted > 0)
        bubble(REQUEST_STATS_EFFECT, {.currency = "coin", .amount = outcome->granted, .globalPosition = _giftOrigin});
}

}  // namespace brannoc
