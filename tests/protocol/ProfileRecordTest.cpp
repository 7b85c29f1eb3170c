/*
 * Checks that a player's profile and the achievements inside it are written with fixed keys, order
 * and value types, and that reading them back gives an equal record. One builder supplies the
 * achievements for both tests: the first nests them in a full profile, the second writes them on
 * their own and looks inside the lists. Layout strings pin the wire itself, which a round trip
 * alone could not do, since a writer and a reader changed together would still agree. The equality
 * checks then cover the values, which the layouts leave out.
 */
#include "protocol/Clans.h"
#include "protocol/Friends.h"
#include "protocol/PlayerCards.h"
#include "protocol/Profiles.h"

#include "protocol/Relationship.h"
#include "support/WireLayout.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// The values are mostly distinct and non-zero, so that a dropped or swapped field shows up in the
// round trip. The three honours leave different fields unset on purpose: the layouts expected
// further down depend on which ones are filled here.
ProfileAchievements everyAchievement() {
    return {
        .leagues = {{.league = "medieval",
                     .bestRank = 2,
                     .bestScore = 900,
                     .championships = 1,
                     .topThreeFinishes = 2,
                     .topTenFinishes = 3,
                     .cyclesCompleted = 4,
                     .partialHistory = true,
                     .recordedSince = "2026-01-05T00:00:00.000Z"}},
        .modes = {{.mode = "1v1",
                   .id = "wins_1v1",
                   .winTier = 2,
                   .winMaxTier = 5,
                   .winNextThreshold = 50,
                   .wins = 12,
                   .battles = 20,
                   .losses = 7,
                   .draws = 1,
                   .bestWinStreak = 4,
                   .currentWinStreak = 2,
                   .streakTier = 1,
                   .recordedSince = "2026-02-01T00:00:00.000Z"}},
        .keshMap = {.mode = "kesh_map", .id = "wins_kesh_map", .wins = 3, .battles = 3},
        .honors =
            {{.id = HONOR_SERVICE_ANNIVERSARY, .tier = 1, .maxTier = 4, .yearsCompleted = 2, .memberSinceYear = 2024},
             {.id = HONOR_EMOTE_COLLECTOR, .tier = 2, .nextThreshold = 12, .emotesOwned = 9},
             {.id = HONOR_BATTLE_MVP, .mvpCount = 2.5}},
        .challenges = {{"challenge_best_run", 7}}};
}

}  // namespace

// The card's clan is its identity; what the other features add comes after the showcase; each reads back whole, and
// an answer without a profile's object holds none.
TEST(ProfileRecordTest, AProfileKeepsTheOrderAndTypesOfItsWireAndReadsBack) {
    // The clan's id is too large for 32 bits, so a reader or writer that narrowed it would fail
    // the round trip. The clan's frame and type are left unset, yet their keys are still expected
    // on the wire.
    const ProfileRecord profile{
        .card = {.userId = 9,
                 .username = "Ann",
                 .playerTag = "#ANN",
                 .clan = Clan{.id = 5'000'000'000, .tag = "#C1", .name = "Gunners", .badgeId = "wolf"}},
        .relationship = Relationship::Friend,
        .medals = 1200,
        .level = 7,
        .arena = 3,
        .battlesWon = 40,
        .rank = 2,
        .achievements = everyAchievement(),
        .tank = {{.cartridgeId = "base_ranger", .level = 3, .skin = "default", .partType = "base"}},
        .deck = {{.cartridgeId = "shell", .level = 2, .skin = "gold", .index = 1}},
        .league = "medieval",
        .online = true,
        .inBattle = false,
        .canInviteToClan = true,
        .totalDonations = 30};
    const TypedObject fields = profileRecordFields(profile);
    EXPECT_EQ(layoutOf(fields),
              "key_db_user_id:4 key_db_username:8 key_player_tag:8 key_clan_id:5 key_clan_tag:8 key_clan_name:8 "
              "key_clan_badge_id:8 key_clan_frame_id:8 key_clan_type:8 key_relationship:8 key_medal:4 key_level:4 "
              "key_arena:4 key_battles_won:4 key_index:4 key_achievements:16 key_showcase:16 "
              "key_leaderboard_league:8 key_online:1 key_in_battle:1 key_can_invite_to_clan:1 key_total_donations:4");
    // The tank's part sets no index and so has no key for one; the deck's card sets 1, which the
    // round trip below checks.
    EXPECT_EQ(layoutOf(fields.getObject(KEY_SHOWCASE).getArray(KEY_TANK).at(0).asObject()),
              "key_cartridge_id:8 key_level:4 key_selected_skin:8 key_part_type:8");
    EXPECT_EQ(readProfileRecord(fields), profile);
    EXPECT_EQ(readProfileAnswer(profileAnswerDocument(profile)), profile);
    EXPECT_EQ(readProfileAnswer({{KEY_PROFILE, "Ann"}}), std::nullopt);

    // With only a user id set, the clan, relationship, league, presence, invitation and donations
    // leave no key, while the medals, level, arena and other basic counts are still written.
    ProfileRecord stranger{.card = {.userId = 4}};
    EXPECT_EQ(layoutOf(profileRecordFields(stranger)),
              "key_db_user_id:4 key_db_username:8 key_player_tag:8 key_medal:4 key_level:4 key_arena:4 "
              "key_battles_won:4 key_index:4 key_achievements:16 key_showcase:16");
    // The unset name and tag went out as texts all the same, so they come back as empty texts; the
    // expected record has to hold those for the comparison to succeed.
    stranger.card.username = stranger.card.playerTag = "";
    EXPECT_EQ(readProfileRecord(profileRecordFields(stranger)), stranger);
}

// The territory war's record leads where there is one; an honour writes the count of its own kind alone, with the first
// year beside the years; a history known only in part says so; whole counts go out as ints and others as doubles.
TEST(ProfileRecordTest, AchievementsWriteOnlyWhatEachRecordCounts) {
    const ProfileAchievements achievements = everyAchievement();
    const TypedObject fields = profileAchievementsFields(achievements);
    // The order is the writer's own: the builder fills the leagues first, but they go out after
    // the honours.
    EXPECT_EQ(layoutOf(fields),
              "key_kesh_map_record:16 key_mode_records:15 key_achievement_honors:15 key_league_records:15 "
              "key_challenge_record:16");
    const auto honor = [&fields](std::size_t index) {
        return layoutOf(fields.getArray(KEY_ACHIEVEMENT_HONORS).at(index).asObject());
    };
    // No next threshold was set for this honour, so its key is missing; the next one lacks the
    // highest tier in the same way.
    EXPECT_EQ(honor(0), "key_achievement_id:8 key_years_completed:4 key_tier:4 key_max_tier:4 key_member_since_year:4");
    EXPECT_EQ(honor(1), "key_achievement_id:8 key_emotes_owned:4 key_tier:4 key_next_threshold:4");
    // The count of 2.5 gets another type code than the whole counts above, and the tier is written
    // though it was never set.
    EXPECT_EQ(honor(2), "key_achievement_id:8 key_mvp_count:7 key_tier:4");
    EXPECT_EQ(layoutOf(fields.getArray(KEY_LEAGUE_RECORDS).at(0).asObject()),
              "key_leaderboard_league:8 key_best_rank:4 key_best_score:4 key_championships:4 key_top_three_finishes:4 "
              "key_top_ten_finishes:4 key_cycles_completed:4 key_partial_history:1 key_recorded_since:8");
    EXPECT_EQ(layoutOf(fields.getArray(KEY_MODE_RECORDS).at(0).asObject()),
              "key_mode:8 key_achievement_id:8 key_wins:4 key_losses:4 key_draws:4 key_battles:4 "
              "key_current_win_streak:4 key_best_win_streak:4 key_win_tier:4 key_win_max_tier:4 key_streak_tier:4 "
              "key_recorded_since:8 key_win_next_threshold:4");
    EXPECT_EQ(readProfileAchievements(fields), achievements);

    ProfileAchievements fewer = achievements;
    fewer.keshMap = {};
    fewer.leagues[0].partialHistory = false;
    const TypedObject written = profileAchievementsFields(fewer);
    // Both keys are left out rather than written as an empty record or a false flag, and the
    // reader must take their absence for exactly those values.
    EXPECT_FALSE(written.has(KEY_KESH_MAP_RECORD));
    EXPECT_FALSE(written.getArray(KEY_LEAGUE_RECORDS).at(0).asObject().has(KEY_PARTIAL_HISTORY));
    EXPECT_EQ(readProfileAchievements(written), fewer);
}

}  // namespace brannoc
