/*
 * Owns the mines and their views, and keeps them in step with the terrain, the server's records
 * and the tanks. New mines and replayed ones both pass through emplace, which makes the view and
 * aligns it; the server's list comes in through reconcile, which updates or lays what is listed
 * and removes the rest. refreshPredictedTriggers marks the mines that a tank touches, and
 * getTriggeredMines only reads those marks. Lists of ids are returned sorted, so they do not
 * depend on the order in which the mines were laid.
 */
#include "battle/manager/MineManager.h"

#include <algorithm>
#include <cmath>

#include "battle/controller/BattleContext.h"
#include "battle/controller/TankController.h"
#include "battle/util/IdCounter.h"
#include "platform/core/Text.h"
#include "platform/core/Value.h"

namespace brannoc::battle {
namespace {

/// How far a mine of ours may lie from the server's and still be the same one, unless half its radius is more.
constexpr double MIN_MATCH_DISTANCE = 3;

// Compares squares, which spares the root, and counts the edge as inside: an offset of 3 and 4 is
// within 5, as 25 <= 25.
bool isWithin(FieldPoint a, FieldPoint b, double distance) {
    return dot(a - b, a - b) <= distance * distance;
}

// The ids are copied out, so a caller may remove mines while it walks the result, as reconcile
// does.
template <class Predicate>
std::vector<int> sortedIds(const std::vector<std::unique_ptr<MineController>>& mines, Predicate isWanted) {
    std::vector<int> ids;
    for (const auto& mine : mines) {
        if (isWanted(mine->model))
            ids.push_back(mine->model.battleID);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

// The pointer stays good when the list grows, since each mine has its own allocation, but not once
// that mine is removed.
MineController* MineManager::find(int battleID) const {
    for (const auto& mine : _mines) {
        if (mine->model.battleID == battleID)
            return mine.get();
    }
    return nullptr;
}

const MineModel* MineManager::getMineByID(int battleID) const {
    const MineController* mine = find(battleID);
    return mine ? &mine->model : nullptr;
}

ByID<MineModel> MineManager::getSnapshotMines() const {
    ByID<MineModel> records;
    for (const auto& mine : _mines)
        records[mine->model.battleID] = mine->model;
    return records;
}

double MineManager::buriedY(double x) const {
    return _terrain.surfaceAt(x).lineY + MINE_BURY_OFFSET;
}

// The given height is ignored, as a new mine is buried at its x. A mine that already has the
// claimed ID is removed first, with its explosion effect, because find returns only the first
// match and would hide a second.
const MineModel& MineManager::addMine(MineModel mine) {
    requireOnField(mine.position.x);
    mine.position.y = buriedY(mine.position.x);
    mine.battleID = claimID(_nextID, mine.battleID);
    // A copied model may bring the mark along. Cleared, it lets the next refresh report the mine
    // as newly triggered.
    mine.predictedTriggered = false;
    removeMineByBattleID(mine.battleID);
    return emplace(std::move(mine)).model;
}

MineController& MineManager::emplace(MineModel model) {
    // The view is made before the model is moved into the controller; afterwards the local model
    // would be spent.
    auto view = _context.presenter().makeMineView(model);
    MineController& mine = *_mines.emplace_back(std::make_unique<MineController>(std::move(model), std::move(view)));
    align(mine);
    // Matters for a restored replay, whose mines may come with the mark set; addMine has cleared
    // it.
    if (mine.model.predictedTriggered)
        mine.view->setPredictedTriggered(true);
    return mine;
}

void MineManager::removeMineByBattleID(int battleID) {
    const MineController* mine = find(battleID);
    if (!mine)
        return;
    // The position has to be read before the erase, which frees the mine.
    _context.addUnitExplosionEffect(mine->model.position, UnitExplosionSize::Small);
    std::erase_if(_mines, [&](const auto& listed) { return listed.get() == mine; });
}

// Updating comes before removing, so that a mine laid here under its own ID can take the server's.
// If ours is 7 at x 100 and the server lists a like one as 12 at x 102, ours becomes 12 and stays;
// the other order would blow it up and lay a new one.
void MineManager::reconcile(const ByID<MineModel>& records) {
    for (auto [id, record] : records) {
        // The key counts, not the ID inside the record. The loop works on a copy, so the caller's
        // records stay as they are.
        record.battleID = id;
        upsert(record, records);
    }
    for (const int id : sortedIds(_mines, [&](const MineModel& mine) { return !records.contains(mine.battleID); })) {
        removeMineByBattleID(id);
    }
    // The updates move models only, so the views are brought after them at the end.
    refreshSurfaceAlignment();
}

// Finds the mine that the record probably means under another ID: same owner, team and weapon, and
// near enough. A radius of 10 allows a distance of 5, a radius of 4 the minimum of 3. The first
// that fits is taken, not the nearest.
MineController* MineManager::findMatchingMine(const MineModel& record, const ByID<MineModel>& records) const {
    for (const auto& candidate : _mines) {
        const MineModel& mine = candidate->model;
        // A mine that the list names itself is taken: two may well lie side by side.
        if (records.contains(mine.battleID))
            continue;
        const bool isAlike =
            mine.ownerID == record.ownerID && mine.teamID == record.teamID && mine.weaponID == record.weaponID;
        if (isAlike && isWithin(mine.position, record.position, std::max(MIN_MATCH_DISTANCE, record.radius / 2)))
            return candidate.get();
    }
    return nullptr;
}

void MineManager::upsert(const MineModel& record, const ByID<MineModel>& records) {
    MineController* known = find(record.battleID);
    if (!known)
        known = findMatchingMine(record, records);
    // The server's word on a mine off the field is no use: such a mine is not laid, nor is a mine moved there.
    if (!known && !isOnField(record.position.x))
        return;
    if (!known)
        known = find(addMine(record).battleID);

    MineModel& mine = known->model;
    // Gives a matched mine the server's ID, and takes it through claimID so that the counter knows
    // of it.
    mine.battleID = claimID(_nextID, record.battleID);
    // A move off the field is refused whole; a record without an x may still correct the height.
    if (!std::isfinite(record.position.x) || isOnField(record.position.x)) {
        if (isCorrection(record.position.x, mine.position.x))
            mine.position.x = record.position.x;
        if (isCorrection(record.position.y, mine.position.y))
            mine.position.y = record.position.y;
    }
    // A record without properties leaves those we have.
    if (record.properties)
        mine.properties = record.properties;
}

// Heights grow downwards, so a mine is exposed when its y is smaller than the surface's. One
// exactly on the line is not.
std::vector<int> MineManager::getExposedMines() const {
    return sortedIds(
        _mines, [&](const MineModel& mine) { return mine.position.y < _terrain.surfaceAt(mine.position.x).lineY; });
}

void MineManager::liftBuriedMines(const std::vector<int>& explodingMineIds) {
    for (const auto& mine : _mines) {
        if (std::count(explodingMineIds.begin(), explodingMineIds.end(), mine->model.battleID) > 0)
            continue;
        FieldPoint& position = mine->model.position;
        // The smaller y is the higher one, so this only ever lifts: with a buried height of 180, a
        // mine at 200 rises to 180 and one at 150 stays. The view follows at the next
        // refreshSurfaceAlignment.
        position.y = std::min(position.y, buriedY(position.x));
    }
}

void MineManager::refreshSurfaceAlignment() {
    for (const auto& mine : _mines)
        align(*mine);
}

void MineManager::align(MineController& mine) const {
    if (mine.view)
        mine.view->setSurfacePose(mine.model.position, _terrain.surfaceAt(mine.model.position.x).angle);
}

// Describes all that the prediction depends on, in tenths: mine 7 at 12.34 and 50 with radius 3
// gives m|7|123|500|30. Smaller movements do not count as a change. Destroyed tanks are left out,
// so a death alters the text.
std::string MineManager::buildTriggerSignature(const std::vector<TankController*>& tanks) const {
    std::vector<std::string> parts;
    const auto add = [&parts](std::string_view marker, int id, std::initializer_list<double> values) {
        parts.emplace_back(marker);
        parts.push_back(std::to_string(id));
        for (const double value : values)
            parts.push_back(std::to_string(static_cast<long long>(std::floor(value * 10 + 0.5))));
    };
    for (const auto& mine : _mines) {
        const MineModel& model = mine->model;
        add("m", model.battleID, {model.position.x, model.position.y, model.radius});
    }
    for (const TankController* tank : tanks) {
        if (!tank->isDestroyed())
            add("t", tank->battleID(), {tank->collider().x, tank->collider().y, tank->bodyRadius()});
    }
    return join(parts, "|");
}

void MineManager::refreshPredictedTriggers(const std::vector<TankController*>& tanks, bool force) {
    if (_mines.empty()) {
        // Forgotten along with the last mine, so that the next one laid is always checked.
        _triggerSignature = "";
        return;
    }
    std::string signature = buildTriggerSignature(tanks);
    // With unchanged input the marks still hold. A forced call works them out again regardless.
    if (!force && signature == _triggerSignature)
        return;
    _triggerSignature = std::move(signature);
    std::vector<const MineModel*> newlyTriggered;
    for (const auto& mine : _mines) {
        MineModel& model = mine->model;
        const bool isTriggered = std::any_of(tanks.begin(), tanks.end(), [&](const TankController* tank) {
            return !tank->isDestroyed() &&
                   isWithin(tank->collider(), model.position, tank->bodyRadius() + model.radius);
        });
        // Stores the new mark and compares the old one, so that only changes reach the view and
        // the report.
        if (std::exchange(model.predictedTriggered, isTriggered) == isTriggered)
            continue;
        mine->view->setPredictedTriggered(isTriggered);
        if (isTriggered)
            newlyTriggered.push_back(&model);
    }
    // Reported after the loop, when the number of newly triggered mines is complete; every event
    // of the batch carries that same count.
    reportTriggered(newlyTriggered);
}

void MineManager::reportTriggered(const std::vector<const MineModel*>& mines) const {
    for (const MineModel* mine : mines) {
        if (_context.wantsDiagnostics()) {
            _context.emitDiagnosticEvent("mine_trigger_predicted", Value::object({{"mineBattleId", mine->battleID},
                                                                                  {"ownerId", mine->ownerID},
                                                                                  {"teamId", mine->teamID},
                                                                                  {"x", mine->position.x},
                                                                                  {"y", mine->position.y},
                                                                                  {"weaponId", mine->weaponID},
                                                                                  {"triggeredCount", mines.size()}}));
        }
        if (!_context.log().isEnabled())
            continue;
        LogLine line("mineExplodedPotential");
        line.add("mineBattleID", mine->battleID).add("ownerID", mine->ownerID).add("teamID", mine->teamID);
        _context.log().write(line.add("", mine->position, F3).add("weaponID", mine->weaponID));
    }
}

// Answers as of the last refresh, so that has to run first if tanks or mines have moved.
std::vector<int> MineManager::getTriggeredMines() const {
    return sortedIds(_mines, [](const MineModel& mine) { return mine.predictedTriggered; });
}

MineManager::State MineManager::captureReplayState() const {
    State state{.nextID = _nextID, .triggerSignature = _triggerSignature};
    for (const auto& mine : _mines)
        state.mines.push_back(mine->model);
    return state;
}

// Goes through emplace and not addMine, so positions, IDs and marks return as they were captured,
// and the cleared mines show no explosion. The views are made anew and aligned to the terrain as
// it is now. The signature must return with the marks, since it tells the next refresh whether
// they still hold.
void MineManager::restoreReplayState(const State& state) {
    _mines.clear();
    for (const MineModel& mine : state.mines)
        emplace(mine);
    _nextID = state.nextID;
    _triggerSignature = state.triggerSignature;
}

}  // namespace brannoc::battle
