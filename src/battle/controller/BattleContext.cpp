/*
 * Gives the parts of a battle a shared way out to the display and to a diagnostic listener. The
 * variant of a sound is chosen with the presenter's own cosmetic random source, and no sound is
 * chosen without a presenter.
 */
#include "battle/controller/BattleContext.h"

#include <algorithm>

#include "battle/util/BattleError.h"
#include "battle/util/BattleReaders.h"
#include "platform/core/Numbers.h"
#include "platform/core/Value.h"

namespace brannoc::battle {

BattleContext::BattleContext(BattleEnvironment environment, BattleRules rules)
    : _environment(std::move(environment)), _rules(rules), _log(_environment.log) {
    // The accessor config() dereferences this pointer without a test, so a battle must not start
    // without it.
    if (!_environment.config)
        throw BattleError("A battle needs the game's configuration");
    requireVersion(static_cast<int>(rules.shieldCollisionVersion));
}

int BattleContext::cosmeticIndex(std::size_t count) {
    // The count must be at least 1, or the bounds of the clamp would cross. With 3 sounds, a
    // random 0.7 gives floor(2.1) = 2, and a random of exactly 1 is brought back from 3 to 2.
    const int last = static_cast<int>(count) - 1;
    return std::clamp(floorToInt(presenter().cosmeticRandom() * (last + 1)), 0, last);
}

void BattleContext::playOneOf(std::span<const std::string> sounds) {
    if (hasPresenter() && !sounds.empty())
        presenter().playSound(sounds[cosmeticIndex(sounds.size())]);
}

void BattleContext::playVariantOf(std::string_view stem, int count) {
    if (hasPresenter())
        presenter().playSound(concat(stem, cosmeticIndex(count) + 1));
}

void BattleContext::addUnitExplosionEffect(FieldPoint position, UnitExplosionSize size) {
    playVariantOf("sfx_tank_destruction", 2);
    presenter().addUnitExplosion(position, size);
}

void BattleContext::addAbsorbEffect(const HitEffect& effect, bool isOurs) {
    playVariantOf("sfx_swallow", 3);
    presenter().addAbsorbEffect(effect, isOurs);
}

void BattleContext::emitDiagnosticEvent(std::string_view type, const Value& data) const {
    if (!_diagnosticEventListener)
        return;
    try {
        _diagnosticEventListener(type, data, _turn.shootingTurnNum);
    } catch (const std::exception&) {
        // A recorder that fails must not change the battle.
    }
}

}  // namespace brannoc::battle
