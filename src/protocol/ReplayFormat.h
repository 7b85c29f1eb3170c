#pragma once

// A stored battle is a JSON document of frames, compressed and sent in chunks. These are its names and its limits.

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

}  // namespace brannoc::replay
