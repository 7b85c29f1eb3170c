#pragma once

// Keeps the latest of what clients report: telemetry batches and recorded events.

#include "localserver/Feature.h"

namespace brannoc::localserver {

class Telemetry final : public Feature {
public:
    explicit Telemetry(Server& server);

private:
    TypedObject takeBatch(const Request& request);
    void recordEvent(const Request& request);
    void store(UserId user, const std::string& eventId, std::string_view property, std::string_view json);
    std::string listEvents(const Arguments& arguments);
};

}  // namespace brannoc::localserver
