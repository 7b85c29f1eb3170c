/*
 * Keeps a scrolling column of chat rows in step with the messages of playerClan(), reusing each
 * row whose state is unchanged. refresh() measures the scroll position, then syncs the rows or
 * shows a note, then restores the position. Arriving at the end, by refresh or by the player's own
 * scrolling, goes through applyViewport, which also marks the chat read.
 */
#include "client/ui/menu/screen/battalion/ClanChatList.h"

#include "client/manager/clan/ClanGiftManager.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/model/PlayerClan.h"
#include "client/server/traffic/ClanChatTraffic.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/clan/ClanKit.h"
#include "client/ui/menu/screen/battalion/ClanChatMessageRow.h"
#include "client/ui/menu/screen/battalion/MutedChatMembers.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace brannoc {

using namespace ClanKit;

namespace {

constexpr double INSET = 10;
constexpr double END_THRESHOLD = 60;

}  // namespace

ClanChatList::ClanChatList(double width)
    : ScrollContainer(VerticalLayout{.gap = 8, .padding = {.top = 4, .bottom = 12}, .hAlign = HAlign::Center}),
      _rowWidth(width - 2 * INSET) {
    setWidth(width);
    setPadding(INSET);
    setBackgroundSkin(make<Image>(keshTexture("panel_background_regular"), KeshTheme::PANEL_REGULAR_SCALE9_GRID));
    setHorizontalScrollPolicy(ScrollPolicy::Off);
    // A player whose scrolling comes to rest at the end follows the chat again. (A wheel's notch ends its interaction
    // as soon as its glide begins, before the list has moved.)
    listen(*this, SCROLL_COMPLETE, [this] {
        // Coming to rest within 60 of the end counts as being there, and the list moves the
        // remaining distance.
        if (isNearEnd())
            placeViewport(Viewport{.toEnd = true});
    });
}

bool ClanChatList::isNearEnd() {
    return distanceFromEnd() <= END_THRESHOLD;
}

double ClanChatList::distanceFromEnd() {
    return std::max(0.0, maxVerticalScrollPosition() - verticalScrollPosition());
}

void ClanChatList::refresh(bool jumpToEnd) {
    // Has to be measured before the rows change. With a maximum of 1000 and a position of 700 the
    // player is 300 from the end; after a message adds 50, the position becomes 1050 - 300 = 750.
    const bool follows = jumpToEnd || isNearEnd();
    // A player reading older messages keeps them where they are as seen from the end.
    const Viewport viewport{.toEnd = follows, .fromEnd = follows ? 0 : distanceFromEnd()};
    const PlayerClan& data = playerClan();
    if (!data.isChatOpen())
        showNote(data.chatEnabled ? "clan_chat_restricted" : "clan_chat_disabled_regulation", WARNING_COLOR);
    else
        syncRows();
    placeViewport(viewport);
}

void ClanChatList::placeViewport(Viewport viewport) {
    applyViewport(viewport);
    // Once more when the rows have settled.
    _settling.cancel();
    // A newer viewport cancels the waiting one, which would otherwise pull the list back to an
    // outdated place.
    _settling = after(1, [this, viewport] {
        if (isOnStage())
            applyViewport(viewport);
    });
}

void ClanChatList::applyViewport(Viewport viewport) {
    if (viewport.toEnd) {
        // A glide still running would carry the list away from the end again.
        stopScrolling();
        setVerticalScrollPosition(maxVerticalScrollPosition());
        markRead();
    } else {
        setVerticalScrollPosition(std::max(0.0, maxVerticalScrollPosition() - viewport.fromEnd));
    }
}

void ClanChatList::showNote(std::string_view key, Color color) {
    disposeChildren();
    addChild(makeNote(getString(key), color, _rowWidth));
}

void ClanChatList::syncRows() {
    const std::vector<ClanChatMessage> messages = playerClan().displayedChatMessages();
    if (messages.empty())
        return showNote("clan_chat_no_messages", INFO_COLOR);
    const MutedChatMembers muted = MutedChatMembers::stored();
    // A copy, since the loop reorders the children. What no message claims is disposed at the end,
    // a note from showNote included, as it is not a message row.
    std::vector<DisplayObject*> stale = children();
    int index = 0;
    for (const ClanChatMessage& message : messages) {
        ChatRowState state = ChatRowState::of(message);
        // Mute, admin rights and a busy gift claim are part of the compared state, so a change in
        // one of them replaces the rows it affects.
        state.muted = message.isSpoken() && muted.has(loggedInUserID(), message.senderUserId);
        state.canBlacklist = message.isSpoken() && message.senderUserId > 0 && playerClan().isAdmin();
        state.claimPending = message.gift && ClanGiftManager::instance().busy();
        const auto kept = std::ranges::find_if(stale, [&](DisplayObject* child) {
            const auto* row = dynamic_cast<ClanChatMessageRow*>(child);
            return row && row->shown() == state;
        });
        if (kept == stale.end()) {
            addChildAt(make<ClanChatMessageRow>(state, _rowWidth), index++);
        } else {
            setChildIndex(*kept, index++);
            // A claimed row leaves the candidates, so two equal messages cannot share it.
            stale.erase(kept);
        }
    }
    for (DisplayObject* child : stale)
        child->dispose();
}

void ClanChatList::markRead() {
    _lastRead = ClanChatTraffic::instance().readChat(_lastRead);
}

// Stores before refreshing, because syncRows reads the muted members from storage.
void ClanChatList::toggleMute(int userId) {
    if (userId <= 0)
        return;
    MutedChatMembers muted = MutedChatMembers::stored();
    muted.toggle(loggedInUserID(), userId);
    muted.store();
    refresh();
}

}  // namespace brannoc
