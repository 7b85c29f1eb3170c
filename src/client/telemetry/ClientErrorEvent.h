#pragma once

/// The telemetry's "client_error": which part of the game failed, and how.

#include "platform/core/Value.h"

#include <optional>
#include <string>

namespace brannoc {

inline constexpr char CLIENT_ERROR_EVENT[] = "client_error";

struct ClientErrorEvent {
    /// The members in the order that telemetry has always kept them; those that are not set are left out.
    Value document() const;

    std::string subsystem;
    /// What the part was doing, where it does more than one thing.
    std::optional<std::string> operation = {};
    std::string errorCode;
    /// "error" or "warning", where the part tells them apart.
    std::optional<std::string> severity = {};
    std::optional<bool> recoverable = {};
};

/// Equal errors are those of one part, code and operation: "-" stands for each that an event lacks, whatever its kind.
std::string clientErrorKind(const Value& document);

}  // namespace brannoc
