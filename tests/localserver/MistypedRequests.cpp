/*
 * Feeds a local server wrong requests, messages and raw bytes, and fails the test when a refusal
 * moves a balance or the server reports an error. The constructor reads the server's sources to
 * learn which keys go with each route, and the sweeps build their parameters from that table.
 * Requests and messages go out through one signed-in player, who is renewed on demand because an
 * attempt may cost the session; noise comes from sessions of its own. A second player stays idle
 * meanwhile and shows at the end whether others are still served.
 */
#include "localserver/MistypedRequests.h"

#include "localserver/player/Players.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/net/Wire.h"
#include "protocol/Account.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Player.h"
#include "support/ProtocolNames.h"

#include <filesystem>
#include <regex>

namespace brannoc::localserver {
namespace {

namespace fs = std::filesystem;

constexpr char PLAYER[] = "Mallory";
constexpr char SETTINGS[] = "level=12 gems=100000 coins=1000000 tutorial=done";

/// Every request that a source of the server names, with the keys that the same source names, itself or through the
/// protocol's readers that it calls and the lists of a request's keys that it takes from the protocol.
std::map<std::string, StringArray> fieldsOfRequests() {
    const std::map<std::string, std::string> names = protocolConstants();
    const std::map<std::string, std::set<std::string>> spoken = protocolFunctionConstants();
    const std::regex word(R"(\b(REQ|KEY)_[A-Z0-9_]+\b)");
    const std::regex call(R"(\b(read\w*|\w+Echo|\w+Identity)\()");
    std::map<std::string, std::set<std::string>> fields;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(LOCALSERVER_FOLDER)) {
        if (!entry.is_regular_file())
            continue;
        const std::string text = readFile(entry.path().string());
        std::set<std::string> requests;
        std::set<std::string> keys;
        for (std::sregex_iterator match(text.begin(), text.end(), word), end; match != end; ++match) {
            const auto name = names.find(match->str());
            if (name != names.end())
                (match->str().starts_with("REQ_") ? requests : keys).insert(name->second);
        }
        for (std::sregex_iterator match(text.begin(), text.end(), call), end; match != end; ++match) {
            const auto function = spoken.find((*match)[1]);
            if (function == spoken.end())
                continue;
            for (const std::string& constant : function->second) {
                if (constant.starts_with("KEY_"))
                    keys.insert(names.at(constant));
            }
        }
        // Keys are gathered for the whole source, so two requests named in one file both get every
        // key of that file. A file that names no request adds nothing.
        for (const std::string& request : requests)
            fields[request].insert(keys.begin(), keys.end());
    }
    std::map<std::string, StringArray> result;
    for (const auto& [request, keys] : fields)
        result[request] = StringArray(keys.begin(), keys.end());
    return result;
}

bool refused(const TypedObject& answer) {
    return !answer.getBool(KEY_SUCCESS);
}

}  // namespace

MistypedRequests::MistypedRequests() {
    const std::map<std::string, StringArray> fields = fieldsOfRequests();
    // A route that no source names gets an empty list: sweep then sends nothing for it, while
    // sweepAllAtOnce still sends one request without parameters for each form.
    for (const std::string& request : server().router().requests())
        _routes[request] = fields.contains(request) ? fields.at(request) : StringArray{};
    // Clients live in the fixture's list, where later joins do not move them, so this pointer and
    // _player hold until restart() clears the list.
    _bystander = &join("Bystander", SETTINGS);
}

ScriptedClient& MistypedRequests::player() {
    // A request may end the session, or change the account that it speaks for: then the player signs in again.
    if (!_player || !_player->isConnected() || _player->user() == 0 ||
        !refusalOf(_player->call(REQ_DATABASE_CURRENT_TIME)).empty()) {
        // The account is created once; afterwards a new connection signs in to it, so its balances
        // carry over from one attempt to the next.
        if (!_player) {
            _player = &join(PLAYER, SETTINGS);
        } else {
            _player = &connect();
            EXPECT_EQ(refusalOf(_player->signIn(PLAYER)), "");
        }
    }
    return *_player;
}

// Balances are read before the request and again after its responses. A refusal must leave the two
// equal, while an accepted request may spend, but not below zero.
void MistypedRequests::send(const std::string& request, const TypedObject& params, const WrongForm& wrong,
                            const std::string& field) {
    const std::string form = concat(field, " ", wrong.name);
    ScriptedClient& client = player();
    Players& players = feature<Players>();
    const TypedObject before = players.balances(client.user());
    ++_sent;
    client.send(request, params);
    for (const ScriptedClient::Response& response : client.takeAll()) {
        if (response.name == CMD_REQUEST_REJECTED || (response.params.has(KEY_SUCCESS) && refused(response.params))) {
            const TypedObject after = players.balances(client.user());
            EXPECT_EQ(toJson(after.toValue()), toJson(before.toValue())) << request << ", " << form;
        }
    }
    for (const TypedField& balance : players.balances(client.user()))
        EXPECT_GE(balance.value.asDouble(), 0) << request << ", " << form << ": " << balance.key;
    // Taking the errors here ties them to this request and keeps the fixture's destructor from
    // reporting them again.
    for (const std::string& error : takeErrors())
        ADD_FAILURE() << request << ", " << form << ": " << error;
    // A form can end the session only if a field carries it: for a route without fields the
    // parameters stay empty, and the player must still be connected.
    EXPECT_EQ(client.isConnected(), !wrong.endsSession || params.empty()) << request << ", " << form;
}

// Each request starts from a fresh copy of the base values, so one field is wrong at a time: 3
// fields and 5 forms make 15 requests.
void MistypedRequests::sweep(const std::string& request, const TypedValue& base, const std::vector<WrongForm>& forms) {
    const StringArray& fields = _routes.at(request);
    TypedObject all;
    for (const std::string& field : fields)
        all.put(field, base);
    for (const std::string& field : fields) {
        for (const WrongForm& form : forms) {
            TypedObject params = all;
            // A form without a value stands for a missing field.
            if (form.value)
                params.put(field, *form.value);
            else
                params.remove(field);
            send(request, params, form, field);
        }
    }
}

void MistypedRequests::sweepAllAtOnce(const std::string& request, const std::vector<WrongForm>& forms) {
    for (const WrongForm& form : forms) {
        TypedObject params;
        if (form.value) {
            for (const std::string& field : _routes.at(request))
                params.put(field, *form.value);
        }
        send(request, params, form, "every field");
    }
}

void MistypedRequests::sweepMessages(const std::vector<WrongForm>& forms) {
    const StringArray fields{wire::CODE,    wire::GROUP,  wire::HOST,   wire::ID,        wire::LEAVE,
                             wire::NAME,    wire::PARAMS, wire::REASON, wire::ROOM,      wire::ROOMS,
                             wire::SECONDS, wire::USER,   wire::USERS,  wire::VARIABLES, wire::ZONE};
    const auto last = static_cast<int>(wire::Kind::Goodbye) + 1;
    for (int kind = 0; kind <= last; ++kind) {
        for (const WrongForm& form : forms) {
            if (form.endsSession || !form.value)
                continue;
            // It fills up while the fields go out singly, so each form takes 15 messages with one
            // field and a last one with all 15.
            TypedObject all;
            for (const std::string& field : fields) {
                all.put(field, *form.value);
                sendMessage(static_cast<wire::Kind>(kind), {{field, *form.value}}, concat(field, " ", form.name));
            }
            sendMessage(static_cast<wire::Kind>(kind), all, "every field " + form.name);
        }
    }
}

// No message may move a balance, whatever the answer, so the answers are ignored. The session may
// end here; the next call to player() then opens another.
void MistypedRequests::sendMessage(wire::Kind kind, const TypedObject& body, const std::string& form) {
    ScriptedClient& client = player();
    Players& players = feature<Players>();
    const TypedObject before = players.balances(client.user());
    ++_sent;
    client.sendMessage(kind, body);
    client.takeAll();
    const std::string message = concat("message ", static_cast<int>(kind), ", ", form);
    EXPECT_EQ(toJson(players.balances(client.user()).toValue()), toJson(before.toValue())) << message;
    for (const std::string& error : takeErrors())
        ADD_FAILURE() << message << ": " << error;
}

void MistypedRequests::sendNoise(int rounds, std::uint64_t seed) {
    Random dice(seed);
    const std::string frame = wire::encodeFrame(wire::Kind::Request, {{wire::NAME, REQ_USER_STATS}});
    for (int round = 0; round < rounds; ++round) {
        ScriptedClient& stranger = connect();
        std::string bytes(static_cast<std::size_t>(dice.integer(1, 600)), '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(dice.next());
        // Half of them follow a whole frame, or start as one and stop short.
        if (dice.chance(0.5)) {
            if (dice.chance(0.5))
                bytes.insert(0, frame);
            else
                bytes = frame.substr(0, dice.next() % frame.size());
        }
        // Pieces are cut without regard to frames, and substr shortens the last one. With 100
        // bytes and pieces of 64 and 50, the second carries 36 and `at` ends at 114, past the
        // size.
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t piece = static_cast<std::size_t>(dice.integer(1, 64));
            // The stranger was the last to connect, so the newest session id is its own.
            server().receive(server().sessions().lastId(), std::string_view(bytes).substr(at, piece));
            at += piece;
        }
        stranger.takeAll();
        stranger.disconnect();
        ++_sent;
    }
    for (const std::string& error : takeErrors())
        ADD_FAILURE() << "noise: " << error;
}

// The bystander's session is the one opened in the constructor, so an answer also shows that it
// outlived all that the others sent.
void MistypedRequests::expectOthersServed() {
    EXPECT_EQ(refusalOf(_bystander->call(REQ_USER_STATS)), "");
}

}  // namespace brannoc::localserver
