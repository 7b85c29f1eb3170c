/*
 * Draws one chat message from a ChatRowState and turns the player's taps into bubbled actions. The
 * constructor chooses a donation card, system line, emote or text bubble by the message's kind,
 * and the state stays fixed afterwards, so a changed message needs a new row. Spoken messages of
 * other players also track touches: a tap opens a callout of actions. Its buttons, like those for
 * claiming and donating, end in raise(), which closes the callout and bubbles the wish together
 * with the message.
 */
#include "client/ui/menu/screen/battalion/ClanChatMessageRow.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "client/manager/AudioManager.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/model/PlayerCollection.h"
#include "client/stage/Assets.h"
#include "client/ui/general/ChatBubble.h"
#include "client/ui/general/Emote.h"
#include "client/ui/general/TwoLineButton.h"
#include "client/ui/menu/clan/ClanDonationProgressCard.h"
#include "client/ui/menu/clan/ClanKit.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Callout.h"
#include "platform/core/Calendar.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

#include <algorithm>

namespace brannoc {

using namespace ClanKit;

namespace {

constexpr double SIDE_PADDING = 10;
// A finger that moves farther than this is dragging, not tapping.
constexpr double TAP_MOVE_TOLERANCE = 12;
constexpr double EMOTE_SCALE = 0.75;
constexpr double EMOTE_NAME_WIDTH = 260;
/// Where an emote stands below its sender's name.
constexpr double EMOTE_TOP = 29;
constexpr double HIDDEN_WIDTH = 300;
constexpr Color HIDDEN_COLOR = 0x999999;
constexpr Color SYSTEM_COLOR = 0x9FC5FF;
/// System lines and donation cards keep this far from the row's sides.
constexpr double CARD_MARGIN = 8;
constexpr double DONATION_CARD_MIN_WIDTH = 430;
constexpr double CLAIM_WIDTH = 140;
constexpr double DONATE_WIDTH = 200;
constexpr double ACTION_WIDTH = 180;
constexpr double DIMMED_ALPHA = 0.7;

// Groups the thousands first and then converts the digits. The cast to double is exact up to 2^53
// coins.
std::string coinText(std::int64_t coins) {
    return StringUtil::getLocalDigits(StringUtil::thousandSeparated(static_cast<double>(coins)));
}

// Goes from the most specific text to the least: premium pass, member event, clan event, and at
// last the body itself. An event that this code does not know is thus shown as it was sent.
std::string formatSystemMessage(const ClanChatMessage& message) {
    // The full sentence needs both a benefactor and a positive number of coins. With neither these
    // nor a body, the message ends as "clan_updated" below.
    if (message.announcesPremiumPass) {
        if (!message.benefactor.empty() && message.giftCoins > 0)
            return replaceAll(replaceAll(TextManager::getPlural("clan_system_battle_pass_premium",
                                                                static_cast<double>(message.giftCoins)),
                                         "{coins}", coinText(message.giftCoins)),
                              "{name}", StringUtil::nameInSentence(message.benefactor));
        // An announcement that cannot be told in full is shown as the server wrote it.
        if (!message.body.empty())
            return message.body;
    }
    if (message.body.empty())
        return getString("clan_updated");
    // The first part is the event's code. For member events the second is the member's name, which
    // is left empty when it is absent.
    const std::vector<std::string> parts = split(message.body, CLAN_EVENT_SEPARATOR);
    const std::string& code = parts.front();
    // Asking for the text first lets a member event without a translation fall through to the
    // cases below.
    if (code.starts_with(CLAN_MEMBER_EVENT_PREFIX) && TextManager::hasString("clan_system_" + code))
        return fill("clan_system_" + code, StringUtil::nameInSentence(parts.size() > 1 ? parts[1] : ""));
    // An unknown code gives an empty optional, which equals none of the events compared below.
    const std::optional<ClanEvent> event = fromWireName<ClanEvent>(code);
    if (event == ClanEvent::Created)
        return getString("clan_system_created");
    // The event may arrive under its wire name or as the separate constant; both lead to the same
    // text, and renaming works likewise.
    if (event == ClanEvent::DescriptionChanged || code == CLAN_EVENT_DESCRIPTION_CHANGED)
        return getString("clan_system_description_changed");
    return event == ClanEvent::Renamed || code == CLAN_EVENT_NAME_CHANGED ? getString("clan_system_renamed")
                                                                          : message.body;
}

}  // namespace

ChatRowState ChatRowState::of(const ClanChatMessage& message) {
    ChatRowState state{message};
    // Without a donation, or without the card in the collection, `copies` stays empty and `maxed`
    // false, which later rules out donating.
    if (const OwnedCard* card =
            message.donation ? PlayerCollection::findCartridge(message.donation->cartridgeId) : nullptr) {
        state.copies = card->cards;
        state.maxed = card->level >= gameConfig().upgrades().maxCartridgeLevel();
    }
    return state;
}

ClanChatMessageRow::ClanChatMessageRow(ChatRowState state, double width)
    : LayoutGroup(HorizontalLayout{.gap = 8, .padding = {.horizontal = SIDE_PADDING}, .vAlign = VAlign::Center}),
      _state(std::move(state)) {
    setWidth(width);
    // A message without a kind falls through to the bubble, as does a kind not named here.
    const std::optional<ChatMessageKind> kind = _state.message.kind;
    if (kind == ChatMessageKind::Donation)
        addDonationCard();
    else if (kind == ChatMessageKind::System)
        addSystemLine();
    else if (kind == ChatMessageKind::Emote)
        addEmote();
    else
        addBubble();

    if (_state.message.isSpoken() && !isOwn()) {
        // The whole row takes the tap.
        setBackgroundSkin(make<Quad>(1, 1, COLOR_BLACK, 0));
        listen(*this, TOUCH, &ClanChatMessageRow::trackTouch);
    }
}

// The row holds the callout only weakly, so it must close it here: the callout's buttons call
// raise() on this row and must not outlive it.
void ClanChatMessageRow::onDispose() {
    _actions.disposeAndReset();
}

bool ClanChatMessageRow::isOwn() const {
    return _state.message.senderUserId == loggedInUserID();
}

void ClanChatMessageRow::addBubble() {
    const ClanChatMessage& message = _state.message;
    // The hidden text replaces the body before the bubble is made, so a muted message never
    // reaches it.
    const ChatLine line{.sender = playerName(message.senderUsername),
                        .senderColor = senderColor(message.senderRole),
                        .body = _state.muted ? getString("clan_chat_message_hidden") : message.body,
                        .createdAt = message.createdAt,
                        .isOwn = isOwn(),
                        .isMuted = _state.muted};
    // The bubble keeps its own distance from the row's sides.
    editLayout<HorizontalLayout>().padding = {};
    addChild(make<ChatBubble>(line, width()));
}

void ClanChatMessageRow::addEmote() {
    const ClanChatMessage& message = _state.message;
    editLayout<HorizontalLayout>().hAlign = isOwn() ? HAlign::Right : HAlign::Left;
    const auto group = addChild(make<Sprite>());
    group->setTouchGroup(true);
    const auto name = group->addChild(
        makeLineUpTo(playerName(message.senderUsername),
                     TextBoxFormat::global(22, senderColor(message.senderRole)).aligned(HAlign::Left).digitsAsWritten(),
                     EMOTE_NAME_WIDTH, EMOTE_TOP, 15));
    // A muted player's emote is told of, not shown.
    Ref<DisplayObject> content;
    if (_state.muted) {
        content = makeLineUpTo(getString("clan_chat_message_hidden"), TextBoxFormat::body(21, HIDDEN_COLOR),
                               HIDDEN_WIDTH, EMOTE_TOP, 14);
    } else {
        content = make<Emote>(message.emoteId);
        content->setScale(EMOTE_SCALE);
    }
    group->addChild(content);
    // The content is centred within the wider of the two, while the name stays at 0. Under a name
    // 200 wide, an emote 120 wide goes to x = 40; under a narrower name it goes to 0.
    const double width = std::max(name->width(), content->width());
    content->setPosition((width - content->width()) / 2, EMOTE_TOP);
}

void ClanChatMessageRow::centerBetweenMargins() {
    HorizontalLayout& layout = editLayout<HorizontalLayout>();
    layout.padding = {};
    layout.hAlign = HAlign::Center;
}

void ClanChatMessageRow::addSystemLine() {
    const ClanChatMessage& message = _state.message;
    centerBetweenMargins();
    const DateTime time = localDateTime(message.createdAt);
    // A message without a positive time gets no clock. Otherwise both numbers are padded, as in
    // "09:05".
    const std::string clock = message.createdAt > 0
                                  ? StringUtil::getPlainDigits(formatText("{:02}:{:02}", time.hour, time.minute)) + "  "
                                  : "";
    // With a gift, the text gives up 140 for the claim button and 8 for the layout's gap, so that
    // both fit between the margins.
    const auto line =
        addChild(make<TextBox>(width() - 2 * CARD_MARGIN - (message.gift ? CLAIM_WIDTH + 8 : 0), 0,
                               clock + formatSystemMessage(message), TextBoxFormat::body(18, SYSTEM_COLOR).centered()));
    line->autoSizeVertically();
    if (!message.gift)
        return;
    // While a claim is under way the button is disabled, on other gift rows too, since the list
    // sets claimPending for each message with a gift.
    const bool enabled = message.gift->isClaimable() && !_state.claimPending;
    const auto claim = addChild(make<TwoLineButton>(
        keshTexture(enabled ? "button_simple_up_orange" : "button_simple_up_gray"),
        getString(message.gift->claimed ? "claimed" : "battle_pass_claim"), coinText(message.gift->coins), CLAIM_WIDTH,
        TwoLineLook{.grid = KeshTheme::SIMPLE_BUTTON_SCALE9_GRID}));
    claim->setName("clan_gift");
    claim->addIcon("icon_coin", 24, true);
    claim->setEnabled(enabled);
    // Captures a plain pointer to the button. It is valid whenever the button's own event fires,
    // and the listener does not keep the button alive.
    listen(*claim, TRIGGERED, [this, source = claim.get()] { raise(Wish::ClaimGift, source); });
}

void ClanChatMessageRow::addDonationCard() {
    const ClanChatMessage& message = _state.message;
    // A donation message without its request is drawn as a completed one, so it offers no button.
    const DonationRequest request = message.donation.value_or(DonationRequest{.completed = true});
    const DonationHeadings headings{
        playerName(request.ownerUsername.empty() ? message.senderUsername : request.ownerUsername),
        getString("clan_donation_request_static"),
        senderColor(request.ownerRole.empty() ? message.senderRole : request.ownerRole)};
    centerBetweenMargins();
    // In a row 600 wide the card gets 600 - 16 = 584; in one 440 wide it keeps its minimum of 430.
    const auto card = addChild(make<ClanDonationProgressCard>(
        request, std::max(DONATION_CARD_MIN_WIDTH, width() - 2 * CARD_MARGIN), headings));
    LayoutGroup& actions = card->actionRow();
    const bool own = request.ownerUserId == loggedInUserID();
    // The player must own the card, and needs a spare copy unless it is at its top level: 0 copies
    // of a maxed card still allow a donation, 0 of a lower one do not.
    const bool canDonate = !request.completed && !own && _state.copies && (*_state.copies > 0 || _state.maxed);
    // The player's own request keeps full opacity, although donating to it is impossible.
    if (!own)
        card->backgroundSkin()->setAlpha(canDonate ? 1 : DIMMED_ALPHA);
    // Comes before the test for the player's own request, so that the owner also sees the note.
    if (request.completed) {
        actions.addChild(makeNote(getString("clan_donation_completed"), INACTIVE_COLOR, actions.width()));
        return;
    }
    if (own)
        return;
    const std::string stock =
        _state.copies ? fill("clan_donation_you_have", *_state.copies) : getString("clan_donation_you_do_not_have");
    // The text gives the button its whole width, so that a right-aligned text never runs under it.
    actions.addChild(makeLine({0, 0, actions.width() - DONATE_WIDTH - 8, CONTROL_HEIGHT}, stock,
                              TextBoxFormat::body(18, canDonate ? INFO_COLOR : INACTIVE_COLOR)));
    // The button is looked up when tapped, because it does not exist yet while this callback is
    // being made.
    actions
        .addChild(makeButton(
            "clan_donation_donate", DONATE_WIDTH, [this] { raise(Wish::Donate, findChild<Button>()); },
            styles::SIMPLE_POSITIVE_BUTTON))
        ->setEnabled(canDonate);
}

// Follows one finger from its beginning to its end and ignores others meanwhile. Only a touch that
// is released without having strayed counts as a tap.
void ClanChatMessageRow::trackTouch(const Touch& touch) {
    if (!_touch && touch.began()) {
        // The actions close at any touch outside them, this row's own included: a tap on the row while they are open
        // closes them, rather than opening them again.
        _touch = TrackedTouch{touch.id, _actions.get() != nullptr};
        return;
    }
    if (!_touch || touch.id != _touch->id)
        return;
    // Once strayed, it stays a drag, even when it comes back.
    _touch->strayed = _touch->strayed || touch.distance() > TAP_MOVE_TOLERANCE;
    if (!touch.ended())
        return;
    // Clears the tracked touch before the returns below, so that the next touch can start whatever
    // became of this one.
    const TrackedTouch ended = *std::exchange(_touch, std::nullopt);
    if (!touch.released() || ended.strayed)
        return;
    if (ended.actionsWereOpen)
        return _actions.disposeAndReset();
    // The callout points at the first text box in the row, so each kind of row that takes taps
    // must contain one.
    toggleActions(*findChild<TextBox>());
}

void ClanChatMessageRow::toggleActions(DisplayObject& anchor) {
    if (_actions)
        return _actions.disposeAndReset();
    const auto column = makeColumn(8);
    const auto add = [&](std::string_view key, Wish wish, const char* style) {
        column->addChild(makeButton(
            key, ACTION_WIDTH, [this, wish] { raise(wish); }, style));
    };
    add("clan_chat_report", Wish::Report, styles::SIMPLE_DANGER_BUTTON);
    add(_state.muted ? "clan_chat_unmute" : "clan_chat_mute", Wish::Mute, styles::SIMPLE_BUTTON);
    // `canBlacklist` is set by the list, for admins and for senders with a positive id.
    if (_state.canBlacklist)
        add("clan_blacklist", Wish::Blacklist, styles::SIMPLE_DANGER_BUTTON);
    _actions = Callout::show(column, anchor, {.sides = {Side::Left, Side::Bottom, Side::Top}});
}

// Bubbling comes last because a listener may have this row disposed: muting, for instance,
// refreshes the list and replaces it. The action carries its own copy of the message and so does
// not depend on the row.
void ClanChatMessageRow::raise(Wish wish, DisplayObject* source) {
    playSound("sfx_gui_click");
    _actions.disposeAndReset();
    bubble(ACTION, {wish, _state.message, source});
}

}  // namespace brannoc
