/*
 * Builds battle outcomes by hand, puts a BattleResultScreen for each on the stage, lets time pass
 * and checks what the player sees and what the screen asks for. The outcome decides the verdict,
 * gains, cards, chest and war points, while saved values decide whether a chest slot is free and
 * whether a review is invited. Such values must be saved before the screen they are meant for is
 * shown. Events from the screen are gathered at the stage, and Gallery only takes pictures.
 */
#include "client/scene/BattleResultScreen.h"

#include <array>
#include <vector>

#include "client/battle/view/BattleStage.h"
#include "client/battle/view/result/KeshMapImpactMessage.h"
#include "client/battle/view/result/ParticipantCard.h"
#include "client/ext/DeviceServices.h"
#include "client/lang/TextManager.h"
#include "client/scene/MenuSceneData.h"
#include "client/ui/general/ReportButton.h"
#include "client/ui/menu/component/InputPanel.h"
#include "client/ui/menu/component/ValueIndicator.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/text/TextBox.h"
#include "client/util/LocalStore.h"
#include "client/util/Save.h"
#include "client/util/SaveTutorial.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Button.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/host/ExtensionHost.h"

namespace brannoc {
namespace {

// Team indexes as the outcome carries them. The player has seat 0 and is therefore in team 0,
// whatever the team size.
constexpr int WE_WIN = 0;
constexpr int THEY_WIN = 1;
// Must run past two seconds, when the chest's place fills, yet end before the emotes are taken
// away.
constexpr double SHOW_MS = 2800;

class BattleResultScreenTest : public BattleStage {
protected:
    // The listeners sit on the stage and not on the screen, so they outlive each screen that show
    // replaces.
    BattleResultScreenTest() {
        watcher.listen(stage(), MISSION_REPORT, [this] { ++missionReports; });
        watcher.listen(stage(), CHANGE_SCENE, [this](const SceneRequest& request) { requests.push_back(request); });
    }

    // Makes two teams of teamSize with the player first. The mode and the size are independent, so
    // a caller wanting a 2v2 has to pass both "2v2" and 2.
    static BattleOutcome outcome(int winner, std::string gameMode = "1v1", int teamSize = 1) {
        BattleOutcome made{.battleData = std::make_shared<BattleData>(), .result = {}, .myBattleID = MY_ID};
        made.battleData->gameMode = WireWord<GameMode>::read(gameMode);
        made.battleData->teamsData.resize(2);
        made.result.winnerTeamIndex = winner;
        for (int seat = 0; seat < 2 * teamSize; ++seat) {
            const int id = MY_ID + seat;
            // Integer division deals out the seats: with teamSize 2, seats 0 and 1 go to team 0,
            // seats 2 and 3 to team 1.
            BattlePlayer& player = made.battleData->teamsData[seat / teamSize].emplace_back();
            player.playerID = id;
            player.playerName = seat == 0 ? "Ann" : concat("Iron Badger ", seat);
            player.playerMedal = 120 + seat;
            // Only the player goes without a hero; the test of the cards counts on this when it
            // expects three heroes on four cards.
            made.battleData->tankParts[id] = {{"base_ranger"}, {"cannon_trooper"}, {seat ? "hero_owl" : "hero_none"}};
            // A winner that is no side, such as 2, matches neither team and leaves everyone at 0.
            made.result.hps[id] = seat / teamSize == winner ? 215 : 0;
            // Scores fall by 300 a seat, 1460, 1160, 860 and 560 in a 2v2, so the player has the
            // highest.
            made.result.scores[id] = 1460 - 300 * seat;
        }
        // Anything but a win by team 0 counts as a loss here, so a draw also brings 0 coins and
        // -20 medals.
        made.result.addedCoins[MY_ID] = winner == WE_WIN ? 40 : 0;
        made.result.addedMedals[MY_ID] = winner == WE_WIN ? 30 : -20;
        return made;
    }

    // Disposes of the old screen first, so that later searches of the stage find only the new
    // one's parts. The mission reports start again from 0, but requests keep adding up over
    // several shows.
    void show(BattleOutcome shown) {
        screen.disposeAndReset();
        missionReports = 0;
        screen = stage().addChild(make<BattleResultScreen>(std::move(shown)));
        advance(SHOW_MS);
    }

    Ref<BattleResultScreen> screen;
    int missionReports = 0;
    std::vector<SceneRequest> requests;
};

TEST_F(BattleResultScreenTest, EachKindOfBattleGetsItsOwnParts) {
    struct Case {
        const char* what;
        BattleOutcome outcome;
        const char* verdict;
        int missionReports;
        bool medals;
        bool mvp;
        bool emotes;
    };
    BattleOutcome replay = outcome(WE_WIN);
    replay.isReplay = true;
    // Down the columns: a mission report comes only from a win outside challenges and replays,
    // medals are absent in challenge and map battles, the MVP badge is absent only in a challenge,
    // and emotes only in a replay.
    const Case cases[] = {
        {"victory", outcome(WE_WIN), "victory", 1, true, true, true},
        {"defeat", outcome(THEY_WIN), "defeat", 0, true, true, true},
        {"draw", outcome(BattleResult::DRAW), "draw", 0, true, true, true},
        // As a side that lost while those that outlasted it drew is told it.
        {"a winner that is no side", outcome(2), "defeat", 0, true, true, true},
        {"challenge", outcome(WE_WIN, "challenge"), "victory", 0, false, false, true},
        {"map", outcome(WE_WIN, "kesh_map_clan_war"), "victory", 1, false, true, true},
        {"replay", replay, "victory", 0, true, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        show(each.outcome);
        const auto* art = dynamic_cast<const Sprite*>(find("outcome_art"));
        ASSERT_TRUE(art);
        // Each verdict is a text key, so the comparison goes through TextManager and holds in
        // whatever language is set.
        EXPECT_EQ(art->findChild<TextBox>()->text(), TextManager::getString(each.verdict));
        EXPECT_EQ(missionReports, each.missionReports);
        EXPECT_EQ(find("result_medals") != nullptr, each.medals);
        EXPECT_EQ(find("mvp_badge") != nullptr, each.mvp);
        EXPECT_EQ(find("chat_btn") != nullptr, each.emotes);
    }
}

TEST_F(BattleResultScreenTest, ContinueAsksForTheLobbyOnceWithTheGains) {
    LocalStore::saveValue(StoreKey::LastBattleRoom, "battle_1");
    show(outcome(WE_WIN));
    // With the time in show this makes 10.8 seconds. Continue must still work after the emotes
    // have gone.
    advance(8000);
    EXPECT_FALSE(find("chat_btn")) << "the time for emotes is over";
    tap("continue_btn");
    // The second tap must not add a request.
    tap("continue_btn");
    ASSERT_EQ(requests.size(), 1u);
    // A cast to a reference throws if the request carries another kind of scene data, which fails
    // the test.
    const auto& lobby = dynamic_cast<const MenuSceneData&>(*requests[0].sceneData);
    EXPECT_EQ(lobby.addedCoins, 40);
    EXPECT_EQ(lobby.addedMedals, 30);
    EXPECT_TRUE(requests[0].waitForLobbyJoin);
    EXPECT_TRUE(LocalStore::readValue(StoreKey::LastBattleRoom).isNull());
}

// The arrows on the way back to the lobby point ahead, after the word, in the direction of the reading.
TEST_F(BattleResultScreenTest, ContinuePointsTheWayTheReadingGoes) {
    // A scaleX of -1 mirrors the arrows for the two languages read from right to left. The
    // language is set before show, so that the screen is built in it.
    for (const auto& [language, ahead] : {std::pair{"en", 1.0}, {"fa", -1.0}, {"ar", -1.0}}) {
        SCOPED_TRACE(language);
        speak(language);
        show(outcome(WE_WIN));
        const auto* button = dynamic_cast<const Button*>(find("continue_btn"));
        ASSERT_TRUE(button);
        const auto* arrows = button->findChildIf([](const DisplayObject& each) {
            const auto* image = dynamic_cast<const Image*>(&each);
            return image && image->texture().name() == "icon_continue";
        });
        ASSERT_TRUE(arrows);
        EXPECT_DOUBLE_EQ(arrows->scaleX(), ahead);
    }
}

TEST_F(BattleResultScreenTest, TheWonChestNeedsAFreeSlotAndLeadsToTheLobby) {
    const auto showsChest = [] {
        // The skeleton's name ends in the chest's id, and 2 is the id that the player wins below.
        return stage().findChildIf([](DisplayObject& each) {
            const auto* skeleton = dynamic_cast<AnimatedSkeleton*>(&each);
            return skeleton && skeleton->skeletonName() == "chest2";
        }) != nullptr;
    };
    // The refused chest and the words that say why, or neither.
    const auto saysSlotsAreFull = [] {
        const bool words = stage().findChildIf([](DisplayObject& each) {
            const auto* box = dynamic_cast<TextBox*>(&each);
            return box && box->text() == TextManager::getString("chest_slots_full");
        }) != nullptr;
        const bool picture = stage().findChildIf([](DisplayObject& each) {
            const auto* image = dynamic_cast<Image*>(&each);
            return image && image->texture().name() == "chest_forbidden";
        }) != nullptr;
        // Checked at each call, so words without the picture, or the picture without words, fail
        // wherever the lambda is used.
        EXPECT_EQ(words, picture);
        return words;
    };
    BattleOutcome won = outcome(WE_WIN);
    // The second chest belongs to another player and must not be the one shown.
    won.result.userChestArray = {{.userID = MY_ID, .chestID = 2}, {.userID = MY_ID + 1, .chestID = 3}};
    show(won);
    EXPECT_TRUE(showsChest());
    EXPECT_FALSE(saysSlotsAreFull());
    shoot("result-chest");
    tap("result_chest");
    tap("continue_btn");
    // Tapping the chest and then continue makes one request in all, not one for each.
    EXPECT_EQ(requests.size(), 1u);

    // The chest's place fills at two seconds, with the won chest or with the full slots.
    LocalStore::saveValue(StoreKey::SavedChests, std::vector{1, 1, 2, 1});
    // show would run straight past the two seconds, so the screen is put up by hand and time is
    // stopped at 1900 and then 2100 ms. None of the four saved slots is -1, the value that marks a
    // free one.
    screen.disposeAndReset();
    screen = stage().addChild(make<BattleResultScreen>(won));
    advance(1900);
    EXPECT_FALSE(saysSlotsAreFull());
    advance(200);
    EXPECT_TRUE(saysSlotsAreFull());
    EXPECT_FALSE(showsChest());
    EXPECT_FALSE(find("result_chest"));

    // A free slot with no chest for the player shows nothing in its place.
    LocalStore::saveValue(StoreKey::SavedChests, std::vector{1, -1, 2, 1});
    won.result.userChestArray = {{.userID = MY_ID + 1, .chestID = 3}};
    show(won);
    EXPECT_FALSE(showsChest());
    EXPECT_FALSE(saysSlotsAreFull());
}

TEST_F(BattleResultScreenTest, WarPointsWaitForTheirOwnReservation) {
    KeshMapImpact impact;
    impact.playerId = MY_ID;
    impact.reservationToken = "mine";
    impact.pending = true;
    BattleOutcome mapBattle = outcome(WE_WIN, "kesh_map_clan_war");
    // The pending impact has to be in the result before the screen is made; its token is what
    // later updates are matched against.
    mapBattle.result.keshMapBattleResults = {impact};
    show(mapBattle);
    // The reference is kept across the update, so the screen has to change this indicator in place
    // and not replace it.
    const ValueIndicator& points = *stage().findChild<ValueIndicator>("result_war_points");
    EXPECT_EQ(points.text(), "...");
    EXPECT_TRUE(hints("kesh_map_battle_result_pending"));

    impact.pending = false;
    impact.success = impact.captured = true;
    impact.scoreAdded = 12;
    impact.resolvedTargetCode = "B4";
    // The copy has the same player and target, differing only in token and score. It is also
    // passed first, so a screen that took the first entry, or matched by player alone, would show
    // +99 instead of +12.
    KeshMapImpact other = impact;
    other.reservationToken = "other";
    other.scoreAdded = 99;
    screen->onKeshMapImpactsUpdated({other, impact});
    advance(1000);
    EXPECT_EQ(points.text(), "+12");
    EXPECT_FALSE(stage().findChild<Callout>());
    EXPECT_EQ(keshMapImpactMessage(impact), "B4 captured! You earned 12 war points.");
}

TEST_F(BattleResultScreenTest, TheSecondWinAfterTrainingInvitesAReviewOnce) {
    // Plays out one more battle and returns the invitation on the stage, or null. Wins are counted
    // across calls, so the order of the calls below matters.
    const auto invitesAfter = [this](int winner) {
        show(outcome(winner));
        return stage().findChild<Alert>();
    };
    Save::saveTutorialSteps(parseJson(R"({"tutorialBattle4": {"isPassed": true}})"));
    for (int win = 0; win < 3; ++win)
        EXPECT_FALSE(invitesAfter(WE_WIN)) << "a desktop has no store to rate the game in";

    runtime().device().pretendToBeAndroid();
    // Empty steps stand for training not yet passed, and a win in that state must not count.
    Save::saveTutorialSteps(Value::object());
    EXPECT_FALSE(invitesAfter(WE_WIN));
    Save::saveTutorialSteps(parseJson(R"({"tutorialBattle4": {"isPassed": true}})"));
    EXPECT_FALSE(invitesAfter(WE_WIN));
    EXPECT_FALSE(invitesAfter(THEY_WIN));
    // Training is passed by now, the first win invites nobody, the defeat neither counts nor
    // resets, and this second win invites. The three desktop wins did not count either, or the
    // invitation would have come sooner.
    Alert* invitation = invitesAfter(WE_WIN);
    ASSERT_TRUE(invitation);
    // Button 1 declines and button 0, used further down, accepts.
    invitation->buttonAt(1)->trigger();
    EXPECT_FALSE(stage().findChild<Alert>());
    InputPanel* feedback = stage().findChild<InputPanel>();
    ASSERT_TRUE(feedback) << "a decline asks, once, what could be better";
    shoot("review-feedback");
    EXPECT_FALSE(invitesAfter(WE_WIN));

    // Another installation says yes, and is sent to its store.
    Save::saveAuxValue("reviewPrompted", false);
    // Clearing the flag is enough for the next win to invite, since the count of wins is kept.
    invitation = invitesAfter(WE_WIN);
    ASSERT_TRUE(invitation);
    invitation->buttonAt(0)->trigger();
    std::vector<std::string> calls;
    for (const ExtensionCall& call : ExtensionHost::instance().context(Review::EXTENSION_ID)->calls())
        calls.push_back(call.function + (call.arguments.empty() ? "" : " " + call.arguments[0].asText()));
    // The whole list is compared: init comes before bump, and the earlier decline called nothing
    // in the extension.
    EXPECT_EQ(calls, (std::vector<std::string>{"init myket", "bump"}));
    EXPECT_FALSE(stage().findChild<InputPanel>());

    // A third whose store fails to start the flow stays on the result screen.
    ExtensionHost::instance().context(Review::EXTENSION_ID)->forceFailure("init");
    Save::saveAuxValue("reviewPrompted", false);
    invitation = invitesAfter(WE_WIN);
    ASSERT_TRUE(invitation);
    EXPECT_NO_THROW(invitation->buttonAt(0)->trigger());
    // As init is still the last call, bump was not tried after the failure.
    EXPECT_EQ(ExtensionHost::instance().context(Review::EXTENSION_ID)->calls().back().function, "init");
    EXPECT_TRUE(screen->parent());
}

TEST_F(BattleResultScreenTest, TheCardsStandAlikeInEveryLanguageWithTheHeroesClearOfTheMedals) {
    // Per card, left to right on screen: the card, its health, its damage, its medals and its report button.
    std::vector<std::array<double, 5>> english;
    // English has to come first, because the first pass supplies the places that the others are
    // measured against.
    for (const char* language : {"en", "fa", "ar"}) {
        SCOPED_TRACE(language);
        speak(language);
        show(outcome(WE_WIN, "2v2", 2));

        std::vector<ParticipantCard*> cards;
        // Always answering false keeps the search going through the whole screen, so it gathers
        // every card in the order it is met.
        screen->findChildIf([&cards](DisplayObject& each) {
            if (auto* card = dynamic_cast<ParticipantCard*>(&each))
                cards.push_back(card);
            return false;
        });
        ASSERT_EQ(cards.size(), 4U);
        EXPECT_TRUE(cards.front()->isMe());

        std::vector<Rect> heroes;
        for (const ParticipantCard* card : cards) {
            if (const auto* hero = card->findChild<AnimatedSkeleton>())
                heroes.push_back(hero->stageBounds());
        }
        // One fewer than the cards, because the player has hero_none.
        ASSERT_EQ(heroes.size(), 3U);
        std::vector<std::array<double, 5>> places;
        for (const ParticipantCard* card : cards) {
            const LayoutGroup* stats = nullptr;
            const ValueIndicator* medals = nullptr;
            // Looks only at the card's direct children and tells the row of figures from the
            // medals by type, so a second part of either type would replace the first.
            for (DisplayObject* part : card->children()) {
                if (auto* row = dynamic_cast<LayoutGroup*>(part))
                    stats = row;
                if (auto* indicator = dynamic_cast<ValueIndicator*>(part))
                    medals = indicator;
            }
            ASSERT_TRUE(stats && medals);
            const std::vector<DisplayObject*> figures = stats->children();
            ASSERT_EQ(figures.size(), 2U);
            const auto* report = card->findChild<ReportButton>();
            // A card without a report button gives 0, so the comparison between languages also
            // fails if a button appears on a card in only one of them.
            places.push_back({card->localToGlobal().x, figures[0]->stageBounds().center().x,
                              figures[1]->stageBounds().center().x, medals->stageBounds().center().x,
                              report ? report->stageBounds().center().x : 0});
            // The medals are held against the heroes of all cards, since a hero may reach over
            // from the card beside it.
            for (const Rect& hero : heroes)
                EXPECT_FALSE(hero.intersects(medals->stageBounds())) << "a hero over the medals";
        }
        for (std::size_t index = 1; index < places.size(); ++index)
            EXPECT_LT(places[index - 1][0], places[index][0]) << "cards in team order from the left";
        for (const auto& place : places)
            EXPECT_LT(place[1], place[2]) << "health before damage";
        if (english.empty())
            english = places;
        for (std::size_t card = 0; card < places.size(); ++card) {
            for (std::size_t part = 0; part < places[card].size(); ++part)
                EXPECT_NEAR(places[card][part], english[card][part], 0.5) << "card " << card << ", part " << part;
        }
    }
}

TEST_F(BattleResultScreenTest, Gallery) {
    // Added before the screens, so it lies beneath them, and it stays because show replaces only
    // the screen.
    stage().addChild(make<Image>(keshTexture("battle_bg_01")));
    LocalStore::saveValue(StoreKey::SavedChests, std::vector{1, 1, 2, 1});
    show(outcome(WE_WIN));
    shoot("result-victory");
    show(outcome(BattleResult::DRAW, "2v2", 2));
    shoot("result-draw");
    // Affects only the screen built next; the two pictures before it are already taken.
    speak("fa");
    show(outcome(THEY_WIN, "3v3", 3));
    shoot("result-defeat-fa");
}

}  // namespace
}  // namespace brannoc
