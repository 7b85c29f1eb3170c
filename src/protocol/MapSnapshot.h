#pragma once

// The territory map's snapshot, which answers the state, each change of target and a sector's detail: the season, the
// player's group with its clans and sectors, the player, the decks, the prizes not yet claimed and the last season's
// podium; and its standings, of the player's group or of the top clans. The server writes each and the client reads it
// through one pair.

#include "protocol/Ladder.h"

namespace brannoc {

inline constexpr char LADDER_SEASON[] = "season";
inline constexpr char LADDER_GROUP[] = "group";
inline constexpr char LADDER_PLAYER[] = "player";
inline constexpr char LADDER_SECTORS[] = "sectors";
inline constexpr char LADDER_DECKS[] = "decks";
inline constexpr char LADDER_PENDING_REWARDS[] = "pendingRewards";
inline constexpr char LADDER_PREVIOUS_CHAMPIONS[] = "previousChampions";
inline constexpr char LADDER_SERVER_NOW_MS[] = "serverNowMs";
inline constexpr char LADDER_MEMBERSHIP_WAIT_HOURS[] = "entryMembershipWaitHours";
/// Of a sector's detail: the sector that the player should find chosen.
inline constexpr char LADDER_SELECTED_SECTOR[] = "selectedSectorCode";

// The group
inline constexpr char GROUP_ID[] = "id";
inline constexpr char GROUP_INDEX[] = "index";
inline constexpr char GROUP_REVISION[] = "revision";
inline constexpr char GROUP_CLANS[] = "clans";

// A clan of the group, and of the standings
inline constexpr char MAP_CLAN_ID[] = "id";
inline constexpr char MAP_CLAN_NAME[] = "name";
inline constexpr char MAP_CLAN_TAG[] = "tag";
inline constexpr char MAP_CLAN_BADGE[] = "badge";
inline constexpr char MAP_CLAN_FRAME[] = "frame";
inline constexpr char MAP_CLAN_ACTIVE[] = "active";
inline constexpr char MAP_CLAN_HOME[] = "originalHomeCode";

// A sector
inline constexpr char SECTOR_CODE[] = "code";
inline constexpr char SECTOR_Q[] = "q";
inline constexpr char SECTOR_R[] = "r";
inline constexpr char SECTOR_TYPE[] = "type";
inline constexpr char SECTOR_OWNER[] = "ownerClanId";
inline constexpr char SECTOR_HOME_OF[] = "originalHomeClanId";
inline constexpr char SECTOR_DEFENSE[] = "defense";
inline constexpr char SECTOR_INVALID_REASON[] = "invalidReason";

// The player
inline constexpr char MAP_PLAYER_CLAN_ID[] = "clanId";
inline constexpr char MAP_PLAYER_CAN_BATTLE[] = "canBattle";
inline constexpr char MAP_PLAYER_WAITING_NEXT_SEASON[] = "waitingNextSeason";
inline constexpr char MAP_PLAYER_COMEBACK_LOCKED[] = "comebackLocked";
inline constexpr char MAP_PLAYER_ADMISSION_ENABLED[] = "admissionEnabled";
inline constexpr char MAP_PLAYER_CAN_SET_PRIORITY[] = "canSetPriority";
inline constexpr char MAP_PLAYER_TARGET_MODE[] = "targetMode";
inline constexpr char MAP_PLAYER_MANUAL_TARGET[] = "manualTargetCode";
inline constexpr char MAP_PLAYER_HOME[] = "originalHomeCode";
inline constexpr char MAP_PLAYER_PRIORITY_TARGETS[] = "priorityTargetCodes";
inline constexpr char MAP_PLAYER_LEGAL_TARGETS[] = "legalTargetCodes";
inline constexpr char MAP_PLAYER_MEMBERSHIP_READY_AT_MS[] = "entryMembershipReadyAtMs";

// A season's prize not yet claimed
inline constexpr char MAP_REWARD_ID[] = "id";
inline constexpr char MAP_REWARD_CHEST_ID[] = "chestId";

// A clan on the last season's podium
inline constexpr char CHAMPION_SEASON_ID[] = "seasonId";
inline constexpr char CHAMPION_CLAN_ID[] = "clanId";
inline constexpr char CHAMPION_RANK[] = "rank";
inline constexpr char CHAMPION_NAME[] = "name";
inline constexpr char CHAMPION_SCORE[] = "score";

// The standings: the season, the status and the scope, then the group's clans or the top clans with the player's own
inline constexpr char STANDINGS_SEASON[] = "season";
inline constexpr char STANDINGS_STATUS[] = "status";
inline constexpr char STANDINGS_SCOPE[] = "scope";
inline constexpr char STANDINGS_GROUP[] = "group";
inline constexpr char STANDINGS_ENTRIES[] = "entries";
inline constexpr char STANDINGS_OWN_CLAN[] = "ownClan";
// A clan's row, beside the keys of `MapClan`
inline constexpr char STANDING_RANK[] = "rank";
inline constexpr char STANDING_IS_OWN[] = "isOwn";
inline constexpr char STANDING_SCORE[] = "earnedScore";
inline constexpr char STANDING_SECTORS[] = "ownedSectors";
inline constexpr char STANDING_PODIUM[] = "podium";
inline constexpr char STANDING_MOVE[] = "movement";
/// Of a clan that moves: the number of its group next season, from 1.
inline constexpr char STANDING_DESTINATION[] = "destinationGroup";
/// Of a clan whose own group is not yet drawn: `Waiting` or `Preparing`.
inline constexpr char STANDING_STATUS[] = "status";

/// The season, the server's time, the decks and the wait for a newcomer's benefits, then what the snapshot holds of
/// the rest: a list that is empty, a text that is empty and what is absent are not written; a clan's badge and frame go
/// only with its tag. A player who waits for the next season has no group, and of the player only what holds without
/// one is written.
Value ladderSnapshotDocument(const LadderSnapshot& snapshot);
/// Of the document of an answer, whose success and reason the client has settled from the keys beside it; a refusal
/// reads as its serial, its reason, the server's time and the wait alone.
LadderSnapshot readLadderSnapshot(const Value& record);
/// Of the answer as it came, its document read from its payload.
LadderSnapshot readLadderSnapshotAnswer(const TypedObject& answer);

/// The season, the status and the scope; then, only when the standings are ready, the player's own clan if it is
/// named and the rows, under the group for the group's scope and as the entries for the top clans. A row, as a clan of
/// the group, writes its id, name, flag and home, and its badge and frame only with its tag; then its place, and its
/// move, its destination and its status only where it has them.
Value ladderStandingsDocument(const LadderStandings& standings);
/// The rows that the scope names, whatever the status.
LadderStandings readLadderStandings(const Value& record);
/// Of the answer as it came, its document read from its payload.
LadderStandings readLadderStandingsAnswer(const TypedObject& answer);

}  // namespace brannoc
