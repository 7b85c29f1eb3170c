#pragma once

/// Why a battle that its clock ended went the way it did: the side with more health left won.

#include <optional>
#include <string>

#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleResult.h"

namespace brannoc {

/// A line for the result screen, or nothing when the fighting decided the battle: a side was wiped out or gave up, or
/// the battle's clock, whose time left is given, had not run out.
std::string timeUpReason(const BattleData& data, const BattleResult& result, int myID,
                         std::optional<double> timeLeftMs);

}  // namespace brannoc
