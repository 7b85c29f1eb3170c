/*
 * Checks how clans, requests to join and invitations are laid out on the wire and that they read
 * back whole. MEMBER and ROSTER are constant samples: the member stands in the clan's list and is
 * also the applicant of the join request, and the invitation copies its clan's fields from ROSTER.
 * layoutOf turns a written object into its keys and type numbers in order, so a key that moves,
 * disappears or changes type fails the comparison even if the reader would still accept it. The
 * last test covers roles and types that are missing, empty or unknown.
 */
#include "protocol/ClanAdmissions.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/Inbox.h"

#include "support/WireLayout.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// Its role differs from the Admin that ROSTER holds for itself. Both are written under the same
// key at different depths, so a mix-up of the two would show.
const ClanMember MEMBER{.userId = 7,
                        .username = "Max",
                        .playerTag = "#P7",
                        .role = ClanRole::Officer,
                        .accountLevel = 12,
                        .medal = 900,
                        .online = true};

// The id is above the 32-bit range and would not survive a narrower number. The member count and
// the online count of 1 agree with the single member in the list, who is online.
const Clan ROSTER{.id = 5'000'000'000,
                  .tag = "#C1",
                  .name = "Gunners",
                  .badgeId = "wolf",
                  .frameId = "cyan",
                  .type = ClanType::InviteOnly,
                  .description = "We shoot.",
                  .memberCount = 1,
                  .memberCap = 50,
                  .level = 3,
                  .xp = 2400,
                  .isFrozen = true,
                  .minMedals = 300,
                  .ladderIdentity = ClanLadderIdentity{.currentGroup = 2,
                                                       .highestGroup = 1,
                                                       .championships = 1,
                                                       .history = {{.seasonNumber = 4, .group = 1, .position = 1}}},
                  .adminName = "Max",
                  .members = {MEMBER},
                  .onlineCount = 1,
                  .role = ClanRole::Admin};

}  // namespace

// Clients have always been sent a clan's ids as 64-bit numbers, its counts as 32-bit ones and its ladder identity as a
// JSON text, in this order: each depth writes that much of the record, which reads back whole.
TEST(ClanRecordsTest, EachDepthWritesItsPartOfTheClanAsTheWireHoldsIt) {
    const TypedObject roster = clanFields(ROSTER, ClanDepth::Roster);
    // Each entry is a key and the number of its wire type: 5 is a 64-bit number, 4 a 32-bit one
    // and 8 a text. The ladder identity is an 8 because it travels as JSON text, not as a nested
    // object.
    EXPECT_EQ(layoutOf(roster),
              "key_clan_id:5 key_clan_tag:8 key_clan_name:8 key_clan_badge_id:8 key_clan_frame_id:8 key_clan_type:8 "
              "key_clan_description:8 key_clan_member_count:4 key_clan_member_cap:4 key_clan_level:4 key_clan_xp:4 "
              "key_clan_is_frozen:1 key_clan_min_medals:4 key_kesh_map_ladder_identity:8 key_clan_admin_name:8 "
              "key_clan_members:15 key_clan_online_count:4 key_clan_role:8");
    // The text is compared character by character, so the order of its keys and the lack of spaces
    // are part of what is kept.
    EXPECT_EQ(
        roster.getString(KEY_KESH_MAP_LADDER_IDENTITY),
        R"({"currentGroup":2,"highestGroup":1,"championships":1,"history":[{"seasonNumber":4,"group":1,"position":1}]})");
    EXPECT_EQ(layoutOf(roster.getArray(KEY_CLAN_MEMBERS).at(0).asObject()),
              "key_db_user_id:4 key_db_username:8 key_player_tag:8 key_clan_role:8 key_account_level:4 key_medal:4 "
              "key_online:1");
    EXPECT_EQ(readClan(roster), ROSTER);

    // A summary leaves out the admin's name, the members, the online count and the role. The
    // expected clan is therefore the roster with those four emptied, and a field added to the
    // roster depth alone must be emptied here too.
    Clan summary = ROSTER;
    summary.adminName.clear();
    summary.members.clear();
    summary.onlineCount.reset();
    summary.role = {};
    EXPECT_EQ(readClan(clanFields(ROSTER, ClanDepth::Summary)), summary);

    // The identity depth writes just these six fields. Everything else, such as the level or the
    // description, must read back at its default.
    const Clan identity{.id = ROSTER.id,
                        .tag = ROSTER.tag,
                        .name = ROSTER.name,
                        .badgeId = ROSTER.badgeId,
                        .frameId = ROSTER.frameId,
                        .type = ROSTER.type};
    EXPECT_EQ(readClan(clanFields(ROSTER, ClanDepth::Identity)), identity);
}

// A request to join is its applicant's line with the clan's identity beside it; an invitation is also an inbox message,
// whose title is the clan's name, whose body its description, and which counts as read from the start.
TEST(ClanRecordsTest, TheWaysIntoAClanAreWrittenAsTheWireHoldsThemAndReadBackWhole) {
    // The clan is read back from its identity fields so that it holds no more than a request
    // carries. With the whole ROSTER here, the comparison at the end would fail on fields that
    // were not written.
    const ClanJoinRequest request{.id = 3,
                                  .applicant = MEMBER,
                                  .clan = readClan(clanFields(ROSTER, ClanDepth::Identity)),
                                  .expiresAt = 1'800'000'000'000};
    const TypedObject requestFields = clanJoinRequestFields(request);
    EXPECT_EQ(layoutOf(requestFields),
              "key_db_user_id:4 key_db_username:8 key_player_tag:8 key_clan_role:8 key_account_level:4 key_medal:4 "
              "key_online:1 key_clan_id:5 key_clan_tag:8 key_clan_name:8 key_clan_badge_id:8 key_clan_frame_id:8 "
              "key_clan_type:8 key_clan_join_request_id:5 key_expires_at:5");
    ClanJoinRequest readRequest = readClanJoinRequest(requestFields);
    EXPECT_EQ(readRequest.applicant, MEMBER);
    readRequest.clan.role = {};  // which shares its key with the applicant's
    EXPECT_EQ(readRequest, request);

    // The description travels as the message's body and has no key of its own, while the name is
    // written twice, as the clan's name and as the title.
    const ClanInvite invite{.clanId = ROSTER.id,
                            .clanTag = ROSTER.tag,
                            .clanName = ROSTER.name,
                            .clanBadgeId = ROSTER.badgeId,
                            .clanFrameId = ROSTER.frameId,
                            .clanType = ROSTER.type,
                            .clanDescription = ROSTER.description,
                            .id = 8,
                            .campaignId = 1'000'000'008,
                            .status = "pending",
                            .inviterName = "Max",
                            .createdAt = 1'700'000'000'000,
                            .expiresAt = 1'800'000'000'000};
    const TypedObject inviteFields = clanInviteFields(invite);
    EXPECT_EQ(layoutOf(inviteFields),
              "key_clan_id:5 key_clan_tag:8 key_clan_name:8 key_clan_badge_id:8 key_clan_frame_id:8 key_clan_type:8 "
              "key_clan_invite_id:5 key_campaign_id:5 key_message_type:8 key_clan_invite_status:8 key_inviter_name:8 "
              "key_title:8 key_body:8 created_at:5 key_read_at:5 key_expires_at:5");
    EXPECT_EQ(inviteFields.getString(KEY_MESSAGE_TYPE), MESSAGE_TYPE_CLAN_INVITE);
    EXPECT_EQ(inviteFields.getString(KEY_TITLE), ROSTER.name);
    // The time of reading is taken from the time of creation, as the invitation has no field of
    // its own for it.
    EXPECT_EQ(inviteFields.getLong(KEY_READ_AT), invite.createdAt);
    EXPECT_EQ(readClanInvite(inviteFields), invite);
    EXPECT_EQ(readClanInvite({}), ClanInvite{}) << "what the server leaves out stays absent";
}

// A role or a type that the game does not know is shown as it came, and so it is kept and written back unchanged; an
// empty type reads as open, and an empty role as none.
TEST(ClanRecordsTest, ARoleOrTypeOutsideTheSetIsKeptAsItCame) {
    // The member is an empty object: it still counts as a member, with an empty role.
    const Clan clan = readClan(
        {{KEY_CLAN_TYPE, "guild_only"}, {KEY_CLAN_ROLE, "Admin"}, {KEY_CLAN_MEMBERS, TypedArray{TypedObject()}}});
    // A word outside the set has no value but keeps its text, so code that asks for the value must
    // expect none.
    EXPECT_EQ(clan.type.value(), std::nullopt);
    EXPECT_EQ(clan.type.word(), "guild_only");
    EXPECT_NE(clan.role, ClanRole::Admin) << "words are matched as they are";
    EXPECT_EQ(clan.role.word(), "Admin");
    EXPECT_TRUE(clan.members.at(0).role.empty());
    // The roster depth is needed here, because a summary does not carry the role.
    const TypedObject written = clanFields(clan, ClanDepth::Roster);
    EXPECT_EQ(written.getString(KEY_CLAN_TYPE), "guild_only");
    EXPECT_EQ(written.getString(KEY_CLAN_ROLE), "Admin");
    // Neither word has a value to compare, so it is the kept text that must survive the second
    // trip.
    EXPECT_EQ(readClan(written).type, clan.type);
    EXPECT_EQ(readClan(written).role, clan.role);

    // With no type key at all the clan reads as open.
    EXPECT_EQ(readClan({{KEY_CLAN_ROLE, "officer"}}).type, ClanType::Open);
    EXPECT_EQ(readClan({{KEY_CLAN_ROLE, "officer"}}).role, ClanRole::Officer);
    // An invitation differs from a clan here: its empty type stays an empty word and does not
    // become open.
    EXPECT_EQ(readClanInvite({{KEY_CLAN_TYPE, ""}}).clanType, WireWord<ClanType>()) << "present, yet saying nothing";
}

}  // namespace brannoc
