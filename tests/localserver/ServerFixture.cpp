/*
 * Starts a server on a temporary folder and a virtual clock, and collects the errors it reports
 * until a test takes them or the destructor turns them into failures. Folder and clock outlive a
 * restart, so data and time carry on, while clients do not.
 */
#include "localserver/ServerFixture.h"

#include "platform/core/Files.h"
#include "protocol/AnswerKeys.h"

namespace brannoc::localserver {

ServerFixture::ServerFixture(std::function<void(ServerOptions&)> adjust) : _adjust(std::move(adjust)) {
    restart();
}

ServerFixture::~ServerFixture() {
    _clients.clear();
    for (const std::string& error : _errors)
        ADD_FAILURE() << error;
}

ScriptedClient& ServerFixture::join(const std::string& name, std::string_view settings) {
    command(concat("create \"", name, "\" secret ", settings));
    ScriptedClient& client = connect();
    EXPECT_EQ(refusalOf(client.signIn(name)), "");
    return client;
}

void ServerFixture::advance(Millis duration, Millis stepMs) {
    // The last step is cut to what is left: 120 ms in steps of 50 go as 50, 50 and 20.
    for (Millis left = duration; left > 0; left -= stepMs) {
        _clock.advance(static_cast<double>(std::min(left, stepMs)));
        _server->step();
    }
}

void ServerFixture::restart() {
    // The clients refer to the server that is about to be replaced, so they must go first.
    _clients.clear();
    ServerOptions options{.dataFolder = _folder.path(),
                          .packageFolder = defaultPackageFolder(),
                          .seed = 1,
                          .cheapPasswords = true,
                          .onError = [this](const std::string& error) { _errors.push_back(error); }};
    if (_adjust)
        _adjust(options);
    _server.emplace(std::move(options), _clock);
}

std::string refusalOf(const TypedObject& answer) {
    if (answer.getBool(KEY_SUCCESS))
        return "";
    return answer.getString(KEY_REASON,
                            answer.getString(KEY_REASON_CODE, answer.getString(KEY_MESSAGE_ID, "no reason")));
}

}  // namespace brannoc::localserver
