#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/controller/ShieldController.h"
#include "battle/interfaces/IShooterController.h"

namespace brannoc::battle {

/// A bullet's first touch of a shield, at a fraction of its step.
struct ShieldContact {
    ShieldController* shield = nullptr;
    double time = 0;
    bool isOwnerCovered = false;  ///< it touched the shield's owner, from a side that the shield covers
};

/// The shields that are up, in the order in which they were raised.
class ShieldSet {
public:
    explicit ShieldSet(const BattleRules& rules) : _rules(rules) {}

    const std::vector<std::unique_ptr<ShieldController>>& list() const { return _shields; }
    void add(std::unique_ptr<ShieldController> shield) { _shields.push_back(std::move(shield)); }
    void remove(const ShieldController& shield);
    void clear() { _shields.clear(); }

    /// The earliest contact of a step with a shield that the bullet does not ignore. A tie goes to the lower owner id,
    /// and then to the shield raised first.
    std::optional<ShieldContact> findShieldContact(const BulletController& bullet, FieldPoint start, FieldPoint end,
                                                   const std::vector<UnitContact>& unitContacts) const;

    /// False when `findShieldContact` surely finds nothing, whatever the units that the step reaches; cheaper.
    bool mayReach(const BulletController& bullet, FieldPoint start, FieldPoint end) const;

private:
    /// Whether the rules and the bullet let the shield cover its owner at all, from whatever side the bullet comes.
    bool mayCoverOwner(const ShieldController& shield, const BulletController& bullet) const;
    bool coversOwner(const ShieldController& shield, const BulletController& bullet, FieldPoint step) const;

    const BattleRules& _rules;
    std::vector<std::unique_ptr<ShieldController>> _shields;
};

}  // namespace brannoc::battle
