/*
 * Checks whom an admin's inbox campaign reaches and when its reward can be claimed. Ann sends
 * campaigns whose segment is a medal floor or a list of leagues: a preview only counts the
 * matching players, while a create gives them messages. The other clients then sync and claim, so
 * a test sees both the count and the delivery.
 */
#include "localserver/ServerFixture.h"
#include "protocol/ActionKeys.h"
#include "protocol/Common.h"
#include "protocol/Inbox.h"

namespace brannoc::localserver {
namespace {

class InboxTest : public ServerFixture {
protected:
    // Preview and create share everything but the action and the segment. The campaign ends one
    // hour after the server's present time, so moving the clock by two hours puts it out of reach.
    TypedObject campaign(std::string_view action, const Value& segment) {
        const Value content = Value::object({{"en", Value::object({{"title", "Gift"}, {"body", "For you"}})}});
        return {{KEY_ACTION, action},
                {KEY_TARGET_TYPE, "segment"},
                {KEY_TARGET, TypedObject::fromValue(segment)},
                {KEY_CONTENT, TypedObject::fromValue(content)},
                {KEY_REWARD_GEM, 5},
                {KEY_START_AT, server().now()},
                {KEY_EXPIRES_AT, server().now() + HOUR_MS}};
    }
    static std::size_t messageCount(ScriptedClient& client) {
        return client.call(REQ_INBOX_SYNC).getArray(KEY_INBOX_MESSAGES).size();
    }
};

TEST_F(InboxTest, OnlyAnAdminReachesASegmentAndEachPlayerClaimsOnceInTime) {
    ScriptedClient& admin = join("Ann", "admin=on medals=0");
    // Bob stands exactly on the floor of 500, which shows that it is inclusive: 500 and 600 match
    // and Ann's 0 does not, so the preview counts 2.
    ScriptedClient& bob = join("Bob", "medals=500");
    ScriptedClient& cat = join("Cat", "medals=600");
    const Value veterans = Value::object({{"minMedal", 500}});
    // The campaign created below gets id 1, as neither the refused create nor the preview uses up
    // an id.
    const TypedObject first{{KEY_CAMPAIGN_ID, std::int64_t{1}}};

    EXPECT_EQ(refusalOf(bob.call(REQ_ADMIN_INBOX_CAMPAIGN, campaign("create", veterans))), "admin_required");
    EXPECT_EQ(admin.call(REQ_ADMIN_INBOX_CAMPAIGN, campaign("preview", veterans)).getInt(KEY_MATCH_COUNT), 2);
    EXPECT_EQ(messageCount(bob), 0u);

    ASSERT_EQ(refusalOf(admin.call(REQ_ADMIN_INBOX_CAMPAIGN, campaign("create", veterans))), "");
    EXPECT_EQ(messageCount(admin), 0u);
    // Being an admin gives no claim to a campaign whose segment leaves her out.
    EXPECT_EQ(refusalOf(admin.call(REQ_INBOX_CLAIM, first)), "inbox_not_found");
    EXPECT_EQ(messageCount(bob) + messageCount(cat), 2u);
    EXPECT_EQ(refusalOf(bob.call(REQ_INBOX_CLAIM, first)), "");
    EXPECT_EQ(refusalOf(bob.call(REQ_INBOX_CLAIM, first)), "inbox_already_claimed");

    command("clock 2h");
    EXPECT_EQ(refusalOf(cat.call(REQ_INBOX_CLAIM, first)), "inbox_expired");
}

TEST_F(InboxTest, ASegmentOfLeaguesReachesThoseWhoPlayInThem) {
    ScriptedClient& admin = join("Ann", "admin=on");
    ScriptedClient& bob = join("Bob");
    ScriptedClient& cat = join("Cat");
    command("league Bob name=cyber");
    command("league Cat name=neo");

    const auto preview = [&](const Value& segment) {
        return admin.call(REQ_ADMIN_INBOX_CAMPAIGN, campaign("preview", segment)).getInt(KEY_MATCH_COUNT);
    };
    // League names match whatever their case, so "Cyber" finds Bob; nobody here plays in the other
    // league, which leaves 1.
    EXPECT_EQ(preview(Value::object({{"leagues", Value::array({"Cyber", "galactic"})}})), 1);
    EXPECT_EQ(preview(Value::object({{"leagues", Value::array({"cyber", "neo"})}})), 2);
    // An empty list matches nobody, rather than lifting the restriction.
    EXPECT_EQ(preview(Value::object({{"leagues", Value::array()}})), 0);

    ASSERT_EQ(refusalOf(admin.call(REQ_ADMIN_INBOX_CAMPAIGN,
                                   campaign("create", Value::object({{"leagues", Value::array({"neo"})}})))),
              "");
    EXPECT_EQ(messageCount(bob), 0u);
    EXPECT_EQ(messageCount(cat), 1u);
}

}  // namespace
}  // namespace brannoc::localserver
