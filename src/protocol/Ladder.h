#pragma once

// The territory map's ladder: its requests, its answers and what both ends must agree on about them. Every request and
// answer of the map is a JSON document under `KEY_KESH_MAP_LADDER_PAYLOAD`, which starts with the format and the
// protocol's version; ids and revisions in it are decimal texts of any length, or numbers that read as them.

#include "protocol/LadderBattle.h"
#include "protocol/WireWord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brannoc {

class TypedObject;
class Value;

inline constexpr char LADDER_FORMAT[] = "clan_ladder_v1";
inline constexpr int LADDER_PROTOCOL_VERSION = 2;
inline constexpr int WAR_DECK_COUNT = 5;
inline constexpr int WAR_DECK_SIZE = 6;

/// How a player's battles choose their sector. `Home` is never sent: it is what the mode reads as while the clan must
/// win back its home.
enum class TargetMode { Auto, Manual, Home };
template <>
struct WireNames<TargetMode> {
    static constexpr auto NAMES = wireTable<TargetMode::Home>("auto", "manual", "home");
};

/// Which standings are asked for.
enum class LadderScope { Group, Top };
template <>
struct WireNames<LadderScope> {
    static constexpr auto NAMES = wireTable<LadderScope::Top>("own_group", "top_clans");
};

/// Whether the standings can be shown, and if not, why. One outside the table reads as `Preparing`.
enum class StandingsStatus { Ready, Preparing, Finalizing, NoClan, Waiting };
template <>
struct WireNames<StandingsStatus> {
    static constexpr auto NAMES =
        wireTable<StandingsStatus::Waiting>("ready", "preparing", "finalizing", "no_clan", "waiting");
};

/// Where a clan heads at the season's end, if it moves or takes the title.
enum class StandingMove { Title, Up, Down };
template <>
struct WireNames<StandingMove> {
    static constexpr auto NAMES = wireTable<StandingMove::Down>("title", "up", "down");
};

/// The kind of ground of a sector. `Normal` holds no landmark.
enum class SectorType { Normal, Citadel, Radar, Refinery, Mine };
template <>
struct WireNames<SectorType> {
    static constexpr auto NAMES = wireTable<SectorType::Mine>("normal", "citadel", "radar", "refinery", "mine");
};

/// Where a season stands. The season's record keeps a state as a `WireWord`, for the game treats one that it does not
/// know as a season that is not running.
enum class SeasonState { Active };
template <>
struct WireNames<SeasonState> {
    static constexpr auto NAMES = wireTable<SeasonState::Active>("active");
};

/// The owner of neutral ground, and the clan of a player who has none.
inline constexpr char MAP_NO_CLAN[] = "0";
inline constexpr char SEASON_TIME_ZONE_UTC[] = "UTC";

// Every document, both ways
inline constexpr char KEY_LADDER_FORMAT[] = "format";
inline constexpr char KEY_LADDER_PROTOCOL_VERSION[] = "protocolVersion";
/// The client's serial of a request, which its answer repeats.
inline constexpr char KEY_LADDER_REQUEST_ID[] = "requestId";
/// What the client holds, as it asks; and the news of a push.
inline constexpr char KEY_LADDER_SEASON_ID[] = "seasonId";
inline constexpr char KEY_LADDER_GROUP_ID[] = "groupId";

// The members of the requests, each of those that name it
inline constexpr char KEY_LADDER_TARGET_MODE[] = "targetMode";
inline constexpr char KEY_LADDER_SECTOR_CODE[] = "sectorCode";
inline constexpr char KEY_LADDER_DECK_INDEX[] = "deckIndex";
inline constexpr char KEY_LADDER_DECK_NAME[] = "deckName";
inline constexpr char KEY_LADDER_DECK_SLOTS[] = "slots";
inline constexpr char KEY_LADDER_REWARD_ID[] = "rewardId";
inline constexpr char KEY_LADDER_SCOPE[] = "scope";

/// A request as the client writes it and the server reads it. The members that a request does not name keep their
/// defaults.
struct LadderRequest {
    std::string format = LADDER_FORMAT;
    int protocolVersion = LADDER_PROTOCOL_VERSION;
    int requestId = 0;
    /// The season and the group that the client holds; empty while it holds none.
    std::string seasonId;
    std::string groupId;
    TargetMode targetMode = TargetMode::Auto;
    std::string sectorCode;
    /// Counted from 1.
    int deckIndex = 0;
    std::string deckName;
    std::vector<std::string> slots;
    std::string rewardId;
    LadderScope scope = LadderScope::Group;
};
/// The format and the version, the members that the request names (`REQ_KESH_MAP_...`), then the serial and what the
/// client holds.
Value ladderRequestDocument(std::string_view request, const LadderRequest& asked);
/// A mode outside the table reads as the automatic one, and a scope as the player's own group; a member that is absent
/// or of another type reads as its default, and the format and version as empty and 0.
LadderRequest readLadderRequest(const Value& document);
/// The request's document as a JSON text under `KEY_KESH_MAP_LADDER_PAYLOAD`.
TypedObject ladderRequestFields(std::string_view request, const LadderRequest& asked);
LadderRequest readLadderRequestFields(const TypedObject& params);
/// What every answer to a request repeats of it, refusals included: its serial, after all that the answer says.
Value ladderEchoDocument(const LadderRequest& asked);
/// What a search for a battle of the war carries: the format and the version alone.
Value ladderSearchDocument();

// Every answer: whether it went through, and the refusal's code if not
inline constexpr char LADDER_SUCCESS[] = "success";
inline constexpr char LADDER_REASON_CODE[] = "reasonCode";

/// An answer or a push of the map, and each player's result of a map battle: the document, with the format and the
/// version added at its end, as a JSON text under `KEY_KESH_MAP_LADDER_PAYLOAD`.
TypedObject ladderPayloadFields(Value document);
/// The document of such an answer, with its success and reason code settled from the keys beside it. One that is
/// missing or of another version reads as a refusal that asks for an update.
Value readLadderPayload(const Value& answer);
/// Whether a document that `readLadderPayload` gave is the answer's own, rather than the refusal that stands for one
/// that could not be read.
bool isLadderDocument(const Value& record);

struct LadderAnswer {
    bool success = false;
    std::string reasonCode;
    /// 0 when it serves no request.
    int requestId = 0;
};
/// Of the document of any answer, whose success and reason the client has settled from the keys beside it.
LadderAnswer readLadderAnswer(const Value& record);

// The season, which the snapshot and the standings carry
inline constexpr char SEASON_ID[] = "id";
inline constexpr char SEASON_NUMBER[] = "number";
inline constexpr char SEASON_STATE[] = "state";
inline constexpr char SEASON_PHASE[] = "phase";
inline constexpr char SEASON_END_MS[] = "endMs";
inline constexpr char SEASON_WINDOW_START_MS[] = "windowStartMs";
inline constexpr char SEASON_WINDOW_END_MS[] = "windowEndMs";
inline constexpr char SEASON_WINDOW_OPEN[] = "windowOpen";
inline constexpr char SEASON_DAY_KEY[] = "dayKey";
inline constexpr char SEASON_DAILY_WINDOWS[] = "dailyWindows";
inline constexpr char SEASON_TIME_ZONE[] = "timeZone";
inline constexpr char WINDOW_START[] = "start";
inline constexpr char WINDOW_END[] = "end";

struct MapSeason {
    std::string id;
    int number = 0;
    WireWord<SeasonState> state;
    /// `War` where the server names none that is known.
    SeasonPhase phase = SeasonPhase::War;
    double endMs = 0;
    /// The current or the next war window, without its end.
    double windowStartMs = 0;
    double windowEndMs = 0;
    bool windowOpen = false;
    std::string dayKey;
    /// The start and end of each, as the server words them.
    std::vector<std::pair<std::string, std::string>> dailyWindows;
    std::string timeZone;
};
/// A decimal id without leading zeros as its number, which reads back as the same text; any other as its text.
Value ladderIdValue(const std::string& id);

/// An id that is a whole number in decimal is written as that number, as every id of this server is.
Value mapSeasonDocument(const MapSeason& season);
MapSeason readMapSeason(const Value& season);

// A clan of the group, as the snapshot and the standings name it
struct MapClan {
    bool operator==(const MapClan&) const = default;

    std::string id;
    std::string name;
    std::string badge;
    std::string frame;
    bool active = false;
    std::string originalHomeCode;
    /// Absent for a clan that has been disbanded, whose badge and frame then go unsaid.
    std::optional<std::string> tag;
};

// The group whose ground the snapshot shows
struct MapGroup {
    std::string id;
    int index = 0;
    std::string revision;
    std::vector<MapClan> clans;
};

// A sector of the group's ground
struct MapSector {
    bool operator==(const MapSector&) const = default;
    bool isLandmark() const { return type != SectorType::Normal; }

    std::string code;
    int q = 0;
    int r = 0;
    /// `Normal` where the server names none that is known.
    SectorType type = SectorType::Normal;
    std::string ownerClanId;
    std::string originalHomeClanId;
    int defense = 0;
    /// Why a target that has no code cannot be named: a text key.
    std::string invalidReason;
};

// The player, and what the player may do on the map
struct MapPlayer {
    bool hasClan() const { return !clanId.empty() && clanId != MAP_NO_CLAN; }

    std::string clanId;
    bool canBattle = false;
    bool waitingNextSeason = false;
    bool comebackLocked = false;
    bool admissionEnabled = false;
    bool canSetPriority = false;
    /// `Auto` where the server names another.
    TargetMode targetMode = TargetMode::Auto;
    std::string manualTargetCode;
    std::string originalHomeCode;
    std::vector<std::string> priorityTargetCodes;
    std::vector<std::string> legalTargetCodes;
    double entryMembershipReadyAtMs = 0;
};

// A season's prize not yet claimed
struct MapReward {
    std::string id;
    int chestId = 0;
};

// A clan on the last season's podium
struct MapChampion {
    bool operator==(const MapChampion&) const = default;

    int rank = 0;
    std::string name;
    std::optional<int> score;
    int seasonId = 0;
    std::string clanId;
};

// A war deck, in the snapshot. The answers about the decks carry them with their own keys as well, beside the document.
inline constexpr char DECK_INDEX[] = "index";
inline constexpr char DECK_NAME[] = "name";
inline constexpr char DECK_SLOTS[] = "slots";
inline constexpr char DECK_READY[] = "ready";
inline constexpr char DECK_USED_TODAY[] = "usedToday";
inline constexpr char DECK_IN_USE[] = "inUse";

struct WarDeck {
    bool operator==(const WarDeck&) const = default;
    bool isAvailable() const { return isReady() && !wasUsedToday() && !inUse; }
    /// The server's flags, false where it has not said.
    bool isReady() const { return ready.value_or(false); }
    bool wasUsedToday() const { return usedToday.value_or(false); }

    /// Counted from 1.
    int deckIndex = 0;
    std::string deckName;
    /// A hole is "".
    std::vector<std::string> cards;
    /// Absent where the server has not said.
    std::optional<bool> ready;
    std::optional<bool> usedToday;
    bool inUse = false;
};

struct WarDeckAnswer : LadderAnswer {
    std::optional<std::vector<WarDeck>> decks = {};
    /// 0 where the server has not said.
    int maxDecks = 0;
};
/// A deck under the snapshot's keys.
Value warDeckDocument(const WarDeck& deck);
WarDeck readWarDeck(const Value& deck);
/// The answers about the decks carry them beside the document, each under its own keys, with the most that a player
/// may keep. A flag that the server has not said is not written.
TypedObject warDeckFields(const std::vector<WarDeck>& decks, int maxDecks);
/// The decks and the most, beside an answer's document; its success and serial are the document's.
WarDeckAnswer readWarDeckFields(const TypedObject& answer);
/// The whole answer about the decks: one whose document cannot be read tells its refusal alone.
WarDeckAnswer readWarDeckAnswer(const TypedObject& answer);

struct LadderSnapshot : LadderAnswer {
    std::optional<MapSeason> season = {};
    std::optional<MapGroup> group = {};
    std::optional<MapPlayer> player = {};
    std::vector<MapSector> sectors = {};
    std::vector<MapReward> pendingRewards = {};
    std::vector<MapChampion> previousChampions = {};
    std::optional<std::vector<WarDeck>> decks = {};
    double serverNowMs = 0;
    std::string selectedSectorCode = {};
    int entryMembershipWaitHours = 0;
};

// A push: the map changed. What it tells beside the flag lets a client that holds it all already skip the refresh.
inline constexpr char UPDATE_REFRESH_REQUIRED[] = "refreshRequired";
inline constexpr char UPDATE_PHASE[] = "phase";
inline constexpr char UPDATE_DAY_KEY[] = "dayKey";
inline constexpr char UPDATE_WINDOW_OPEN[] = "windowOpen";
inline constexpr char UPDATE_CLAN_ID[] = "clanId";
inline constexpr char UPDATE_ADMISSION_ENABLED[] = "admissionEnabled";
inline constexpr char UPDATE_REVISION[] = "revision";

/// What a push says. Texts that it lacks are empty; the season, the flags and the revision are absent.
struct LadderUpdate : LadderAnswer {
    bool refreshRequired = false;
    std::optional<std::string> seasonId = {};
    std::string groupId = {};
    std::string phase = {};
    std::string dayKey = {};
    std::optional<bool> windowOpen = {};
    std::string clanId = {};
    std::optional<bool> admissionEnabled = {};
    std::optional<std::string> revision = {};
};
/// The flag, then what else the push tells; a text that is empty, and what is absent, is not written.
Value ladderUpdateDocument(const LadderUpdate& update);
LadderUpdate readLadderUpdate(const Value& record);
/// Of the push as it came, its document read from its payload.
LadderUpdate readLadderUpdateAnswer(const TypedObject& push);

// A claimed prize: the chest it gave, and its slot
inline constexpr char CLAIM_CHEST_ID[] = "chestId";
inline constexpr char CLAIM_CHEST_SLOT[] = "chestSlot";

struct MapRewardClaim : LadderAnswer {
    int chestId = 0;
    int chestSlot = 0;
};
Value mapRewardClaimDocument(const MapRewardClaim& claim);
MapRewardClaim readMapRewardClaim(const Value& record);
/// The claim's answer, whose chest another server may name beside the document, under `KEY_CHEST_ID`.
MapRewardClaim readMapRewardClaimAnswer(const TypedObject& answer);

// A clan's row of the standings
struct LadderStanding {
    bool operator==(const LadderStanding&) const = default;

    int rank = 0;
    std::optional<std::string> name;
    /// Absent for a clan that has been disbanded, whose badge and frame then go unsaid.
    std::optional<std::string> tag;
    std::string badge;
    std::string frame;
    /// Absent where the server has not said.
    std::optional<bool> active;
    bool isOwn = false;
    std::int64_t earnedScore = 0;
    int ownedSectors = 0;
    bool podium = false;
    /// Absent for a clan that stays.
    std::optional<StandingMove> move;
    /// 0 for a clan that stays or takes the title.
    int destinationGroup = 0;
    std::optional<StandingsStatus> status;
    std::string id;
    std::string originalHomeCode;
};

struct LadderStandings : LadderAnswer {
    std::optional<MapSeason> season = {};
    StandingsStatus status = StandingsStatus::Preparing;
    /// Absent where the server has named none that is known.
    std::optional<LadderScope> scope = {};
    /// The group's clans or the top clans, as the scope asks; best first.
    std::vector<LadderStanding> entries = {};
    /// Of the top clans: the player's own, wherever it stands.
    std::optional<LadderStanding> ownClan = {};
};

// What a map battle earned one player's clan, a `KeshMapImpact`. Answers to a battle's result carry one document for
// each player.
inline constexpr char IMPACT_USER_ID[] = "userId";
inline constexpr char IMPACT_EARNED_SCORE[] = "earnedScore";
inline constexpr char IMPACT_ADMITTED_TARGET[] = "admittedTargetCode";
/// Where the score went, when it went elsewhere than it was fought for.
inline constexpr char IMPACT_RESOLVED_TARGET[] = "resolvedTargetCode";
inline constexpr char IMPACT_TOKEN[] = "reservationToken";
inline constexpr char IMPACT_PHASE[] = "phase";
inline constexpr char IMPACT_RESOLUTION[] = "resolutionReason";
inline constexpr char IMPACT_PENDING[] = "pending";
inline constexpr char IMPACT_DUPLICATE[] = "duplicate";
inline constexpr char IMPACT_CAPTURED[] = "captured";

/// Why a request of the territory map is refused, each also the text key that tells it. The client tells apart a
/// battle that is still in progress, a chest slot that is taken, a manual target that the mode needs, and those after
/// which its snapshot is out of date. The last four only another server sends.
enum class LadderRefusal {
    UpdateRequired,
    NoBattalion,
    Waiting,
    Comeback,
    TargetInvalid,
    ManualTargetRequired,
    AdminRequired,
    RewardNotFound,
    ChestSlotOccupied,
    SaveDeckFailed,
    DeckInUse,
    DeckUsedToday,
    DeckSharesCard,
    DeckIncomplete,
    BattleInProgress,
    BattleEntryFailed,
    WarClosed,
    NotConnected,
    SectorNotFound,
    NoActiveSeason,
    GroupNotActive
};
template <>
struct WireNames<LadderRefusal> {
    static constexpr auto NAMES = wireTable<LadderRefusal::GroupNotActive>(
        "kesh_map_update_required", "kesh_map_no_battalion", "kesh_map_ladder_waiting", "kesh_map_ladder_comeback",
        "kesh_map_target_invalid", "kesh_map_manual_target_required", "kesh_map_admin_required",
        "kesh_map_reward_not_found", "kesh_map_chest_slot_occupied", "kesh_map_save_deck_failed",
        "kesh_map_deck_in_use", "kesh_map_deck_used_today", "kesh_map_deck_duplicate_cartridge_across_decks",
        "kesh_map_deck_incomplete_client", "kesh_map_battle_in_progress", "kesh_map_battle_entry_failed",
        "kesh_map_war_closed", "kesh_map_not_connected", "kesh_map_sector_not_found", "kesh_map_no_active_season",
        "kesh_map_group_not_active");
};
/// Not a refusal: why the search waits on.
inline constexpr char LADDER_WAITING_NEW_OPPONENT[] = "kesh_map_waiting_new_opponent";

// Requests
inline constexpr char REQ_KESH_MAP_STATE[] = "req_kesh_map_state";
inline constexpr char REQ_KESH_MAP_SET_TARGET_MODE[] = "req_kesh_map_set_target_mode";
inline constexpr char REQ_KESH_MAP_SET_MANUAL_TARGET[] = "req_kesh_map_set_manual_target";
inline constexpr char REQ_KESH_MAP_SET_PRIORITY_TARGET[] = "req_kesh_map_set_priority_target";
inline constexpr char REQ_KESH_MAP_GET_DECKS[] = "req_kesh_map_get_decks";
inline constexpr char REQ_KESH_MAP_SAVE_DECK[] = "req_kesh_map_save_deck";
inline constexpr char REQ_KESH_MAP_CLAIM_REWARD[] = "req_kesh_map_claim_reward";
inline constexpr char REQ_KESH_MAP_BATTALION_CONTRIBUTIONS[] = "req_kesh_map_battalion_contributions";
inline constexpr char REQ_KESH_MAP_LEADERBOARDS[] = "req_kesh_map_leaderboards";

// Answers
inline constexpr char CMD_KESH_MAP_STATE[] = "cmd_kesh_map_state";
inline constexpr char CMD_KESH_MAP_SECTOR_DETAIL[] = "cmd_kesh_map_sector_detail";
inline constexpr char CMD_KESH_MAP_SET_TARGET_MODE[] = "cmd_kesh_map_set_target_mode";
inline constexpr char CMD_KESH_MAP_SET_MANUAL_TARGET[] = "cmd_kesh_map_set_manual_target";
inline constexpr char CMD_KESH_MAP_SET_PRIORITY_TARGET[] = "cmd_kesh_map_set_priority_target";
inline constexpr char CMD_KESH_MAP_GET_DECKS[] = "cmd_kesh_map_get_decks";
inline constexpr char CMD_KESH_MAP_SAVE_DECK[] = "cmd_kesh_map_save_deck";
inline constexpr char CMD_KESH_MAP_UPDATE[] = "cmd_kesh_map_update";
inline constexpr char CMD_KESH_MAP_CLAIM_REWARD[] = "cmd_kesh_map_claim_reward";
inline constexpr char CMD_KESH_MAP_BATTALION_CONTRIBUTIONS[] = "cmd_kesh_map_battalion_contributions";
inline constexpr char CMD_KESH_MAP_LEADERBOARDS[] = "cmd_kesh_map_leaderboards";
inline constexpr char CMD_KESH_MAP_BATTLE_RESULT[] = "cmd_kesh_map_battle_result";

// Keys of the map's decks and of its sectors' scores
inline constexpr char KEY_KESH_MAP_SECTOR_SCORES[] = "key_kesh_map_sector_scores";
inline constexpr char KEY_KESH_MAP_CURRENT_LEADER_ARMY_ID[] = "key_kesh_map_current_leader_army_id";
inline constexpr char KEY_KESH_MAP_LEAD[] = "key_kesh_map_lead";
inline constexpr char KEY_KESH_MAP_NEUTRAL_CAPTURE_THRESHOLD[] = "key_kesh_map_neutral_capture_threshold";
inline constexpr char KEY_KESH_MAP_DECKS[] = "key_kesh_map_decks";
inline constexpr char KEY_KESH_MAP_DECK[] = "key_kesh_map_deck";
inline constexpr char KEY_KESH_MAP_DECK_NAME[] = "key_kesh_map_deck_name";
inline constexpr char KEY_KESH_MAP_DECK_READY[] = "key_kesh_map_deck_ready";
inline constexpr char KEY_KESH_MAP_DECK_USED_TODAY[] = "key_kesh_map_deck_used_today";
inline constexpr char KEY_KESH_MAP_MAX_DECKS[] = "key_kesh_map_max_decks";
inline constexpr char KEY_KESH_MAP_DECK_IN_USE[] = "key_kesh_map_deck_in_use";

}  // namespace brannoc
