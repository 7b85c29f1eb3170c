/*
 * Reads the cost and ratio tables of card levels and scales properties by them. Lookups by level
 * share one bounds-checked read that gives 0 outside a table, and a ratio of 0 means that nothing
 * is scaled. Tank part and turret records are scaled here, on a copy, through the same walk over
 * the tables that is open to other callers.
 */
#include "battle/config/UpgradesConfig.h"

#include <cmath>

#include "platform/core/Text.h"

namespace brannoc::battle {
namespace {

template <class T>
T atLevel(const std::vector<T>& table, int level) {
    return level >= 0 && level < std::ssize(table) ? table[level] : T{};
}

}  // namespace

UpgradeProps readUpgradeProps(const Value& record) {
    UpgradeProps props;
    for (std::size_t table = 0; table < NUM_UPGRADE_TABLES; ++table) {
        // The keys count from 1 and the array from 0, so index 0 holds "upgradeProps1".
        props[table] = record[concat("upgradeProps", table + 1)].asTexts();
    }
    return props;
}

UpgradesConfig::UpgradesConfig(const Value& document)
    : _maxCartridgeLevel(document["maxCartridgeLevel"].asInt()),
      _requiredCoins(document["requiredCoins"].asInts()),
      _addedXPs(document["addedXPs"].asInts()) {
    for (const Rarity rarity : COLLECTIBLE_RARITIES) {
        _requiredCartridges[rarity] = document["requiredCartridges"][nameOf(rarity)].asInts();
    }
    for (std::size_t table = 0; table < NUM_UPGRADE_TABLES; ++table) {
        _ratios[table] = document[concat("upgradeRatios", table + 1)].asNumbers();
    }
}

int UpgradesConfig::requiredCartridges(Rarity rarity, int level) const {
    const auto table = _requiredCartridges.find(rarity);
    return table == _requiredCartridges.end() ? 0 : atLevel(table->second, level);
}

int UpgradesConfig::requiredCoins(int level) const {
    return atLevel(_requiredCoins, level);
}

int UpgradesConfig::addedXP(int level) const {
    return atLevel(_addedXPs, level);
}

double UpgradesConfig::ratio(std::size_t table, int level) const {
    // A table index out of range throws, while a level out of range reads 0. NaN has to become 0
    // as well: it is unequal to 0, so forEachUpgrade would not skip it and would spoil the
    // property.
    const double value = atLevel(_ratios.at(table), level);
    return std::isnan(value) ? 0 : value;
}

void UpgradesConfig::forEachUpgrade(const UpgradeProps& props, int level,
                                    const std::function<void(const std::string&, double)>& scale) const {
    for (std::size_t table = 0; table < NUM_UPGRADE_TABLES; ++table) {
        const double multiplier = ratio(table, level);
        if (multiplier == 0)
            continue;
        for (const std::string& property : props[table])
            scale(property, multiplier);
    }
}

Value UpgradesConfig::applyUpgradesToScheme(Value record, int level) const {
    record.set("level", level);
    // Ratios compound when several tables name a property: 100 with 1.1 and then 1.2 becomes 110,
    // then 132. A property without a value is skipped, not created.
    forEachUpgrade(readUpgradeProps(record), level, [&](const std::string& property, double multiplier) {
        if (record[property].hasValue())
            record.set(property, record[property].asNumber() * multiplier);
    });
    return record;
}

}  // namespace brannoc::battle
