/*
 * Plays the server's side of the client's connection from memory, and brings the client into the
 * lobby before a test begins. Frames for the client queue up as bytes until its link is polled,
 * and bytes from the client gather in a frame reader until a test takes them out. The network has
 * to be in place before the client connects, and the login comes before the room. Since deliver()
 * runs a turn after queueing its frame, a test can look at the outcome right after the call.
 */
#include "client/server/HubFixture.h"

#include "battle/config/ConfigCheck.h"
#include "battle/config/GameConfig.h"
#include "client/log/GameLog.h"
#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/manager/inventory/WildCartridgeManager.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/SessionTraffic.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/telemetry/TelemetryQueue.h"
#include "platform/core/Text.h"
#include "platform/net/Network.h"
#include "protocol/Account.h"
#include "protocol/Login.h"
#include "protocol/Rooms.h"

namespace brannoc {

// The queue and the reader belong to the far end and not to a link, so a client that connects
// again goes on with the same ones. Links refer back to this object, which therefore has to
// outlive them.
class HubFixture::FarEnd final : public Network {
public:
    std::unique_ptr<Link> connect(const std::string& /*host*/, int /*port*/) override {
        return std::make_unique<Pipe>(*this);
    }
    std::unique_ptr<Transfer> request(const HttpRequest& /*request*/) override {
        throw std::logic_error("The far end speaks no HTTP");
    }

    std::string toClient;
    wire::FrameReader fromClient;
    bool answersPings = true;

private:
    class Pipe final : public Link {
    public:
        explicit Pipe(FarEnd& end) : _end(end) {}
        // The link opens at its first poll, not when it is made. The exchange hands over all the
        // queued bytes at once and leaves the queue empty, so no frame arrives twice.
        std::string poll() override {
            markOpen();
            return std::exchange(_end.toClient, {});
        }
        // Two readers get the same bytes because next() takes a message out: looking for pings in
        // fromClient would swallow the requests that a test wants to see. Pings thus also turn up
        // in takeMessages(). The pong repeats the ping's id and waits for the next poll.
        void send(std::string_view bytes) override {
            _end.fromClient.feed(bytes);
            _pings.feed(bytes);
            while (const auto message = _pings.next()) {
                if (message->kind == wire::Kind::Ping && _end.answersPings)
                    _end.toClient += wire::encodeFrame(wire::Kind::Pong, {{wire::ID, message->body.getLong(wire::ID)}});
            }
        }

    private:
        FarEnd& _end;
        wire::FrameReader _pings;
    };
};

HubFixture::HubFixture() : HubFixture([] {}) {}

HubFixture::HubFixture(const std::function<void()>& beforeConnecting) : _farEnd(std::make_shared<FarEnd>()) {
    // As the game starts them, for the chests and the wild cards that answers carry.
    WildCartridgeManager::instance();
    PlayerInventoryManager::instance();
    beforeConnecting();
    useNetwork(_farEnd);
    // This listener has to be there before logIn() below, or the game data of the first login
    // would be lost. A refused login leaves the configs as they were.
    watcher.listen(hub, LOGIN, [](const LoginResult& result) {
        if (result.success)
            loginConfigs() = result.configs;
    });
    connect();
    logIn();
    join(VAL_LOBBY_ROOM_NAME);
    UserData::instance().enter({.userID = USER_ID, .username = "Ann", .playerTag = "#ANN"});
    // Throws away what the client sent while it connected, logged in and joined, so that a test's
    // first count holds only its own requests.
    takeMessages();
}

void HubFixture::answerPings(bool answer) {
    _farEnd->answersPings = answer;
}

void HubFixture::connect() {
    ServerManager::instance().connect();
    tick(2);
}

void HubFixture::logIn(const TypedObject& answer) {
    SessionTraffic::instance().login("Ann");
    // The 1 is the user's id on the connection, which join() lists again among the room's users.
    // It is separate from USER_ID, the 7 of the account.
    deliver(wire::Kind::LoggedIn, {{wire::ID, 1}, {wire::NAME, "Ann"}, {wire::PARAMS, answer}});
}

void HubFixture::join(std::string_view room, const TypedObject& variables) {
    deliver(wire::Kind::Joined,
            {{wire::NAME, room}, {wire::VARIABLES, variables}, {wire::USERS, TypedArray{TypedObject{{wire::ID, 1}}}}});
}

TypedObject HubFixture::loginAnswer() {
    const auto config = battle::loadGameConfig(Runtime::current().packagePath("data"));
    // The documents belong to the loaded config, so config has to stay in scope until the answer
    // is built.
    const battle::ConfigDocuments& documents = config->documents();
    return loginAnswerFields({.gameData = {.tanks = documents.tankConfig,
                                           .weapons = documents.weaponConfig,
                                           .upgrades = documents.upgradesConfig,
                                           .progress = documents.progressConfig,
                                           .bots = Value::object(),
                                           .gemPerSecond = 0.5}});
}

void HubFixture::deliver(wire::Kind kind, const TypedObject& body) {
    _farEnd->toClient += wire::encodeFrame(kind, body);
    tick();
}

void HubFixture::respond(std::string_view name, const TypedObject& params) {
    deliver(wire::Kind::Response, {{wire::NAME, name}, {wire::PARAMS, params}});
}

std::vector<wire::Message> HubFixture::takeMessages() {
    std::vector<wire::Message> messages;
    while (auto message = _farEnd->fromClient.next())
        messages.push_back(std::move(*message));
    return messages;
}

// Messages of other names are lost: after a call for one name, a call for another finds nothing
// that was sent before. A test that needs both has to go through takeMessages() once.
std::vector<TypedObject> HubFixture::takeRequests(std::string_view name) {
    std::vector<TypedObject> requests;
    for (const auto& [kind, body] : takeMessages()) {
        if (kind == wire::Kind::Request && body.getString(wire::NAME) == name)
            requests.push_back(body.getObject(wire::PARAMS));
    }
    return requests;
}

std::vector<Value> HubFixture::telemetryEvents(std::string_view name) {
    std::vector<Value> events;
    for (const TelemetryRecord& record : TelemetryManager::instance().queue().records()) {
        if (record.property == name)
            events.push_back(record.data);
    }
    return events;
}

const StringArray& HubFixture::logLines(std::string_view text) {
    GameLog::setVerbose(true);
    const auto lines = std::make_shared<StringArray>();
    // The listener shares the list with the caller's reference, which therefore holds only as long
    // as the watcher keeps the listener. The text is copied because the view may end with the
    // call.
    watcher.listen(GameLog::lines(), GameLog::LINE_PRINTED, [lines, text = std::string(text)](const std::string& line) {
        if (contains(line, text))
            lines->push_back(line);
    });
    return *lines;
}

}  // namespace brannoc
