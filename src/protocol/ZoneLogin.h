#pragma once

// What a client tells of itself as it logs in to the zone, before any account is proven. The client writes it and the
// server reads it with the pair below; the server keeps it with the connection.

#include "platform/net/TypedObject.h"

#include <string>

namespace brannoc {

struct ZoneLoginRequest {
    bool operator==(const ZoneLoginRequest&) const = default;

    /// The system that the game runs on, in three capitals, such as "LNX".
    std::string platform;
    /// Of the game.
    std::string version;
    /// Where the game was installed from.
    std::string store;
    /// The language that the game speaks.
    std::string language;
};

TypedObject zoneLoginParams(const ZoneLoginRequest& request);
/// Reads loosely, as the fields of a message read: what the request lacks is empty.
ZoneLoginRequest readZoneLoginRequest(const TypedObject& params);

}  // namespace brannoc
