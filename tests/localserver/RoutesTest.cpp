/*
 * Checks that each request named by the protocol has a route, gathering the names without one so
 * that a failure shows them all.
 */
#include "localserver/ServerFixture.h"
#include "protocol/Account.h"
#include "support/ProtocolNames.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

using Routes = ServerFixture;

TEST_F(Routes, EveryRequestThatTheGameNamesHasAHandler) {
    const StringArray requests = protocolNames("REQ_");
    // Without this check an empty list of names would let the test pass.
    ASSERT_NE(std::ranges::count(requests, REQ_USER_SIGNUP), 0);

    const StringArray routes = server().router().requests();
    StringArray unanswered;
    std::ranges::copy_if(requests, std::back_inserter(unanswered),
                         [&](const std::string& name) { return std::ranges::count(routes, name) == 0; });
    EXPECT_EQ(unanswered, StringArray());
}

}  // namespace
}  // namespace brannoc::localserver
