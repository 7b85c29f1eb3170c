/*
 * Draws one inbox message as a column of rows and reports what the player presses. showMessage and
 * showMissing both throw away the children and build the column anew, so the panel keeps no copy
 * of the message beyond what the link's handler captures. Claiming and answering an invite are not
 * done here: those buttons dispatch events, and the State passed to the next showMessage tells
 * which request is under way. The link is different, as its handler opens the address itself.
 */
#include "client/ui/menu/inbox/InboxDetailPanel.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/model/InboxMessage.h"
#include "client/ui/general/PriceLabel.h"
#include "client/ui/general/Reading.h"
#include "client/ui/menu/clan/ClanBadgeView.h"
#include "client/ui/menu/component/CatalogPaneHeader.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/InboxLinkUtil.h"
#include "platform/controls/Button.h"
#include "platform/controls/Header.h"
#include "platform/controls/Toast.h"
#include "platform/core/Calendar.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/host/UrlOpener.h"
#include "protocol/Inbox.h"

namespace brannoc {
namespace {

using TextManager::getString;

constexpr double WIDTH = 680;
constexpr double MAX_HEIGHT = 600;
constexpr double PADDING = 24;
// 680 - 2 * 24 = 632, shared by the texts, the rows and the link button.
constexpr double CONTENT_WIDTH = WIDTH - 2 * PADDING;
constexpr Extent BUTTON{260, 64};
constexpr Extent CLAN_BADGE{81, 85};
constexpr int REWARD_FONT_SIZE = 26;
constexpr Color MUTED = 0xBBD6E6;
constexpr double LINK_TOAST_SECONDS = 1;

// The summary's words and its date read the same in every language, so its digits stay as they are written.
std::string formatDate(std::int64_t time) {
    const DateTime local = localDateTime(time);
    return formatText("{} {:02}:{:02}", dateText(local), local.hour, local.minute);
}

// The parts depend on the message alone. One that is read and claimed, with no invite and no
// expiry, gives "Read   Claimed"; one with nothing to tell gives an empty string, for which
// addText adds no row.
std::string summarize(const InboxMessage& message) {
    std::vector<std::string> parts;
    if (message.isRead())
        parts.emplace_back("Read");
    if (message.claimedAt > 0)
        parts.emplace_back("Claimed");
    if (message.clanInvite)
        parts.push_back(getString(message.clanInviteStatusKey()));
    if (message.expiresAt > 0)
        parts.push_back(concat("Expires: ", formatDate(message.expiresAt)));
    return join(parts, "   ");
}

// normalize reports a link it cannot accept by throwing std::invalid_argument. That becomes an
// empty result here, so the message is still shown, without a link button. Other exceptions pass
// through.
std::optional<InboxLink> safeLinkOf(const InboxMessage& message) {
    try {
        return InboxLinkUtil::normalize(InboxLink{message.linkUrl, message.linkLabel});
    } catch (const std::invalid_argument&) {
        return {};
    }
}

/// Its first child stands where the reading starts, and so does a row aligned to the left.
Ref<LayoutGroup> makeRow(HAlign align) {
    // The layout is reversed for right-to-left languages, so callers add children in reading order
    // and need no case of their own.
    auto row = make<LayoutGroup>(
        HorizontalLayout{.gap = 24, .hAlign = align, .vAlign = VAlign::Center, .reversed = isRightToLeft()});
    row->setWidth(CONTENT_WIDTH);
    return row;
}

Ref<Button> makeButton(std::string label, const char* style, std::string name) {
    auto button = make<Button>(std::move(label), style);
    button->setName(std::move(name));
    button->setSize(BUTTON.width, BUTTON.height);
    return button;
}

}  // namespace

void InboxDetailPanel::initialize() {
    setWidth(WIDTH);
    setMaxHeight(MAX_HEIGHT);
    setPadding(PADDING);
    setLayout(VerticalLayout{.gap = 18, .hAlign = HAlign::Center});
    setHorizontalScrollPolicy(ScrollPolicy::Off);
    setTitle("Message");
    setHeaderFactory([this] {
        return makeHeader(readingStart(), "inbox_message_close_btn", [this] {
            playSound("sfx_gui_cancel");
            dispose();
        });
    });
}

// Being static, it has no panel to close, so the caller passes in what the close button does. The
// button sits on the right, or on the left in a right-to-left language.
Ref<Header> InboxDetailPanel::makeHeader(HAlign titleAlign, std::string closeName, std::function<void()> close) {
    auto header = make<Header>();
    header->setTitleAlign(titleAlign);
    const Ref<Button> button = CatalogPaneHeader::makeCloseButton();
    button->setName(std::move(closeName));
    header->listen(*button, TRIGGERED, std::move(close));
    if (isRightToLeft())
        header->addLeftItem(button);
    else
        header->addRightItem(button);
    return header;
}

void InboxDetailPanel::showMessage(const InboxMessage& message, State state) {
    // Rebuilding starts from nothing, so calling this again with a new State never doubles a row.
    // The calls below run in the order in which the rows stand on screen.
    disposeChildren();
    setTitle(message.title);
    // The body runs in its own letters' direction but lines up with the title, where the reading starts.
    addText(message.body, TextBoxFormat::body(22).followingText(message.body).aligned(readingStart()));
    // Expiry is tested when drawing and again on the press in addLink, since the panel can stay
    // open past that moment.
    if (!state.withdrawn && !message.isExpired())
        addLink(message);
    // An invite without a clan name gets no badge row, but its status still goes into the summary
    // and its buttons may still appear.
    if (message.clanInvite && !message.clanInvite->clanName.empty())
        addClan(*message.clanInvite);
    if (message.hasReward())
        addRewards(message);
    addText(summarize(message), TextBoxFormat::body(18, MUTED).digitsAsWritten());
    addButtons(message, state);
}

void InboxDetailPanel::showMissing() {
    disposeChildren();
    setTitle("Message");
    addText("Message not found.", TextBoxFormat::body(22));
}

// _claimButton is never cleared by hand: this relies on the weak reference being empty once the
// button has been disposed. Ask for the point before showMessage redraws a claimed message, or it
// will be the middle of the panel.
Point InboxDetailPanel::rewardEffectOrigin() const {
    const DisplayObject& source = _claimButton ? static_cast<const DisplayObject&>(*_claimButton) : *this;
    return source.localToGlobal(source.localBounds().center());
}

void InboxDetailPanel::addText(std::string text, const TextBoxFormat& format) {
    // An empty text adds no child, so it leaves no extra gap of 18 in the column. The height
    // starts at 0 and is then taken from the wrapped text.
    if (!text.empty())
        addChild(make<TextBox>(CONTENT_WIDTH, 0, std::move(text), format))->autoSizeVertically();
}

void InboxDetailPanel::addLink(const InboxMessage& message) {
    const auto link = safeLinkOf(message);
    if (!link)
        return;
    const auto button = addChild(makeButton(link->label.empty() ? getString("inbox_open_link") : link->label,
                                            styles::SIMPLE_CALL_TO_ACTION_BUTTON, "inbox_link"));
    button->setWidth(CONTENT_WIDTH);
    // The message and the address are captured by value, because the caller's message need not
    // live until the press. If it has expired by then, open is not called, and the same toast
    // appears as for an address that fails to open.
    listen(*button, TRIGGERED, [message, url = link->url] {
        if (message.isExpired() || !service<UrlOpener>().open(url))
            Toast::show(getString("inbox_link_open_failed"), LINK_TOAST_SECONDS);
    });
}

void InboxDetailPanel::addClan(const InboxInvite& invite) {
    const auto row = addChild(makeRow(HAlign::Center));
    row->addChild(make<ClanBadgeView>(CLAN_BADGE.width, CLAN_BADGE.height, invite.badgeId, invite.frameId));
    row->addChild(make<TextBox>(invite.clanName, TextBoxFormat::global(REWARD_FONT_SIZE).digitsAsWritten()));
}

// Coins come first, then gems, then the chest, and amounts of 0 are left out. With 50 coins, no
// gems and chest 3, the row holds a price label of 50 and the text of "chest_id_3", or "Chest 3"
// if the language has no such string.
void InboxDetailPanel::addRewards(const InboxMessage& message) {
    const auto row = addChild(makeRow(HAlign::Left));
    for (const auto& [currency, amount] :
         {std::pair{Currency::Coin, message.rewardCoin}, {Currency::Gem, message.rewardGem}}) {
        // A gift is not a price: it is never red.
        if (amount > 0)
            row->addChild(make<PriceLabel>(Price{static_cast<double>(amount), currency}, REWARD_FONT_SIZE))
                ->setColor(COLOR_WHITE);
    }
    if (const int chest = message.rewardChestId; chest > 0) {
        const std::string key = concat("chest_id_", chest);
        const TextBoxFormat format = TextBoxFormat::title(REWARD_FONT_SIZE);
        if (TextManager::hasString(key))
            row->addChild(make<TextBox>(getString(key), format));
        else
            row->addChild(make<TextBox>(concat("Chest ", chest), format.digitsAsWritten()));
    }
}

void InboxDetailPanel::addButtons(const InboxMessage& message, State state) {
    if (!message.canClaim() && !message.canResolveClanInvite())
        return;
    const auto row = addChild(makeRow(HAlign::Center));
    // The helper captures by reference, which is fine as it is used only inside this call; the
    // action it is given must own what it needs, since it runs later.
    const auto add = [&](std::string label, const char* style, const char* name, bool busy,
                         std::function<void()> action) {
        auto button = row->addChild(makeButton(std::move(label), style, name));
        button->setEnabled(!busy);
        listen(*button, TRIGGERED, std::move(action));
        return button;
    };
    if (message.canClaim()) {
        _claimButton = add(state.claiming ? "Claiming..." : getString("claim"), styles::SIMPLE_CALL_TO_ACTION_BUTTON,
                           "inbox_claim", state.claiming, [this] { dispatch(CLAIM_REQUESTED); });
    }
    // Both answers are disabled while one is being resolved, so a second one cannot be sent from
    // here, and the accept button alone changes its label. Together they take 260 + 24 + 260 = 544
    // of the row's 632.
    if (message.canResolveClanInvite()) {
        add(getString("clan_invite_reject"), styles::SIMPLE_DANGER_BUTTON, "reject", state.resolving,
            [this] { dispatch(INVITE_ANSWERED, false); });
        add(getString(state.resolving ? "clan_invite_resolving" : "clan_invite_accept"),
            styles::SIMPLE_CALL_TO_ACTION_BUTTON, "accept", state.resolving,
            [this] { dispatch(INVITE_ANSWERED, true); });
    }
}

}  // namespace brannoc
