/*
 * Opens the support channel when a sign-in is answered with the schema that this build speaks, and
 * closes it when a new sign-in starts. Requests and change notices are dropped while it is closed;
 * an answer that can be read is passed on whatever the channel's state.
 */
#include "client/server/traffic/SupportTraffic.h"

#include "platform/core/Runtime.h"
#include "protocol/Session.h"
#include "protocol/SignIn.h"
#include "protocol/Support.h"

namespace brannoc {

SupportTraffic& SupportTraffic::instance() {
    return service<SupportTraffic>();
}

SupportTraffic::SupportTraffic() {
    listen(hub(), hook::AUTH_STARTING, &SupportTraffic::onAuthStarting);
    listen(hub(), hook::AUTH_ANSWERED, &SupportTraffic::onAuthAnswered);
    route(CMD_SUPPORT, &SupportTraffic::onResult);
    route(CMD_SUPPORT_CHANGED, &SupportTraffic::onChanged);
}

void SupportTraffic::requestSupport(const SupportRequest& request) {
    if (_schema == SUPPORT_SCHEMA)
        sendToZone(REQ_SUPPORT, supportRequestFields(request));
}

void SupportTraffic::onAuthStarting() {
    // Zeroed before the event, so that a listener asking for the schema or the account already
    // gets 0.
    _schema = _accountId = 0;
    publish(SUPPORT_SESSION_RESET);
}

void SupportTraffic::onAuthAnswered(const hook::AuthAnswer& answer) {
    // A failed answer leaves both at 0, whatever account data it carries.
    _schema = answer.success ? answer.account.supportSchema : 0;
    _accountId = answer.success ? answer.account.userId : 0;
}

void SupportTraffic::onResult(const TypedObject& params) {
    if (const std::optional<SupportAnswer> answer = readSupportAnswerFields(params))
        publish(SUPPORT_RESULT, *answer);
}

void SupportTraffic::onChanged(const TypedObject& /*params*/) {
    if (_schema == SUPPORT_SCHEMA)
        publish(SUPPORT_CHANGED);
}

}  // namespace brannoc
