/*
 * Converts the territory map's snapshot and its standings between records and documents. The
 * public writers and readers at the end assemble the whole, and each nested record has a small
 * writer and reader of its own above them. Writers leave out many optional or empty parts, and
 * readers supply defaults for some of them, so a change to either side has to be matched on the
 * other. The two functions for whole answers first take the document out of the answer's payload,
 * then hand it to the same readers.
 */
#include "protocol/MapSnapshot.h"

#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/Reading.h"

namespace brannoc {
namespace {

Value mapClanDocument(const MapClan& clan) {
    Value document = Value::object({{MAP_CLAN_ID, ladderIdValue(clan.id)},
                                    {MAP_CLAN_NAME, clan.name},
                                    {MAP_CLAN_ACTIVE, clan.active},
                                    {MAP_CLAN_HOME, clan.originalHomeCode}});
    // The badge and the frame travel with the tag: for a clan without one, neither is written,
    // even if the record holds them.
    if (clan.tag)
        document.set(MAP_CLAN_TAG, *clan.tag).set(MAP_CLAN_BADGE, clan.badge).set(MAP_CLAN_FRAME, clan.frame);
    return document;
}

MapClan readMapClan(const Value& clan) {
    // The values are matched to the members of MapClan by position, not by key. Four neighbours
    // are texts, so swapping two of them would still compile and would silently mix up the clan's
    // fields.
    return {clan[MAP_CLAN_ID].asText(),       clan[MAP_CLAN_NAME].asText(),   clan[MAP_CLAN_BADGE].asText(),
            clan[MAP_CLAN_FRAME].asText(),    clan[MAP_CLAN_ACTIVE].asBool(), clan[MAP_CLAN_HOME].asText(),
            clan[MAP_CLAN_TAG].optionalText()};
}

// The clans keep the order of the record. Both the id and the revision go through ladderIdValue,
// yet readGroup takes them back as text.
Value groupDocument(const MapGroup& group) {
    Value clans = Value::array();
    for (const MapClan& clan : group.clans)
        clans.push(mapClanDocument(clan));
    return Value::object({{GROUP_ID, ladderIdValue(group.id)},
                          {GROUP_INDEX, group.index},
                          {GROUP_REVISION, ladderIdValue(group.revision)},
                          {GROUP_CLANS, clans}});
}

MapGroup readGroup(const Value& group) {
    return {group[GROUP_ID].asText(), group[GROUP_INDEX].asInt(), group[GROUP_REVISION].asText(),
            readAll(group[GROUP_CLANS], readMapClan)};
}

Value sectorDocument(const MapSector& sector) {
    Value document = Value::object({{SECTOR_CODE, sector.code},
                                    {SECTOR_Q, sector.q},
                                    {SECTOR_R, sector.r},
                                    {SECTOR_TYPE, wireName(sector.type)},
                                    {SECTOR_OWNER, ladderIdValue(sector.ownerClanId)},
                                    {SECTOR_DEFENSE, sector.defense}});
    // The home clan and the invalid reason are written only when they are not empty, so an
    // ordinary sector carries neither key. The owner is written in every case, even when its id is
    // empty.
    if (!sector.originalHomeClanId.empty())
        document.set(SECTOR_HOME_OF, ladderIdValue(sector.originalHomeClanId));
    if (!sector.invalidReason.empty())
        document.set(SECTOR_INVALID_REASON, sector.invalidReason);
    return document;
}

// A sector type that the table lacks reads as Normal, so a sector of an unknown kind still takes
// its place on the map with its coordinates, owner and defence.
MapSector readSector(const Value& sector) {
    return {sector[SECTOR_CODE].asText(),   sector[SECTOR_Q].asInt(),
            sector[SECTOR_R].asInt(),       readWireName<SectorType>(sector[SECTOR_TYPE]).value_or(SectorType::Normal),
            sector[SECTOR_OWNER].asText(),  sector[SECTOR_HOME_OF].asText(),
            sector[SECTOR_DEFENSE].asInt(), sector[SECTOR_INVALID_REASON].asText()};
}

Value playerDocument(const MapPlayer& player) {
    Value document = Value::object({{MAP_PLAYER_CLAN_ID, ladderIdValue(player.clanId)},
                                    {MAP_PLAYER_CAN_BATTLE, player.canBattle},
                                    {MAP_PLAYER_ADMISSION_ENABLED, player.admissionEnabled},
                                    {MAP_PLAYER_WAITING_NEXT_SEASON, player.waitingNextSeason},
                                    {MAP_PLAYER_CAN_SET_PRIORITY, player.canSetPriority},
                                    {MAP_PLAYER_MEMBERSHIP_READY_AT_MS, player.entryMembershipReadyAtMs}});
    // A player who waits for the next season has no targets yet, so the document ends here,
    // without the target mode, the lists or the home. readPlayer fills those members from absent
    // keys, and the mode then becomes Auto.
    if (player.waitingNextSeason)
        return document;
    return document.merge(Value::object({{MAP_PLAYER_COMEBACK_LOCKED, player.comebackLocked},
                                         {MAP_PLAYER_TARGET_MODE, wireName(player.targetMode)},
                                         {MAP_PLAYER_MANUAL_TARGET, player.manualTargetCode},
                                         {MAP_PLAYER_PRIORITY_TARGETS, player.priorityTargetCodes},
                                         {MAP_PLAYER_HOME, player.originalHomeCode},
                                         {MAP_PLAYER_LEGAL_TARGETS, player.legalTargetCodes}}));
}

MapPlayer readPlayer(const Value& player) {
    // Manual has to be stated: an absent mode, an unknown word and Auto itself all give Auto.
    const bool manual = readWireName<TargetMode>(player[MAP_PLAYER_TARGET_MODE]) == TargetMode::Manual;
    // Filled by position, in an order that differs from that of playerDocument. The flags are
    // neighbours of one type, so a wrong order among them would compile without a warning.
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

Value rewardDocument(const MapReward& reward) {
    return Value::object({{MAP_REWARD_ID, reward.id}, {MAP_REWARD_CHEST_ID, reward.chestId}});
}

MapReward readReward(const Value& reward) {
    return {reward[MAP_REWARD_ID].asText(), reward[MAP_REWARD_CHEST_ID].asInt()};
}

Value championDocument(const MapChampion& champion) {
    return Value::object({{CHAMPION_SEASON_ID, champion.seasonId},
                          {CHAMPION_CLAN_ID, ladderIdValue(champion.clanId)},
                          {CHAMPION_RANK, champion.rank},
                          {CHAMPION_NAME, champion.name},
                          {CHAMPION_SCORE, champion.score}});
}

// The members come in another order than the keys of championDocument: the rank, the name and the
// score first, then the season and the clan. The score is read as an optional, so a champion
// without one is not shown as having scored 0.
MapChampion readChampion(const Value& champion) {
    return {champion[CHAMPION_RANK].asInt(), champion[CHAMPION_NAME].asText(), champion[CHAMPION_SCORE].optionalInt(),
            champion[CHAMPION_SEASON_ID].asInt(), champion[CHAMPION_CLAN_ID].asText()};
}

// Writes each record with the given function, in order. An empty vector gives an empty array, so a
// caller that wants the key left out must test for that first. The record type is deduced from the
// function pointer as well as from the vector, so a plain lambda would not match the parameter.
template <class Record>
Value listDocument(const std::vector<Record>& records, Value (*write)(const Record&)) {
    Value list = Value::array();
    for (const Record& record : records)
        list.push(write(record));
    return list;
}

// Writes one row of the standings, with the same clan keys that mapClanDocument uses. Unlike
// there, the name and the active flag are optional here and are left out when unknown, rather than
// written as an empty text or false.
Value standingDocument(const LadderStanding& entry) {
    Value document = Value::object({{MAP_CLAN_ID, ladderIdValue(entry.id)}});
    if (entry.name)
        document.set(MAP_CLAN_NAME, *entry.name);
    if (entry.active)
        document.set(MAP_CLAN_ACTIVE, *entry.active);
    document.set(MAP_CLAN_HOME, entry.originalHomeCode);
    if (entry.tag)
        document.set(MAP_CLAN_TAG, *entry.tag).set(MAP_CLAN_BADGE, entry.badge).set(MAP_CLAN_FRAME, entry.frame);
    // The members that every row has are merged in one step; the optional ones around them are set
    // one at a time, each behind its own test.
    document.merge(Value::object({{STANDING_RANK, entry.rank},
                                  {STANDING_IS_OWN, entry.isOwn},
                                  {STANDING_SCORE, entry.earnedScore},
                                  {STANDING_SECTORS, entry.ownedSectors},
                                  {STANDING_PODIUM, entry.podium}}));
    if (entry.move)
        document.set(STANDING_MOVE, wireName(*entry.move));
    // Group 0 stands for no destination and is not written; any other number is.
    if (entry.destinationGroup != 0)
        document.set(STANDING_DESTINATION, entry.destinationGroup);
    if (entry.status)
        document.set(STANDING_STATUS, wireName(*entry.status));
    return document;
}

LadderStanding readStanding(const Value& entry) {
    const Value& name = entry[MAP_CLAN_NAME];
    // The active flag is kept only when it is a real boolean. Any other value leaves it unknown,
    // which differs from a clan known to be inactive.
    const Value& active = entry[MAP_CLAN_ACTIVE];
    return {.rank = entry[STANDING_RANK].asInt(),
            .name = name.hasValue() ? std::optional(name.asText()) : std::nullopt,
            .tag = entry[MAP_CLAN_TAG].optionalText(),
            .badge = entry[MAP_CLAN_BADGE].asText(),
            .frame = entry[MAP_CLAN_FRAME].asText(),
            .active = active.isBool() ? std::optional(active.asBool()) : std::nullopt,
            .isOwn = entry[STANDING_IS_OWN].asBool(),
            .earnedScore = entry[STANDING_SCORE].asInt64(),
            .ownedSectors = entry[STANDING_SECTORS].asInt(),
            .podium = entry[STANDING_PODIUM].asBool(),
            .move = readWireName<StandingMove>(entry[STANDING_MOVE]),
            .destinationGroup = entry[STANDING_DESTINATION].asInt(),
            .status = readWireName<StandingsStatus>(entry[STANDING_STATUS]),
            .id = entry[MAP_CLAN_ID].asText(),
            .originalHomeCode = entry[MAP_CLAN_HOME].asText()};
}

}  // namespace

// Builds the snapshot's document, leaving out the single records that are absent and the lists
// that are empty. The clock and the waiting hours are written in every case. The success that
// readLadderSnapshot tests is not written here, so it has to be supplied around this document.
Value ladderSnapshotDocument(const LadderSnapshot& snapshot) {
    Value document = Value::object();
    if (snapshot.season)
        document.set(LADDER_SEASON, mapSeasonDocument(*snapshot.season));
    document.set(LADDER_SERVER_NOW_MS, snapshot.serverNowMs);
    // The decks are an optional list, so an empty one is still written: no decks and decks not
    // told are two different answers. The rewards, champions and sectors below make no such
    // distinction and are dropped when empty.
    if (snapshot.decks)
        document.set(LADDER_DECKS, listDocument(*snapshot.decks, &warDeckDocument));
    document.set(LADDER_MEMBERSHIP_WAIT_HOURS, snapshot.entryMembershipWaitHours);
    if (!snapshot.pendingRewards.empty())
        document.set(LADDER_PENDING_REWARDS, listDocument(snapshot.pendingRewards, &rewardDocument));
    if (!snapshot.previousChampions.empty())
        document.set(LADDER_PREVIOUS_CHAMPIONS, listDocument(snapshot.previousChampions, &championDocument));
    if (snapshot.group)
        document.set(LADDER_GROUP, groupDocument(*snapshot.group));
    if (snapshot.player)
        document.set(LADDER_PLAYER, playerDocument(*snapshot.player));
    if (!snapshot.sectors.empty())
        document.set(LADDER_SECTORS, listDocument(snapshot.sectors, &sectorDocument));
    if (!snapshot.selectedSectorCode.empty())
        document.set(LADDER_SELECTED_SECTOR, snapshot.selectedSectorCode);
    return document;
}

// Reads the shared answer fields first, since the rest depends on whether the answer is a success.
LadderSnapshot readLadderSnapshot(const Value& record) {
    LadderSnapshot snapshot{readLadderAnswer(record)};
    // The clock and the waiting hours are read before the success is tested, so a refusal carries
    // them too.
    snapshot.serverNowMs = record[LADDER_SERVER_NOW_MS].numberOr(0);
    snapshot.entryMembershipWaitHours = record[LADDER_MEMBERSHIP_WAIT_HOURS].asInt();
    // A refused answer ends here: the season, group, player, decks and lists keep their initial
    // values, even if the record holds something under their keys.
    if (!snapshot.success)
        return snapshot;

    // Each single record is read only from an object, so a null or a text under its key leaves the
    // optional empty instead of producing a record full of defaults.
    if (record[LADDER_SEASON].isObject())
        snapshot.season = readMapSeason(record[LADDER_SEASON]);
    if (record[LADDER_GROUP].isObject())
        snapshot.group = readGroup(record[LADDER_GROUP]);
    if (record[LADDER_PLAYER].isObject())
        snapshot.player = readPlayer(record[LADDER_PLAYER]);
    // An empty array gives a present but empty list, matching the writer; without an array the
    // decks stay unset.
    if (record[LADDER_DECKS].isArray())
        snapshot.decks = readAll(record[LADDER_DECKS], readWarDeck);
    snapshot.sectors = readAll(record[LADDER_SECTORS], readSector);
    snapshot.pendingRewards = readAll(record[LADDER_PENDING_REWARDS], readReward);
    snapshot.previousChampions = readAll(record[LADDER_PREVIOUS_CHAMPIONS], readChampion);
    snapshot.selectedSectorCode = record[LADDER_SELECTED_SECTOR].asText();
    return snapshot;
}

// Writes the season, the status and the scope first, since they are told whatever the status is.
// The rows follow once the standings are ready.
Value ladderStandingsDocument(const LadderStandings& standings) {
    Value document = Value::object();
    if (standings.season)
        document.set(STANDINGS_SEASON, mapSeasonDocument(*standings.season));
    document.set(STANDINGS_STATUS, wireName(standings.status));
    if (standings.scope)
        document.set(STANDINGS_SCOPE, wireName(*standings.scope));
    // Until the status is Ready, neither the player's own clan nor any row is written, even if the
    // record holds them.
    if (standings.status != StandingsStatus::Ready)
        return document;
    if (standings.ownClan)
        document.set(STANDINGS_OWN_CLAN, standingDocument(*standings.ownClan));
    // The rows have two places. For the Top scope they lie directly under the entries key; for
    // another scope, or none, they are wrapped in a group object under its clans key.
    // readLadderStandings chooses between the two by the same test.
    Value entries = listDocument(standings.entries, &standingDocument);
    if (standings.scope == LadderScope::Top)
        return document.set(STANDINGS_ENTRIES, std::move(entries));
    return document.set(STANDINGS_GROUP, Value::object({{GROUP_CLANS, std::move(entries)}}));
}

LadderStandings readLadderStandings(const Value& record) {
    LadderStandings standings{readLadderAnswer(record)};
    if (record.has(STANDINGS_SEASON))
        standings.season = readMapSeason(record[STANDINGS_SEASON]);
    // A missing or unknown status reads as Preparing, so standings are never taken for ready
    // unless the record says so.
    standings.status = readWireName<StandingsStatus>(record[STANDINGS_STATUS]).value_or(StandingsStatus::Preparing);
    standings.scope = readWireName<LadderScope>(record[STANDINGS_SCOPE]);
    // The scope must be read before this line, as it decides where the rows are looked for. An
    // unknown scope is empty and so leads to the group, like in the writer.
    const Value& entries =
        standings.scope == LadderScope::Top ? record[STANDINGS_ENTRIES] : record[STANDINGS_GROUP][GROUP_CLANS];
    // The status is not consulted here: rows that a record holds are read even when it is not
    // ready.
    standings.entries = readAll(entries, readStanding);
    if (record[STANDINGS_OWN_CLAN].isObject())
        standings.ownClan = readStanding(record[STANDINGS_OWN_CLAN]);
    return standings;
}

// The answer's converted value is a temporary that lives until the return statement ends, so it is
// still there while the snapshot is read from its payload. Splitting the expression would need a
// local to hold it.
LadderSnapshot readLadderSnapshotAnswer(const TypedObject& answer) {
    return readLadderSnapshot(readLadderPayload(answer.toValue()));
}

// Takes the same path as the snapshot's answer, through the payload, and differs only in the
// reader at its end.
LadderStandings readLadderStandingsAnswer(const TypedObject& answer) {
    return readLadderStandings(readLadderPayload(answer.toValue()));
}

}  // namespace brannoc
