/*
 * Converts shot volleys, ice damages and hero scores to keyed records and back. A writer passes
 * its vector through `fieldsOfEach` with a function that builds one record; a reader gives
 * `readListIf` the list, a test for usable entries and a function that reads one. Nothing here
 * keeps state. Unusable fields fall back one by one, some of them to not a number, and it is left
 * to the caller to judge them. A key changed in a writer has to change in its reader too.
 */
#include "protocol/TurnActions.h"

#include "platform/core/Numbers.h"
#include "protocol/Account.h"
#include "protocol/Battle.h"
#include "protocol/PlayerCards.h"
#include "protocol/ReadNested.h"
#include "protocol/Reading.h"

#include <cmath>
#include <functional>
#include <limits>

namespace brannoc {
namespace {

// Zero is a valid angle or damage, so a missing number falls back to this instead. It is unequal
// even to itself: a record that holds it does not compare equal to its own copy.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// Each item of a list that `keep` takes, read; nothing for what is no list.
template <class Keep, class Read>
auto readListIf(const Value& list, Keep keep, Read read) {
    using Record = std::decay_t<std::invoke_result_t<Read&, const Value&>>;
    // The type is spelled out because both returns must deduce the same one, which `std::nullopt`
    // would not give.
    if (!list.isArray())
        return std::optional<std::vector<Record>>();
    std::vector<Record> records;
    for (const Value& item : list.items()) {
        // `read` sees only what `keep` took. Three entries with the second refused give two
        // records, so a record's index need not be its place in the list. With all refused the
        // result is an empty vector, not nothing.
        if (keep(item))
            records.push_back(read(item));
    }
    return std::optional(std::move(records));
}

TypedObject plannedShotDocument(const PlannedShot& shot) {
    TypedObject record{{KEY_SHOOTER_TYPE, wireName(shot.shooter)}, {KEY_PLAYER_ID, shot.shooterID}};
    if (shot.aim)
        record.put(KEY_AIM_ANGLE, shot.aim->angle).put(KEY_AIM_POWER, shot.aim->power);
    return record.putIf(KEY_CARTRIDGE_ID, shot.cartridgeID);
}

PlannedShot readPlannedShot(const Value& record) {
    PlannedShot shot{readWireName<Shooter>(record[KEY_SHOOTER_TYPE]).value_or(Shooter::Tank),
                     record[KEY_PLAYER_ID].asInt()};
    const double angle = record[KEY_AIM_ANGLE].numberOr(NOT_A_NUMBER);
    const double power = record[KEY_AIM_POWER].numberOr(NOT_A_NUMBER);
    // An angle of 45 without a power gives 45 and not a number, so the whole aim is dropped rather
    // than half of it kept.
    if (std::isfinite(angle) && std::isfinite(power))
        shot.aim = ShotAim{angle, power};
    shot.cartridgeID = record[KEY_CARTRIDGE_ID].optionalText();
    return shot;
}

IceDamage readIceDamage(const Value& record) {
    return {record[ICE_OWNER_ID].asInt(), record[ICE_TARGET_ID].asInt(), record[ICE_DAMAGE].numberOr(NOT_A_NUMBER),
            record[ICE_HEALTH_BEFORE].numberOr(NOT_A_NUMBER)};
}

std::optional<int> wholeNumber(const std::optional<double>& number) {
    return number ? std::optional(toInt32(*number)) : std::nullopt;
}

TypedObject heroScoreDocument(const HeroScore& score) {
    TypedObject record{{KEY_DB_USER_ID, score.tankID}, {KEY_BOOL_VALUE, score.savedTank}};
    record.putIf(SCORE_ENERGY_DELTA, wholeNumber(score.energyDelta)).putIf(SCORE_TURN, wholeNumber(score.turn));
    // `None` has an empty name, so its key is left out, and the reader's `value_or` brings it
    // back.
    if (score.state != battle::BattleState::None)
        record.put(SCORE_STATE, wireName(score.state));
    return record;
}

HeroScore readHeroScore(const Value& record) {
    HeroScore score{record[KEY_DB_USER_ID].asInt(), record[KEY_BOOL_VALUE].asBool()};
    // Without this test a missing delta would become not a number too, and a hero that only saved
    // its tank would seem to carry a broken gain.
    if (record.has(SCORE_ENERGY_DELTA))
        score.energyDelta = record[SCORE_ENERGY_DELTA].numberOr(NOT_A_NUMBER);
    score.turn = record[SCORE_TURN].optionalNumber();
    score.state = readWireName<battle::BattleState>(record[SCORE_STATE]).value_or(battle::BattleState::None);
    return score;
}

}  // namespace

TypedObject shotVolleyDocument(const ShotVolley& volley) {
    TypedObject actions;
    actions.putIf(KEY_BATTLE_RANDOMS, volley.randoms);
    if (volley.shots)
        actions.put(KEY_BATTLE_SHOT_PLAN, fieldsOfEach(*volley.shots, plannedShotDocument));
    return actions;
}

ShotVolley readShotVolley(const Value& actions) {
    const Value& randoms = actions[KEY_BATTLE_RANDOMS];
    return {randoms.isArray() ? std::optional(randoms.asNumbers()) : std::nullopt,
            readListIf(
                actions[KEY_BATTLE_SHOT_PLAN], [](const Value& shot) { return shot.has(KEY_SHOOTER_TYPE); },
                readPlannedShot)};
}

TypedObject iceDamagesDocument(const std::vector<IceDamage>& damages) {
    return {{KEY_HERO_ICE_DAMAGE_ACTIONS, fieldsOfEach(damages, [](const IceDamage& damage) {
                 return TypedObject{{ICE_OWNER_ID, damage.ownerID},
                                    {ICE_TARGET_ID, damage.targetID},
                                    {ICE_DAMAGE, damage.damage},
                                    {ICE_HEALTH_BEFORE, damage.healthBefore}};
             })}};
}

std::optional<std::vector<IceDamage>> readIceDamages(const Value& actions) {
    // Only the presence of both ids is tested. A damage without its numbers is kept, with not a
    // number in their place.
    return readListIf(
        actions[KEY_HERO_ICE_DAMAGE_ACTIONS],
        [](const Value& damage) { return damage.has(ICE_OWNER_ID) && damage.has(ICE_TARGET_ID); }, readIceDamage);
}

TypedObject heroScoresDocument(const std::vector<HeroScore>& scores) {
    return {{KEY_HERO_SCORE_ACTIONS, fieldsOfEach(scores, heroScoreDocument)}};
}

std::optional<std::vector<HeroScore>> readHeroScores(const Value& actions) {
    return readListIf(
        actions[KEY_HERO_SCORE_ACTIONS], [](const Value& score) { return score.isObject(); }, readHeroScore);
}

}  // namespace brannoc
