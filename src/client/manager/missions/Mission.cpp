/*
 * Converts missions to and from their stored form, words them for the player and draws a new set.
 * Drawing shuffles the table of categories, takes from its front those that can be played, and
 * gives each a random goal within its category's range.
 */
#include "client/manager/missions/Mission.h"

#include "client/lang/TextManager.h"
#include "client/server/model/CardName.h"
#include "client/util/StringUtil.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/core/Value.h"

namespace brannoc {
namespace {

// One less than the table has categories, so the set is still full when the weapon mission has to
// be left out.
constexpr std::size_t MISSIONS_A_DAY = 4;

// A mission's keys in the store
constexpr char STORED_CATEGORY[] = "category";
constexpr char STORED_KEY[] = "key";
constexpr char STORED_VALUE[] = "value";
constexpr char STORED_GOAL[] = "goal";
constexpr char STORED_COMPLETE[] = "isComplete";

struct GoalRange {
    MissionCategory category;
    int least;
    int most;
};
constexpr GoalRange CATEGORY_VALUE_RANGES[] = {
    {MissionCategory::PlayBattle, 2, 5},  {MissionCategory::FireWeapon, 3, 7}, {MissionCategory::WinBattle, 1, 3},
    {MissionCategory::UpgradeCard, 1, 2}, {MissionCategory::BuyPack, 1, 3},
};

}  // namespace

// The braces fill the members in the order the struct declares them. The category is not checked
// here, so a stored number may match no known category.
Mission Mission::read(const Value& stored) {
    return {static_cast<MissionCategory>(stored[STORED_CATEGORY].asInt()), stored[STORED_KEY].asText(),
            stored[STORED_VALUE].asInt(), stored[STORED_GOAL].asInt(), stored[STORED_COMPLETE].asBool()};
}

Value Mission::toValue() const {
    // Stored as a number, so renumbering the categories would change the meaning of missions
    // already saved.
    return Value::object({{STORED_CATEGORY, static_cast<int>(category)},
                          {STORED_KEY, key},
                          {STORED_VALUE, value},
                          {STORED_GOAL, goal},
                          {STORED_COMPLETE, isComplete}});
}

std::string Mission::label() const {
    const std::string subject = concat("mission_subject_", static_cast<int>(category));
    if (!TextManager::hasString(subject)) {
        return "";
    }
    const std::string text = StringUtil::formatCount(subject, goal);
    // The weapon's name goes in after the count, in place of the marker that formatCount leaves.
    return category == MissionCategory::FireWeapon ? replaceFirst(text, "$$$", cardName(key)) : text;
}

std::vector<Mission> drawMissions(std::vector<std::string> ownedWeapons) {
    // A card without an id could never be fired.
    std::erase(ownedWeapons, "");
    Random& random = Runtime::current().random();
    std::vector<GoalRange> candidates(std::begin(CATEGORY_VALUE_RANGES), std::end(CATEGORY_VALUE_RANGES));
    random.shuffle(candidates);

    std::vector<Mission> missions;
    // The order is already random, so taking the first four is a fair draw. With a weapon the
    // fifth category is dropped; without one the weapon mission is passed over and the other four
    // are taken.
    for (const GoalRange& candidate : candidates) {
        const bool needsWeapon = candidate.category == MissionCategory::FireWeapon;
        if (missions.size() < MISSIONS_A_DAY && !(needsWeapon && ownedWeapons.empty())) {
            missions.push_back({.category = candidate.category,
                                .key = needsWeapon ? random.pick(ownedWeapons) : Mission::ANY_KEY,
                                .goal = random.integer(candidate.least, candidate.most)});
        }
    }
    return missions;
}

}  // namespace brannoc
