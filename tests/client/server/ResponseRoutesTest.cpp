#include "client/server/HubFixture.h"
#include "client/server/hub/ResponseRouter.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "protocol/Literature.h"

#include <algorithm>

namespace brannoc {
namespace {

/// Every quoted name of the protocol's response list, but its prefixes, whose names are listed in full as well.
StringArray protocolResponses() {
    const StringArray pieces = split(readFile(PROTOCOL_RESPONSES_HEADER), "\"");
    StringArray responses;
    for (std::size_t i = 1; i < pieces.size(); i += 2) {
        if (!pieces[i].ends_with('_'))
            responses.push_back(pieces[i]);
    }
    return responses;
}

using ResponseRoutes = HubFixture;

// An answer or a push without a route would be dropped without a word, and its feature would wait for ever.
TEST_F(ResponseRoutes, EveryResponseThatTheGameNamesHasARoute) {
    const StringArray responses = protocolResponses();
    ASSERT_NE(std::ranges::count(responses, CMD_CLAN_STATE), 0);

    const StringArray routes = hub.router().responses();
    StringArray unrouted;
    std::ranges::copy_if(responses, std::back_inserter(unrouted),
                         [&](const std::string& name) { return std::ranges::count(routes, name) == 0; });
    // The router takes telemetry's acknowledgements itself, before any route.
    EXPECT_EQ(unrouted, StringArray{CMD_TELEMETRY_BATCH});
}

}  // namespace
}  // namespace brannoc
