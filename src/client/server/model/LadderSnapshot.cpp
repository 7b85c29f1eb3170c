/*
 * Both public readers start from readLadderAnswer, which supplies what the two answers have in
 * common, and then fill in the rest member by member. Nested objects and lists go through the
 * small readers of the unnamed namespace, which readAll is given for the elements of a list. A
 * word that readWireName yields nothing for becomes a fixed default or stays unset, depending on
 * the member. Nothing is kept between calls.
 */
#include "client/server/model/LadderSnapshot.h"

#include "protocol/Reading.h"

namespace brannoc {
namespace {

// The values are matched to the members of MapClan by position, so both must keep the same order.
// Most are texts, and two of them swapped would still compile.
MapClan readMapClan(const Value& clan) {
    return {clan[MAP_CLAN_ID].asText(),    clan[MAP_CLAN_NAME].asText(),   clan[MAP_CLAN_BADGE].asText(),
            clan[MAP_CLAN_FRAME].asText(), clan[MAP_CLAN_ACTIVE].asBool(), clan[MAP_CLAN_HOME].asText()};
}

// By position again, here with the members of MapSector. A sector whose type yields no known name
// is read as Normal.
MapSector readSector(const Value& sector) {
    return {sector[SECTOR_CODE].asText(),   sector[SECTOR_Q].asInt(),
            sector[SECTOR_R].asInt(),       readWireName<SectorType>(sector[SECTOR_TYPE]).value_or(SectorType::Normal),
            sector[SECTOR_OWNER].asText(),  sector[SECTOR_HOME_OF].asText(),
            sector[SECTOR_DEFENSE].asInt(), sector[SECTOR_INVALID_REASON].asText()};
}

MapPlayer readPlayer(const Value& player) {
    // Manual has to be stated: a mode that is absent or unknown compares unequal to it and so
    // becomes Auto.
    const bool manual = readWireName<TargetMode>(player[MAP_PLAYER_TARGET_MODE]) == TargetMode::Manual;
    return {player[MAP_PLAYER_CLAN_ID].asText(),
            player[MAP_PLAYER_CAN_BATTLE].asBool(),
            player[MAP_PLAYER_WAITING_NEXT_SEASON].asBool(),
            player[MAP_PLAYER_COMEBACK_LOCKED].asBool(),
            player[MAP_PLAYER_ADMISSION_ENABLED].asBool(),
            player[MAP_PLAYER_CAN_SET_PRIORITY].asBool(),
            manual ? TargetMode::Manual : TargetMode::Auto,
            player[MAP_PLAYER_MANUAL_TARGET].asText(),
            player[MAP_PLAYER_HOME].asText(),
            player[MAP_PLAYER_PRIORITY_TARGETS].asTexts(),
            player[MAP_PLAYER_LEGAL_TARGETS].asTexts(),
            player[MAP_PLAYER_MEMBERSHIP_READY_AT_MS].numberOr(0)};
}

MapReward readReward(const Value& reward) {
    return {reward[MAP_REWARD_ID].asText(), reward[MAP_REWARD_CHEST_ID].asInt()};
}

MapChampion readChampion(const Value& champion) {
    return {champion[CHAMPION_RANK].asInt(), champion[CHAMPION_NAME].asText(), champion[CHAMPION_SCORE].optionalInt()};
}

// Reads a row of the list and the player's own clan alike. A name without a value and an active
// flag that is not a boolean stay unset, so that they can be told from an empty name and from
// false; move and status are likewise left without a default.
LadderStanding readStanding(const Value& entry) {
    const Value& name = entry[MAP_CLAN_NAME];
    const Value& active = entry[MAP_CLAN_ACTIVE];
    return {.rank = entry[STANDING_RANK].asInt(),
            .name = name.hasValue() ? std::optional(name.asText()) : std::nullopt,
            .tag = entry[MAP_CLAN_TAG].asText(),
            .badge = entry[MAP_CLAN_BADGE].asText(),
            .frame = entry[MAP_CLAN_FRAME].asText(),
            .active = active.isBool() ? std::optional(active.asBool()) : std::nullopt,
            .isOwn = entry[STANDING_IS_OWN].asBool(),
            .earnedScore = entry[STANDING_SCORE].asInt64(),
            .ownedSectors = entry[STANDING_SECTORS].asInt(),
            .podium = entry[STANDING_PODIUM].asBool(),
            .move = readWireName<StandingMove>(entry[STANDING_MOVE]),
            .destinationGroup = entry[STANDING_DESTINATION].asInt(),
            .status = readWireName<StandingsStatus>(entry[STANDING_STATUS])};
}

}  // namespace

LadderSnapshot readLadderSnapshot(const Value& record) {
    LadderSnapshot snapshot{readLadderAnswer(record)};
    // The clock and the waiting time are read before the check of success, so a refusal carries
    // them too.
    snapshot.serverNowMs = record[LADDER_SERVER_NOW_MS].numberOr(0);
    snapshot.entryMembershipWaitHours = record[LADDER_MEMBERSHIP_WAIT_HOURS].asInt();
    if (!snapshot.success)
        return snapshot;

    if (record[LADDER_SEASON].isObject())
        snapshot.season = readMapSeason(record[LADDER_SEASON]);
    // Season, group, player and decks are replaced when the document holds the right kind of
    // value; otherwise the snapshot keeps what it started with. The lists further down are read
    // without such a check.
    if (const Value& group = record[LADDER_GROUP]; group.isObject())
        snapshot.group = {group[GROUP_ID].asText(), group[GROUP_INDEX].asInt(), group[GROUP_REVISION].asText(),
                          readAll(group[GROUP_CLANS], readMapClan)};
    if (record[LADDER_PLAYER].isObject())
        snapshot.player = readPlayer(record[LADDER_PLAYER]);
    if (record[LADDER_DECKS].isArray())
        snapshot.decks = readAll(record[LADDER_DECKS], readWarDeck);
    snapshot.sectors = readAll(record[LADDER_SECTORS], readSector);
    snapshot.pendingRewards = readAll(record[LADDER_PENDING_REWARDS], readReward);
    snapshot.previousChampions = readAll(record[LADDER_PREVIOUS_CHAMPIONS], readChampion);
    snapshot.selectedSectorCode = record[LADDER_SELECTED_SECTOR].asText();
    return snapshot;
}

LadderStandings readLadderStandings(const Value& record) {
    LadderStandings standings{readLadderAnswer(record)};
    if (record.has(STANDINGS_SEASON))
        standings.season = readMapSeason(record[STANDINGS_SEASON]);
    standings.status = readWireName<StandingsStatus>(record[STANDINGS_STATUS]).value_or(StandingsStatus::Preparing);
    standings.scope = readWireName<LadderScope>(record[STANDINGS_SCOPE]);
    // Top standings list their rows directly, while every other scope, also one that is absent or
    // unknown, takes the clans of the group. The scope must therefore be read first.
    const Value& entries =
        standings.scope == LadderScope::Top ? record[STANDINGS_ENTRIES] : record[STANDINGS_GROUP][GROUP_CLANS];
    standings.entries = readAll(entries, readStanding);
    if (record[STANDINGS_OWN_CLAN].isObject())
        standings.ownClan = readStanding(record[STANDINGS_OWN_CLAN]);
    return standings;
}

}  // namespace brannoc
