#include "localserver/MistypedRequests.h"
#include "protocol/Chests.h"

namespace brannoc::localserver {
namespace {

// Every route with all its fields in each wrong form, and one field at a time in a few; the soak tries every form on
// every field.
TEST_F(MistypedRequests, NeitherCrashTheServerNorPayForRefusals) {
    ASSERT_GE(routes().size(), 100U);
    ASSERT_FALSE(routes().at(REQ_CHEST_UNLOCK).empty());
    const std::vector<WrongForm> few{wrongForms()[0], wrongForms()[5], wrongForms()[12], wrongForms()[16],
                                     wrongForms().back()};
    for (const auto& [request, fields] : routes()) {
        sweepAllAtOnce(request, wrongForms());
        sweep(request, 1, few);
    }
    expectOthersServed();
    RecordProperty("requests", sent());
}

// Frames of any kind with their own fields mistyped, and bytes that are no frame at all.
TEST_F(MistypedRequests, MalformedFramesEndNothingButTheirOwnSession) {
    const std::vector<WrongForm>& forms = wrongForms();
    sweepMessages({forms[1], forms[5], forms[12], forms[16], forms[18], forms[21], forms[22]});
    sendNoise(300, 1);
    expectOthersServed();
}

}  // namespace
}  // namespace brannoc::localserver
