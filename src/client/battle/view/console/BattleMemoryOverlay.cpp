/*
 * Keeps a hand memory for each opponent and draws it over that opponent's tank as a count of
 * energy and a row of weapon icons. Shots and changes of state feed the memories. A row is redrawn
 * only when a text signature of its contents differs from the last one, which is checked on a
 * timer and after changes of state. The memories and the last shooting turn are what a replay
 * captures; the rows and the pending energies stay outside.
 */
#include "client/battle/view/console/BattleMemoryOverlay.h"

#include <algorithm>

#include "battle/config/GameConfig.h"
#include "battle/manager/Snapshots.h"
#include "client/battle/view/BattlePresenter.h"
#include "client/battle/view/TankView.h"
#include "client/battle/view/console/EnergyIndicator.h"
#include "client/battle/view/console/HudArt.h"
#include "client/config/LoginConfigs.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"

namespace brannoc {
namespace {

constexpr double REFRESH_MS = 250;
constexpr double ICON_SIZE = 32;
constexpr double ICON_GAP = 4;
constexpr double ENERGY_WIDTH = 40;
constexpr double ENERGY_SCALE = 0.45;
constexpr Point ENERGY_POSITION{16, 8};
constexpr double UNAFFORDABLE_ALPHA = 0.4;

int costOf(std::string_view weaponID) {
    // A weapon without a definition costs 0, so it takes no energy and is never dimmed.
    const battle::WeaponDefinition* weapon = gameConfig().weapons().find(weaponID);
    return weapon ? weapon->energy : 0;
}

std::string energyText(const BattleHandMemory& memory) {
    return memory.energy() ? concat(*memory.energy()) : "?";
}

void draw(Sprite& row, const BattleHandMemory& memory) {
    row.disposeChildren();
    const std::vector<std::string> weapons = memory.weapons();
    // Centres the row on its own origin: 4 cards take 40 + 4 * 36 - 4 = 180 units, so the row
    // starts at -90.
    const double left = -(ENERGY_WIDTH + weapons.size() * (ICON_SIZE + ICON_GAP) - ICON_GAP) / 2;

    const auto energy = row.addChild(make<EnergyIndicator>());
    energy->setScale(ENERGY_SCALE);
    energy->setPosition(left + ENERGY_POSITION.x, ENERGY_POSITION.y);
    energy->setText(energyText(memory));

    double x = left + ENERGY_WIDTH;
    for (const std::string& id : weapons) {
        const auto icon = row.addChild(make<Image>(weaponIconArt(id)));
        icon->setSize(ICON_SIZE, ICON_SIZE);
        icon->setX(x);
        x += ICON_SIZE + ICON_GAP;
        // While the energy is unknown, no icon is dimmed.
        if (memory.energy() && costOf(id) > *memory.energy()) {
            icon->setFilter(ColorMatrix().saturation(-1));
            icon->setAlpha(UNAFFORDABLE_ALPHA);
        }
    }
}

}  // namespace

BattleMemoryOverlay::BattleMemoryOverlay(const HandMemorySetup& setup, BattlePresenter& presenter,
                                         const battle::TankManager& units)
    : _units(units) {
    for (const int id : setup.playerIDs) {
        TankView* tank = presenter.tank(id);
        // A player without a tank view gets neither a row nor a memory. Both maps thus hold the
        // same ids, which refresh() needs when it looks up a row's memory with at().
        if (!tank)
            continue;
        const auto row = make<Sprite>();
        row->setTouchable(false);
        tank->addMemoryWeaponRow(row);
        _rows[id] = {row};
        // An unknown deck starts empty and grows with the shots observed.
        BattleHandMemory memory(
            setup.handSize, setup.decks.contains(id) ? setup.decks.at(id) : std::vector<std::string>(), {}, setup.turn);
        if (setup.energies.contains(id))
            memory.syncEnergy(setup.energies.at(id));
        _state.memories.emplace(id, std::move(memory));
    }
    refresh();
    every(REFRESH_MS, [this] { refresh(); });
}

void BattleMemoryOverlay::onDispose() {
    // The rows are children of the tank views, so they would stay behind if they were not disposed
    // here.
    for (auto& [id, row] : _rows)
        row.sprite->dispose();
}

void BattleMemoryOverlay::onShootingBegan(int turn, const battle::ShotPlan* plan) {
    // The check for a gap compares with the previous shooting turn, so it has to run before that
    // is overwritten.
    noticeTurn(turn);
    _state.lastShootingTurn = turn;
    // The gain has to come before the cost, because a cost stops at zero. With 1 energy and a cost
    // of 3, gaining first leaves 1; paying first would leave 3.
    for (auto& [id, memory] : _state.memories)
        memory.beginTurn(turn);
    const auto weapons = battle::getSnapshotWeapons(_units);
    const auto observe = [&](int playerID, std::string weaponID) {
        const auto memory = _state.memories.find(playerID);
        if (memory == _state.memories.end())
            return;
        if (const auto loaded = weapons.find(playerID); weaponID.empty() && loaded != weapons.end())
            weaponID = loaded->second.id;
        if (!weaponID.empty())
            memory->second.observeShot(weaponID, turn, costOf(weaponID));
    };
    // Without a plan every opponent fires what it holds; with one, each of its tank shots counts, by the card that
    // it names or else by what the tank holds.
    if (plan) {
        for (const battle::ShotPlanEntry& entry : *plan) {
            if (!entry.isTurret)
                observe(entry.battleID, entry.weaponID);
        }
    } else {
        for (const auto& [id, memory] : _state.memories)
            observe(id, "");
    }
    // A memory that took in a shot above already has this as its last turn and ignores the call.
    // The others forget their order.
    for (auto& [id, memory] : _state.memories)
        memory.completeTurn(turn);
}

void BattleMemoryOverlay::onStateChanged(battle::BattleState state, int turn) {
    for (auto& [id, memory] : _state.memories) {
        if (state == battle::BattleState::Moving)
            memory.beginTurn(turn);
        // A reported energy replaces the computed one, so it comes after the turn's gain, which
        // would otherwise be added on top.
        if (_pendingEnergies.contains(id))
            memory.syncEnergy(_pendingEnergies.at(id));
    }
    _pendingEnergies.clear();
    noticeTurn(turn);
    refresh();
}

void BattleMemoryOverlay::noticeTurn(int turn) {
    const std::optional<int> last = _state.lastShootingTurn;
    // Only the same turn or the next one continues the record. After turn 4, a jump to 6 or back
    // to 2 makes every memory forget its order.
    if (!last || turn == *last || turn == *last + 1)
        return;
    _state.lastShootingTurn.reset();
    for (auto& [id, memory] : _state.memories)
        memory.forgetOrder();
}

void BattleMemoryOverlay::restoreReplayState(const ReplayState& state) {
    _state.lastShootingTurn = state.lastShootingTurn;
    for (auto& [id, memory] : _state.memories) {
        // A player missing from the captured state keeps the present memory, and no new ids are
        // added, so the rows still match.
        if (state.memories.contains(id))
            memory = state.memories.at(id);
    }
    refresh();
}

void BattleMemoryOverlay::refresh() {
    const auto healths = battle::getSnapshotHealths(_units);
    for (auto& [id, row] : _rows) {
        if (row.sprite->isDisposed())
            continue;
        row.sprite->setVisible(!healths.contains(id) || healths.at(id) > 0);
        const BattleHandMemory& memory = _state.memories.at(id);
        const std::string signature = concat(join(memory.weapons(), ","), "|", energyText(memory));
        // A new row's signature is empty, while even an empty memory gives "|?", so the first pass
        // always draws.
        if (std::exchange(row.signature, signature) != signature)
            draw(*row.sprite, memory);
    }
}

}  // namespace brannoc
