#pragma once

// What both ends must agree on about the territory map's ladder.

namespace brannoc {

inline constexpr char LADDER_FORMAT[] = "clan_ladder_v1";
inline constexpr int LADDER_PROTOCOL_VERSION = 2;
inline constexpr int WAR_DECK_COUNT = 5;
inline constexpr int WAR_DECK_SIZE = 6;

inline constexpr char TARGET_MODE_AUTO[] = "auto";
inline constexpr char TARGET_MODE_MANUAL[] = "manual";
/// Never sent: what the mode reads as while a clan must win back its home.
inline constexpr char TARGET_MODE_HOME[] = "home";

inline constexpr char LADDER_SCOPE_GROUP[] = "own_group";
inline constexpr char LADDER_SCOPE_TOP[] = "top_clans";
inline constexpr char LADDER_PHASE_TRAINING[] = "training";

// The clan's members as the map counts them, best first, under `CONTRIBUTION_MEMBERS`
inline constexpr char CONTRIBUTION_MEMBERS[] = "members";
inline constexpr char CONTRIBUTION_RANK[] = "rank";
inline constexpr char CONTRIBUTION_USER_ID[] = "userId";
inline constexpr char CONTRIBUTION_USERNAME[] = "username";
inline constexpr char CONTRIBUTION_PLAYER_TAG[] = "playerTag";
inline constexpr char CONTRIBUTION_ROLE[] = "role";
inline constexpr char CONTRIBUTION_SCORE[] = "score";
inline constexpr char CONTRIBUTION_BATTLES[] = "battleCount";

}  // namespace brannoc
