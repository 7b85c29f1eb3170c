/*
 * Lists the player's support tickets from the shared support manager and opens a pop-up panel to
 * read or write one. The screen owns the panel, while the manager holds the tickets, the selection
 * and any pending write. Its change events lead back here, where the header is refreshed and the
 * rows are rebuilt only if their data differ. A selection without a panel or a pending write is
 * given up, so a panel has to be open before a ticket is selected.
 */
#include "client/ui/menu/support/MenuSupportScreen.h"

#include "client/lang/TextManager.h"
#include "client/manager/SupportManager.h"
#include "client/stage/Canvas.h"
#include "client/ui/menu/support/SupportPanel.h"
#include "client/ui/menu/support/SupportTicketRow.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/PopUps.h"
#include "platform/controls/ScrollContainer.h"

namespace brannoc {
namespace {

using TextManager::getString;

constexpr double MARGIN = 32;
constexpr double MAX_WIDTH = 1200;
constexpr double GAP = 12;
constexpr double SCROLL_BAR_ROOM = 16;
constexpr Extent BUTTON{250, 60};

SupportManager& desk() {
    return SupportManager::instance();
}

Ref<Button> makeButton(std::string label, const char* style, std::string name) {
    auto button = make<Button>(std::move(label), style);
    button->setName(std::move(name));
    button->setSize(BUTTON.width, BUTTON.height);
    return button;
}

}  // namespace

void MenuSupportScreen::setUp() {
    MenuScreenAbstract::setUp();
    _column = addChild(make<LayoutGroup>(VerticalLayout{.gap = GAP, .hAlign = HAlign::Center}));

    const auto top = _column->addChild(make<LayoutGroup>(HorizontalLayout{.gap = GAP, .vAlign = VAlign::Center}));
    top->setLayoutData({.percentWidth = 100});
    listen(*top->addChild(makeButton(getString("back"), styles::BACK_BUTTON, "support_back")), TRIGGERED,
           &MenuSupportScreen::goBack);
    top->addChild(make<TextBox>(getString("support"), TextBoxFormat::title(36).centered().singleLine()))
        ->setLayoutData({.percentWidth = 100});
    _newButton =
        top->addChild(makeButton("+ " + getString("support_new"), styles::SIMPLE_CALL_TO_ACTION_BUTTON, "support_new"));
    listen(*_newButton, TRIGGERED, &MenuSupportScreen::startTicket);

    _error = _column->addChild(make<TextBox>("", TextBoxFormat::body(20, SUPPORT_ERROR_COLOR).centered()));
    _error->setLayoutData({.percentWidth = 100});
    _list = _column->addChild(make<ScrollContainer>(VerticalLayout{.gap = GAP, .hAlign = HAlign::Center}));
    _list->setLayoutData({.percentWidth = 100, .percentHeight = 100});
    _list->setHorizontalScrollPolicy(ScrollPolicy::Off);
    _moreButton = _column->addChild(makeButton(getString("support_more"), styles::SIMPLE_BUTTON, "support_more"));
    listen(*_moreButton, TRIGGERED, [] { desk().loadTickets(true); });

    listen(desk(), SupportManager::VIEW_CHANGED, &MenuSupportScreen::onViewChanged);
    // A change of session closes the panel and leaves the screen, as the back button does.
    listen(desk(), SupportManager::SESSION_CHANGED, &MenuSupportScreen::goBack);
    resizeViewport();
    // The desk may already hold a purchase code, an unfinished new ticket or a selection when the
    // screen opens. The panel then comes up at once; an ID of 0 means that no ticket is selected.
    if (!desk().purchaseCode().empty() || desk().pendingCreate() || desk().selectedId() != 0)
        showPanel();
}

void MenuSupportScreen::onDispose() {
    // The panel lives among the pop-ups, not below this screen, so it must be removed by hand, and
    // before the desk's view is closed.
    _panel.disposeAndReset();
    desk().closeView();
    MenuScreenAbstract::onDispose();
}

void MenuSupportScreen::resizeViewport() {
    // A fill width of 1000 gives a column of 936; from 1264 on it stays at 1200.
    const Extent size{std::min(MAX_WIDTH, fillWidth() - 2 * MARGIN), DESIGN_HEIGHT - 2 * MARGIN};
    _column->setSize(size.width, size.height);
    _column->setPosition((DESIGN_WIDTH - size.width) / 2, MARGIN);
    // Forgetting what was drawn forces the rows to be built again, since their width comes from
    // the column even when the tickets are the same.
    _drawn.reset();
    render();
}

void MenuSupportScreen::onViewChanged() {
    // A selection lasts only while the panel shows it or a write keeps it.
    if (!_panel && !desk().hasPendingWrite() && desk().selectedId() != 0)
        return desk().back();
    render();
}

void MenuSupportScreen::render() {
    _error->setText(desk().errorText());
    _error->setPresent(!desk().errorText().empty());
    _moreButton->setPresent(desk().hasMoreTickets());
    // While a write is pending no other ticket can be started, but an unfinished new one can still
    // be reopened with this button.
    _newButton->setEnabled(!desk().hasPendingWrite() || desk().pendingCreate());
    // The rows depend on these three values alone. Comparing them spares a rebuild when only the
    // error text or the buttons have changed.
    if (Drawn current{desk().tickets(), desk().hasPendingWrite(), desk().selectedId()}; current != _drawn) {
        _drawn = std::move(current);
        rebuildRows();
    }
}

void MenuSupportScreen::rebuildRows() {
    // Read before the rows are disposed and set again at the end, so that the list does not jump
    // when it is refreshed.
    const double position = _list->verticalScrollPosition();
    const double rowWidth = _column->width() - SCROLL_BAR_ROOM;
    _list->disposeChildren();
    if (_drawn->tickets.empty())
        _list
            ->addChild(make<TextBox>(rowWidth, DESIGN_HEIGHT / 2, getString("support_empty"),
                                     TextBoxFormat::body(26).centered()))
            ->setVerticalAlign(VAlign::Center);
    for (const SupportTicket& ticket : _drawn->tickets) {
        const auto row = _list->addChild(make<SupportTicketRow>(ticket, rowWidth));
        // During a pending write only the ticket it belongs to can be opened.
        row->setEnabled(!_drawn->hasPendingWrite || ticket.id == _drawn->selectedId);
        // The ID is copied, because the ticket belongs to a list that the next change replaces.
        listen(*row, TRIGGERED, [this, id = ticket.id] { openTicket(id); });
    }
    _list->setVerticalScrollPosition(position);
}

void MenuSupportScreen::startTicket() {
    // Drops the old selection so that the panel starts empty, unless a pending write still needs
    // it.
    if (!desk().hasPendingWrite())
        desk().back();
    showPanel();
}

void MenuSupportScreen::openTicket(std::int64_t id) {
    // The panel comes first: a view change that finds a selection but neither a panel nor a
    // pending write would undo the selection.
    showPanel();
    desk().select(id);
}

void MenuSupportScreen::showPanel() {
    // An earlier panel is replaced. The check after a removal is put off, so by then the new panel
    // is in place and the selection is kept.
    _panel.disposeAndReset();
    _panel = popUps().add(make<SupportPanel>());
    // However it goes: by its button, the overlay or the back key.
    listen(*_panel, REMOVED_FROM_STAGE, [this] { after(0, [this] { onViewChanged(); }); });
}

void MenuSupportScreen::goBack() {
    _panel.disposeAndReset();
    // The screen to return to was handed over in the properties when this one was opened.
    requestScreen(properties().returnScreenID);
}

}  // namespace brannoc
