/*
 * Writes and reads the data that opens or resumes a battle. Reading and checking are separate: the
 * readers build a record from any message, with fallbacks for what does not fit, while
 * `openingFault` and `misshapenHeroEffects` look at the raw message and tell what is wrong with
 * its shape. A caller that wants to refuse a broken message therefore has to ask them, as the
 * record itself no longer shows it. The levels, the heroes' effects, the search and the resumption
 * each have a reader of their own over the same message.
 */
#include "protocol/BattleOpening.h"

#include "protocol/Account.h"
#include "protocol/ActionKeys.h"
#include "protocol/Battle.h"
#include "protocol/Common.h"
#include "protocol/GameModes.h"
#include "protocol/Matchmaking.h"
#include "protocol/PlayerCards.h"
#include "protocol/Rooms.h"

#include "platform/core/Text.h"

#include <algorithm>

namespace brannoc {
namespace {

TypedObject teamPlayerDocument(const TeamPlayer& player) {
    // These fields are always written; the tag and the clan's name and tag go out only where they
    // are known.
    TypedObject record{{TEAM_PLAYER_ID, player.playerID},
                       {TEAM_PLAYER_NAME, player.name},
                       {TEAM_PLAYER_MEDAL, player.medals},
                       {KEY_HEALTH_MULTIPLIER, player.healthMultiplier}};
    record.putIf(TEAM_PLAYER_TAG, player.tag)
        .putIf(TEAM_PLAYER_CLAN_NAME, player.clanName)
        .putIf(TEAM_PLAYER_CLAN_TAG, player.clanTag);
    return record;
}

TeamPlayer readTeamPlayer(const Value& record) {
    // The order is that of the members of `TeamPlayer`. Several are ints, so a swapped pair would
    // still compile.
    return {record[TEAM_PLAYER_ID].asInt(),
            record[TEAM_PLAYER_NAME].asText(),
            record[TEAM_PLAYER_MEDAL].asInt(),
            record[KEY_HEALTH_MULTIPLIER].asInt(),
            record[TEAM_PLAYER_TAG].optionalText(),
            record[TEAM_PLAYER_CLAN_NAME].optionalText(),
            record[TEAM_PLAYER_CLAN_TAG].optionalText()};
}

TypedArray tankPartsDocument(const std::vector<TankPart>& parts) {
    TypedArray list;
    for (const TankPart& part : parts) {
        TypedObject record{{KEY_OBJECT_ID, part.id}, {KEY_LEVEL, part.level}};
        // `putIf` hands back the record itself, so the move is needed to pass it into the list
        // without a copy. The record is not used after this.
        list.emplace_back(std::move(record.putIf(KEY_SELECTED_SKIN, part.skin)));
    }
    return list;
}

TankPart readTankPart(const Value& record) {
    return {record[KEY_OBJECT_ID].asText(), record[KEY_LEVEL].asInt(), record[KEY_SELECTED_SKIN].optionalText()};
}

/// Where a team, or a player of one, is of another shape.
std::optional<std::string> teamsFault(const TypedObject& message) {
    // The checks go from the outside in, as each level is only walked once it is known to be a
    // list. The first fault ends the walk.
    if (!message[KEY_BATTLE_TEAMS_DATA].isArray())
        return "missing teams array";
    const TypedArray& teams = message.getArray(KEY_BATTLE_TEAMS_DATA);
    // Indices count from 0: if the third player of the second team is a number, the fault reads
    // "team player not object at team 1, index 2". The fields within a player are not checked
    // here.
    for (std::size_t team = 0; team < teams.size(); ++team) {
        if (!teams[team].isArray())
            return concat("team entry not array at index ", team);
        const TypedArray& players = teams[team].asArray();
        for (std::size_t index = 0; index < players.size(); ++index) {
            if (!players[index].isObject())
                return concat("team player not object at team ", team, ", index ", index);
        }
    }
    return std::nullopt;
}

/// The fault unless each of the parts is an object.
std::optional<std::string> objectsFault(const TypedObject& message, std::initializer_list<std::string_view> keys,
                                        std::string_view fault) {
    // A missing key counts as a fault like one of another kind. The text names the whole group, so
    // it does not tell which of the keys failed.
    if (std::ranges::all_of(keys, [&](std::string_view key) { return message[key].isObject(); }))
        return std::nullopt;
    return std::string(fault);
}

}  // namespace

TypedObject battleOpeningDocument(const BattleOpening& opening, const BattleLevels& levels) {
    // A team's number is its index, so the order is kept and a team without players still gets its
    // own empty list; leaving it out would renumber the teams after it.
    TypedArray teams;
    for (const std::vector<TeamPlayer>& players : opening.teams) {
        TypedArray team;
        for (const TeamPlayer& player : players)
            team.emplace_back(teamPlayerDocument(player));
        teams.emplace_back(std::move(team));
    }
    // The ids go out as an object with each id as both key and value, so 7 and -2 become {"7": 7,
    // "-2": -2}. `openingFault` refuses the start of a battle where this is not an object.
    TypedObject ids;
    for (const int id : opening.playerIDs)
        ids.put(std::to_string(id), id);
    TypedObject data{{KEY_BATTLE_ID, opening.battleID}};
    // The teams are moved into the document, so the local list must not be used after this. The
    // name of a lesson is left out where it is empty.
    data.put(KEY_BATTLE_GAME_MODE, opening.gameMode)
        .put(KEY_BATTLE_TELEMETRY_KIND, opening.telemetryKind)
        .put(KEY_SHIELD_COLLISION_VERSION, opening.shieldCollisionVersion)
        .put(KEY_BATTLE_FRIENDLY_FIRE, opening.friendlyFire)
        .put(KEY_BATTLE_TEAMS_DATA, std::move(teams))
        .put(KEY_PLAYER_TANK_PARTS, byIdDocument(opening.tankParts, tankPartsDocument))
        .put(KEY_PLAYER_IDS, std::move(ids))
        .put(KEY_BOT_BEHAVIORS, byIdDocument(opening.bots, [](BotBehavior bot) { return wireName(bot); }))
        .put(KEY_HAND_SIZE, opening.handSize)
        .putIf(KEY_TUTORIAL_BATTLE_NAME, textUnlessEmpty(opening.tutorialName));
    // The levels are no part of the opening's record, which is why they come as a parameter and
    // `readBattleLevels` reads them back apart from it.
    return data.put(KEY_BATTLE_LEVEL_MIN, levels.lowest).put(KEY_BATTLE_LEVEL_MAX, levels.highest);
}

BattleOpening readBattleOpening(const Value& message) {
    // The teams and the tank parts are nested one level deeper than the other fields, so these two
    // each read an inner list whole for the outer reader.
    const auto readTeam = [](const Value& team) { return readAll(team, readTeamPlayer); };
    const auto readParts = [](const Value& parts) { return readAll(parts, readTankPart); };
    // Every bot plays alike, whatever the name of its behaviour.
    const auto readBot = [](const Value& bot) { return readWireName<BotBehavior>(bot).value_or(BotBehavior::Steady); };
    BattleOpening opening{.battleID = message[KEY_BATTLE_ID].asInt(),
                          .gameMode = message[KEY_BATTLE_GAME_MODE].textOr(VAL_GAME_MODE_1V1),
                          .telemetryKind = message[KEY_BATTLE_TELEMETRY_KIND].textOr("unknown"),
                          .shieldCollisionVersion = message[KEY_SHIELD_COLLISION_VERSION].asInt(),
                          .friendlyFire = message[KEY_BATTLE_FRIENDLY_FIRE].boolOr(true),
                          .teams = readAll(message[KEY_BATTLE_TEAMS_DATA], readTeam),
                          .tankParts = readById(message[KEY_PLAYER_TANK_PARTS], readParts),
                          .bots = readById(message[KEY_BOT_BEHAVIORS], readBot),
                          .handSize = message[KEY_HAND_SIZE].asInt(),
                          .tutorialName = message[KEY_TUTORIAL_BATTLE_NAME].asText()};
    // Only the values matter here, the keys are dropped. The ids come in the order in which
    // `readById` yields them, which need not be the one they were written in.
    for (const auto& [id, playerID] : readById(message[KEY_PLAYER_IDS], [](const Value& id) { return id.asInt(); }))
        opening.playerIDs.push_back(playerID);
    return opening;
}

const Value& sentShieldCollisionVersion(const Value& message) {
    // The raw field is returned because the int in `BattleOpening` cannot tell a missing version
    // from a fallback. It refers into the message, so it must not be kept longer than that.
    return message[KEY_SHIELD_COLLISION_VERSION];
}

std::optional<std::string> openingFault(const TypedObject& message, OpeningKind kind) {
    constexpr std::string_view TANK_PARTS_FAULT = "missing tank parts";
    // The order of the checks decides which fault is told. If both the teams and the tank parts
    // are missing, a resumption reports "missing tank parts", but a start reports "missing teams
    // array".
    if (kind == OpeningKind::Resumption) {
        if (std::optional<std::string> fault = objectsFault(message, {KEY_PLAYER_TANK_PARTS}, TANK_PARTS_FAULT))
            return fault;
        return teamsFault(message);
    }
    if (std::optional<std::string> fault = teamsFault(message))
        return fault;
    if (std::optional<std::string> fault =
            objectsFault(message, {KEY_PLAYER_AIM_ANGLES, KEY_PLAYER_AIM_POWERS, KEY_PLAYER_LOCATIONS},
                         "missing battle angles/powers/locations"))
        return fault;
    if (std::optional<std::string> fault = objectsFault(message, {KEY_PLAYER_TANK_PARTS}, TANK_PARTS_FAULT))
        return fault;
    return objectsFault(message, {KEY_CURRENT_ENERGIES, KEY_PLAYER_IDS, KEY_BOT_BEHAVIORS, KEY_USER_DECKS},
                        "missing energies/playerIds/botBehaviors/userDecks");
}

std::optional<BattleLevels> readBattleLevels(const Value& message) {
    // One level alone gives nothing, as a range with one end made up would mislead. This tests
    // presence only; a level of another kind still reads as its fallback.
    if (!message.has(KEY_BATTLE_LEVEL_MIN) || !message.has(KEY_BATTLE_LEVEL_MAX))
        return std::nullopt;
    return BattleLevels{message[KEY_BATTLE_LEVEL_MIN].asInt(), message[KEY_BATTLE_LEVEL_MAX].asInt()};
}

TypedObject heroEffectsDocument(const HeroEffects& effects) {
    // Nothing is turned into an empty list, so that both keys are written as lists. Effects that
    // held nothing therefore read back as present but empty.
    const std::vector<int> frozen = effects.frozenTankIDs.value_or(std::vector<int>());
    TypedArray scrambles;
    for (const AimScramble& scramble : effects.aimScrambles.value_or(std::vector<AimScramble>()))
        scrambles.emplace_back(TypedObject{{KEY_DB_USER_ID, scramble.userID}, {KEY_TARGET_USER_ID, scramble.targetID}});
    return {{KEY_HERO_FROZEN_TANK_IDS, TypedArray(frozen.begin(), frozen.end())},
            {KEY_HERO_AIM_SCRAMBLES, std::move(scrambles)}};
}

HeroEffects readHeroEffects(const Value& message) {
    HeroEffects effects;
    // Testing for a list keeps "no list sent" apart from "an empty list sent", which the two
    // optionals carry on to the caller.
    if (const Value& frozen = message[KEY_HERO_FROZEN_TANK_IDS]; frozen.isArray())
        effects.frozenTankIDs = frozen.asInts();
    if (const Value& scrambles = message[KEY_HERO_AIM_SCRAMBLES]; scrambles.isArray()) {
        // The list is made before the loop, so that it is present even if it has no entries or all
        // of them are dropped.
        effects.aimScrambles.emplace();
        for (const Value& scramble : scrambles.items()) {
            // Without this test an entry with no target would aim at an id that nobody sent. Of
            // {user 3, target 5} and {user 4}, only the first is kept.
            if (scramble.has(KEY_TARGET_USER_ID))
                effects.aimScrambles->push_back(
                    {scramble[KEY_DB_USER_ID].asInt(), scramble[KEY_TARGET_USER_ID].asInt()});
        }
    }
    return effects;
}

StringArray misshapenHeroEffects(const TypedObject& message) {
    StringArray keys;
    for (const char* const key : {KEY_HERO_FROZEN_TANK_IDS, KEY_HERO_AIM_SCRAMBLES}) {
        // A missing key is not misshapen. `readHeroEffects` gives nothing in both cases, so this
        // is what tells them apart.
        if (message.has(key) && !message[key].isArray())
            keys.emplace_back(key);
    }
    return keys;
}

TypedObject searchedEntryFields(const SearchedEntry& entry) {
    return {{KEY_MATCHMAKING_ATTEMPT_ID, entry.attemptId}, {KEY_ROOM_NAME, entry.roomName}};
}

std::optional<SearchedEntry> readSearchedEntry(const Value& message) {
    std::string attemptId = message[KEY_MATCHMAKING_ATTEMPT_ID].asText();
    // The id alone decides whether there is a search. The room's name may be missing and then
    // reads as its fallback.
    if (attemptId.empty())
        return std::nullopt;
    return SearchedEntry{std::move(attemptId), message[KEY_ROOM_NAME].asText()};
}

TypedObject battleResumptionDocument(const BattleResumption& resumption, TypedObject weapons) {
    // The heading comes first and the player's own part is merged into it. The weapons are taken
    // ready made, and `readBattleResumption` does not read them back.
    return stateHeadingDocument(resumption.heading)
        .merge({{KEY_PLAYER_WEAPON_IDS, std::move(weapons)},
                {KEY_CONTROL_FIRE, resumption.hasFired},
                {KEY_MOVEMENT_ACCEPTED_SEQUENCE, resumption.acceptedSequence}});
}

std::optional<BattleResumption> readBattleResumption(const Value& message) {
    // The turn number marks a resumption. Without this test the start of a battle would read as a
    // resumption made up of fallbacks.
    if (!message.has(KEY_TURN_NO))
        return std::nullopt;
    return BattleResumption{readStateHeading(message), message[KEY_CONTROL_FIRE].asBool(),
                            message[KEY_MOVEMENT_ACCEPTED_SEQUENCE].asInt()};
}

}  // namespace brannoc
