/*
 * Keeps two stacked sections in one scroller and rebuilds each by throwing its children away, so
 * no row outlives a refresh. What must survive is held in _selection, which the rows fill through
 * their CHANGE events and which selectedNames() turns into the list for an invitation. The refresh
 * methods take their data from BuddyManager and expect the caller to say when it has changed;
 * BuddyPanel does so.
 */
#include "client/ui/menu/friends/BuddyList.h"

#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/friends/BuddyRequestRow.h"
#include "client/ui/menu/friends/BuddyRow.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double GAP = 6;
constexpr double HEADING_HEIGHT = 38;
constexpr double NOTE_MARGIN = 6;
constexpr int NOTE_SIZE = 21;

}  // namespace

BuddyList::BuddyList(double rowWidth)
    : ScrollContainer(VerticalLayout{.gap = GAP, .hAlign = HAlign::Center}), _rowWidth(rowWidth) {
    setHorizontalScrollPolicy(ScrollPolicy::Off);
    _friends = addChild(make<LayoutGroup>(VerticalLayout{.gap = GAP, .hAlign = HAlign::Center}));
    _requests = addChild(make<LayoutGroup>(VerticalLayout{.gap = GAP}));
}

void BuddyList::refreshFriends() {
    const BuddyManager& store = BuddyManager::instance();
    // The old ticks are taken out and _selection starts empty; a rebuilt row that gets its tick
    // back enters itself again. With 7 and 9 ticked and 9 now offline, only 7 returns.
    const std::map<int, std::string> ticked = std::exchange(_selection, {});
    _friends->disposeChildren();
    addRows(store.buddies(), false, ticked);
    if (!store.blockedUsers().empty()) {
        addHeading(*_friends, "buddy_blocked");
        // Blocked players are given an empty map, so none of them starts with a tick.
        addRows(store.blockedUsers(), true, {});
    } else if (store.buddies().empty()) {
        const auto art = _friends->addChild(make<Image>(keshTexture("friends_empty_art")));
        art->setTouchable(false);
        art->setX((_rowWidth - art->width()) / 2);
        addNote(*_friends, "buddy_empty");
    }
    // A ticked friend who has left the list has no row to report it, so the list announces the
    // change itself.
    dispatch(CHANGE);
}

void BuddyList::addRows(std::vector<BuddyData> users, bool areBlocked, const std::map<int, std::string>& ticked) {
    // False sorts before true, so those online come first, then names regardless of case: an
    // online "Zoe" stands above an offline "adam". The sort works on the copy taken by value and
    // leaves the manager's order alone.
    std::ranges::sort(users, {}, [](const BuddyData& user) { return std::pair(!user.isOnline, toLower(user.name)); });
    for (const BuddyData& user : users) {
        BuddyRow* const row = _friends->addChild(make<BuddyRow>(user, _rowWidth, areBlocked));
        listen(*row, BuddyRow::PROFILE_CHOSEN,
               [this, row] { _profiles.open(row->buddy().playerTag, row->buddy().id); });
        listen(*row, CHANGE, [this, row] {
            if (row->isSelected()) {
                _selection[row->buddy().id] = row->buddy().name;
            } else {
                _selection.erase(row->buddy().id);
            }
            dispatch(CHANGE);
        });
        // Has to come after the CHANGE listener, which is what writes a restored tick into
        // _selection.
        row->setSelected(ticked.contains(user.id));
    }
}

void BuddyList::refreshRequests() {
    const BuddyManager& store = BuddyManager::instance();
    _requests->disposeChildren();
    addHeading(*_requests, "buddy_requests_title");
    addRequests("buddy_requests_incoming", store.incomingRequests(), true);
    addRequests("buddy_requests_outgoing", store.outgoingRequests(), false);
    if (store.incomingRequests().empty() && store.outgoingRequests().empty())
        addNote(*_requests, "buddy_requests_empty");
}

void BuddyList::addRequests(std::string_view titleKey, const std::vector<FriendRequest>& requests, bool areIncoming) {
    // A direction without requests gets no title; refreshRequests() adds one common note when both
    // are empty.
    if (!requests.empty())
        addNote(*_requests, titleKey);
    for (const FriendRequest& request : requests)
        _requests->addChild(make<BuddyRequestRow>(request, _rowWidth, areIncoming));
}

std::vector<std::string> BuddyList::selectedNames() const {
    std::vector<std::string> names;
    for (const auto& [id, name] : _selection) {
        // Names are compared after trimming, so " Ann" and "Ann" count as one invitation. They
        // come out in the order of the user ids, the key of the map.
        if (std::string trimmed = trim(name); !trimmed.empty() && std::ranges::count(names, trimmed) == 0)
            names.push_back(std::move(trimmed));
    }
    return names;
}

void BuddyList::addHeading(LayoutGroup& section, std::string_view key) const {
    section
        .addChild(make<TextBox>(_rowWidth, HEADING_HEIGHT, TextManager::getString(key),
                                TextBoxFormat::title(25).centered().singleLine().shrinkTo()))
        ->setVerticalAlign(VAlign::Bottom);
}

void BuddyList::addNote(LayoutGroup& section, std::string_view key) const {
    const auto note = section.addChild(make<TextBox>(
        TextManager::getString(key), TextBoxFormat::body(NOTE_SIZE, KeshTheme::LIGHT_BLUE_TEXT_COLOR).centered()));
    note->setWidth(_rowWidth);
    note->setPaddingBottom(NOTE_MARGIN);
}

}  // namespace brannoc
