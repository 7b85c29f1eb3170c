/*
 * Checks the wire form of friend records, the lists that hold them, friend requests and block
 * answers. Layouts are compared as text, so the order and type of each key count, and the readers
 * must then give back the same records. Requests and block answers share one action key but draw
 * on different sets of words.
 */
#include "protocol/Friends.h"

#include "protocol/ActionKeys.h"
#include "protocol/ClanKinds.h"
#include "support/WireLayout.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// Fills the clan, presence and battle fields together, so that the full order of the keys can be
// seen in one layout. The clan's id is above the 32-bit range.
FriendRecord friendInClanAndBattle() {
    FriendRecord record{{.userId = 7, .username = "Max", .playerTag = "#P7"}};
    record.clanName = "Gunners";
    record.clanTag = "#C1";
    record.isBlockedByMe = false;
    record.clanId = 5'000'000'000;
    record.clanBadgeId = "wolf";
    record.clanFrameId = "cyan";
    record.clanType = ClanType::Open;
    record.isOnline = true;
    record.inBattle = true;
    record.presenceRevision = 12;
    record.mode = "2v2";
    record.arena = 3;
    return record;
}

}  // namespace

// A friend's clan's name and tag lead, before who they are; the clan's id and a presence's revision are 64-bit; a
// record of a presence alone starts at the id. Each reads back whole.
TEST(FriendRecordsTest, AFriendRecordKeepsTheOrderAndTypesOfItsWire) {
    const FriendRecord record = friendInClanAndBattle();
    const TypedObject fields = friendRecordFields(record);
    EXPECT_EQ(layoutOf(fields),
              "key_clan_name:8 key_clan_tag:8 key_is_blocked_by_me:1 key_db_user_id:4 key_db_username:8 "
              "key_player_tag:8 key_clan_id:5 key_clan_badge_id:8 key_clan_frame_id:8 key_clan_type:8 key_online:1 "
              "key_in_battle:1 key_presence_revision:5 key_mode:8 key_arena:4");
    EXPECT_EQ(readFriendRecord(fields), record);

    FriendRecord presence{{.userId = 7}};
    // Set to false rather than left unset: the layout below still holds both keys, while the name,
    // the clan and the mode, which are not set, leave no key behind.
    presence.isOnline = false;
    presence.inBattle = false;
    presence.presenceRevision = 13;
    EXPECT_EQ(layoutOf(friendRecordFields(presence)),
              "key_db_user_id:4 key_online:1 key_in_battle:1 key_presence_revision:5");
    EXPECT_EQ(readFriendRecord(friendRecordFields(presence)), presence);

    // The kind of list decides the key that holds the records, so the same kind must be named on
    // reading; a blocked list is not found when friends are asked for.
    const TypedObject list = friendListFields(FriendList::Blocked, {record, presence});
    EXPECT_EQ(layoutOf(list), "key_success:1 key_blocked_users:15");
    EXPECT_EQ(readFriendRecords(list, FriendList::Blocked), (std::vector{record, presence}));
    EXPECT_TRUE(carriesFriendList(list, FriendList::Blocked));
    EXPECT_FALSE(carriesFriendList(list, FriendList::Friends));
    EXPECT_FALSE(carriesFriendList({{KEY_FRIENDS, "[]"}}, FriendList::Friends)) << "a text is no list";
}

// A list's request says which way it goes; an answer's says what became of it, after its success. An action outside
// the set reads as none.
TEST(FriendRecordsTest, ARequestIsWrittenAsAListItemOrAnAnswerAndReadsBack) {
    FriendRequest request{{.userId = 7, .username = "Max", .playerTag = "#P7"}};
    // The time of a request is a text, and its layout shows type 8 and not a 64-bit number.
    request.timestamp = "2026-12-31T02:00:00Z";
    request.action = FriendRequestAction::Outgoing;
    const TypedObject list = friendRequestListFields({request});
    EXPECT_EQ(layoutOf(list.getArray(KEY_FRIEND_REQUESTS).at(0).asObject()),
              "key_db_user_id:4 key_db_username:8 key_player_tag:8 key_action:8 key_timestamp:8");
    EXPECT_EQ(readFriendRequests(list), std::vector{request});

    request.action = FriendRequestAction::Canceled;
    // The same fields serve both forms; the update puts the success between the player's tag and
    // the action.
    const TypedObject update = friendRequestUpdateFields(request);
    EXPECT_EQ(layoutOf(update),
              "key_db_user_id:4 key_db_username:8 key_player_tag:8 key_success:1 key_action:8 key_timestamp:8");
    EXPECT_EQ(update.getString(KEY_ACTION), "canceled");
    EXPECT_EQ(readFriendRequest(update), request);

    // "unblocked" is a block action and no friend request action, so the request reader finds
    // none, though the word stands in the object.
    EXPECT_EQ(readFriendRequest(blockAnswerFields(request, BlockAction::Unblocked)).action, std::nullopt);
    EXPECT_EQ(blockAnswerFields(request, BlockAction::Unblocked).getString(KEY_ACTION), "unblocked");
    EXPECT_EQ(readBuddyName(buddyNameFields("#P7")), "#P7");
}

}  // namespace brannoc
