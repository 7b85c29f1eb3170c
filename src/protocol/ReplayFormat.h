#pragma once

// A stored battle is a JSON document of frames, compressed and sent in chunks. These are its names and its limits,
// and those of the list of a player's battles.

#include "protocol/WireNames.h"

#include <cstdint>

namespace brannoc::replay {

inline constexpr int FORMAT_VERSION = 1;
inline constexpr char COMPRESSION[] = "zlib";
inline constexpr char UNKNOWN_ROOM[] = "unknown_room";

inline constexpr std::int64_t MAX_COMPRESSED_BYTES = 8 << 20;
inline constexpr std::int64_t MAX_UNCOMPRESSED_BYTES = 32 << 20;
inline constexpr int MAX_FRAMES = 2048;
inline constexpr int MAX_CHUNK_BYTES = 256 << 10;

// The members of a frame.
inline constexpr char SEQ[] = "seq";
inline constexpr char TURN[] = "turn_no";
inline constexpr char STATE_NAME[] = "state_name";
inline constexpr char PAYLOAD[] = "payload_json";

/// The state name of the frame that holds the battle's start data.
inline constexpr char INIT_FRAME[] = "init";

// A battle that the client recorded itself, as its file holds it beside the frames
inline constexpr char FILE_FRAMES[] = "replayFrames";
inline constexpr char FILE_ERRORS[] = "replayErrors";
inline constexpr char FILE_BATTLE_ID[] = "replayBattleId";
inline constexpr char FILE_SERVER_TARGET[] = "replayServerTarget";
/// Where files name the battle beside the room's key, and where older ones name it if not under that key.
inline constexpr char FILE_OLD_BATTLE_ID[] = "battleID";
inline constexpr char FILE_SUCCESS[] = "success";
inline constexpr char FILE_IS_REPLAY[] = "isReplay";
inline constexpr char FILE_RECORDING_MODE[] = "recordingMode";
inline constexpr char FILE_IS_FINISHED[] = "isFinished";
inline constexpr char FILE_DIAGNOSTIC_EVENTS[] = "diagnosticEvents";
inline constexpr char FILE_DIVERGENCE_COUNT[] = "divergenceCount";
inline constexpr char FILE_TRUNCATED[] = "truncated";
inline constexpr char FILE_SOURCE[] = "source";
inline constexpr char FILE_GENERATED_AT_MS[] = "generatedAtMs";
inline constexpr char FILE_CLIENT[] = "client";
inline constexpr char FILE_CLIENT_USER_ID[] = "userId";
inline constexpr char FILE_CLIENT_APP_VERSION[] = "appVersion";
inline constexpr char FILE_CLIENT_PLATFORM[] = "platform";
inline constexpr char FILE_CLIENT_OS[] = "os";
// An event of the recorder's, and an error
inline constexpr char EVENT_TYPE[] = "type";
inline constexpr char EVENT_AT_MS[] = "at_ms";
inline constexpr char EVENT_DATA[] = "data";
inline constexpr char ERROR_STATE[] = "state";
inline constexpr char ERROR_MESSAGE[] = "message";
/// Of a frame too deeply nested to be read back.
inline constexpr char ERROR_FRAME_SERIALIZATION[] = "frame_serialization";
inline constexpr char HEALTH_DIVERGENCE[] = "health_divergence";
inline constexpr char HEALTH_UPDATE[] = "authoritative_health_update";
// The data of those two events
inline constexpr char DIVERGENCE_COMPARED_STATE[] = "compared_state";
inline constexpr char DIVERGENCE_UNIT_TYPE[] = "unit_type";
inline constexpr char DIVERGENCE_DIFFERENCES[] = "differences";
inline constexpr char DIFFERENCE_ID[] = "id";
inline constexpr char DIFFERENCE_PREDICTED[] = "predicted";
inline constexpr char DIFFERENCE_AUTHORITATIVE[] = "authoritative";
inline constexpr char DIFFERENCE_DELTA[] = "delta";
inline constexpr char UPDATE_SOURCE[] = "source";
inline constexpr char UPDATE_BATTLE_STATE[] = "battleState";
inline constexpr char UPDATE_HEALTHS[] = "healths";
/// Every file says that it was recorded live, from the client's diagnostics.
inline constexpr char LIVE_RECORDING[] = "live";
inline constexpr char CLIENT_DIAGNOSTIC[] = "client_battle_diagnostic";

// The document, beside its frames
inline constexpr char FORMAT[] = "formatVersion";
/// Also of a battle of the list, where a server names it so.
inline constexpr char BATTLE_ID[] = "battleId";
inline constexpr char FRAME_COUNT[] = "frameCount";
inline constexpr char FRAMES[] = "frames";
inline constexpr char ROOM_NAME[] = "roomName";
inline constexpr char CAPTURED_WITH_ERRORS[] = "capturedWithErrors";

// A battle of the list
inline constexpr char LIST_BATTLE_ID[] = "battle_id";
inline constexpr char LIST_GAME_MODE[] = "game_mode";
inline constexpr char LIST_STARTED_AT_MS[] = "started_at_ms";
/// A date and time, which stands in where the milliseconds are absent.
inline constexpr char LIST_STARTED_AT[] = "started_at";
/// Lists of players, each with its id and name.
inline constexpr char LIST_TEAMS[] = "teams";
inline constexpr char LIST_PLAYER_ID[] = "id";
inline constexpr char LIST_PLAYER_USERNAME[] = "username";
inline constexpr char LIST_VIEWER_TEAM[] = "viewer_team_index";
/// A `Result` by its name; another is shown as unknown.
inline constexpr char LIST_RESULT[] = "result";

/// How the battle ended for the player who asks.
enum class Result { Victory, Defeat, Draw, Cancelled };

}  // namespace brannoc::replay

namespace brannoc {

template <>
struct WireNames<replay::Result> {
    static constexpr auto NAMES = wireTable<replay::Result::Cancelled>("victory", "defeat", "draw", "cancelled");
};

// Requests
inline constexpr char REQ_BATTLE_REPLAY_OPEN[] = "req_battle_replay_open";
inline constexpr char REQ_BATTLE_REPLAY_CHUNK[] = "req_battle_replay_chunk";
inline constexpr char REQ_BATTLE_REPLAY_LIST[] = "req_battle_replay_list";

// Answers
inline constexpr char CMD_BATTLE_REPLAY_OPEN[] = "cmd_battle_replay_open";
inline constexpr char CMD_BATTLE_REPLAY_CHUNK[] = "cmd_battle_replay_chunk";
inline constexpr char CMD_BATTLE_REPLAY_LIST[] = "cmd_battle_replay_list";

// Keys
inline constexpr char KEY_LIMIT[] = "key_limit";
inline constexpr char KEY_REPLAY_FRAMES[] = "key_replay_frames";
inline constexpr char KEY_REPLAY_ERRORS[] = "key_replay_errors";
inline constexpr char KEY_BATTLES[] = "key_battles";
inline constexpr char KEY_REPLAY_DOWNLOAD_ID[] = "key_replay_download_id";
inline constexpr char KEY_REPLAY_CHUNK_INDEX[] = "key_replay_chunk_index";
inline constexpr char KEY_REPLAY_CHUNK_COUNT[] = "key_replay_chunk_count";
inline constexpr char KEY_REPLAY_CHUNK_SIZE[] = "key_replay_chunk_size";
inline constexpr char KEY_REPLAY_CHUNK_DATA[] = "key_replay_chunk_data";
inline constexpr char KEY_REPLAY_FORMAT_VERSION[] = "key_replay_format_version";
inline constexpr char KEY_REPLAY_COMPRESSION[] = "key_replay_compression";
inline constexpr char KEY_REPLAY_COMPRESSED_BYTES[] = "key_replay_compressed_bytes";
inline constexpr char KEY_REPLAY_UNCOMPRESSED_BYTES[] = "key_replay_uncompressed_bytes";
inline constexpr char KEY_REPLAY_CHECKSUM_MD5[] = "key_replay_checksum_md5";
inline constexpr char KEY_REPLAY_FRAME_COUNT[] = "key_replay_frame_count";
inline constexpr char KEY_REPLAY_CAPTURED_WITH_ERRORS[] = "key_replay_captured_with_errors";
inline constexpr char KEY_BEFORE_BATTLE_ID[] = "key_before_battle_id";
inline constexpr char KEY_STARTED_AT[] = "started_at";
inline constexpr char KEY_SEQ[] = "seq";
inline constexpr char KEY_STATE_NAME[] = "state_name";
inline constexpr char KEY_PAYLOAD_JSON[] = "payload_json";

/// Why a replay is refused, or a chunk of its download: the client tells apart the first two, a refusal for any other
/// reason being neither.
enum class ReplayRefusal { Forbidden, NotFound, DownloadUnknown, ChunkInvalid };
template <>
struct WireNames<ReplayRefusal> {
    static constexpr auto NAMES =
        wireTable<ReplayRefusal::ChunkInvalid>("battle_replay_forbidden", "battle_replay_not_found",
                                               "battle_replay_download_unknown", "battle_replay_chunk_invalid");
};

/// Why a battle's diagnostic report is refused. The client refuses a file itself for the last two as well.
enum class DiagnosticRefusal { NotTestUser, FileTooLarge, FileInvalid };
template <>
struct WireNames<DiagnosticRefusal> {
    static constexpr auto NAMES = wireTable<DiagnosticRefusal::FileInvalid>(
        "test_user_required", "diagnostic_file_too_large", "invalid_diagnostic_file");
};

}  // namespace brannoc
