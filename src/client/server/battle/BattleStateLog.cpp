/*
 * Turns a state message into lines of text and hands them to the room's log.
 * logBattleStateSnapshot opens the log if it can, asks describeBattleState for the lines and
 * passes each to logIndexed; a FileError on that path ends as a printed line. BattleLogTerrain is
 * a shared service beside this: whoever holds it supplies the terrain that refresh and fresh
 * states print in place of the message's own.
 */
#include "client/server/battle/BattleStateLog.h"

#include "battle/util/BattleLog.h"
#include "client/server/battle/BattleLogSequence.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/HubDiagnostics.h"
#include "client/util/LocalStore.h"
#include "client/util/PlatformUtil.h"
#include "client/util/SaveRoomLog.h"
#include "platform/core/Files.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "protocol/Battle.h"
#include "protocol/PlayerCards.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brannoc {
namespace {

constexpr int DECIMALS = 4;

std::string formatDecimal(const Value& number) {
    return battle::formatLogNumber(number.asNumber(), DECIMALS);
}

std::string formatPlain(const Value& value) {
    return value.textOr("undefined");
}

// Only an absent value drops out, label and all; anything else goes to `format`.
std::string formatOptional(std::string_view label, const Value& value, std::string (*format)(const Value&)) {
    return value.isAbsent() ? "" : concat("|", label, "=", format(value));
}

/// Numbers first, in their order; then the rest as texts.
bool isKeyBefore(const std::string& a, const std::string& b) {
    // As numbers "2" comes before "10", where plain text order would put "10" first; a key such as
    // "abc" follows both.
    const double first = parseNumber(a);
    const double second = parseNumber(b);
    // NaN compares false with everything, so a mixed pair has to be settled here, or the sort
    // would have no consistent order.
    if (std::isnan(first) != std::isnan(second))
        return std::isnan(second);
    return std::isnan(first) ? a < b : first < second;
}

std::string formatMap(const Value& map, std::string (*format)(const Value&)) {
    std::vector<std::string> entries;
    for (const Value::Member& member : map.members())
        entries.push_back(member.key);
    std::ranges::sort(entries, isKeyBefore);
    // Each key is replaced by its own entry, but only after it has served for the lookup in the
    // map.
    for (std::string& entry : entries)
        entry = concat(entry, ":", format(map[entry]));
    return concat("{", join(entries, ", "), "}");
}

std::string formatRandomList(const Value& list) {
    std::vector<std::string> numbers;
    for (const Value& number : list.items())
        numbers.push_back(formatDecimal(number));
    return concat("[", join(numbers, ", "), "]");
}

std::string formatPlacement(const Value& unit) {
    return concat("owner=", formatPlain(unit[KEY_PLAYER_ID]), "|team=", formatPlain(unit[KEY_TEAM_ID]),
                  "|level=", formatPlain(unit[KEY_LEVEL]), "|x=", formatDecimal(unit[KEY_X]),
                  "|y=", formatDecimal(unit[KEY_Y]));
}

std::string formatTurret(const Value& turret) {
    // An entry without a value still shows under its key, as in "{7:null}".
    if (!turret.hasValue())
        return "null";
    return concat("id=", formatPlain(turret[KEY_OBJECT_ID]), "|", formatPlacement(turret),
                  formatOptional("health", turret[KEY_HEALTH], formatDecimal),
                  formatOptional("weapon", turret[KEY_WEAPON_ID], formatPlain));
}

std::string formatMine(const Value& mine) {
    if (!mine.hasValue())
        return "null";
    return concat(formatPlacement(mine), "|radius=", formatDecimal(mine[KEY_RADIUS]),
                  formatOptional("weapon", mine[KEY_WEAPON_ID], formatPlain),
                  formatOptional("graphic", mine[KEY_GRAPHIC_NAME], formatPlain));
}

}  // namespace

void ensureBattleRoomLogger() {
    if (!PlatformUtil::isDebugger())
        return;
    std::string room = Hub::lastJoinedRoom();
    if (room.empty())
        room = LocalStore::readValue(StoreKey::LastJoinedRoom).asText();
    // This runs before each state is logged, so the labels restart only when initRoomLogger
    // reports success; an unconditional reset would restart them in mid-log.
    if (!room.empty() && Save::initRoomLogger(concat("CLIENT-", room, ".log")))
        BattleLogSequence::instance().reset();
}

void BattleLogTerrain::hold(const Owner& holder, std::function<std::string()> terrain) {
    auto& held = service<BattleLogTerrain>();
    held._holder = &holder;
    // The token tells read() that the holder has ended even if it never called release, so a
    // function that may refer to it is not called.
    held._life = holder.lifeToken();
    held._terrain = std::move(terrain);
}

void BattleLogTerrain::release(const Owner& holder) {
    auto& held = service<BattleLogTerrain>();
    // A late release by an earlier holder must not clear the terrain of the one that has taken
    // over.
    if (held._holder == &holder)
        held = BattleLogTerrain();
}

std::optional<std::string> BattleLogTerrain::read() {
    const auto& held = service<BattleLogTerrain>();
    if (!held._life || !*held._life || !held._terrain)
        return std::nullopt;
    return held._terrain();
}

void logBattleStateSnapshot(const Value& message, StateLogKind kind) {
    try {
        ensureBattleRoomLogger();
        if (!Save::isRoomLoggerOpen())
            return;
        for (const std::string& line : describeBattleState(message, kind))
            logIndexed(line);
    } catch (const FileError& error) {
        printLine("Battle log not written:", error.what());
    }
}

std::vector<std::string> describeBattleState(const Value& message, StateLogKind kind) {
    const bool isInit = kind == StateLogKind::Init;
    const std::string_view prefix = isInit ? "init" : kind == StateLogKind::Refresh ? "refresh" : "fresh";
    std::vector<std::string> lines;
    // The key's presence decides, so an empty map still gives a line, such as "fresh mines {}".
    const auto addMap = [&](std::string_view name, std::string_view key, std::string (*format)(const Value&)) {
        if (message.has(key))
            lines.push_back(concat(prefix, " ", name, " ", formatMap(message[key], format)));
    };

    if (isInit && message.has(KEY_BATTLE_RANDOMS))
        lines.push_back(concat(prefix, " randoms ", formatRandomList(message[KEY_BATTLE_RANDOMS])));
    if (message.has(KEY_BATTLE_TERRAIN_DATA)) {
        // An init state shows the server's terrain; later ones show the holder's, or the server's
        // again when nobody holds one.
        const std::optional<std::string> own = isInit ? std::nullopt : BattleLogTerrain::read();
        lines.push_back(concat(prefix, " terrain ", own ? *own : message[KEY_BATTLE_TERRAIN_DATA].asText()));
    }
    if (isInit) {
        addMap("angles", KEY_PLAYER_AIM_ANGLES, formatDecimal);
        addMap("powers", KEY_PLAYER_AIM_POWERS, formatDecimal);
    } else if (!message.has(KEY_BATTLE_RANDOMS)) {
        // Locations are written only for a refresh or fresh state without randoms; angles and
        // powers only for init.
        addMap("locations", KEY_PLAYER_LOCATIONS, formatDecimal);
    }
    addMap("turretHealths", KEY_TURRET_HEALTHS, formatDecimal);
    addMap("turrets", KEY_TURRET_DATA, formatTurret);
    addMap("mines", KEY_MINE_DATA, formatMine);
    return lines;
}

}  // namespace brannoc
