#pragma once

// The words of the territory map that a battle carries: the deck that it is entered with, and what it earned each
// player's clan, which the battle's result holds. The keys of an impact's document are the ladder's own.

#include "protocol/WireNames.h"

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

class TypedObject;
class Value;

/// A season opens with training, when battles change nothing, and closes with settling, when none starts.
enum class SeasonPhase { Training, War, Settling };
template <>
struct WireNames<SeasonPhase> {
    static constexpr auto NAMES = wireTable<SeasonPhase::Settling>("training", "war", "settling");
};

/// Why a battle's score went elsewhere than it was fought for, if it did.
enum class ImpactResolution { ClanDisbanded, HomeRecovery };
template <>
struct WireNames<ImpactResolution> {
    static constexpr auto NAMES = wireTable<ImpactResolution::HomeRecovery>("clan_disbanded", "home_recovery");
};

/// Where every document of the map travels, those of its battles too.
inline constexpr char KEY_KESH_MAP_LADDER_PAYLOAD[] = "key_kesh_map_ladder_payload";
/// The war deck, counted from 1, that a battle on the map is entered with.
inline constexpr char KEY_KESH_MAP_DECK_INDEX[] = "key_kesh_map_deck_index";
/// Of a battle's result: one answer of the map for each player, whose document reads as a `KeshMapImpact`.
inline constexpr char KEY_KESH_MAP_BATTLE_RESULTS[] = "key_kesh_map_battle_results";
// The loose keys in which old recordings hold each player's result instead of a document
inline constexpr char KEY_KESH_MAP_BATTLE_PLAYER_ID[] = "key_kesh_map_battle_player_id";
inline constexpr char KEY_KESH_MAP_BATTLE_SUCCESS[] = "key_kesh_map_battle_success";
inline constexpr char KEY_KESH_MAP_BATTLE_APPLIED[] = "key_kesh_map_battle_applied";
inline constexpr char KEY_KESH_MAP_BATTLE_DUPLICATE[] = "key_kesh_map_battle_duplicate";
inline constexpr char KEY_KESH_MAP_BATTLE_RESULT_CODE[] = "key_kesh_map_battle_result_code";
inline constexpr char KEY_KESH_MAP_BATTLE_SCORE_ADDED[] = "key_kesh_map_battle_score_added";
inline constexpr char KEY_KESH_MAP_BATTLE_EVENT_ID[] = "key_kesh_map_battle_event_id";
inline constexpr char KEY_KESH_MAP_BATTLE_SECTOR_ID[] = "key_kesh_map_battle_sector_id";
inline constexpr char KEY_KESH_MAP_BATTLE_SECTOR_CODE[] = "key_kesh_map_battle_sector_code";
inline constexpr char KEY_KESH_MAP_BATTLE_SECTOR_TYPE[] = "key_kesh_map_battle_sector_type";
inline constexpr char KEY_KESH_MAP_BATTLE_OWNER_BEFORE_ARMY_ID[] = "key_kesh_map_battle_owner_before_army_id";
inline constexpr char KEY_KESH_MAP_BATTLE_OWNER_AFTER_ARMY_ID[] = "key_kesh_map_battle_owner_after_army_id";
inline constexpr char KEY_KESH_MAP_BATTLE_CAPTURED[] = "key_kesh_map_battle_captured";
inline constexpr char KEY_KESH_MAP_BATTLE_ELIMINATED_ARMY_ID[] = "key_kesh_map_battle_eliminated_army_id";
inline constexpr char KEY_KESH_MAP_BATTLE_REASON_CODE[] = "key_kesh_map_battle_reason_code";
inline constexpr char KEY_KESH_MAP_BATTLE_PENDING[] = "key_kesh_map_battle_pending";
inline constexpr char KEY_KESH_MAP_BATTLE_RESERVATION[] = "key_kesh_map_battle_reservation";

/// What a map battle earned one player's clan, as the answer to the battle's result tells it.
struct KeshMapImpact {
    bool operator==(const KeshMapImpact&) const = default;
    /// Where the score went: where the board took it, or else the sector that it was fought for.
    const std::string& sectorCode() const {
        return resolvedTargetCode.empty() ? admittedTargetCode : resolvedTargetCode;
    }

    int playerId = 0;
    int scoreAdded = 0;
    /// The sector that the battle was fought for, and the one that the board took its score for once it did; each is
    /// empty where the answer names none.
    std::string admittedTargetCode;
    std::string resolvedTargetCode;
    std::string reservationToken;
    std::string reasonCode;
    /// Absent where the server names none that is known.
    std::optional<SeasonPhase> phase;
    std::optional<ImpactResolution> resolution;
    bool success = false;
    bool pending = false;
    bool duplicate = false;
    bool captured = false;
};

/// The impacts under `KEY_KESH_MAP_BATTLE_RESULTS`, each as one answer of the map. An impact's document holds what is
/// not its default, in the order that the server has always written it: a refusal's success and reason, then whether
/// it waits, its score, unless it is a refusal that scored none, and the sector fought for; then, of a battle whose
/// score the board took, where it went, the phase, whether it captured and why it went elsewhere, and of any other,
/// why, the phase and a capture; whether it was counted before, the player and the reservation.
TypedObject keshMapImpactsFields(const std::vector<KeshMapImpact>& impacts);
/// Of what holds them, a battle's actions or the answer to a battle's result. Those that name no player are left out;
/// a document of another version reads as a refusal that asks for an update, and a success beside the document stands
/// for the document's own.
std::vector<KeshMapImpact> readKeshMapImpacts(const Value& holder);

}  // namespace brannoc
