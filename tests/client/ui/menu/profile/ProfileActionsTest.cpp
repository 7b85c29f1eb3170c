/*
 * Sends a series of friend events to one add-friend button and checks after each whether it can be
 * pressed. The events are dispatched straight from the friends store, so no step waits for a
 * server's answer. The button is made once and keeps its state between steps, which makes their
 * order part of the test.
 */
#include "client/manager/BuddyManager.h"
#include "client/server/traffic/FriendTraffic.h"
#include "client/ui/menu/LobbyFixture.h"
#include "client/ui/menu/profile/ProfileActions.h"
#include "drive/Screen.h"
#include "platform/controls/Button.h"
#include "platform/display/Stage.h"
#include "protocol/Friends.h"
#include "protocol/Relationship.h"

namespace brannoc {
namespace {

using ProfileActionsTest = LobbyFixture;

// The add-friend button of another player's profile follows our request to them through every word the friends store
// gives: another player's request to us leaves ours waiting.
TEST_F(ProfileActionsTest, TheAddFriendButtonFollowsOurRequest) {
    enterLobby();
    constexpr int BOB = 9'001;
    stage().addChild(
        make<ProfileActions>(PlayerProfile{.userId = BOB, .playerTag = "#B0B", .relationship = Relationship::None}));
    // A missing button throws at the lookup, and an object of another type throws at the cast, so
    // the steps never run on the wrong thing.
    auto& button = dynamic_cast<Button&>(*drive::findAll("add_friend_btn").at(0));
    const auto update = [&](FriendRequestAction action) {
        BuddyManager::instance().dispatch(BUDDY_PENDING_UPDATED, FriendRequest{{.userId = BOB}, "", action});
    };
    const auto refuse = [&](std::string_view messageId) {
        BuddyManager::instance().dispatch(BUDDY_ERROR,
                                          FriendResult{{.messageId = std::string(messageId)}, {{.userId = BOB}}});
    };

    // Each step builds on the last: Incoming proves something only because Sent has already
    // disabled the button. An "already sent" refusal disables it again, since a request is then
    // waiting, while the plain failure meets an enabled button and must leave it so.
    const std::tuple<std::function<void()>, bool, const char*> steps[] = {
        {[&] { update(FriendRequestAction::Sent); }, false, "sent"},
        {[&] { update(FriendRequestAction::Incoming); }, false, "incoming"},
        {[&] { update(FriendRequestAction::Declined); }, true, "declined"},
        {[&] { refuse(wireName(FriendRefusal::RequestAlreadySent)); }, false, "already sent"},
        {[&] { update(FriendRequestAction::Canceled); }, true, "canceled"},
        {[&] { refuse("buddy_request_failed"); }, true, "failed"},
    };
    for (const auto& [step, enabled, what] : steps) {
        step();
        EXPECT_EQ(button.isEnabled(), enabled) << what;
    }
}

}  // namespace
}  // namespace brannoc
