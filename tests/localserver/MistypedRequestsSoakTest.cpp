/*
 * Runs the full set of wrong forms over each field of the routes and each kind of message, then
 * many rounds of noise.
 */
#include "localserver/MistypedRequests.h"

namespace brannoc::localserver {
namespace {

using MistypedRequestsSoak = MistypedRequests;

TEST_F(MistypedRequestsSoak, EveryFieldOfEveryRouteInEveryForm) {
    // The untouched fields hold a number in one pass and text in the other.
    for (const TypedValue& base : {TypedValue(1), TypedValue("1")})
        for (const auto& [request, fields] : routes())
            sweep(request, base, wrongForms());
    expectOthersServed();
    RecordProperty("requests", sent());
}

TEST_F(MistypedRequestsSoak, MalformedFramesOfEveryKind) {
    sweepMessages(wrongForms());
    sendNoise(20'000, 7);
    expectOthersServed();
}

}  // namespace
}  // namespace brannoc::localserver
