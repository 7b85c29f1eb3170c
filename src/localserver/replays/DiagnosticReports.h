#pragma once

// Takes the recordings that test accounts send of a battle that went wrong, and keeps them for the operator.

#include "localserver/Feature.h"

namespace brannoc::localserver {

class DiagnosticReports final : public Feature {
public:
    explicit DiagnosticReports(Server& server);

private:
    TypedObject receive(const Request& request);
    std::string show(const Arguments& arguments);
};

}  // namespace brannoc::localserver
