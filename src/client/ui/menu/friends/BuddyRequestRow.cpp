/*
 * Lays out one request as a name that takes the free width, followed by fixed-size buttons: two
 * for an incoming request, one for an outgoing one. Each button carries a pointer to the
 * FriendTraffic method it calls, and all of them share the tag normalized in the constructor. The
 * row does not change itself after a press; BuddyList replaces it when the requests are built
 * again.
 */
#include "client/ui/menu/friends/BuddyRequestRow.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/model/PlayerTags.h"
#include "client/stage/Assets.h"
#include "client/ui/general/Reading.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

constexpr double HEIGHT = 61;
constexpr double GAP = 8;
constexpr double MARGIN = 16;
constexpr Point BUTTON_SIZE{130, 42};

// Takes the first of user name and player tag that is present and not empty, and falls back on the
// key of the request. An empty name with the tag "ABC" is thus shown as "ABC".
std::string labelOf(const FriendRequest& request) {
    for (const auto& text : {request.username, request.playerTag}) {
        if (text && !text->empty())
            return *text;
    }
    return request.key();
}

}  // namespace

BuddyRequestRow::BuddyRequestRow(const FriendRequest& request, double width, bool isIncoming)
    // Read from where the language starts: the name first, then the buttons that answer it.
    : LayoutGroup(HorizontalLayout{.gap = GAP,
                                   .padding = {.right = MARGIN, .left = MARGIN},
                                   .vAlign = VAlign::Center,
                                   .reversed = isRightToLeft()}),
      _playerTag(normalizeTag(request.playerTag.value_or(""))) {
    setBackgroundSkin(make<Image>(keshTexture(isIncoming ? "leaderboard_entry_bg_yellow" : "leaderboard_entry_bg_gray"),
                                  KeshTheme::LIST_ENTRY_SCALE9_GRID));
    setSize(width, HEIGHT);
    // The name takes what the buttons leave. In a row 518 wide that is 518 - 32 - 2 * 130 - 2 * 8
    // = 210 beside two buttons and 518 - 32 - 130 - 8 = 348 beside one.
    addChild(make<TextBox>(labelOf(request),
                           TextBoxFormat::global(20).aligned(readingStart()).singleLine().digitsAsWritten()))
        ->setLayoutData({.percentWidth = 100});
    if (isIncoming) {
        addButton("buddy_accept", styles::SMALL_POSITIVE_BUTTON, "sfx_gui_select",
                  &FriendTraffic::requestFriendRequestAccept);
        addButton("buddy_decline", styles::SMALL_DANGER_BUTTON, "sfx_gui_cancel",
                  &FriendTraffic::requestFriendRequestDecline);
    } else {
        addButton("buddy_cancel_request", styles::SMALL_DANGER_BUTTON, "sfx_gui_cancel",
                  &FriendTraffic::requestFriendRequestCancel);
    }
}

// The listener keeps the bare `sound` pointer for as long as the button lives, so callers must
// pass a string that lasts, such as a literal.
void BuddyRequestRow::addButton(std::string_view key, const char* style, const char* sound, Sender send) {
    const auto button = addChild(make<Button>(TextManager::getString(key), style));
    button->setSize(BUTTON_SIZE.x, BUTTON_SIZE.y);
    listen(*button, TRIGGERED, [this, sound, send] {
        playSound(sound);
        FriendTraffic& friends = FriendTraffic::instance();
        // Without a tag there is nobody to name in the answer, so the request list is fetched
        // again instead.
        if (_playerTag.empty()) {
            friends.requestFriendRequestList();
        } else {
            (friends.*send)(_playerTag);
        }
    });
}

}  // namespace brannoc
