#include "client/manager/missions/MissionManager.h"

#include "client/server/hub/Hub.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/util/LocalStore.h"
#include "platform/core/Calendar.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "protocol/Chests.h"

#include <algorithm>

namespace brannoc {
namespace {

std::string dayKeyOf(const Value& record) {
    const std::string dayKey = record["missionDayKey"].asText();
    return dayKey.empty() ? record["generatedDate"].asText() : dayKey;
}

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
    if (status.dayKey.value_or("").empty() || !status.rewardClaimedToday) {
        return false;
    }
    _dayKey = *status.dayKey;
    _hasClaimedReward = *status.rewardClaimedToday;
    _resetAtMs = status.resetAt.value_or(0);
    _rewardArena = status.arena.value_or(0) > 0 ? *status.arena : UserData::instance().currentArena();
    // Half the arena, rounded up, in a way that no arena the server names can overflow.
    const int arenaTier = _rewardArena / 2 + _rewardArena % 2;
    _rewardTier = std::clamp(positiveOr(status.rewardTier, arenaTier), 1, MAX_CHEST_GRADE);

    _missions.clear();
    checkMissions();
    dispatch(MISSIONS_CHANGED);
    return true;
}

void MissionManager::checkMissions() {
    const int userID = UserData::instance().userID();
    if (_dayKey.empty() || userID <= 0) {
        return;
    }
    const Value record = LocalStore::readValue(StoreKey::DailyMissions);
    const std::vector<Value>& stored = record["missions"].items();
    if (stored.empty() || record["userId"].asInt() != userID || dayKeyOf(record) != _dayKey) {
        generate();
        return;
    }
    if (_missions.empty()) {
        std::transform(stored.begin(), stored.end(), std::back_inserter(_missions), Mission::read);
    }
    if (record["hasClaimedReward"].asBool() != _hasClaimedReward) {
        save();
    }
}

void MissionManager::generate() {
    if (!UserData::instance().hasCartridges()) {
        return;
    }
    std::vector<std::string> weapons;
    for (const CollectionEntry& weapon : UserData::instance().weaponCollectionData()) {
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
    const auto match = std::find_if(_missions.begin(), _missions.end(), [&](const Mission& mission) {
        return !mission.isComplete && mission.category == report.category &&
               (mission.key == Mission::ANY_KEY || mission.key == report.key);
    });
    if (match != _missions.end()) {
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
    return ceilToInt(std::max(0.0, static_cast<double>(_resetAtMs - wallMs())) / SECOND_MS);
}

void MissionManager::save() const {
    Value missions = Value::array();
    for (const Mission& mission : _missions) {
        missions.push(mission.toValue());
    }
    LocalStore::saveValue(StoreKey::DailyMissions, Value::object({{"userId", UserData::instance().userID()},
                                                                  {"missionDayKey", _dayKey},
                                                                  {"generatedDate", _dayKey},
                                                                  {"hasClaimedReward", _hasClaimedReward},
                                                                  {"missions", missions}}));
}

}  // namespace brannoc
