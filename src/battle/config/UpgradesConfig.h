#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/config/Rarity.h"
#include "platform/core/Value.h"

namespace brannoc::battle {

inline constexpr std::size_t NUM_UPGRADE_TABLES = 4;

/// The names of the properties that grow with the level: "upgradeProps1" to "upgradeProps4" of a record.
using UpgradeProps = std::array<std::vector<std::string>, NUM_UPGRADE_TABLES>;

UpgradeProps readUpgradeProps(const Value& record);

/// What card levels cost and give. Every table is indexed by level, and reads 0 past its end.
class UpgradesConfig {
public:
    explicit UpgradesConfig(const Value& document);

    int maxCartridgeLevel() const { return _maxCartridgeLevel; }
    /// The copies and the coins that take a card from this level to the next, and the XP that this earns.
    int requiredCartridges(Rarity rarity, int level) const;
    int requiredCoins(int level) const;
    int addedXP(int level) const;

    /// The multiplier of a ratio table (counted from 0); 0 where it has none, which leaves properties as they are.
    double ratio(std::size_t table, int level) const;
    /// Calls `scale` with each growing property and its ratio, table by table.
    void forEachUpgrade(const UpgradeProps& props, int level,
                        const std::function<void(const std::string& property, double ratio)>& scale) const;
    /// A copy of a tank part's or a turret's record, with its "level" set and its properties scaled to it.
    Value applyUpgradesToScheme(Value record, int level) const;

private:
    int _maxCartridgeLevel;
    std::map<Rarity, std::vector<int>> _requiredCartridges;
    std::vector<int> _requiredCoins;
    std::vector<int> _addedXPs;
    std::array<std::vector<double>, NUM_UPGRADE_TABLES> _ratios;
};

}  // namespace brannoc::battle
