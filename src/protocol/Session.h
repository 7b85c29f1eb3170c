#pragma once

// What the answers to a sign-in switch on besides the account, what both ends of this build speak of them, and the
// timing of a request. The answer to the zone login is in Login.h.

namespace brannoc {

// What the answers to sign-up and validation switch on, and the timing of a request
inline constexpr char KEY_SUPPORT_SCHEMA[] = "supportSchema";
inline constexpr char KEY_TELEMETRY_SCHEMA[] = "telemetrySchema";
inline constexpr char KEY_TELEMETRY_ACCOUNT_ID[] = "telemetryAccountId";
inline constexpr char KEY_TELEMETRY_ENVIRONMENT[] = "telemetryEnvironment";
inline constexpr char KEY_TELEMETRY_SERVER_ID[] = "telemetryServerId";
inline constexpr char KEY_TELEMETRY_REQUEST_ID[] = "telemetryRequestId";
inline constexpr char KEY_TELEMETRY_SERVER_MS[] = "telemetryServerMs";

// The versions that both ends of this build speak
inline constexpr int TELEMETRY_SCHEMA = 2;
inline constexpr int SUPPORT_SCHEMA = 1;

}  // namespace brannoc
