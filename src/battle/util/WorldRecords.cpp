/*
 * Translates tank weapons, turrets and mines between the protocol's records and the simulation's.
 * `tankWeapon`, `turretPlacement` and `minePlacement` write a single record, while `weaponsOf`,
 * `turretsOf` and `minesOf` read whole lists into maps. Turrets and mines share `entitiesOf` for
 * the rule on ids, and `placement` and `positionOf` for their common fields.
 */
#include "battle/util/WorldRecords.h"

namespace brannoc::battle {
namespace {

template <class T, class Read>
auto entitiesOf(const RecordsById<T>& records, Read read) {
    // The map's value type follows from what `read` returns. `read` also receives the id, which a
    // mine stores and a turret ignores.
    ByID<std::invoke_result_t<Read&, int, const T&>> entities;
    for (const auto& [id, record] : records) {
        if (id >= 0)
            entities[id] = read(id, record);
    }
    return entities;
}

FieldPlacement placement(int ownerID, int teamID, FieldPoint position, int level) {
    return {ownerID, teamID, position.x, position.y, level};
}

// Each coordinate falls back on its own, so a record with only an x gives a point whose y is
// `UNSET`.
FieldPoint positionOf(const FieldPlacement& placement) {
    return {placement.x.value_or(UNSET), placement.y.value_or(UNSET)};
}

}  // namespace

TankWeapon tankWeapon(const WeaponChoice& weapon) {
    return {weapon.id, weapon.level};
}

TurretPlacement turretPlacement(const TurretRecord& turret) {
    return {placement(turret.ownerID, turret.teamID, turret.position, turret.level), turret.turretID, turret.health};
}

MinePlacement minePlacement(const MineModel& mine) {
    // The record written here carries a blast in either case, so a mine without properties comes
    // back from `minesOf` with properties set.
    const Blast blast = mine.properties.value_or(Blast{0});
    return {placement(mine.ownerID, mine.teamID, mine.position, mine.level), mine.weaponID, mine.radius,
            mine.graphicName,
            MineBlast{blast.maxDamage, blast.damageRange, blast.destructionRange,
                      static_cast<int>(blast.destructionMethod)}};
}

// Negative ids are kept here, unlike in `entitiesOf`, because these are the ids of tanks.
ByID<WeaponChoice> weaponsOf(const RecordsById<TankWeapon>& weapons) {
    ByID<WeaponChoice> choices;
    for (const auto& [id, weapon] : weapons)
        choices[id] = WeaponChoice{weapon.cartridgeID, weapon.level};
    return choices;
}

ByID<TurretRecord> turretsOf(const RecordsById<TurretPlacement>& turrets) {
    return entitiesOf(turrets, [](int, const TurretPlacement& turret) {
        return TurretRecord{turret.kind,        turret.ownerID, turret.teamID,
                            positionOf(turret), turret.level,   turret.health.value_or(UNSET)};
    });
}

ByID<MineModel> minesOf(const RecordsById<MinePlacement>& mines) {
    return entitiesOf(mines, [](int id, const MinePlacement& placed) {
        MineModel mine;
        mine.battleID = id;
        mine.ownerID = placed.ownerID;
        mine.teamID = placed.teamID;
        mine.weaponID = placed.weaponID;
        mine.level = placed.level;
        mine.position = positionOf(placed);
        // An absent radius or graphic keeps the default that `MineModel` starts with.
        mine.radius = placed.radius.value_or(mine.radius);
        mine.graphicName = placed.graphicName.value_or(mine.graphicName);
        // The destruction method travels as the enum's number, written by `minePlacement` and cast
        // back here, so renumbering the enum changes what existing records mean.
        if (const std::optional<MineBlast>& blast = placed.blast) {
            mine.properties = Blast{blast->maxDamage, blast->damageRange, blast->destructionRange,
                                    static_cast<DestructionMethod>(blast->destructionMethod)};
        }
        return mine;
    });
}

}  // namespace brannoc::battle
