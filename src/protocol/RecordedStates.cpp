/*
 * Builds the frame of a recorded state by adding the members that are set, one after another, to a
 * single object, and reads loose map results out of a frame's actions. The small helpers test
 * whether a member is set, not what it holds, so absent and empty stay distinct in the file. The
 * order of the calls is the order of the keys, so moving one changes the bytes written.
 */
#include "protocol/RecordedStates.h"

#include "protocol/Battle.h"
#include "protocol/PlayerCards.h"

#include <functional>
#include <string_view>

namespace brannoc {
namespace {

// No records give an empty object rather than nothing; whether the key is written at all is for
// the caller to decide.
template <class T, class Write = std::identity>
Value byId(const RecordsById<T>& records, Write write = {}) {
    Value map = Value::object();
    for (const auto& [id, record] : records)
        map.set(std::to_string(id), write(record));
    return map;
}

Value weaponDocument(const TankWeapon& weapon) {
    return tankWeaponDocument(weapon).toValue();
}

// A member that is set to zero is still written: seconds of 0 give the key with 0, while unset
// seconds give no key.
template <class T, class Write = std::identity>
void putIf(Value& frame, std::string_view key, const std::optional<T>& member, Write write = {}) {
    if (member)
        frame.set(key, write(*member));
}

template <class T, class Write = std::identity>
void putByIdIf(Value& frame, std::string_view key, const std::optional<RecordsById<T>>& member, Write write = {}) {
    if (member)
        frame.set(key, byId(*member, write));
}

}  // namespace

Value recordedStateDocument(const RecordedState& state) {
    Value frame = Value::object();
    putIf(frame, KEY_BATTLE_STATE_TIME, state.seconds);
    // Merged rather than set under a key of its own, so what was heard lies at the frame's top
    // level, among the members that the recorder worked out.
    if (state.heard)
        frame.merge(stateSourcesDocument(*state.heard));
    putByIdIf(frame, KEY_PLAYER_LOCATIONS, state.locations);
    putByIdIf(frame, KEY_PLAYER_AIM_ANGLES, state.angles);
    putByIdIf(frame, KEY_PLAYER_AIM_POWERS, state.powers);
    putByIdIf(frame, KEY_PLAYER_WEAPON_IDS, state.weapons, weaponDocument);
    putIf(frame, KEY_BATTLE_RANDOMS, state.randoms);
    putByIdIf(frame, KEY_CURRENT_ENERGIES, state.energies);
    // The most fuel is nested here on purpose: set without fuels, it is not written.
    if (state.fuels) {
        frame.set(KEY_CURRENT_FUELS, byId(*state.fuels));
        putIf(frame, KEY_MAX_FUEL, state.maxFuel);
    }
    putIf(frame, KEY_BATTLE_TERRAIN_DATA, state.terrain);
    putByIdIf(frame, KEY_PLAYER_HEALTHS, state.healths);
    putByIdIf(frame, KEY_TURRET_HEALTHS, state.turretHealths);
    if (state.heroScores)
        frame.merge(heroScoresDocument(*state.heroScores).toValue());
    // The room writes both of the heroes' lists; a frame holds those that were set.
    const Value effects = heroEffectsDocument(state.effects).toValue();
    // Each list is copied over only if its own member is set; merging the whole document would
    // also add the list that was not.
    if (state.effects.frozenTankIDs)
        frame.set(KEY_HERO_FROZEN_TANK_IDS, effects[KEY_HERO_FROZEN_TANK_IDS]);
    if (state.effects.aimScrambles)
        frame.set(KEY_HERO_AIM_SCRAMBLES, effects[KEY_HERO_AIM_SCRAMBLES]);
    return frame;
}

// Gives the impacts in the order of the entries, leaving some out, so an impact's index need not
// match its entry's.
std::vector<KeshMapImpact> readLooseKeshMapImpacts(const Value& actions) {
    std::vector<KeshMapImpact> impacts;
    for (const Value& entry : actions[KEY_KESH_MAP_BATTLE_RESULTS].items()) {
        // An entry with a ladder payload is of the answers' form and would be counted twice if it
        // were also taken here. Of a number, an object with a payload and an object without one,
        // only the last gives an impact.
        if (!entry.isObject() || entry.has(KEY_KESH_MAP_LADDER_PAYLOAD))
            continue;
        impacts.push_back({.playerId = entry[KEY_KESH_MAP_BATTLE_PLAYER_ID].asInt(),
                           .scoreAdded = entry[KEY_KESH_MAP_BATTLE_SCORE_ADDED].asInt(),
                           .resolvedTargetCode = entry[KEY_KESH_MAP_BATTLE_SECTOR_CODE].asText(),
                           .reservationToken = entry[KEY_KESH_MAP_BATTLE_RESERVATION].asText(),
                           .reasonCode = entry[KEY_KESH_MAP_BATTLE_REASON_CODE].asText(),
                           .success = entry[KEY_KESH_MAP_BATTLE_SUCCESS].asBool(),
                           .pending = entry[KEY_KESH_MAP_BATTLE_PENDING].asBool(),
                           .duplicate = entry[KEY_KESH_MAP_BATTLE_DUPLICATE].asBool(),
                           .captured = entry[KEY_KESH_MAP_BATTLE_CAPTURED].asBool()});
    }
    return impacts;
}

}  // namespace brannoc
