/*
 * Shows the SupportManager's selected ticket as a conversation, or a form for a new ticket when
 * the selected id is 0. The manager holds the messages, the draft and the pending write; the panel
 * keeps just a copy of the rows last drawn. initialize builds the widgets once, before render
 * dereferences them, and VIEW_CHANGED then brings later changes through render. Input goes the
 * other way: typing, the category and the buttons call the manager. Messages count as read when
 * the list is at its end, after a scroll, a jump or a short wait.
 */
#include "client/ui/menu/support/SupportPanel.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/SupportManager.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/general/ChatBubble.h"
#include "client/ui/general/Reading.h"
#include "client/ui/menu/component/CatalogPaneHeader.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/StringUtil.h"
#include "platform/controls/List.h"
#include "platform/controls/TextInput.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

using TextManager::getString;

constexpr Extent MAX_SIZE{820, 620};
constexpr double SCREEN_MARGIN = 60;
constexpr double PADDING = 16;
constexpr double GAP = 8;
constexpr double ROW_HEIGHT = 48;
constexpr double COMPOSER_HEIGHT = 152;
constexpr double SEND_WIDTH = 150;
constexpr double PICKER_WIDTH = 380;
constexpr int MAX_BODY_LENGTH = 4000;
/// A list that is this near its end counts as read to the end.
constexpr double END_TOLERANCE = 12;
constexpr double ACKNOWLEDGE_DELAY_MS = 250;

SupportManager& desk() {
    return SupportManager::instance();
}

Ref<LayoutGroup> makeRow() {
    auto row = make<LayoutGroup>(HorizontalLayout{.gap = 10, .hAlign = readingStart(), .vAlign = VAlign::Center});
    row->setLayoutData({.percentWidth = 100});
    return row;
}

Ref<Button> makeButton(std::string name, std::string label = {}) {
    auto button = make<Button>(std::move(label), styles::SIMPLE_BUTTON);
    button->setName(std::move(name));
    button->setHeight(ROW_HEIGHT);
    return button;
}

// The selected id can be set before the ticket itself is there, so a nonzero id without a ticket
// gives the loading title, and id 0 the one for a new ticket.
std::string currentTitle() {
    if (const auto& ticket = desk().ticket())
        return concat(ticket->reference, StringUtil::partSeparator(),
                      getString(concat("support_", ticket->status.word())));
    return getString(desk().selectedId() == 0 ? "support_new" : "support_loading");
}

}  // namespace

void SupportPanel::initialize() {
    // A width of 700 to fill gives a panel of 640, one of 1000 gives the full 820.
    setSize(std::min(MAX_SIZE.width, fillWidth() - SCREEN_MARGIN),
            std::min(MAX_SIZE.height, fillHeight() - SCREEN_MARGIN));
    setOuterPadding(0);
    setPadding(PADDING);
    setLayout(VerticalLayout{.gap = GAP});
    setScrollPolicies(ScrollPolicy::Off, ScrollPolicy::Off);
    setHeaderFactory([this] {
        const Ref<Button> close = CatalogPaneHeader::makeCloseButton();
        listen(*close, TRIGGERED, [this] { dispose(); });
        return make<CatalogPaneHeader>(0, ROW_HEIGHT, close, nullptr);
    });

    _info = addChild(make<TextBox>("", TextBoxFormat::body(18, SUPPORT_ERROR_COLOR)));
    _info->setLayoutData({.percentWidth = 100});
    buildCategoryRow();
    _list = addChild(make<ScrollContainer>(VerticalLayout{.gap = GAP}));
    _list->setLayoutData({.percentWidth = 100, .percentHeight = 100});
    _list->setHorizontalScrollPolicy(ScrollPolicy::Off);
    listen(*_list, SCROLL_COMPLETE, &SupportPanel::acknowledge);
    buildControlsRow();
    buildComposeRow();

    listen(desk(), SupportManager::VIEW_CHANGED, &SupportPanel::render);
    render();
}

void SupportPanel::buildCategoryRow() {
    _categoryRow = addChild(makeRow());
    _categoryRow->addChild(make<TextBox>(getString("support_category"), TextBoxFormat::title(22)));
    _category = _categoryRow->addChildAt(make<PickerList>(), isRightToLeft() ? 0 : 1);
    _category->setSize(PICKER_WIDTH, ROW_HEIGHT);
    _category->setPrompt(getString("support_category_prompt"));
    std::vector<std::string> names;
    names.reserve(SUPPORT_CATEGORIES.size());
    for (const std::string_view id : SUPPORT_CATEGORIES)
        names.push_back(getString(concat("support_category_", id)));
    _category->setItems(std::move(names));
    const auto chosen = std::find(SUPPORT_CATEGORIES.begin(), SUPPORT_CATEGORIES.end(), desk().draftCategory());
    _category->setSelectedIndex(static_cast<int>(chosen - SUPPORT_CATEGORIES.begin()));
    listen(*_category, CHANGE, [this] {
        const int index = _category->selectedIndex();
        desk().setDraftCategory(index < 0 ? "" : std::string(SUPPORT_CATEGORIES.at(static_cast<std::size_t>(index))));
        updateSendButton();
    });
}

void SupportPanel::buildControlsRow() {
    _controlsRow = addChild(makeRow());
    _moreButton = _controlsRow->addChild(makeButton("support_older", getString("support_more")));
    _moreButton->setLayoutData({.percentWidth = 100});
    listen(*_moreButton, TRIGGERED, [] { desk().loadMoreMessages(); });

    const auto latest = _controlsRow->addChild(makeButton("support_latest"));
    latest->setWidth(ROW_HEIGHT);
    latest->setIcon(keshTexture("button_icon_expand"));
    // The jump calls acknowledge itself, so marking as read does not hang on a SCROLL_COMPLETE
    // event.
    listen(*latest, TRIGGERED, [this] {
        _list->setVerticalScrollPosition(_list->maxVerticalScrollPosition());
        acknowledge();
    });

    _statusButton = _controlsRow->addChild(makeButton("support_status"));
    _statusButton->setLayoutData({.percentWidth = 100});
    listen(*_statusButton, TRIGGERED, [] { desk().changeStatus(); });
}

void SupportPanel::buildComposeRow() {
    const auto row = addChild(makeRow());
    _composer = row->addChild(make<TextInput>(getString("support_message_prompt")));
    _composer->setMultiline(true);
    _composer->setMaxChars(MAX_BODY_LENGTH);
    _composer->setTextAlign(readingStart());
    _composer->setHeight(COMPOSER_HEIGHT);
    _composer->setLayoutData({.percentWidth = 100});
    // The draft must be saved on every change: render puts the manager's draft back whenever the
    // composer differs from it, so unsaved typing would be lost at the next redraw.
    listen(*_composer, CHANGE, [this] {
        desk().saveDraft(_composer->text());
        updateSendButton();
    });
    _sendButton = row->addChild(makeButton("support_send"));
    _sendButton->setSize(SEND_WIDTH, COMPOSER_HEIGHT);
    listen(*_sendButton, TRIGGERED, &SupportPanel::send);
}

void SupportPanel::render() {
    const bool inConversation = desk().selectedId() != 0;
    const bool locked = desk().hasPendingWrite();
    const std::optional<SupportTicket>& ticket = desk().ticket();

    setTitle(currentTitle());
    _info->setText(desk().errorText());
    _info->setPresent(!desk().errorText().empty());
    _categoryRow->setPresent(!inConversation);
    _category->setEnabled(!locked);
    _controlsRow->setPresent(inConversation);
    _moreButton->setPresent(desk().hasMoreMessages());
    _statusButton->setPresent(ticket.has_value());
    _statusButton->setLabel(getString(ticket && ticket->isResolved() ? "support_reopen" : "support_resolve"));
    // An unresolved ticket can be resolved, a resolved one reopened only if canReopen is set;
    // without it the button still reads as reopen but is disabled. A pending write disables both.
    _statusButton->setEnabled(ticket && !locked && (!ticket->isResolved() || ticket->canReopen));

    // The draft is the truth: it changes with the ticket, and goes when its write is confirmed.
    if (_composer->text() != desk().draft())
        _composer->setText(desk().draft());
    // While a write is pending the composer is locked, as the button then retries that write and
    // does not read the text.
    _composer->setEditable(!locked);
    _sendButton->setLabel(getString(locked ? "support_retry" : "support_send"));
    updateSendButton();
    renderMessages();
}

// Rebuilds the rows only when the ticket or its messages changed, and keeps the reader's place. If
// older messages came in above, the distance to the end is kept: at position 200 of 1000 it is
// 800, and when the end grows to 1500 the new position is 700, on the same message. Otherwise a
// conversation that was at its end, or had no messages yet, goes to the new end, and in other
// cases the position stays.
void SupportPanel::renderMessages() {
    // The id takes part in the comparison because an empty list reads differently in a ticket and
    // on the form.
    Drawn current{desk().selectedId(), desk().messages()};
    if (current == _drawn)
        return;
    validate();
    const bool hadMessages = _drawn && !_drawn->messages.empty();
    const bool prepended = hadMessages && !current.messages.empty() &&
                           current.messages.front().sequence < _drawn->messages.front().sequence;
    const bool sticks = current.ticketId != 0 && (!hadMessages || isAtEnd());
    const double position = _list->verticalScrollPosition();
    const double distanceToEnd = _list->maxVerticalScrollPosition() - position;

    // fillList and acknowledge read _drawn, so it is replaced first.
    _drawn = std::move(current);
    fillList();
    const double end = _list->maxVerticalScrollPosition();
    _list->setVerticalScrollPosition(prepended ? end - distanceToEnd : sticks ? end : position);
    _acknowledgement.cancel();
    _acknowledgement = after(ACKNOWLEDGE_DELAY_MS, [this] { acknowledge(); });
}

void SupportPanel::fillList() {
    const double rowWidth = actualWidth() - 2 * PADDING;
    _list->disposeChildren();
    if (_drawn->messages.empty()) {
        // Without a purchase code, trim drops the line break left at the end.
        const std::string text = _drawn->ticketId != 0
                                     ? getString("support_loading")
                                     : trim(concat(getString("support_private_help"), "\n", desk().purchaseCode()));
        _list->addChild(make<TextBox>(rowWidth, 0, text, TextBoxFormat::body(20)))->autoSizeVertically();
    }
    for (const SupportMessage& message : _drawn->messages) {
        const ChatLine line{
            .sender = getString(message.sender == SupportSender::Staff ? "support_staff" : "support_you"),
            .body = message.body,
            .createdAt = message.createdAt,
            .isOwn = message.sender == SupportSender::Player};
        _list->addChild(make<ChatBubble>(line, rowWidth))->setTouchable(false);
    }
}

void SupportPanel::updateSendButton() {
    // A new ticket needs a category, a reply needs its ticket loaded. A pending write needs
    // neither, nor text, since the press then only retries. Text of blanks alone does not enable
    // the button.
    const bool addressed = desk().selectedId() == 0 ? !desk().draftCategory().empty() : desk().ticket().has_value();
    _sendButton->setEnabled(desk().available() && !desk().busy() &&
                            (desk().hasPendingWrite() || (addressed && !trim(_composer->text()).empty())));
}

void SupportPanel::send() {
    // Tested first, so that a press during a pending write does not start a second ticket or
    // reply.
    if (desk().hasPendingWrite()) {
        desk().retry();
    } else if (desk().selectedId() == 0) {
        desk().create(desk().draftCategory(), _composer->text());
    } else {
        desk().reply(_composer->text());
    }
}

// With a maximum of 500, position 490 counts as the end and 480 does not. Content that fits the
// list leaves nothing to scroll and so counts at once.
bool SupportPanel::isAtEnd() {
    return _list->maxVerticalScrollPosition() - _list->verticalScrollPosition() <= END_TOLERANCE;
}

// Marks up to the last message drawn, not the newest one the manager may hold, so a message
// without a row is not acknowledged.
void SupportPanel::acknowledge() {
    if (_drawn && !_drawn->messages.empty() && isAtEnd())
        desk().markRead(_drawn->messages.back().sequence);
}

}  // namespace brannoc
