#include "client/manager/SupportManager.h"
#include "client/server/HubFixture.h"
#include "platform/core/Json.h"
#include "protocol/Account.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Common.h"
#include "protocol/Session.h"
#include "protocol/Support.h"

namespace brannoc {
namespace {

/// Signed in to a server that has the in-game desk.
class SupportManagerTest : public HubFixture {
protected:
    SupportManagerTest() {
        respond(CMD_VALIDATE_CREDENTIALS,
                {{KEY_SUCCESS, true}, {KEY_DB_USER_ID, USER_ID}, {KEY_LANGUAGE, "en"}, {KEY_SUPPORT_SCHEMA, 1}});
    }

    /// The desk's requests sent since the last call.
    std::vector<Value> sent() {
        std::vector<Value> requests;
        for (const TypedObject& params : takeRequests(REQ_SUPPORT))
            requests.push_back(parseJson(params.getString(KEY_SUPPORT_PAYLOAD)));
        return requests;
    }
    void answer(const Value& request, Value fields = Value::object()) {
        fields.set("requestId", request["requestId"]);
        fields.set("success", true);
        respond(CMD_SUPPORT, {{KEY_SUPPORT_PAYLOAD, toJson(fields)}});
    }

    SupportManager& support = SupportManager::instance();
};

// Opening the desk asks for the unread count first and then for the first page of tickets.
TEST_F(SupportManagerTest, OpeningAsksForTheCountAndThenTheList) {
    ASSERT_TRUE(support.available());
    for (const Value& request : sent())
        answer(request);
    support.open();
    std::vector<std::string> actions;
    for (const Value& request : sent())
        actions.push_back(request["action"].asText());
    EXPECT_EQ(actions, (std::vector<std::string>{"sync", "list"}));
}

}  // namespace
}  // namespace brannoc
