#include "localserver/ServerFixture.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

/// Every quoted name of the protocol's request list, so that a request is covered from the day it is named. A prefix
/// (the challenge's) is left out: the names built from it are listed in full as well.
StringArray protocolRequests() {
    const StringArray pieces = split(readFile(PROTOCOL_REQUESTS_HEADER), "\"");
    StringArray requests;
    for (std::size_t i = 1; i < pieces.size(); i += 2) {
        if (!pieces[i].ends_with('_'))
            requests.push_back(pieces[i]);
    }
    return requests;
}

using Routes = ServerFixture;

TEST_F(Routes, EveryRequestThatTheGameNamesHasAHandler) {
    const StringArray requests = protocolRequests();
    ASSERT_NE(std::ranges::count(requests, REQ_USER_SIGNUP), 0);

    const StringArray routes = server().router().requests();
    StringArray unanswered;
    std::ranges::copy_if(requests, std::back_inserter(unanswered),
                         [&](const std::string& name) { return std::ranges::count(routes, name) == 0; });
    EXPECT_EQ(unanswered, StringArray());
}

}  // namespace
}  // namespace brannoc::localserver
