#pragma once

/// The figures that a card's catalogue lists.

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

namespace battle {
class UpgradesConfig;
}
class Value;

struct CardStat {
    std::string property;
    std::string descriptionKey;
    std::string current;
    /// At the next level, for a figure that grows.
    std::optional<std::string> next = {};
};

/// A card's properties are the content's named figures, which the battle too reads by name, and which a card lists
/// as its tables name them: they stay a document.
///
/// From a card's properties: its level if it counts, then what grows with the level, then what is merely shown. No
/// property is listed twice.
std::vector<CardStat> cardStats(const Value& properties, int level, const battle::UpgradesConfig& upgrades);

/// What an upgrade from this level to the next changes, in the words of the upgrade's celebration: its level if it
/// counts, then each growing property, as often as its tables list it. Each has a next figure.
std::vector<CardStat> upgradeStats(const Value& properties, int level, const battle::UpgradesConfig& upgrades);

}  // namespace brannoc
