#pragma once

// The operator's hand on the server itself: its calendar and its fault switches.

#include "localserver/Feature.h"

namespace brannoc::localserver {

class Operations final : public Feature {
public:
    explicit Operations(Server& server);

private:
    std::string moveClock(const Arguments& arguments);
    std::string switchFault(const Arguments& arguments);
    std::string dropResponses(const Arguments& arguments);
    std::string delayResponse(const Arguments& arguments);
    std::string kick(const Arguments& arguments);
};

}  // namespace brannoc::localserver
