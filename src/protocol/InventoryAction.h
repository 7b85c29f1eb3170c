#pragma once

// What a player asks of the inventory: a snapshot alone, an operation on a lobby chest, or the use of a boost, which
// goes under the boost's own id.

#include "protocol/WireNames.h"

#include <optional>
#include <string_view>

namespace brannoc {

enum class InventoryAction { State, Start, GemSkip, EndNightShift, ExtraCrew, NightShift, MasterKey };
template <>
struct WireNames<InventoryAction> {
    /// A boost's use goes under the boost's id, as Rewards.h names it.
    static constexpr auto NAMES = wireTable<InventoryAction::MasterKey>("state", "start", "gem_skip", "end_night_shift",
                                                                        "extra_crew", "night_shift", "master_key");
};

constexpr bool usesBoost(InventoryAction action) {
    return action >= InventoryAction::ExtraCrew;
}
/// The action that uses the boost of this id; nothing for any other id.
constexpr std::optional<InventoryAction> boostUse(std::string_view boost) {
    const std::optional<InventoryAction> action = fromWireName<InventoryAction>(boost);
    return action && usesBoost(*action) ? action : std::nullopt;
}

}  // namespace brannoc
