/*
 * Keeps the day's missions of the signed-in player in memory and mirrors them in the local store.
 * A reward status from the server sets the day, the claim flag and the reward, and then
 * checkMissions loads the stored missions, or draws new ones if the record belongs to another
 * player or day. Reports advance the missions through progressMission, which saves and tells the
 * listeners. The day has to be set before missions are loaded or saved, because it is what ties a
 * record to its day.
 */
#include "client/manager/missions/MissionManager.h"

#include "client/server/hub/Hub.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/model/PlayerCollection.h"
#include "client/server/model/PlayerProgress.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/util/LocalStore.h"
#include "platform/core/Calendar.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "protocol/Chests.h"
#include "protocol/Progress.h"
#include "protocol/Reading.h"

#include <algorithm>

namespace brannoc {
namespace {

// The day's record in the store
constexpr char STORED_USER[] = "userId";
constexpr char STORED_DAY_KEY[] = "missionDayKey";
/// The day too, read where a record lacks its key.
constexpr char STORED_GENERATED_DATE[] = "generatedDate";
constexpr char STORED_CLAIMED[] = "hasClaimedReward";
constexpr char STORED_MISSIONS[] = "missions";

struct StoredDay {
    int userId = 0;
    std::string dayKey;
    bool hasClaimedReward = false;
    std::vector<Mission> missions;
};

StoredDay readStoredDay(const Value& record) {
    const std::string dayKey = record[STORED_DAY_KEY].asText();
    return {.userId = record[STORED_USER].asInt(),
            .dayKey = dayKey.empty() ? record[STORED_GENERATED_DATE].asText() : dayKey,
            .hasClaimedReward = record[STORED_CLAIMED].asBool(),
            .missions = readAll(record[STORED_MISSIONS], Mission::read)};
}

/// The day goes under both its keys, as the store has always held it.
Value storedDayDocument(const StoredDay& day) {
    return Value::object(
        {{STORED_USER, day.userId},
         {STORED_DAY_KEY, day.dayKey},
         {STORED_GENERATED_DATE, day.dayKey},
         {STORED_CLAIMED, day.hasClaimedReward},
         {STORED_MISSIONS, documentsOf(day.missions, [](const Mission& mission) { return mission.toValue(); })}});
}

// A missing number counts as 0, so the value is only read when there is one.
int positiveOr(const std::optional<int>& given, int fallback) {
    return given.value_or(0) > 0 ? *given : fallback;
}

}  // namespace

MissionManager& MissionManager::instance() {
    return service<MissionManager>();
}

MissionManager::MissionManager() {
    listen(Hub::events(), RECEIVE_MISSIONS_REWARD_RESULT, &MissionManager::onRewardResult);
}

bool MissionManager::applyServerRewardStatus(const MissionRewardStatus& status) {
    // The flag is tested for being present, not for being true: a status that says "not claimed"
    // is applied.
    if (status.dayKey.value_or("").empty() || !status.rewardClaimedToday) {
        return false;
    }
    _dayKey = *status.dayKey;
    _hasClaimedReward = *status.rewardClaimedToday;
    // An unknown reset stays 0, which lies in the past and so gives no seconds to wait.
    _resetAtMs = status.resetAt.value_or(0);
    _rewardArena = status.arena.value_or(0) > 0 ? *status.arena : PlayerProgress::currentArena();
    // Half the arena, rounded up, in a way that no arena the server names can overflow.
    const int arenaTier = _rewardArena / 2 + _rewardArena % 2;
    // Without a usable tier from the server the arena decides: arena 5 gives 2 + 1 = 3. The clamp
    // holds for either source.
    _rewardTier = std::clamp(positiveOr(status.rewardTier, arenaTier), 1, MAX_CHEST_GRADE);

    // checkMissions fills only an empty list, so without this the missions of the former day could
    // stay.
    _missions.clear();
    checkMissions();
    dispatch(MISSIONS_CHANGED);
    return true;
}

void MissionManager::checkMissions() {
    const int userID = loggedInUserID();
    if (_dayKey.empty() || userID <= 0) {
        return;
    }
    StoredDay stored = readStoredDay(LocalStore::readValue(StoreKey::DailyMissions));
    // An empty list is treated like a foreign record, so a day saved without missions is drawn
    // again.
    if (stored.missions.empty() || stored.userId != userID || stored.dayKey != _dayKey) {
        generate();
        return;
    }
    // Missions already in memory win over the stored ones.
    if (_missions.empty()) {
        _missions = std::move(stored.missions);
    }
    // The claim flag in memory is the one to keep, so the store is brought in line with it.
    if (stored.hasClaimedReward != _hasClaimedReward) {
        save();
    }
}

void MissionManager::generate() {
    // Nothing is saved here, so the next checkMissions tries the draw again once the cards are
    // there.
    if (!PlayerCollection::hasCartridges()) {
        return;
    }
    std::vector<std::string> weapons;
    for (const CollectionEntry& weapon : PlayerCollection::weaponCollectionData()) {
        if (weapon.owned) {
            weapons.push_back(weapon.id);
        }
    }
    _missions = drawMissions(weapons);
    save();
    dispatch(MISSIONS_CHANGED);
}

void MissionManager::progressMission(const MissionReport& report) {
    if (_missions.empty()) {
        return;
    }
    // Takes the first unfinished mission that fits; a mission for any key fits each report of its
    // category.
    const auto match = std::find_if(_missions.begin(), _missions.end(), [&](const Mission& mission) {
        return !mission.isComplete && mission.category == report.category &&
               (mission.key == Mission::ANY_KEY || mission.key == report.key);
    });
    if (match != _missions.end()) {
        // The value may pass the goal: 2 of 3 with a report of 2 becomes 4, and the mission counts
        // as done.
        match->value += report.value;
    }
    // A stored mission may have reached its goal before it was marked.
    for (Mission& mission : _missions) {
        if (!mission.isComplete && mission.isDone()) {
            mission.isComplete = true;
            dispatch(MISSION_COMPLETE, mission);
        }
    }
    save();
    dispatch(MISSIONS_CHANGED);
}

// all_of is true for an empty list, which would make the reward claimable before any mission is
// loaded.
bool MissionManager::areAllCompleted() const {
    return !_missions.empty() && std::all_of(_missions.begin(), _missions.end(), std::mem_fn(&Mission::isDone));
}

void MissionManager::onRewardResult(const MissionsRewardResult& result) {
    // A success whose answer names no day still means that today's reward is taken.
    if (!applyServerRewardStatus(result.status) && result.success) {
        _hasClaimedReward = true;
        checkMissions();
        dispatch(MISSIONS_CHANGED);
    }
}

int MissionManager::getSecondsToNextReset() const {
    // Rounds up, so 1500 ms gives 2 seconds and 0 is reached only when the time has come.
    return ceilToInt(std::max(0.0, static_cast<double>(_resetAtMs - wallMs())) / SECOND_MS);
}

// Writes the whole record from the members, so they have to be up to date before the call.
void MissionManager::save() const {
    LocalStore::saveValue(StoreKey::DailyMissions, storedDayDocument({.userId = loggedInUserID(),
                                                                      .dayKey = _dayKey,
                                                                      .hasClaimedReward = _hasClaimedReward,
                                                                      .missions = _missions}));
}

}  // namespace brannoc
