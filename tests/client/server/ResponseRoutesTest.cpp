#include "client/server/HubFixture.h"
#include "client/server/hub/ResponseRouter.h"
#include "protocol/Clans.h"
#include "protocol/Telemetry.h"
#include "support/ProtocolNames.h"

#include <algorithm>

namespace brannoc {
namespace {

using ResponseRoutes = HubFixture;

// An answer or a push without a route would be dropped without a word, and its feature would wait for ever.
TEST_F(ResponseRoutes, EveryResponseThatTheGameNamesHasARoute) {
    const StringArray responses = protocolNames("CMD_");
    ASSERT_NE(std::ranges::count(responses, CMD_CLAN_STATE), 0);

    const StringArray routes = ResponseRouter::instance().responses();
    StringArray unrouted;
    std::ranges::copy_if(responses, std::back_inserter(unrouted),
                         [&](const std::string& name) { return std::ranges::count(routes, name) == 0; });
    // The router takes telemetry's acknowledgements itself, before any route.
    EXPECT_EQ(unrouted, StringArray{CMD_TELEMETRY_BATCH});
}

}  // namespace
}  // namespace brannoc
