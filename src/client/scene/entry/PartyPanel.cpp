/*
 * Shows the friend list with selectable rows and sends out the tags of the chosen friends.
 * BuddyManager owns the list; its updates lead to refreshRows(), which matches the rows to it and
 * ends in refreshLoadState() for the status text and the two buttons. invite() locks the invite
 * button through _hasInvited and dispatches INVITE, and reopen() unlocks it again.
 */
#include "client/scene/entry/PartyPanel.h"

#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/friends/BuddyRowPlain.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/Toast.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace brannoc {
namespace {

using TextManager::getString;

constexpr Point SIZE{400, 500};
constexpr Point OFFSET{20, 90};
constexpr double PADDING = 20;
constexpr double ROW_WIDTH = SIZE.x - 2 * PADDING;
constexpr double ROW_GAP = 10;
constexpr double LIST_PADDING = 6;
constexpr double BUTTON_WIDTH = 300;

void askForAChoice() {
    Toast::show(getString("buddy_select"), 1);
}

}  // namespace

void PartyPanel::initialize() {
    setBackgroundSkin(make<Image>(keshTexture("flat_panel_bg"), KeshTheme::FLAT_PANEL_SCALE9_GRID));
    setLayout(VerticalLayout{.gap = ROW_GAP, .padding = {PADDING}, .hAlign = HAlign::Center});

    _list = addChild(make<ScrollContainer>(VerticalLayout{
        .gap = ROW_GAP, .padding = {.top = LIST_PADDING, .bottom = LIST_PADDING}, .hAlign = HAlign::Center}));
    _list->setLayoutData({.percentWidth = 100, .percentHeight = 100});
    _list->setHorizontalScrollPolicy(ScrollPolicy::Off);
    _status = _list->addChild(make<TextBox>("", TextBoxFormat::body(24).centered()));
    _status->setWidth(ROW_WIDTH);
    _retryButton = _list->addChild(make<Button>(getString("retry")));
    _retryButton->setWidth(BUTTON_WIDTH);
    listen(*_retryButton, TRIGGERED, [] { BuddyManager::instance().requestFriendList(); });

    _inviteButton = addChild(make<Button>("", styles::CALL_TO_ACTION_BUTTON));
    _inviteButton->setName("party_invite_btn");
    _inviteButton->setWidth(BUTTON_WIDTH);
    listen(*_inviteButton, TRIGGERED, &PartyPanel::invite);

    // An update raised during this call is not heard, as the listener comes after it, but
    // refreshRows() below reads whatever state it left.
    BuddyManager::instance().ensureFriendList();
    listen(BuddyManager::instance(), BUDDY_LIST_UPDATED, [this] {
        // Several updates in a row lead to one refresh: the first sets the flag and schedules the
        // call, the others find it set. refreshRows() clears it.
        if (!std::exchange(_refreshScheduled, true))
            delayCall(0, [this] { refreshRows(); });
    });
    refreshRows();
    reopen();
}

void PartyPanel::fitInto(const Rect& visible) {
    setPosition(visible.x + OFFSET.x, visible.y + OFFSET.y);
    // The panel shrinks with the canvas but does not outgrow SIZE: a visible area of 800 by 600
    // gives 400 by 420. The lower limit of 1 keeps the size positive on a tiny canvas.
    setSize(std::clamp(visible.width - 2 * OFFSET.x, 1.0, SIZE.x),
            std::clamp(visible.height - 2 * OFFSET.y, 1.0, SIZE.y));
}

void PartyPanel::showPending() {
    // Just the label changes here, since invite() has disabled the button already.
    _inviteButton->setLabel(getString("ranked_party_pending"));
}

void PartyPanel::reopen() {
    _hasInvited = false;
    _inviteButton->setLabel(getString("ranked_party_invite"));
    refreshLoadState();
}

void PartyPanel::refreshRows() {
    _refreshScheduled = false;
    // The old rows move into former and are taken back one by one as their friends turn up, which
    // keeps a row's selection over a refresh. What is left in former belongs to friends no longer
    // listed and is disposed of.
    auto former = std::exchange(_rows, {});
    int index = _list->childIndex(_retryButton);
    for (const BuddyData& buddy : BuddyManager::instance().buddies()) {
        // For a new friend extract() yields an empty node, whose insertion does nothing, and the
        // lookup below then creates a null entry that calls for a new row.
        _rows.insert(former.extract(buddy.id));
        Ref<BuddyRowPlain>& row = _rows[buddy.id];
        if (row) {
            row->updateBuddy(buddy);
        } else {
            row = _list->addChild(make<BuddyRowPlain>(buddy, ROW_WIDTH));
            // The listener points at the row itself rather than at its map entry, which moves to
            // another map with the next refresh.
            listen(*row, CHANGE, [this, changed = row.get()] { limitSelection(*changed); });
        }
        // Counting on from the retry button keeps the status and that button on top and puts the
        // rows in the order of the list, old and new ones alike.
        _list->setChildIndex(row, ++index);
    }
    for (const auto& [id, row] : former)
        row->dispose();
    refreshLoadState();
}

void PartyPanel::refreshLoadState() {
    const BuddyManager& store = BuddyManager::instance();
    // The first match wins, so a list that is still loading is not reported as empty.
    const std::string_view status = store.isListLoading()     ? "loading"
                                    : store.listLoadFailed()  ? "buddy_list_load_failed"
                                    : store.buddies().empty() ? "buddy_empty"
                                                              : "";
    _status->setPresent(!status.empty());
    _status->setText(status.empty() ? "" : getString(status));
    _retryButton->setPresent(store.listLoadFailed());
    _inviteButton->setEnabled(store.isListReady() && !store.isListLoading() && !_hasInvited);
}

void PartyPanel::limitSelection(BuddyRowPlain& changed) {
    // The count includes the row just changed. With two guests allowed, a third choice makes it 3
    // and is taken back, while the earlier two stay.
    if (std::ranges::count_if(_rows, [](const auto& entry) { return entry.second->isSelected(); }) > _maxGuests) {
        changed.setSelected(false);
        askForAChoice();
    }
}

void PartyPanel::invite() {
    // In the order of the list, as the rows stand. The rows may be a frame behind the list itself.
    std::vector<std::string> tags;
    for (int index = 0; index < _list->numChildren(); ++index) {
        // The status text and the retry button are children of the same list, and the cast passes
        // over them.
        auto* const row = dynamic_cast<BuddyRowPlain*>(_list->childAt(index));
        if (!row || !row->isSelected())
            continue;
        // Availability is checked against the manager's present data, as the row may be out of
        // date. One friend who has gone stops the whole invitation, so that no smaller party is
        // sent without the player's knowing.
        const BuddyData* const buddy = BuddyManager::instance().getBuddyById(row->buddy().id);
        if (!buddy || !buddy->isAvailable()) {
            row->setSelected(false);
            return askForAChoice();
        }
        tags.push_back(buddy->playerTag);
    }
    if (tags.empty())
        return askForAChoice();
    // The lock comes before the dispatch, so that a listener which calls reopen() at once has the
    // last word.
    _hasInvited = true;
    refreshLoadState();
    dispatch(INVITE, tags);
}

}  // namespace brannoc
