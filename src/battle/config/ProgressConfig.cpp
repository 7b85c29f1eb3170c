/*
 * Turns the progress document into plain tables once, in the constructor, and answers questions
 * about levels and arenas from them. Both kinds of question come down to counting how many
 * thresholds an amount has reached, so the tables must ascend.
 */
#include "battle/config/ProgressConfig.h"

#include <algorithm>

#include "battle/util/NameTable.h"
#include "platform/core/Value.h"

namespace brannoc::battle {
namespace {

constexpr Named<GiftType> GIFT_TYPES[] = {
    {GiftType::Coin, "coin"},
    {GiftType::Gem, "gem"},
    {GiftType::Chest, "chest"},
    {GiftType::Choice, "choice"},
};

GiftType giftTypeOf(const Value& record) {
    return valueNamed(GIFT_TYPES, record["type"].asText(), GiftType::Unknown);
}

// Counts the entries before the first one above the amount; an entry equal to it is reached. With
// 0, 100, 250, an amount of 99 gives 1 and 100 gives 2.
int countReached(const std::vector<int>& thresholds, int amount) {
    const auto firstAbove = std::find_if(thresholds.begin(), thresholds.end(), [&](int step) { return step > amount; });
    return static_cast<int>(firstAbove - thresholds.begin());
}

}  // namespace

ProgressConfig::ProgressConfig(const Value& document)
    : levelXPs(document["levelXPs"].asInts()), arenaMedals(document["arenaMedals"].asInts()) {
    for (const Value& gift : document["medalPath"].items()) {
        medalPath.push_back({gift["medal"].asInt(), giftTypeOf(gift), gift["amount"].asInt(), gift["id"].asInt(),
                             gift["items"].asTexts(), gift["quantity"].asInt()});
    }
    const Value& leagues = document["leaderboardConfig"];
    leaderboardConfig.promotionRatio = leagues["promotionRatio"].numberOr(0);
    leaderboardConfig.demotionRatio = leagues["demotionRatio"].numberOr(0);
    for (const Value& reward : leagues["leaderRewards"].items()) {
        leaderboardConfig.leaderRewards.push_back({giftTypeOf(reward), reward["id"].asInt()});
    }
}

int ProgressConfig::getLevelForXp(int xp) const {
    return std::max(1, countReached(levelXPs, xp));
}

int ProgressConfig::getLevelXPMin(int xp) const {
    const int reached = countReached(levelXPs, xp);
    return reached == 0 ? 0 : levelXPs[reached - 1];
}

int ProgressConfig::getLevelXPMax(int xp) const {
    if (levelXPs.empty())
        return 0;
    // The count is also the index of the next threshold. At the top level it would run past the
    // end: with 0, 100, 250 and 300 XP, the count 3 becomes index 2, which gives 250.
    return levelXPs[std::min<std::size_t>(countReached(levelXPs, xp), levelXPs.size() - 1)];
}

// The last entry only closes the last arena, so four entries make three arenas. The floor of 1
// keeps the bounds of the clamp in capArena in order when the table is short or empty.
int ProgressConfig::getMaxArena() const {
    return std::max(1, static_cast<int>(arenaMedals.size()) - 1);
}

int ProgressConfig::capArena(int arena) const {
    return std::clamp(arena, 1, getMaxArena());
}

int ProgressConfig::getArenaForMedal(int medal) const {
    return capArena(countReached(arenaMedals, medal));
}

}  // namespace brannoc::battle
