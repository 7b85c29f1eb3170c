#pragma once

// The keys with which every feature's answers say whether they succeeded and why not, and the answer that refuses any
// request. Nearly every message's code reads or writes them, and no feature adds to them: a feature's own keys are in
// its own header, those that several features share in Common.h.

namespace brannoc {

// Answers
inline constexpr char CMD_REQUEST_REJECTED[] = "cmd_request_rejected";

// Keys
inline constexpr char KEY_SUCCESS[] = "key_success";
inline constexpr char KEY_MESSAGE[] = "key_message";
inline constexpr char KEY_MESSAGE_ID[] = "key_message_id";
inline constexpr char KEY_REASON[] = "key_reason";
/// The request that a refusal answers.
inline constexpr char KEY_REQUEST[] = "key_request";
inline constexpr char KEY_REASON_CODE[] = "key_reason_code";

// Reason codes
/// Of a request that comes before the player has signed in: it may be sent again once they have.
inline constexpr char REFUSED_NOT_AUTHENTICATED[] = "not_authenticated";

}  // namespace brannoc
