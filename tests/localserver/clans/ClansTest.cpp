/*
 * Checks clan roles, joining, donations and gifts by letting several clients act on one clan and
 * reading the answers, the pushed messages and the server's own state. The fixture puts Ann, Bob
 * and Cem into one clan with Ann as its commander, and the tests change roles from there. Refusals
 * are compared by their exact word, which also fixes which check comes first when several would
 * fail. Time limits are passed by moving the clock.
 */
#include "localserver/ServerFixture.h"
#include "localserver/clans/Clans.h"
#include "platform/core/Json.h"
#include "protocol/ActionKeys.h"
#include "protocol/BattlePass.h"
#include "protocol/ClanChat.h"
#include "protocol/Clans.h"
#include "protocol/Inbox.h"
#include "protocol/PlayerCards.h"

namespace brannoc::localserver {
namespace {

class ClansTest : public ServerFixture {
protected:
    // The three clients below are members with initializers, so they have joined the server before
    // this body names them. Ann enters the clan first and is its commander.
    ClansTest() {
        command("fault quiet-clans");
        for (const char* name : {"Ann", "Bob", "Cem"})
            command(concat("clan ", name, " Gunners"));
    }

    static TypedObject target(ScriptedClient& client) { return {{KEY_TARGET_USER_ID, client.user()}}; }
    int copies(ScriptedClient& client) { return feature<Players>().get(client.user()).card("shell").copies; }

    ScriptedClient& ann = join("Ann", "level=5 gems=500");
    ScriptedClient& bob = join("Bob", "level=5 gems=500");
    ScriptedClient& cem = join("Cem", "level=5");
};

// The files hold a role and a type as the words that clients are told, and a word that this server does not know is
// written back as it was read, while it grants no right.
TEST(ClanFilesTest, KeepRolesAndTypesAsTheirWords) {
    const std::string officer = R"({"clan":3,"role":"officer","joinedAt":0,"mayJoinAt":0})";
    EXPECT_EQ(toJson(toValue(Membership{.clan = 3, .role = ClanRole::Officer})), officer);
    EXPECT_EQ(fromValue<Membership>(parseJson(officer)).role, ClanRole::Officer);

    const std::string leader = R"({"clan":3,"role":"leader","joinedAt":0,"mayJoinAt":0})";
    // The server does not know the word "leader", so the role equals neither Admin nor Member, yet
    // writing it back must give the same text, or saving would lose it.
    const Membership unknown = fromValue<Membership>(parseJson(leader));
    EXPECT_NE(unknown.role, ClanRole::Admin);
    EXPECT_NE(unknown.role, ClanRole::Member);
    EXPECT_EQ(toJson(toValue(unknown)), leader);

    const Value clan = toValue(Clan{.type = ClanType::InviteOnly});
    EXPECT_EQ(clan["type"].asText(), "invite_only");
    EXPECT_EQ(fromValue<Clan>(parseJson(R"({"type":"secret"})")).type.word(), "secret");
    // A clan stored without a type is read as open.
    EXPECT_EQ(fromValue<Clan>(parseJson("{}")).type, ClanType::Open);
}

TEST_F(ClansTest, RefusesWhatARoleDoesNotAllow) {
    // One object carries the fields of several requests, so that they are refused for Bob's role
    // and not for a missing name or action.
    const TypedObject forged = target(cem).put(KEY_CLAN_NAME, "Mine Now").put(KEY_ACTION, "add");
    for (const char* request : {REQ_CLAN_KICK, REQ_CLAN_PROMOTE, REQ_CLAN_DEMOTE, REQ_CLAN_TRANSFER_ADMIN,
                                REQ_CLAN_RENAME, REQ_CLAN_UPDATE_SETTINGS, REQ_CLAN_BLACKLIST, REQ_CLAN_DISBAND,
                                REQ_CLAN_INVITE_SEND, REQ_CLAN_JOIN_REQUEST_RESOLVE})
        EXPECT_EQ(refusalOf(bob.call(request, forged)), "clan_not_allowed") << request;

    ann.call(REQ_CLAN_PROMOTE, target(bob));
    // Promotion lets Bob put out a member, but not the commander.
    EXPECT_EQ(refusalOf(bob.call(REQ_CLAN_KICK, target(ann))), "clan_not_allowed");
    EXPECT_EQ(refusalOf(bob.call(REQ_CLAN_KICK, target(cem))), "");
    EXPECT_EQ(refusalOf(cem.call(REQ_CLAN_CHAT_HISTORY)), "clan_not_member");
    // Cem has already gone, so even the commander is told that he is no member.
    EXPECT_EQ(refusalOf(ann.call(REQ_CLAN_KICK, target(cem))), "clan_not_member");
}

TEST_F(ClansTest, AlwaysHasOneCommander) {
    EXPECT_EQ(refusalOf(ann.call(REQ_CLAN_DISBAND)), "clan_not_alone");
    ann.call(REQ_CLAN_TRANSFER_ADMIN, target(cem));
    // Ann gave the command away and lost its rights with it, so she cannot hand it on again.
    EXPECT_EQ(refusalOf(ann.call(REQ_CLAN_TRANSFER_ADMIN, target(bob))), "clan_not_allowed");
    // When the commander leaves, the role passes on by itself and the clan is not left without
    // one.
    EXPECT_EQ(refusalOf(cem.call(REQ_CLAN_LEAVE)), "");
    EXPECT_EQ(feature<Clans>().membership(ann.user()).role, ClanRole::Admin);
}

TEST_F(ClansTest, ABlacklistedPlayerReturnsOnlyWhenForgiven) {
    const TypedObject clan{{KEY_CLAN_ID, feature<Clans>().membership(ann.user()).clan}};
    ann.call(REQ_CLAN_BLACKLIST, target(bob).put(KEY_ACTION, "add"));
    // Blacklisting also puts Bob out and starts a waiting time, which is checked before the
    // blacklist. Only after the hour does the second reason show.
    EXPECT_EQ(refusalOf(bob.call(REQ_CLAN_JOIN, clan)), "clan_join_cooldown");
    command("clock 1h");
    EXPECT_EQ(refusalOf(bob.call(REQ_CLAN_JOIN, clan)), "clan_blacklisted");

    ann.call(REQ_CLAN_BLACKLIST, target(bob).put(KEY_ACTION, "remove"));
    ann.call(REQ_CLAN_INVITE_SEND, target(bob));
    const TypedObject inbox = bob.call(REQ_INBOX_SYNC);
    const TypedObject accept{
        {KEY_CLAN_INVITE_ID, inbox.getArray(KEY_INBOX_MESSAGES).at(0).asObject().getLong(KEY_CLAN_INVITE_ID)},
        {KEY_ACTION, "accept"}};
    // The invitation is Bob's, so its id is of no use to Cem, and his attempt must not use it up.
    EXPECT_EQ(refusalOf(cem.call(REQ_CLAN_INVITE_RESOLVE, accept)), "clan_request_gone");
    EXPECT_EQ(refusalOf(bob.call(REQ_CLAN_INVITE_RESOLVE, accept)), "");
    EXPECT_EQ(feature<Clans>().membership(bob.user()).role, ClanRole::Member);
}

TEST_F(ClansTest, DonatedCardsMoveOnceAndWithinTheLimits) {
    // Gives Bob more cards than he may donate, so that the limit stops him and not an empty stock.
    command("grant Bob shell=9");
    const int asked = copies(ann);
    const int held = copies(bob);
    const TypedObject card{{KEY_CARTRIDGE_ID, "shell"}};
    const std::int64_t id =
        ann.call(REQ_CLAN_DONATION_REQUEST, card).getObject(KEY_CLAN_DONATION_REQUEST).getLong(KEY_CLAN_DONATION_ID);
    const auto donate = [&](ScriptedClient& donor, int amount) {
        return refusalOf(
            donor.call(REQ_CLAN_DONATION_DONATE, {{KEY_CLAN_DONATION_ID, id}, {KEY_CLAN_DONATION_AMOUNT, amount}}));
    };

    EXPECT_EQ(refusalOf(ann.call(REQ_CLAN_DONATION_REQUEST, card)), "clan_donation_request_cooldown");
    EXPECT_EQ(donate(ann, 1), "clan_not_allowed");
    // A negative amount would move cards from the asker to the donor.
    EXPECT_EQ(donate(bob, -3), "clan_not_allowed");
    EXPECT_EQ(donate(bob, 4), "");
    // Four copies have used up Bob's share of this request, so one more is refused and the counts
    // below move by exactly 4.
    EXPECT_EQ(donate(bob, 1), "clan_donation_per_member_limit");
    EXPECT_EQ(copies(ann), asked + 4);
    EXPECT_EQ(copies(bob), held - 4);

    const TypedArray news = ann.call(REQ_CLAN_DONATION_NOTIFICATIONS).getArray(KEY_CLAN_DONATION_NOTIFICATIONS);
    // The notice is sent back as it came to acknowledge it, and is then no longer listed.
    ann.call(REQ_CLAN_DONATION_NOTIFICATION_ACK, news.at(0).asObject());
    EXPECT_TRUE(ann.call(REQ_CLAN_DONATION_NOTIFICATIONS).getArray(KEY_CLAN_DONATION_NOTIFICATIONS).empty());
}

TEST_F(ClansTest, LeadersHearOfEachRequestToJoinAsItComesAndGoes) {
    ann.call(REQ_CLAN_PROMOTE, target(bob));
    cem.call(REQ_CLAN_LEAVE);
    ann.call(REQ_CLAN_UPDATE_SETTINGS, {{KEY_CLAN_TYPE, CLAN_TYPE_INVITE_ONLY}});
    const TypedObject clan{{KEY_CLAN_ID, feature<Clans>().membership(ann.user()).clan}};
    // Tells an empty list from no message at all: 0 means that the last request has gone, and
    // nullopt that nothing was pushed.
    const auto waiting = [](ScriptedClient& leader) -> std::optional<std::size_t> {
        const std::optional<TypedObject> list = leader.take(CMD_CLAN_JOIN_REQUEST_LIST);
        return list ? std::optional(list->getArray(KEY_CLAN_JOIN_REQUESTS).size()) : std::nullopt;
    };
    ann.takeAll();
    bob.takeAll();

    // Cem has just left, so the waiting time must pass before he may ask to join.
    command("clock 1d");
    cem.call(REQ_CLAN_JOIN, clan);
    EXPECT_EQ(waiting(ann), 1u);
    EXPECT_EQ(waiting(bob), 1u);
    cem.call(REQ_CLAN_JOIN_REQUEST_CANCEL);
    EXPECT_EQ(waiting(ann), 0u);

    cem.call(REQ_CLAN_JOIN, clan);
    // Drops the lists pushed for the new request, so that what arrives later can only come from
    // its being resolved.
    ann.takeAll();
    bob.takeAll();
    const TypedObject requests = bob.call(REQ_CLAN_STATE);
    const std::int64_t id =
        requests.getArray(KEY_CLAN_JOIN_REQUESTS).at(0).asObject().getLong(KEY_CLAN_JOIN_REQUEST_ID);
    EXPECT_EQ(
        refusalOf(bob.call(REQ_CLAN_JOIN_REQUEST_RESOLVE, {{KEY_CLAN_JOIN_REQUEST_ID, id}, {KEY_ACTION, "admit"}})),
        "");
    EXPECT_EQ(waiting(ann), 0u);
    // Bob settled the request himself and gets no push, while Ann is sent the emptied list.
    EXPECT_EQ(waiting(bob), std::nullopt);
    EXPECT_EQ(feature<Clans>().membership(cem.user()).clan, clan.getInt(KEY_CLAN_ID));
}

TEST_F(ClansTest, AGiftPaysEachMemberOfItsDayOnce) {
    command("pass Ann premium=on");
    // Dan joins after the pass was bought, so the gift is not for him and his claim is refused.
    ScriptedClient& late = join("Dan", "level=5");
    command("clan Dan Gunners");
    const TypedObject claim = passRequestFields({.action = PassAction::ClanGift, .token = "t", .purchaseId = 1});
    EXPECT_EQ(bob.call(REQ_BATTLE_PASS, claim).getJson("data")["granted"].asInt(), 500);
    // A second claim is no refusal, but it grants 0.
    EXPECT_EQ(bob.call(REQ_BATTLE_PASS, claim).getJson("data")["granted"], Value(0));
    EXPECT_EQ(refusalOf(late.call(REQ_BATTLE_PASS, claim)), "clan_pass_gift_failed");
}

// A frozen clan takes nobody in, by any road; one that asks for medals takes only those who have them.
TEST_F(ClansTest, AFrozenClanTakesNobodyAndMedalsMayBeAskedFor) {
    join("Dan", "level=5");
    const std::string tag = command("clan Dan Sappers");
    const TypedObject clan{{KEY_CLAN_TAG, tag}};
    ScriptedClient& eve = join("Eve", "level=5 medals=300");
    // Eve's 300 medals fail the second rule too, so the answer below shows that frozen is checked
    // first.
    command(concat("clan-rules ", tag, " frozen=on min-medals=400"));
    const TypedObject seen = eve.call(REQ_CLAN_PROFILE, clan).getObject(KEY_CLAN);
    EXPECT_TRUE(seen.getBool(KEY_CLAN_IS_FROZEN));
    EXPECT_EQ(seen.getInt(KEY_CLAN_MIN_MEDALS), 400);
    EXPECT_EQ(refusalOf(eve.call(REQ_CLAN_JOIN, clan)), "clan_frozen");

    command(concat("clan-rules ", tag, " frozen=off"));
    EXPECT_EQ(refusalOf(eve.call(REQ_CLAN_JOIN, clan)), "clan_min_medals_required");
    // 300 + 100 = 400, which just meets the minimum, so having exactly that many is enough.
    command("grant Eve medal=100");
    EXPECT_EQ(refusalOf(eve.call(REQ_CLAN_JOIN, clan)), "");
    EXPECT_EQ(feature<Clans>().clanOf(eve.user())->tag, tag);
}

}  // namespace

}  // namespace brannoc::localserver
