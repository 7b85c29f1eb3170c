/*
 * Plays the server against the lobby's traffic singletons and checks what reaches the listeners,
 * the models and the wire. An answer goes in through respond; collect keeps an event's payloads
 * and trace notes event names in `heard`, so both are set up ahead of the answers they watch. In
 * the other direction a test calls a request method and picks up what was sent with takeRequests
 * or takeMessages. Answers change shared singletons such as UserData, ClanData and ChestData, so
 * within a test later expectations build on what earlier answers left. FirstListenerTest listens
 * ahead of the game, which shows that the models are up to date before the event is heard.
 */
#include "client/scene/tutorial/TutorialSection.h"
#include "client/server/HubFixture.h"
#include "client/server/battle/BattleEntryTraffic.h"
#include "client/server/battle/BattleEvents.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/server/hub/ResponseRouter.h"
#include "client/server/model/ChestData.h"
#include "client/server/model/ClanData.h"
#include "client/server/model/MvpPiggyBankState.h"
#include "client/server/model/PlayerChanges.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/AccountTraffic.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/ChallengeTraffic.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/server/traffic/ClanChatTraffic.h"
#include "client/server/traffic/ClanDonationTraffic.h"
#include "client/server/traffic/ClanTraffic.h"
#include "client/server/traffic/CommunityTraffic.h"
#include "client/server/traffic/EmoteTraffic.h"
#include "client/server/traffic/FriendTraffic.h"
#include "client/server/traffic/InboxTraffic.h"
#include "client/server/traffic/InvitationTraffic.h"
#include "client/server/traffic/LoadoutTraffic.h"
#include "client/server/traffic/ProgressTraffic.h"
#include "client/server/traffic/ReplayTraffic.h"
#include "client/server/traffic/SessionTraffic.h"
#include "client/server/traffic/ShopAnswers.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/util/PlatformUtil.h"
#include "client/util/SaveAuth.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "protocol/Account.h"
#include "protocol/ActionKeys.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Battle.h"
#include "protocol/ChestCatalog.h"
#include "protocol/Chests.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/DailyLogin.h"
#include "protocol/FriendlyBattles.h"
#include "protocol/Friends.h"
#include "protocol/Inbox.h"
#include "protocol/Leaderboards.h"
#include "protocol/Loyalty.h"
#include "protocol/LoyaltyAnswer.h"
#include "protocol/Matchmaking.h"
#include "protocol/PackListing.h"
#include "protocol/PiggyBank.h"
#include "protocol/Player.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerStats.h"
#include "protocol/ProfileAchievements.h"
#include "protocol/Progress.h"
#include "protocol/Purchases.h"
#include "protocol/Referrals.h"
#include "protocol/ReplayFormat.h"
#include "protocol/Review.h"
#include "protocol/RewardSlots.h"
#include "protocol/Rooms.h"
#include "protocol/Shop.h"
#include "protocol/Telemetry.h"
#include "protocol/TutorialRecords.h"

namespace brannoc {

// Adds nothing to HubFixture but a suite name. GoogleTest wants one fixture class per suite, so
// the tests that need the early listeners have a suite of their own below.
struct LobbyTrafficTest : HubFixture {};

// A deck goes where its index says, not where it stands in the list, and the places between are
// filled with nullopt. An index far out of range has to be dropped before the list is sized by it.
TEST_F(LobbyTrafficTest, DecksLandAtTheirPositionsAndAWildOneIsSkipped) {
    // Bound by reference and taken before the answer: the collection fills as events are heard, so
    // a copy made here would stay empty.
    const auto& updates = collect(UPDATE_USER_DECKS);
    respond(
        CMD_UPDATE_USER_DECKS,
        {{KEY_SUCCESS, true},
         {KEY_USER_DECKS,
          TypedArray{TypedObject{{"slot1", "a"}, {KEY_DECK_INDEX, 2}}, TypedObject{{"slot6", "b"}, {"deck_index", 0}},
                     TypedObject{{"slot1", "wild"}, {KEY_DECK_INDEX, INT32_MAX}}, TypedObject{{"slot1", "c"}}}}});
    // Index 0 gets the deck whose sixth slot is b, index 1 was named by nobody and stays nullopt,
    // and index 2 gets a. The deck at INT32_MAX is gone. The last deck gives no index and lands at
    // 3, which is also its place in the list.
    EXPECT_EQ(updates.at(0).decks, (Decks{Deck{"", "", "", "", "", "b"}, std::nullopt, Deck{"a"}, Deck{"c"}}));
    // No selection was sent, so none is reported; a default of 0 would look like a choice of the
    // first deck.
    EXPECT_FALSE(updates.at(0).selectedDeckIndex);
}

// What the player changes is the player's as the request goes, before any answer.
TEST_F(LobbyTrafficTest, ADeckSavedAndALanguageChosenAreThePlayersAtOnce) {
    LoadoutTraffic::instance().requestSetUserDeck(Deck{"a"}, 1);
    AccountTraffic::instance().requestLanguageChange("fa");
    // Saving at index 1 into an empty list leaves index 0 as a gap and does not move the deck down
    // to 0.
    EXPECT_EQ(UserData::instance().decks(), (Decks{std::nullopt, Deck{"a"}}));
    EXPECT_EQ(UserData::instance().language(), "fa");
    // The names are gathered in the order in which the messages went out, so the comparison pins
    // the order of the two requests as well as their number.
    StringArray sent;
    for (const auto& [kind, body] : takeMessages())
        sent.push_back(body.getString(wire::NAME));
    EXPECT_EQ(sent, (StringArray{REQ_SET_USER_DECKS, REQ_CHANGE_LANGUAGE}));
}

// A sign-in answer's support link, a refusal's too, is the player's before the answer is heard. A refusal without a
// link keeps the last; a proven account without one has none, and an answer that cannot be used changes nothing.
TEST_F(LobbyTrafficTest, TheSupportLinkOfASignInAnswerIsThePlayersBeforeItIsHeard) {
    StringArray links;
    // The link is read inside the listener, not after respond returns, so each entry shows what
    // the player held at the moment the event was heard.
    watcher.listen(hub, CREDENTIALS_VALIDATION,
                   [&links](const CredentialsResult&) { links.push_back(UserData::instance().supportLink()); });
    // The one answer of the five that signs in: it has the success flag, a user id and a language.
    // The third answer below claims success without the last two and so counts as unusable.
    const TypedObject proven{{KEY_SUCCESS, true}, {KEY_DB_USER_ID, 7}, {KEY_LANGUAGE, "en"}};
    // The answers in turn: a refusal with link a sets it, a refusal without a link keeps it, a
    // success without a user id and an answer without a success flag both leave it although they
    // bring b and c, and the proven account without a link clears it. All five are heard, so there
    // are five entries.
    respond(CMD_VALIDATE_CREDENTIALS, {{KEY_SUCCESS, false}, {KEY_SUPPORT_LINK, "https://help.test/a"}});
    respond(CMD_VALIDATE_CREDENTIALS, {{KEY_SUCCESS, false}});
    respond(CMD_VALIDATE_CREDENTIALS, {{KEY_SUCCESS, true}, {KEY_SUPPORT_LINK, "https://help.test/b"}});
    respond(CMD_VALIDATE_CREDENTIALS, {{KEY_SUPPORT_LINK, "https://help.test/c"}});
    respond(CMD_VALIDATE_CREDENTIALS, proven);
    EXPECT_EQ(links, (StringArray{"https://help.test/a", "https://help.test/a", "https://help.test/a",
                                  "https://help.test/a", ""}));
}

// Clans keep the odd elements as empty records, so positions match the server's list; the inbox,
// the replays and the donation notifications leave them out, so their positions close up.
TEST_F(LobbyTrafficTest, AListElementThatIsNoObjectKeepsItsPlaceAsAnEmptyRecordUnlessSuchAreLeftOut) {
    const auto& clans = collect(CLAN_SEARCH);
    const auto& inbox = collect(INBOX_SYNC_RESULT);
    const auto& replays = collect(RECEIVE_BATTLE_REPLAY_LIST);
    const auto& notifications = collect(CLAN_DONATION_NOTIFICATIONS);
    // Puts two good elements around a null and a number. The good one at the end shows that
    // reading goes on past the bad ones.
    const auto list = [](std::string_view key, const TypedObject& object) {
        return TypedObject{{KEY_SUCCESS, true}, {key, TypedArray{object, TypedValue(), 5, object}}};
    };
    respond(CMD_CLAN_SEARCH, list(KEY_CLANS, {{KEY_CLAN_NAME, "Owls"}}));
    respond(CMD_INBOX_SYNC, list(KEY_INBOX_MESSAGES, {{KEY_CAMPAIGN_ID, std::int64_t{3}}}));
    respond(CMD_BATTLE_REPLAY_LIST, list(KEY_BATTLES, {{KEY_BATTLE_ID, 4}}));
    // An empty object is still an object: both of these become notifications, while the null and
    // the 5 between them do not.
    respond(CMD_CLAN_DONATION_NOTIFICATIONS, list(KEY_CLAN_DONATION_NOTIFICATIONS, {}));

    // An ASSERT, since the lines below index up to 3 and would read past the end of a shorter
    // list.
    ASSERT_EQ(clans.at(0).clans.size(), 4u);
    // The null became a record without a name, and the second Owls is still at index 3, where the
    // server put it.
    EXPECT_EQ(clans[0].clans[1].name, "");
    EXPECT_EQ(clans[0].clans[3].name, "Owls");
    // Of four elements the two objects remain.
    EXPECT_EQ(inbox.at(0).messages.size(), 2u);
    EXPECT_EQ(replays.at(0).battles.size(), 2u);
    EXPECT_EQ(notifications.at(0).notifications.size(), 2u);
}

TEST_F(LobbyTrafficTest, AnInboxMessageKeepsItsLanguageAndTimesAndACampaignFallsBackToEnglish) {
    const auto& inbox = collect(INBOX_SYNC_RESULT);
    respond(CMD_INBOX_SYNC, {{KEY_SUCCESS, true},
                             {KEY_INBOX_MESSAGES, TypedArray{TypedObject{{KEY_LANGUAGE, "fa"},
                                                                         {KEY_START_AT, std::int64_t{500}},
                                                                         {KEY_CREATED_AT, std::int64_t{400}},
                                                                         {KEY_READ_AT, std::int64_t{-3}}}}}});
    const InboxMessage& message = inbox.at(0).messages.at(0);
    EXPECT_EQ(message.language, "fa");
    EXPECT_EQ(message.startAt, 500);
    EXPECT_EQ(message.createdAt, 400);
    // No separate time of receipt was sent, so the time of creation, 400, stands in for it.
    EXPECT_EQ(message.receivedAt, 400);
    // A read time of -3 was sent, and the message still counts as unread: having a value is not
    // enough.
    EXPECT_FALSE(message.isRead());

    // The server's clock is fixed first because the campaign's times are counted from it; without
    // this the two sums below could not be known.
    UserData::instance().applyServerClock(1'000'000);
    EXPECT_TRUE(InboxTraffic::instance().requestAdminInboxCreate(
        {.content = {}, .defaultLanguage = "", .delayMinutes = -5, .durationMinutes = 0}));
    const TypedObject request = takeRequests(REQ_ADMIN_INBOX_CAMPAIGN).at(0);
    EXPECT_EQ(request.getString(KEY_DEFAULT_LANGUAGE), "en");
    // A delay of -5 minutes counts as none, so the campaign starts at the server's present,
    // 1,000,000, and not in the past.
    EXPECT_EQ(request.getLong(KEY_START_AT), 1'000'000);
    // A duration of 0 becomes one minute: 1,000,000 + 60,000 ms = 1,060,000. The campaign
    // therefore never ends at the instant it starts.
    EXPECT_EQ(request.getLong(KEY_EXPIRES_AT), 1'060'000);
}

// An invitation that says nothing of its standing may still be answered; one of a standing this game does not know
// may not, and reads as pending until it expires.
TEST_F(LobbyTrafficTest, AnInvitationInTheInboxCanBeAnsweredOnlyWhilePending) {
    // Only the first row spells out std::tuple; the braced rows take their type from it, so a row
    // put in front of it must name the type instead.
    for (const auto& [status, answerable, key] : {std::tuple{"", true, "clan_invite_status_pending"},
                                                  {"pending", true, "clan_invite_status_pending"},
                                                  {"accepted", false, "clan_invite_status_accepted"},
                                                  {"cancelled", false, "clan_invite_status_cancelled"},
                                                  {"revoked", false, "clan_invite_status_pending"}}) {
        const InboxMessage message = InboxMessage::read({{KEY_MESSAGE_TYPE, MESSAGE_TYPE_CLAN_INVITE},
                                                         {KEY_CLAN_INVITE_ID, std::int64_t{7}},
                                                         {KEY_CLAN_INVITE_STATUS, status}});
        // The status is added to the message because the loop runs the same two checks on each
        // row, and the line number alone would not tell which one failed.
        EXPECT_EQ(message.canResolveClanInvite(), answerable) << status;
        EXPECT_EQ(message.clanInviteStatusKey(), key) << status;
    }
    // A message of another type has no invitation at all, as opposed to one that is pending or
    // closed.
    EXPECT_FALSE(InboxMessage::read({{KEY_MESSAGE_TYPE, "notice"}}).clanInvite);
}

// Two different things go by similar keys in a report's answer: KEY_CHAT_MESSAGE_ID is the number
// of the reported message, KEY_MESSAGE_ID the key of the text to show.
TEST_F(LobbyTrafficTest, ChatAnswersKeepTheSendersTagAndAReportNamesTheReportedMessageBesideItsText) {
    const auto& messages = collect(CLAN_CHAT_MESSAGE);
    respond(CMD_CLAN_CHAT_MESSAGE,
            {{KEY_SUCCESS, true},
             {KEY_MESSAGE, TypedObject{{KEY_CHAT_MESSAGE_ID, std::int64_t{4}}, {KEY_SENDER_PLAYER_TAG, "#BOB"}}}});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].chatMessage->senderPlayerTag, "#BOB");

    const auto& reports = collect(CLAN_CHAT_REPORT);
    // The reported message's id, 5,000,000,000, does not fit in 32 bits, so the check below fails
    // if the id is narrowed anywhere on its way.
    respond(CMD_CLAN_CHAT_REPORT, {{KEY_SUCCESS, true},
                                   {KEY_REPORT_ID, std::int64_t{12}},
                                   {KEY_CHAT_MESSAGE_ID, std::int64_t{5'000'000'000}},
                                   {KEY_MESSAGE_ID, "clan_chat_report_sent"}});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].reportId, 12);
    EXPECT_EQ(reports[0].reportedMessageId, 5'000'000'000);
    EXPECT_EQ(reports[0].messageId, "clan_chat_report_sent");

    // Only a history that the server gives says whether the chat is on; a refused one leaves it as it was.
    ClanData& clan = ClanData::instance();
    // The flag goes off, stays off, goes on and stays on. Both refusals carry the opposite of the
    // current value; if they carried the same one, a refusal that was wrongly applied would go
    // unnoticed.
    respond(CMD_CLAN_CHAT_HISTORY, {{KEY_SUCCESS, true}, {KEY_CHAT_ENABLED, false}});
    EXPECT_FALSE(clan.chatEnabled);
    respond(CMD_CLAN_CHAT_HISTORY, {{KEY_SUCCESS, false}, {KEY_CHAT_ENABLED, true}});
    EXPECT_FALSE(clan.chatEnabled);
    // A given history that does not mention the flag turns the chat on, so leaving it out means
    // enabled and not unchanged.
    respond(CMD_CLAN_CHAT_HISTORY, {{KEY_SUCCESS, true}});
    EXPECT_TRUE(clan.chatEnabled);
    respond(CMD_CLAN_CHAT_HISTORY, {{KEY_SUCCESS, false}, {KEY_CHAT_ENABLED, false}});
    EXPECT_TRUE(clan.chatEnabled);
}

TEST_F(LobbyTrafficTest, DonationNotificationsNameTheirDonorsAndTheirAcknowledgementNamesWhatItCovers) {
    const auto& notifications = collect(CLAN_DONATION_NOTIFICATIONS);
    const auto& acknowledgements = collect(CLAN_DONATION_NOTIFICATION_ACK);
    // The donor has no amount, which is read as 0 below and does not cost the donor its place.
    const TypedObject donor{{KEY_CLAN_DONATION_DONOR_USER_ID, 8}, {KEY_CLAN_DONATION_DONOR_USERNAME, "Bob"}};
    respond(
        CMD_CLAN_DONATION_NOTIFICATIONS,
        {{KEY_SUCCESS, true},
         {KEY_CLAN_DONATION_NOTIFICATIONS, TypedArray{TypedObject{{KEY_CLAN_DONATION_DONORS, TypedArray{donor}}}}}});
    respond(CMD_CLAN_DONATION_NOTIFICATION_ACK, {{KEY_SUCCESS, true},
                                                 {KEY_CLAN_DONATION_ID, std::int64_t{3}},
                                                 {KEY_CLAN_DONATION_THROUGH_ID, std::int64_t{9}}});
    // at() throws on a missing element, so an answer that lost its notification or donor fails the
    // test here instead of reading past the end.
    const DonationNotification::Donor& bob = notifications.at(0).notifications.at(0).donors.at(0);
    EXPECT_EQ(bob.userId, 8);
    EXPECT_EQ(bob.amount, 0);
    ASSERT_EQ(acknowledgements.size(), 1u);
    // The donation id of the answer is the request's id, 3, and the through id, 9, is the last
    // donation covered. Two different numbers keep a swap from passing.
    EXPECT_EQ(acknowledgements[0].requestId, 3);
    EXPECT_EQ(acknowledgements[0].throughDonationId, 9);
}

// Zero and unsaid are different answers here: a reward of 0 coins that was sent is carried as 0,
// while the rewards not sent stay absent, so whoever shows them can tell the two apart.
TEST_F(LobbyTrafficTest, ADonationsAnswerCarriesOnlyTheRewardsThatTheServerNamed) {
    const auto& donations = collect(CLAN_DONATION_DONATE);
    respond(CMD_CLAN_DONATION_DONATE, {{KEY_SUCCESS, true}, {KEY_CLAN_DONATION_REWARD_COIN, 0}});
    // The second answer names just what the first left out, and the other way round. This also
    // shows that nothing of the first answer is carried over into the second.
    respond(CMD_CLAN_DONATION_DONATE,
            {{KEY_SUCCESS, true}, {KEY_CLAN_DONATION_REWARD_XP, 4}, {KEY_CLAN_DONATION_DONOR_MAX_LEVEL, true}});
    ASSERT_EQ(donations.size(), 2u);
    EXPECT_EQ(donations[0].rewardCoin, 0);
    EXPECT_FALSE(donations[0].rewardXp);
    EXPECT_FALSE(donations[0].donorMaxLevel);
    EXPECT_EQ(donations[1].rewardXp, 4);
    EXPECT_EQ(donations[1].donorMaxLevel, true);
    EXPECT_FALSE(donations[1].rewardCoin);
}

TEST_F(LobbyTrafficTest, ADonationStateKeepsItsRequestsBudgetsAndRulesWhole) {
    const auto& states = collect(CLAN_DONATION_STATE);
    // Has no remaining amount on purpose, so that the value checked below must have been worked
    // out from the other fields.
    const TypedObject budget{{KEY_CLAN_DONATION_RARITY, "rare"},
                             {KEY_CLAN_DONATION_DAILY_USED, 2},
                             {KEY_CLAN_DONATION_DAILY_CAP, 40},
                             {KEY_CLAN_DONATION_DAILY_WEIGHT_USED, 10},
                             {KEY_CLAN_DONATION_REWARD_CLAN_XP, 3}};
    const TypedObject request{{KEY_CLAN_DONATION_ID, std::int64_t{5}},
                              {KEY_SENDER_USERNAME, "Bob"},
                              {KEY_CLAN_DONATION_REMAINING_AMOUNT, 2},
                              {KEY_CLAN_DONATION_STATUS, "open"},
                              {KEY_PROGRESS_TEXT, "1/3"}};
    // The same budget is sent twice, once as the day's usage and once inside the config, where the
    // same key holds the rules.
    respond(CMD_CLAN_DONATION_STATE,
            {{KEY_SUCCESS, true},
             {KEY_CLAN_DONATION_REQUESTS, TypedArray{request}},
             {KEY_CLAN_DONATION_DAILY_USAGE, TypedArray{budget}},
             {KEY_CLAN_DONATION_CONFIG,
              TypedObject{{KEY_CLAN_DONATION_DAILY_CAP, 40}, {KEY_CLAN_DONATION_DAILY_USAGE, TypedArray{budget}}}}});
    const ClanData& data = ClanData::instance();
    ASSERT_EQ(states.size(), 1u);
    // The payload and the model must agree, as a listener may read either one.
    EXPECT_EQ(states[0].requests, data.donationRequests);
    // This and `rare` below refer into lists that the model owns, so they are to be read before
    // the next state answer replaces those lists.
    const DonationRequest& asked = data.donationRequests.at(0);
    // Several fields are joined into one line so that one comparison covers them; value_or(-1)
    // makes a lost amount show up as -1.
    EXPECT_EQ(concat(asked.senderUsername, " ", asked.remainingAmount.value_or(-1), " ", asked.progressText),
              "Bob 2 1/3");
    EXPECT_EQ(asked.status, DonationStatus::Open);
    // The remaining budget is the cap less the weight used, 40 - 10 = 30. The plain count used, 2,
    // does not enter into it; it would have given 38.
    const DonationBudget& rare = data.donationDailyUsage.at(0);
    EXPECT_EQ(concat(rare.used, " ", rare.cap, " ", rare.weightUsed, " ", rare.remaining, " ", rare.rewardClanXp),
              "2 40 10 30 3");
    ASSERT_TRUE(data.donationConfig);
    EXPECT_EQ(data.donationConfig->dailyCap, 40);
    // value() throws if the config came without rules, and the size shows that the one budget
    // under the config's usage key was read as a rule.
    EXPECT_EQ(data.donationConfig->rules.value().size(), 1u);

    // A state answer replaces the config as a whole. If absence meant unchanged, the rules of the
    // first answer would still be here.
    respond(CMD_CLAN_DONATION_STATE, {{KEY_SUCCESS, true}});
    EXPECT_FALSE(data.donationConfig) << "a state without rules has none";
}

// Requests that need the lobby depend on the client's own knowledge of one, not on the player
// being listed in it: the users sent below hold only id 2.
TEST_F(LobbyTrafficTest, FriendsAreAskedForInAnyLobbyThatTheClientKnowsAndTheirRecordsKeepWhatWasSent) {
    FriendTraffic& friends = FriendTraffic::instance();
    // Taking the messages also removes them, so each call counts just what was sent since the one
    // before.
    const auto sent = [this] { return takeMessages().size(); };
    // The lobby as the client knows it, without the player in it.
    deliver(wire::Kind::Joined,
            {{wire::NAME, VAL_LOBBY_ROOM_NAME}, {wire::USERS, TypedArray{TypedObject{{wire::ID, 2}}}}});
    // Drops whatever joining made the client send, so that the count below starts from nothing.
    takeMessages();
    EXPECT_TRUE(friends.requestFriendList());
    friends.requestFriendBlockList();
    friends.requestFriendRemove("Bob");
    friends.requestFriendRemove("");
    friends.requestFriendRequestList();
    CommunityTraffic::instance().requestReportUsername({.targetUserId = 5});
    EXPECT_EQ(sent(), 5u);

    // A new connection knows no lobby yet.
    ServerManager::instance().forceResetConnection();
    connect();
    logIn();
    // Connecting and signing in may send messages of their own, which would spoil the count of 0
    // below.
    takeMessages();
    // This method reports that nothing was sent; for the calls after it the test relies on the
    // count alone.
    EXPECT_FALSE(friends.requestFriendList());
    friends.requestFriendBlock("Bob");
    friends.requestFriendRequestList();
    CommunityTraffic::instance().requestReportUsername({.targetUserId = 5});
    EXPECT_EQ(sent(), 0u);
    // A friend request needs no lobby, so it goes out in the same state in which the calls above
    // were dropped.
    friends.requestFriendRequestSend("#BOB");
    EXPECT_EQ(sent(), 1u) << "to the zone";

    const auto& presences = collect(FRIEND_PRESENCE);
    respond(CMD_FRIEND_PRESENCE,
            {{KEY_DB_USER_ID, 8}, {KEY_CLAN_BADGE_ID, "owl"}, {KEY_MEDAL, 40}, {KEY_ONLINE, false}});
    const FriendRecord& record = presences.at(0);
    EXPECT_EQ(record.clanBadgeId, "owl");
    EXPECT_EQ(record.medal, 40);
    // Compared with false rather than tested for falsehood: the player was said to be offline,
    // which is not the same as nothing being said. The revision and the frame below were left
    // unsaid and are absent.
    EXPECT_EQ(record.isOnline, false);
    EXPECT_FALSE(record.presenceRevision);
    EXPECT_FALSE(record.clanFrameId);
}

// Covers two answers that look alike but are read into different records: the friendly battle's
// invitation and the ranked party's.
TEST_F(LobbyTrafficTest, InvitationAnswersCarryTheirRoomsTimesAndParty) {
    const auto& invites = collect(BUDDY_BATTLE_INVITE_RESULT);
    const auto& parties = collect(RANKED_PARTY_INVITATION);
    respond(CMD_BUDDY_BATTLE_INVITE, {{KEY_SUCCESS, true},
                                      {KEY_ROOM_NAME, "friendly-4"},
                                      {KEY_INVITE_TIMEOUT, 30},
                                      {KEY_BUDDY_NAMES, StringArray{"Bob", "Cy"}}});
    respond(CMD_RANKED_TEAM_INVITE, {{KEY_SUCCESS, true},
                                     {KEY_ACTION, "pending"},
                                     {KEY_BUDDY_NAME, "Bob"},
                                     {KEY_INVITE_TOKEN, "it"},
                                     {KEY_PARTY_TOKEN, "pt"},
                                     {KEY_REASON, "why"},
                                     {KEY_MATCHMAKING_ATTEMPT_ID, "a1"},
                                     {KEY_MATCHMAKING_LOCKED, true}});

    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(
        concat(invites[0].roomName, " ", invites[0].inviteTimeout, " ", brannoc::join(invites[0].buddyNames, ",")),
        "friendly-4 30 Bob,Cy");
    ASSERT_EQ(parties.size(), 1u);
    const PartyUpdate& party = parties[0];
    EXPECT_EQ(party.action, PartyAction::Pending);
    // The five strings differ from one another, so a swap, such as of the invite token with the
    // party token, changes the joined line. The buddy's name ends up as the inviter's and the
    // matchmaking attempt's id as the entry's.
    EXPECT_EQ(brannoc::join(StringArray{party.inviterName, party.inviteToken, party.partyToken, party.reason,
                                        party.entryAttemptId},
                            " "),
              "Bob it pt why a1");
    EXPECT_TRUE(party.locked);
    // Neither the queue nor a timeout was in the party's answer, so both stay unset. The timeout
    // of 30 belongs to the other invitation and must not show up here.
    EXPECT_FALSE(party.queued);
    EXPECT_FALSE(party.inviteTimeout);
}

TEST_F(LobbyTrafficTest, CardsAreStoredUnlessAModelRefusesThem) {
    trace(UPDATE_USER_CARTRIDGES, hook::AFTER_USER_CARTRIDGES);
    // The cards travel as JSON text inside a string field, not as an array of the answer itself.
    respond(CMD_UPDATE_USER_CARTRIDGES, {{KEY_SUCCESS, true},
                                         {"webWheelRefresh", true},
                                         {KEY_USER_CARTRIDGES, R"([{"key_cartridge_id":"shell","key_level":3}])"}});
    // The answer with webWheelRefresh set is followed by exactly one request for the stats.
    EXPECT_EQ(takeRequests(REQ_USER_STATS).size(), 1u);

    // From here on the hook turns the cards down. It is asked before they are stored, so a refusal
    // needs nothing undone.
    hook::CARTRIDGES_ARRIVING.answer(watcher, hub, [](const auto&) { return hook::Admission::Refuse; });
    respond(CMD_UPDATE_USER_CARTRIDGES, {{KEY_SUCCESS, true}, {KEY_USER_CARTRIDGES, "[]"}});
    // The refused answer held an empty list; the level of 3 from the first one shows that it did
    // not replace the cards.
    EXPECT_EQ(UserData::instance().weaponCollectionData().front().level, 3);
    // Both events come from the first answer. A refused answer raises neither of them, or there
    // would be more than two here.
    EXPECT_EQ(heard.size(), 2u);
}

/// Listens before anything else of the game, and notes in `heard` what the player is as each answer about it is heard.
struct FirstListenerTest : HubFixture {
    // The fixture calls this as it is built, before this test's own members exist, so it reaches only the fixture's
    // members and static functions.
    FirstListenerTest()
        : HubFixture([this] {
              // Each event whose line is expected in the test below must be registered here; one
              // registered later would be heard after the game's own listeners and prove nothing
              // about the order.
              note(watcher, hub, heard, UPDATE_USER_STATS);
              note(watcher, hub, heard, UPDATE_USER_BALANCES);
              note(watcher, hub, heard, UPDATE_USER_NAME);
              note(watcher, hub, heard, CLAN_CREATE);
              note(watcher, hub, heard, MEDAL_PATH_DATA_RECEIVED);
              note(watcher, hub, heard, RECEIVE_DB_TIMESTAMP);
              note(watcher, hub, heard, UPDATE_USER_DECKS);
              note(watcher, hub, heard, UPDATE_USER_EMOTES);
              note(watcher, hub, heard, RECEIVED_CHEST_REWARD);
              note(watcher, hub, heard, BUDDY_BATTLE_INVITE_RESULT);
              note(watcher, hub, heard, FORCE_RENAME_RESULT);
          }) {}

    // Static, with the fixture's members passed in, because it runs while the fixture is still
    // being built. The listener keeps references to `seen` and `event`, so both must outlive it.
    template <class Payload>
    static void note(Owner& watcher, EventDispatcher& hub, StringArray& seen, const EventType<Payload>& event) {
        // The payload is used only for types derived from Balances; for the others the attribute
        // keeps the compiler quiet.
        watcher.listen(hub, event, [&seen, &event]([[maybe_unused]] const Payload& payload) {
            const UserData& user = UserData::instance();
            // Columns after the event's name: xp, gems, medals, name, free name changes left,
            // medal path rewards, database time, decks, emotes, seconds of battle block, opened
            // chests. A new column changes each line expected below.
            std::string line =
                concat(event.name, " ", user.xp(), " ", user.gem(), " ", user.medal(), " ", user.username(), " ",
                       user.nameChanges().freeRemaining, " ", user.medalPathRewards().size(), " ",
                       user.databaseTimestamp(), " ", user.decks().size(), " ", user.ownedEmotes().size(), " ",
                       user.battleBlockRemainingSeconds(), " ", openedChests());
            // Has to be if constexpr: with a plain if, the access to previousXP would also be
            // compiled for payloads that have no such member. A missing previous xp prints as -1.
            if constexpr (std::is_base_of_v<Balances, Payload>)
                line += concat(" after ", payload.previousXP.value_or(-1));
            seen.push_back(std::move(line));
        });
    }

    // Before a chest list has been set there is nothing to count, and the column reads 0.
    static std::size_t openedChests() {
        const auto& chests = ChestData::instance().chests();
        return chests ? std::ranges::count(*chests, ChestState::Opened, &ChestRecord::state) : 0;
    }
};

// One long run and not separate tests: each line holds the whole player, so a change made by the
// wrong answer shows up in a column that should have stood still.
TEST_F(FirstListenerTest, HearsThePlayerAsTheAnswerLeftItAndTheXpBefore) {
    // The xp before is carried by the payload, since the model holds the new xp by then. The lines
    // read 120 after 120, 150 after 120 and, for the balances below, 400 after 150.
    respond(CMD_SET_USER_STATS, {{KEY_XP, 120}, {KEY_GEM, 5}, {KEY_MEDAL, 30}});
    respond(CMD_SET_USER_STATS, {{KEY_XP, 150}, {KEY_GEM, 5}, {KEY_MEDAL, 31}});
    // Comes from a call and not from an answer, but must be heard in the same state. It gives no
    // medals, so they stay at 31.
    ChallengeTraffic::instance().applyChallengeBalances({.gem = 7, .coin = 1, .xp = 400});
    // Without counters in the answer the free changes stay at 5, while the name and the gems are
    // taken.
    respond(CMD_CHANGE_USER_NAME, {{KEY_SUCCESS, true}, {KEY_DB_USERNAME, "Bea"}, {KEY_GEM, 4}});
    // A refusal is read in part: the name Cy and the 1 gem are ignored, so Bea and 4 remain, but
    // the free changes left go from 5 to 1.
    respond(CMD_CHANGE_USER_NAME, {{KEY_SUCCESS, false},
                                   {KEY_DB_USERNAME, "Cy"},
                                   {KEY_GEM, 1},
                                   {KEY_NAME_CHANGES_USED, 2},
                                   {KEY_NAME_CHANGE_FREE_LIMIT, 3},
                                   {KEY_NAME_CHANGE_FREE_REMAINING, 1},
                                   {KEY_NAME_CHANGE_GEM_COST, 50}});
    respond(CMD_CLAN_CREATE, {{KEY_SUCCESS, true}, {KEY_GEM, 2}});
    // The reward is an empty object and still counts as one, so the column goes from 0 to 1.
    respond(CMD_USER_MEDAL_PATH, {{KEY_SUCCESS, true}, {KEY_MEDAL_PATH_REWARDS, TypedArray{TypedObject{}}}});
    respond(CMD_DATABASE_CURRENT_TIME, {{KEY_TIMESTAMP, std::int64_t{9'000}}});
    respond(CMD_UPDATE_USER_DECKS, {{KEY_SUCCESS, true}, {KEY_USER_DECKS, TypedArray{TypedObject{{"slot1", "a"}}}}});
    // The emotes sent replace those the player had, so the column falls from 4 to 1 instead of
    // rising to 5.
    respond(CMD_UPDATE_USER_EMOTES, {{KEY_SUCCESS, true}, {KEY_OWNED_EMOTES, TypedArray{"emote_wink"}}});
    // With an end time of 0 the block comes from the cooldown, which gives 90 seconds. The
    // invitation's refusal thus also blocks the player's own battles.
    respond(CMD_BUDDY_BATTLE_INVITE,
            {{KEY_SUCCESS, false}, {KEY_BATTLE_BLOCKED_UNTIL, std::int64_t{0}}, {KEY_COOLDOWN_REMAINING, 90}});
    // The reward below needs a chest to mark, so the list is set first, with a ready one of the
    // same slot and chest id. The last column then goes from 0 to 1.
    ChestData::instance().setChests({{.slot = CHEST_SLOT_MAP, .chestId = 4, .state = ChestState::Ready}});
    respond(CMD_CHEST_REWARD, {{KEY_SUCCESS, true}, {KEY_CHEST_SLOT, CHEST_SLOT_MAP}, {KEY_CHEST_ID, 4}});
    // A refusal that names Eve and a success that names nobody both leave Bea. Only the third
    // answer, with success and a name, makes it Dee.
    respond(CMD_FORCE_RENAME, {{KEY_SUCCESS, false}, {KEY_DB_USERNAME, "Eve"}});
    respond(CMD_FORCE_RENAME, {{KEY_SUCCESS, true}});
    respond(CMD_FORCE_RENAME, {{KEY_SUCCESS, true}, {KEY_DB_USERNAME, "Dee"}});
    // Three rename answers give three lines, so the event is heard even when nothing changed.
    // MEDAL_PATH_DATA_RECEIVED appears under its event name, MEDAL_PATH_REWARDS_RECEIVED.
    EXPECT_EQ(heard, (StringArray{
                         "UPDATE_USER_STATS 120 5 30 Ann 5 0 0 0 4 0 0 after 120",
                         "UPDATE_USER_STATS 150 5 31 Ann 5 0 0 0 4 0 0 after 120",
                         "UPDATE_USER_BALANCES 400 7 31 Ann 5 0 0 0 4 0 0 after 150",
                         "UPDATE_USER_NAME 400 4 31 Bea 5 0 0 0 4 0 0",
                         "UPDATE_USER_NAME 400 4 31 Bea 1 0 0 0 4 0 0",
                         "CLAN_CREATE 400 2 31 Bea 1 0 0 0 4 0 0",
                         "MEDAL_PATH_REWARDS_RECEIVED 400 2 31 Bea 1 1 0 0 4 0 0",
                         "RECEIVE_DB_TIMESTAMP 400 2 31 Bea 1 1 9000 0 4 0 0",
                         "UPDATE_USER_DECKS 400 2 31 Bea 1 1 9000 1 4 0 0",
                         "UPDATE_USER_EMOTES 400 2 31 Bea 1 1 9000 1 1 0 0",
                         "BUDDY_BATTLE_INVITE_RESULT 400 2 31 Bea 1 1 9000 1 1 90 0",
                         "RECEIVED_CHEST_REWARD 400 2 31 Bea 1 1 9000 1 1 90 1",
                         "FORCE_RENAME_RESULT 400 2 31 Bea 1 1 9000 1 1 90 1",
                         "FORCE_RENAME_RESULT 400 2 31 Bea 1 1 9000 1 1 90 1",
                         "FORCE_RENAME_RESULT 400 2 31 Dee 1 1 9000 1 1 90 1",
                     }));
}

// The player's model tells of each answer's change before the answer's own event is heard, naming what changed, and of
// an answer that changed nothing not at all; the player's own choices are told as they are made.
TEST_F(LobbyTrafficTest, ThePlayerTellsWhatEachAnswerChangedBeforeItsEvent) {
    // Writes into the same `heard` as trace, which is what makes the order between a model's
    // change and an answer's event visible.
    watcher.listen(UserData::instance(), PLAYER_CHANGED,
                   [this](const PlayerChange& change) { heard.push_back("changed" + changedParts(change)); });
    trace(UPDATE_USER_STATS, UPDATE_USER_NAME, CLAN_CREATE, MEDAL_PATH_DATA_RECEIVED, RECEIVE_DB_TIMESTAMP,
          UPDATE_USER_DECKS, UPDATE_USER_EMOTES, UPDATE_USER_CARTRIDGES, BUDDY_BATTLE_INVITE_RESULT,
          FORCE_RENAME_RESULT);
    // Kept in a variable to be sent twice unchanged. The second time the event is heard with no
    // change before it, as the comparison is with what the player already has.
    const TypedObject stats{{KEY_XP, 120}, {KEY_GEM, 5}, {KEY_MEDAL, 30}, {KEY_INTERSTITIAL_ADS_DISABLED, true}};
    respond(CMD_SET_USER_STATS, stats);
    respond(CMD_SET_USER_STATS, stats);
    // Two parts in one notice: the name, and the balances because the gems go from 5 to 4. They
    // are told together, not one after the other.
    respond(CMD_CHANGE_USER_NAME, {{KEY_SUCCESS, true}, {KEY_DB_USERNAME, "Bea"}, {KEY_GEM, 4}});
    respond(CMD_CLAN_CREATE, {{KEY_SUCCESS, true}, {KEY_GEM, 2}});
    respond(CMD_USER_MEDAL_PATH, {{KEY_SUCCESS, true}, {KEY_MEDAL_PATH_REWARDS, TypedArray{TypedObject{}}}});
    respond(CMD_DATABASE_CURRENT_TIME, {{KEY_TIMESTAMP, std::int64_t{9'000}}});
    respond(CMD_UPDATE_USER_DECKS, {{KEY_SUCCESS, true}, {KEY_USER_DECKS, TypedArray{TypedObject{{"slot1", "a"}}}}});
    respond(CMD_UPDATE_USER_EMOTES, {{KEY_SUCCESS, true}, {KEY_OWNED_EMOTES, TypedArray{"emote_wink"}}});
    respond(CMD_UPDATE_USER_CARTRIDGES,
            {{KEY_SUCCESS, true}, {KEY_USER_CARTRIDGES, R"([{"key_cartridge_id":"shell"}])"}});
    respond(CMD_BUDDY_BATTLE_INVITE,
            {{KEY_SUCCESS, false}, {KEY_BATTLE_BLOCKED_UNTIL, std::int64_t{0}}, {KEY_COOLDOWN_REMAINING, 90}});
    // The player is already called Bea, so the event is heard without a change before it.
    respond(CMD_FORCE_RENAME, {{KEY_SUCCESS, true}, {KEY_DB_USERNAME, "Bea"}});
    // No answer follows these last two requests; the changes come from the calls themselves and
    // stand alone at the end of the list.
    AccountTraffic::instance().requestLanguageChange("fa");
    LoadoutTraffic::instance().requestSetUserDeck(Deck{"b"}, 1);
    EXPECT_EQ(heard, (StringArray{"changed balances medals battle-entry ads",
                                  "UPDATE_USER_STATS",
                                  "UPDATE_USER_STATS",
                                  "changed name balances",
                                  "UPDATE_USER_NAME",
                                  "changed balances",
                                  "CLAN_CREATE",
                                  "changed medal-path",
                                  "MEDAL_PATH_REWARDS_RECEIVED",
                                  "changed clock",
                                  "RECEIVE_DB_TIMESTAMP",
                                  "changed decks",
                                  "UPDATE_USER_DECKS",
                                  "changed emotes",
                                  "UPDATE_USER_EMOTES",
                                  "changed cards",
                                  "UPDATE_USER_CARTRIDGES",
                                  "changed battle-entry",
                                  "BUDDY_BATTLE_INVITE_RESULT",
                                  "FORCE_RENAME_RESULT",
                                  "changed language",
                                  "changed decks"}));
}

// A battle refused for the player's surrenders, and the player's own surrender, leave their block in the player before
// anyone hears of them; another request's refusal and another player's surrender leave it alone.
TEST_F(FirstListenerTest, HearsTheBattleBlockThatARefusalOrASurrenderLeft) {
    std::vector<int> blocks;
    // One listener serves both events, since it needs no payload and reads just the model. The
    // local name hides the fixture's static note.
    const auto note = [&blocks] { blocks.push_back(UserData::instance().battleBlockRemainingSeconds()); };
    watcher.listen(hub, REQUEST_REJECTED, note);
    watcher.listen(hub, RECEIVE_BATTLE_SURRENDER, note);
    // The reason is the same for each refusal, so the request's name alone decides whether the
    // block is taken.
    const auto refuse = [this](std::string_view request, int seconds) {
        respond(CMD_REQUEST_REJECTED, {{KEY_REQUEST, request},
                                       {KEY_REASON, wireName(SearchRefusal::SurrenderCooldown)},
                                       {KEY_COOLDOWN_REMAINING, seconds}});
    };
    const auto surrender = [this](int userId, int seconds) {
        respond(CMD_BATTLE_SURRENDER, {{KEY_DB_USER_ID, userId}, {KEY_COOLDOWN_REMAINING, seconds}});
    };
    // The block by steps: a refused battle sets 90, a refused chest unlock with 300 leaves 90,
    // another player's surrender with 600 leaves 90, and the player's own sets 120. The different
    // numbers would give away an answer applied by mistake.
    refuse(REQ_NEW_BATTLE, 90);
    refuse(REQ_CHEST_UNLOCK, 300);
    // The player's own id plus one is sure to be somebody else's.
    surrender(UserData::instance().userID() + 1, 600);
    surrender(UserData::instance().userID(), 120);
    EXPECT_EQ(blocks, (std::vector{90, 90, 90, 120}));
}

// The chest list as the unlock's answer leaves it: a lobby chest unlocks or locks again, an opened one and a chest
// of another slot stay as they were.
TEST_F(FirstListenerTest, HearsAnUnlockWithTheChestListAlreadyChanged) {
    // One chest for each case: one that may start to unlock, one already opened, and one outside
    // the lobby's slots.
    ChestData::instance().setChests({{.slot = 0, .chestId = 2, .state = ChestState::Received},
                                     {.slot = 1, .chestId = 2, .state = ChestState::Opened},
                                     {.slot = CHEST_SLOT_LEVEL_UP, .chestId = 3, .state = ChestState::Ready}});
    StringArray states;
    watcher.listen(hub, CHEST_START_OPEN, [&states](const ChestUnlockResult&) {
        // Writes one letter per chest by using the state's numeric value as an index into "?RUYO":
        // 1 gives R for Received, 3 gives Y for Ready, 4 gives O for Opened. The letters must
        // follow the enumerators if those are reordered.
        std::string line;
        for (const ChestRecord& chest : *ChestData::instance().chests())
            line += "?RUYO"[static_cast<int>(chest.state)];
        states.push_back(line);
    });
    const auto unlock = [this](int slot, bool success) {
        respond(CMD_CHEST_START_UNLOCK, {{KEY_SUCCESS, success}, {KEY_CHEST_SLOT, slot}});
    };
    // Starting from ROY, slot 0 unlocks and gives UOY. The success for the opened chest and the
    // refusal for the level-up chest change nothing, and the refusal for slot 0 takes it back to
    // R.
    unlock(0, true);
    unlock(1, true);
    unlock(CHEST_SLOT_LEVEL_UP, false);
    unlock(0, false);
    EXPECT_EQ(states, (StringArray{"UOY", "UOY", "UOY", "ROY"}));
}

TEST_F(LobbyTrafficTest, ThePiggyBankIsStoredAndAnnouncedBeforeTheStats) {
    trace(UPDATE_USER_STATS, MVP_PIGGY_BANK_STATE);
    respond(CMD_SET_USER_STATS, {{KEY_MVP_PIGGY_BANK, TypedObject{{"currentCoins", 80}}}});
    EXPECT_EQ(heard, (StringArray{"MVP_PIGGY_BANK_STATE", "UPDATE_USER_STATS"}));
    // Stats that do not mention the piggy bank keep the last state, so the 80 coins remain.
    respond(CMD_SET_USER_STATS, {});
    EXPECT_EQ(PiggyBankData::instance().state()->currentCoins, 80);
    // The bank's own answer is complete in itself: when it is empty there is no bank any more,
    // unlike with the stats above.
    respond(CMD_MVP_PIGGY_BANK_STATE, {});
    EXPECT_FALSE(PiggyBankData::instance().state());
}

// The review record of the stats goes to the review before the stats are heard, and so does its absence, which drops
// the record that an earlier answer brought.
TEST_F(LobbyTrafficTest, TheStatsReviewRecordIsAnnouncedBeforeTheStats) {
    trace(UPDATE_USER_STATS, STATS_REVIEW_STATE);
    // The same event is both traced and collected: the trace gives its order among the others, the
    // collection what it carried.
    const auto& records = collect(STATS_REVIEW_STATE);
    respond(CMD_SET_USER_STATS, {{KEY_REVIEW_STATE, TypedObject{{REVIEW_REVISION, 7}}}});
    // Even stats without a record raise the review event, with an empty payload. Were the event
    // left out, a listener would go on with revision 7.
    respond(CMD_SET_USER_STATS, {});
    EXPECT_EQ(heard,
              (StringArray{"STATS_REVIEW_STATE", "UPDATE_USER_STATS", "STATS_REVIEW_STATE", "UPDATE_USER_STATS"}));
    ASSERT_EQ(records.size(), 2u);
    ASSERT_TRUE(records[0]);
    EXPECT_EQ(records[0]->revision, 7);
    EXPECT_FALSE(records[1]);
}

// Chests are matched by their place in the list, so a chest whose catalogue cannot be read stays,
// without a catalogue, and is not dropped.
TEST_F(LobbyTrafficTest, ADamagedCatalogueLosesNoChest) {
    const auto& lists = collect(UPDATE_USER_CHESTS);
    const auto chest = [](const TypedObject& catalog) {
        return TypedObject{{KEY_CHEST_STATE, "Ready"}, {KEY_CHEST_CATALOG, catalog}};
    };
    // Not const, as put below adds to it. Chances are given while amounts and tolerances are
    // empty, so an entry can be read that has a chance but no amount.
    TypedObject tables{{KEY_CHEST_CATALOG_CHANCES, R"({"gem":1})"},
                       {KEY_CHEST_CATALOG_AMOUNTS, "{}"},
                       {KEY_CHEST_CATALOG_TOLERANCES, "{}"}};
    // Four chests: details that are cut-off JSON, nothing at all, tables without details, and
    // tables with empty ranges. A braced list is evaluated from left to right, so the third chest
    // has its copy of the tables before put adds the details for the fourth.
    respond(CMD_SET_USER_CHESTS,
            {{KEY_USER_CHESTS, TypedArray{chest({{KEY_CHEST_CATALOG_DETAILS, "{"}}), TypedObject(), chest(tables),
                                          chest(tables.put(KEY_CHEST_CATALOG_DETAILS, R"({"ranges":{}})"))}}});
    ASSERT_EQ(lists.at(0).size(), 4u);
    EXPECT_EQ(lists[0][0].state, ChestState::Ready);
    EXPECT_FALSE(lists[0][0].catalog);
    // Without details the entries come from the chances: {"gem":1} gives one entry, gem, with
    // chance 1.
    ASSERT_TRUE(lists[0][2].catalog);
    ASSERT_EQ(lists[0][2].catalog->entries.size(), 1u);
    EXPECT_EQ(lists[0][2].catalog->entries[0].key, "gem");
    EXPECT_EQ(lists[0][2].catalog->entries[0].chance, 1);
    EXPECT_FALSE(lists[0][2].catalog->entries[0].amount);
    ASSERT_TRUE(lists[0][3].catalog);
    // Details that are present win over the tables, even when their ranges are empty: the chance
    // for gem is not used and the catalogue has no entries.
    EXPECT_TRUE(lists[0][3].catalog->entries.empty());
    // Four chests, one of them damaged, one event recorded: a missing catalogue is not reported as
    // a fault.
    EXPECT_EQ(takeRequests(REQ_RECORD_EVENT).size(), 1u);
}

TEST_F(LobbyTrafficTest, ADailyRewardIsShownEvenWithoutItsCalendar) {
    const auto& statuses = collect(RECEIVE_RETENTION_REWARD);
    const TypedArray prizes{TypedObject{{"type", "gem"}, {"amount", 10}}};
    // The prizes are the same in both rounds and just the calendar differs; the second one is JSON
    // that breaks off after a key.
    for (const TypedValue& calendar : TypedArray{"", "[[{\"type\":"}) {
        respond(CMD_RETENTION_REWARDS, {{KEY_SUCCESS, true},
                                        {KEY_PRIZE_ARRAY, prizes},
                                        {KEY_RETENTION_CLAIMS_COUNT, 3},
                                        {KEY_RETENTION_REWARDS, calendar}});
    }
    ASSERT_EQ(statuses.size(), 2u);
    for (const RetentionRewards& status : statuses) {
        EXPECT_EQ(status.prizeArray.at(0).amount, 10);
        // A calendar that cannot be read is absent, not an empty one, and the claimed prize is
        // still there to be shown.
        EXPECT_FALSE(status.rewards);
    }
}

// A claim's skin names its card as the claim's own key, the calendar's as the calendar's; anything but an object is a
// prize of no type.
TEST_F(LobbyTrafficTest, DailyPrizesKeepTheirCardsSkinsChestsAndBoosts) {
    const auto& statuses = collect(RECEIVE_RETENTION_REWARD);
    // The claimed skin names its card twice, as shell and as old, to show which key counts. The
    // calendar holds two days, and the bare 5 at its end is the element that is no object.
    respond(
        CMD_RETENTION_REWARDS,
        {{KEY_SUCCESS, true},
         {KEY_PRIZE_ARRAY,
          TypedArray{TypedObject{
              {PRIZE_TYPE, "skin"}, {PRIZE_CARTRIDGE_ID, "shell"}, {PRIZE_CARTRIDGE, "old"}, {PRIZE_SKIN, "gold"}}}},
         {KEY_RETENTION_REWARDS, R"([[{"type":"skin","cartridge":"shell","skin":"gold"},
                                         {"type":"cartridge","items":[{"id":"mole","qty":3}]}],
                                        [{"type":"chest","id":7}, {"type":"boost","itemId":"xp","amount":2}, 5]])"}});
    // Prints type, amount, item, card, skin and chest, then the cards as id x quantity. Empty
    // fields leave their spaces behind, so two spaces in a row in the expected lines mark a field
    // that was not set.
    const auto describe = [](const DailyPrize& prize) {
        std::string line = concat(prize.type ? wireName(*prize.type) : "", " ", prize.amount, " ", prize.itemId, " ",
                                  prize.cartridge, " ", prize.skin, " ", prize.chestId);
        for (const DailyPrize::Card& card : prize.cards)
            line += concat(" ", card.id, "x", card.quantity);
        return line;
    };
    const RetentionRewards& status = statuses.at(0);
    ASSERT_EQ(status.prizeArray.size(), 1u);
    EXPECT_EQ(describe(status.prizeArray[0]), "skin 0  shell gold 0");
    StringArray calendar;
    for (const auto& day : status.rewards.value()) {
        for (const DailyPrize& prize : day)
            calendar.push_back(describe(prize));
        // Closes each day, so that a prize that slipped into the neighbouring day would change the
        // list.
        calendar.push_back("|");
    }
    // An id of 7 becomes the chest's id, an item's qty of 3 the card's quantity, and the boost
    // keeps xp with amount 2. The 5 has no type and no values but still takes up its place in the
    // second day.
    EXPECT_EQ(calendar, (StringArray{"skin 0  shell gold 0", "cartridge 0    0 molex3", "|", "chest 0    7",
                                     "boost 2 xp   0", " 0    0", "|"}));
}

TEST_F(LobbyTrafficTest, PasswordsTravelOnlyAsDigests) {
    // Saved first, because the request to change the password takes the old digest from the stored
    // account and not from an argument.
    Save::saveAuthObject({"Ann", hashPassword("old"), "#ANN", USER_ID});
    AccountTraffic::instance().requestSetPassword("new");
    EXPECT_EQ(takeRequests(REQ_SET_PASSWORD).at(0),
              (TypedObject{{KEY_PASSWORD, hashPassword("old")}, {KEY_PASSWORD_NEW, hashPassword("new")}}));
    // The digest is passed on as it is given; hashing it again would not match. The code goes as a
    // number, so "0123" is sent as 123 and the leading zero is lost.
    AccountTraffic::instance().requestRecoverAccountWithDigest("0123", "ann@example.org", hashPassword("new"));
    EXPECT_EQ(takeRequests(REQ_RECOVER_ACCOUNT).at(0),
              (TypedObject{
                  {KEY_VERIFICATION_CODE, 123}, {KEY_EMAIL, "ann@example.org"}, {KEY_PASSWORD, hashPassword("new")}}));

    // A name change proves the account with the digest given, else the password given, else the stored digest.
    AccountTraffic::instance().requestNameChange("Annie");
    AccountTraffic::instance().requestNameChange("Annie", "typed");
    AccountTraffic::instance().requestNameChange("Annie", "typed", "abc123");
    std::vector<std::string> credentials;
    for (const TypedObject& request : takeRequests(REQ_CHANGE_USER_NAME))
        credentials.push_back(request.getString(KEY_PASSWORD));
    // The first call still sends the digest of "old": neither the password request nor the
    // recovery above replaced the stored one. The third call gives both a password and a digest,
    // and the digest wins.
    EXPECT_EQ(credentials, (std::vector<std::string>{hashPassword("old"), hashPassword("typed"), "abc123"}));
}

// The stored account goes by each name that the server gives it, whoever asked and whether or not a view listens, so
// that the next sign-in proves it under that name; a refusal, or a success that names nobody, leaves it.
TEST_F(LobbyTrafficTest, TheStoredAccountTakesEachNewNameAsTheAnswerArrives) {
    const AccountRecord stored{"Ann", hashPassword("pw"), "#ANN", USER_ID};
    // Reads the storage anew at each call, so it shows what was saved and not what is held in
    // memory.
    const auto storedName = [] { return Save::readAuthObject().value_or(AccountRecord()).username; };
    // With no account stored, a new name does not create one; a record made from the name alone
    // would have no digest to sign in with.
    respond(CMD_CHANGE_USER_NAME, {{KEY_SUCCESS, true}, {KEY_DB_USERNAME, "Ada"}});
    EXPECT_FALSE(Save::readAuthObject().has_value());

    Save::saveAuthObject(stored);
    std::string heardStored;
    // Notes the stored name while the event is heard, which shows that saving comes before the
    // listeners and not after them.
    watcher.listen(hub, UPDATE_USER_NAME, [&](const NameChange&) { heardStored = storedName(); });
    respond(CMD_CHANGE_USER_NAME, {{KEY_SUCCESS, false}, {KEY_DB_USERNAME, "Cy"}});
    EXPECT_EQ(storedName(), "Ann");
    respond(CMD_CHANGE_USER_NAME, {{KEY_SUCCESS, true}, {KEY_DB_USERNAME, "Bea"}, {KEY_GEM, 4}});
    EXPECT_EQ(heardStored, "Bea");
    respond(CMD_FORCE_RENAME, {{KEY_SUCCESS, false}, {KEY_DB_USERNAME, "Eve"}});
    respond(CMD_FORCE_RENAME, {{KEY_SUCCESS, true}});
    EXPECT_EQ(storedName(), "Bea");
    respond(CMD_FORCE_RENAME, {{KEY_SUCCESS, true}, {KEY_DB_USERNAME, "Dee"}});
    // The whole record is compared, so the digest, the tag and the user id must have come through
    // the renames unchanged.
    AccountRecord renamed = stored;
    renamed.username = "Dee";
    EXPECT_EQ(Save::readAuthObject(), renamed);
}

TEST_F(LobbyTrafficTest, OtherPlayersAreNamedByIdOrTag) {
    CommunityTraffic::instance().requestUserProfile("ABC");
    CommunityTraffic::instance().requestUserProfile("#ABC", 9);
    // The tag ABC gets its leading # before it is sent. When an id is given as well, the id goes
    // alone and the tag is left out.
    EXPECT_EQ(takeRequests(REQ_USER_PROFILE),
              (std::vector{TypedObject{{KEY_TARGET_PLAYER_TAG, "#ABC"}}, TypedObject{{KEY_TARGET_USER_ID, 9}}}));
    // A name by itself does not tell whom to report, so nothing is sent.
    CommunityTraffic::instance().requestReportUsername({.reportedUsername = "Nobody"});
    EXPECT_TRUE(takeRequests(REQ_REPORT_USERNAME).empty());
}

TEST_F(LobbyTrafficTest, AProfileIsReadOnceAndTellsALeagueLeftUnsaidFromNone) {
    const auto& results = collect(RECEIVE_USER_PROFILE);
    const TypedObject named{{KEY_DB_USER_ID, 9}, {KEY_PLAYER_TAG, "abc"}, {KEY_LEADERBOARD_LEAGUE, ""}};
    // The tag comes without its # and gets one; the letters keep their case.
    respond(CMD_USER_PROFILE, {{KEY_SUCCESS, true}, {KEY_PROFILE, named}});
    respond(CMD_USER_PROFILE, {{KEY_SUCCESS, true}, {KEY_PROFILE, TypedObject{{KEY_DB_USERNAME, "Bo"}}}});
    // The refusal brings a full profile, which must not be used: the last result has none.
    respond(CMD_USER_PROFILE, {{KEY_SUCCESS, false}, {KEY_PROFILE, named}});
    ASSERT_EQ(results.size(), 3u);
    // The lines below reach into both profiles, so a missing one has to end the test here.
    ASSERT_TRUE(results[0].profile && results[1].profile);
    EXPECT_EQ(results[0].profile->userId, 9);
    EXPECT_EQ(results[0].profile->playerTag, "#abc");
    EXPECT_EQ(results[0].profile->league, "");
    EXPECT_EQ(results[1].profile->userId, 0);
    // The league was not sent, so it is nullopt, while the first profile's was sent and is kept as
    // it came. Level and user id have plain defaults instead, 1 and 0.
    EXPECT_EQ(results[1].profile->league, std::nullopt);
    EXPECT_EQ(results[1].profile->level, 1);
    EXPECT_FALSE(results[2].profile);
}

TEST_F(LobbyTrafficTest, PurchasesNeedALoggedInPlayerAndCarryTheDevicesOwnId) {
    const PurchasePayment payment{.quoteRevision = 3};
    ShopTraffic::instance().sendPurchaseAction(payment);
    const TypedObject request = takeRequests(REQ_PURCHASE).at(0);
    // Also pins what is left out: the parts of the payment that were not set add no keys. The
    // device id was not in the payment and is put in by the traffic class.
    EXPECT_EQ(request.keys(), (StringArray{KEY_PURCHASE_STEP, KEY_QUOTE_REVISION, KEY_DEVICE_ID}));
    // The wire type matters beside the value: the revision goes as a Long even though 3 would fit
    // in a smaller type.
    EXPECT_EQ(request[KEY_QUOTE_REVISION].type(), WireType::Long);
    EXPECT_EQ(request.getString(KEY_DEVICE_ID), PlatformUtil::getDeviceId());

    // A fresh connection without logIn, so the client is connected but no player is signed in. The
    // purchase is dropped without a word, and the two calls after it answer false.
    connect();
    ShopTraffic::instance().sendPurchaseAction(payment);
    EXPECT_TRUE(takeRequests(REQ_PURCHASE).empty());
    EXPECT_FALSE(ShopTraffic::instance().requestMonthlyLoyalty({.clientRequestId = "id"}));
    EXPECT_FALSE(AccountTraffic::instance().requestReviewState({.action = ReviewAction::Sync, .requestId = "id"}));
}

TEST_F(LobbyTrafficTest, AReviewStateRequestThatCannotBeSentAnswersFalseInsteadOfThrowing) {
    // Starts as true, so the false expected below can only have come from the call.
    bool sent = true;
    // The id alone is as long as the largest frame allowed, so together with the rest of the
    // message it cannot fit.
    EXPECT_NO_THROW(sent = AccountTraffic::instance().requestReviewState(
                        {.action = ReviewAction::Sync, .requestId = std::string(wire::MAX_FRAME_BYTES, 'r')}));
    EXPECT_FALSE(sent);
    // The failed request must not harm the connection: an ordinary one still goes out, and the
    // count of 1 shows that nothing of the first was sent later.
    EXPECT_TRUE(AccountTraffic::instance().requestReviewState({.action = ReviewAction::Sync, .requestId = "id"}));
    EXPECT_EQ(takeRequests(REQ_REVIEW_STATE).size(), 1u);
}

TEST_F(LobbyTrafficTest, ACompletedPurchaseIsSortedByKindOfItem) {
    const auto& packages = collect(PURCHASE_PACKAGE_SUCCESS);
    PurchaseCompletion completion;
    completion.sku = "starter";
    // One item for each kind that is sorted and one of an unknown type, which must not keep the
    // others from being read.
    completion.package = readQuotedPack(parseJson(R"({"contents":[
        {"itemType":"currency","itemId":"coin","quantity":500},{"itemType":"emote","itemId":"emote_wink"},
        {"itemType":"chest","userChestId":31},{"itemType":"novelty"}]})"));
    ShopTraffic::instance().presentPurchaseCompletion(completion);
    const PurchasedPackage& package = packages.at(0);
    EXPECT_EQ(package.sku, "starter");
    EXPECT_EQ(package.updatedCurrencies.at(0).quantity, 500);
    EXPECT_EQ(package.newEmotes.at(0).graphicID, "emote_wink");
    // The chest is listed by its userChestId, 31, and the list is compared whole, so the unknown
    // item did not end up among the chests.
    EXPECT_EQ(package.newChests, std::vector{31});
    EXPECT_EQ(takeMessages().size(), 5u);
}

TEST_F(LobbyTrafficTest, AReferralAnswerCarriesTheStandingOnlyWhenSent) {
    const auto& results = collect(SHOP_REFERRAL_RESULT);
    respond(CMD_SHOP_REFERRAL, {{KEY_SUCCESS, true},
                                {KEY_ACTION, "claim_referrer"},
                                {KEY_REFERRAL_STATE, TypedObject{{REFERRAL_CAN_SET_REFERRER, false}}}});
    respond(CMD_SHOP_REFERRAL, {{KEY_SUCCESS, false}, {KEY_REASON_CODE, "referral_no_reward"}});
    ASSERT_EQ(results.size(), 2u);
    ASSERT_TRUE(results[0].referralState);
    // The standing was sent and says no. In the second answer it is missing, and a default made up
    // for it would look like a real standing.
    EXPECT_FALSE(results[0].referralState->canSetReferrer);
    EXPECT_FALSE(results[1].referralState);
}

// The answer carries the id of its request, by which a listener can tell its own from another's,
// so it is passed on and not filtered here.
TEST_F(LobbyTrafficTest, TheLoyaltyAnswerIsAnnouncedEvenWhenNoRequestOfThisClientAwaitsIt) {
    const auto& results = collect(MONTHLY_LOYALTY_RESULT);
    respond(CMD_MONTHLY_LOYALTY,
            {{KEY_LOYALTY_REQUEST_ID, "elsewhere"},
             {LOYALTY_STATE, TypedObject{{LOYALTY_REWARD_MONTH, "2026-12"}, {LOYALTY_PHASE, "claimed"}}}});
    // No request was made in this test, so the one result comes from the answer alone.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].clientRequestId, "elsewhere");
    EXPECT_EQ(results[0].state.rewardMonth, "2026-12");
    EXPECT_EQ(results[0].state.phase, LoyaltyPhase::Claimed);
    EXPECT_FALSE(results[0].state.stated);
}

TEST_F(LobbyTrafficTest, TutorialStepsAndExitsAlsoReachTelemetry) {
    for (const char* property :
         {"tut:tutorialBattle1:step3", "tut:tutorialBattle1:lobbyReady", "tut:tutorialEnd", "error"})
        RecordTraffic::instance().requestRecordEvent(property);
    // The records keep the order of the calls, so index 3 is "error". It was given no value and is
    // sent with the text null.
    EXPECT_EQ(takeRequests(REQ_RECORD_EVENT).at(3).getString(KEY_EVENT_VALUE), "null");
    // The property is split at its colons into the section and the step. The lobbyReady checkpoint
    // has the same form but is no step, so there is one event and not two.
    EXPECT_EQ(toJson(telemetryEvents("tutorial_step_start")), R"([{"section":"tutorialBattle1","step_id":"step3"}])");
    // tut:tutorialEnd says neither how nor where the tutorial ended, so both fields are filled
    // with unknown and are not left out.
    EXPECT_EQ(toJson(telemetryEvents("tutorial_exit")), R"([{"outcome":"unknown","section":"unknown"}])");
}

// Why a section could not go on is recorded under the section's failure checkpoint.
TEST_F(LobbyTrafficTest, ASectionsFailureIsRecordedUnderItsCheckpoint) {
    TutorialSection("tutorialBattle2").recordFailure({.reason = "stepRejected", .step = 3});
    const std::vector<TypedObject> records = takeRequests(REQ_RECORD_EVENT);
    // Checked before indexing, and also shows that a failure is recorded once.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getString(KEY_EVENT_PROPERTY), "tut:tutorialBattle2:failure");
    // The details go as JSON text in the event's value and hold the reason and the step that were
    // given.
    EXPECT_EQ(records[0].getString(KEY_EVENT_VALUE), R"({"reason":"stepRejected","step":3})");
}

}  // namespace brannoc
