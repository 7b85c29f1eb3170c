/*
 * Turns the two settings documents into typed fields once, when the settings are built, so that
 * the battle code reads plain numbers and not documents. Seconds and minutes become milliseconds
 * on the way in. The modes are read one by one into a map, from which findMode hands out pointers.
 */
#include "localserver/battle/BattleSettings.h"

#include <numeric>

#include "platform/core/Value.h"

namespace brannoc::localserver {
namespace {

// A mode without a "giant" record gets a health multiplier of 1 and 0 extra energy, which leave a
// fighter as it is. The order of "teams" matters: Battles::plan holds team number i to the size at
// position i.
GameMode readMode(const std::string& id, const Value& record) {
    GameMode mode{.id = id,
                  .timeLimit = record["minutes"].asInt() * MINUTE_MS,
                  .winMedals = record["winMedals"].asInt(),
                  .lossShare = record["lossShare"].asNumber(),
                  .giantHealth = record["giant"]["health"].intOr(1),
                  .giantEnergyPerTurn = record["giant"]["energyPerTurn"].intOr(0)};
    for (const Value& size : record["teams"].items())
        mode.teamSizes.push_back(size.asInt());
    return mode;
}

}  // namespace

// Adds up all teams, so sizes of 1 and 5 give 6, and a mode without teams gives 0.
int GameMode::seats() const {
    return std::accumulate(teamSizes.begin(), teamSizes.end(), 0);
}

BattleSettings::BattleSettings(const Value& document, const Value& bots)
    : readyTime(document["seconds"]["ready"].asInt() * SECOND_MS),
      movingTime(document["seconds"]["moving"].asInt() * SECOND_MS),
      aimingTime(document["seconds"]["aiming"].asInt() * SECOND_MS),
      scoringTime(document["seconds"]["scoring"].asInt() * SECOND_MS),
      handSize(document["handSize"].asInt()),
      startEnergy(document["energy"]["start"].asInt()),
      energyPerTurn(document["energy"]["perTurn"].asInt()),
      maxEnergy(document["energy"]["max"].asInt()),
      maxFuel(document["fuel"]["max"].asInt()),
      fuelPerTurn(document["fuel"]["perTurn"].asInt()),
      fuelPerSecond(document["fuel"]["perSecond"].asNumber()),
      winCoins(document["prizes"]["winCoins"].asInt()),
      winCoinsPerArena(document["prizes"]["winCoinsPerArena"].asInt()),
      otherCoins(document["prizes"]["otherCoins"].asInt()),
      winXp(document["prizes"]["winXp"].asInt()),
      otherXp(document["prizes"]["otherXp"].asInt()),
      lossMedalsPerArena(document["prizes"]["lossMedalsPerArena"].asInt()),
      maxLossMedals(document["prizes"]["maxLossMedals"].asInt()),
      botAim{.noviceSpread = bots["aim"]["noviceSpread"].asNumber(),
             .masterSpread = bots["aim"]["masterSpread"].asNumber(),
             .leastSpread = bots["aim"]["leastSpread"].asNumber(),
             .rangingGain = bots["aim"]["rangingGain"].asNumber(),
             .mostRangingShots = bots["aim"]["mostRangingShots"].asInt(),
             .noviceLeadSpread = bots["aim"]["noviceLeadSpread"].asNumber(),
             .easesUntilSkill = bots["aim"]["easesUntilSkill"].asNumber(),
             .elevations = bots["aim"]["elevations"].asNumbers(),
             .elevationsUntilSkill = bots["aim"]["elevationsUntilSkill"].asNumber()} {
    for (const auto& [id, record] : document["modes"].members())
        modes.emplace(id, readMode(id, record));
}

// The map's transparent comparison takes the string_view as it is, without a temporary string. The
// pointer leads into the map, so it must not outlive these settings.
const GameMode* BattleSettings::findMode(std::string_view id) const {
    const auto found = modes.find(id);
    return found == modes.end() ? nullptr : &found->second;
}

}  // namespace brannoc::localserver
