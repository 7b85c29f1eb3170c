#pragma once

// The keys that the messages of every feature carry, and the answer that refuses any request.

namespace brannoc {

// Answers
inline constexpr char CMD_REQUEST_REJECTED[] = "cmd_request_rejected";

}  // namespace brannoc
