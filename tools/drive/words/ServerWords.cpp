// The operator, the network and the other players.

#include "drive/Journey.h"
#include "localserver/Server.h"
#include "localserver/transport/MemoryNetwork.h"
#include "localserver/transport/ScriptedClient.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cstdio>

namespace brannoc::drive {
namespace {

// Trimmed, so that a command with nothing to say gives an empty text, and a remembered answer
// carries no line break at its end.
std::string operate(Journey& journey, Words command) {
    return trim(journey.game().server().command(joined(command)));
}

void link(Journey& journey, Words arguments) {
    localserver::MemoryNetwork& network = journey.game().network();
    const std::string& change = wordAt(arguments, 0);
    if (change == "cut") {
        network.cut();
    } else if (change == "down" || change == "up") {
        // `down` lasts until a later `up`.
        network.setReachable(change == "up");
    } else if (change == "silent") {
        network.silence();
    } else if (change == "socket-closed") {
        network.setSocketPortOpen(false);
    } else {
        throw JourneyError("a link can be cut, down, silent, up or socket-closed");
    }
}

// Gives each JSON value the type that a request is to carry. The order of the tests matters: an
// integer is also a number, so it has to be asked for first.
TypedObject typedFrom(const Value& json) {
    TypedObject typed;
    for (const auto& [key, value] : json.members()) {
        if (value.isBool()) {
            typed.put(key, value.asBool());
        } else if (value.isInteger()) {
            // A value that survives the narrowing goes as a 32-bit integer, otherwise as a 64-bit
            // one: 5 is put as an int, 5000000000 is not.
            value.asInt() == value.asInt64() ? typed.put(key, value.asInt()) : typed.put(key, value.asInt64());
        } else if (value.isNumber()) {
            typed.put(key, value.asNumber());
        } else if (value.isArray()) {
            // The first element decides for the whole array, so numbers and texts cannot be mixed
            // in one.
            value[0].isNumber() ? typed.put(key, value.asInts()) : typed.put(key, value.asTexts());
        } else if (value.isObject()) {
            typed.put(key, typedFrom(value));
        } else {
            // Takes the strings, and whatever else has matched none of the tests, such as null.
            typed.put(key, value.asText());
        }
    }
    return typed;
}

void other(Journey& journey, Words arguments) {
    localserver::ScriptedClient& client = journey.game().other(wordAt(arguments, 0));
    // Done at every mention, so `other` with a name and nothing more is enough to make that
    // player's ID available to the script.
    journey.remember(arguments[0], concat(client.user()));
    if (arguments.size() == 1) {
        return;
    }
    const std::string& action = arguments[1];
    if (action == "send") {
        const std::string& request = wordAt(arguments, 2);
        // JSON with spaces in it arrives as several words and is joined before parsing. A request
        // without any goes out with an empty object.
        client.send(request, arguments.size() > 3 ? typedFrom(parseJson(joined(arguments.subspan(3)))) : TypedObject());
    } else if (action == "accept" || action == "decline") {
        // The test itself gives the answer: it is tried at each check until there is an invitation
        // to answer, and that success ends the wait.
        const auto answers = [&] { return client.answerInvitation(action == "accept").has_value(); };
        if (!journey.game().waitFor(Journey::DEFAULT_WAIT_MS, answers)) {
            throw JourneyError("no invitation came");
        }
    } else if (action == "leave") {
        client.disconnect();
    } else {
        throw JourneyError("another player can send, accept, decline or leave");
    }
}

void remember(Journey& journey, Words arguments) {
    const std::string& source = wordAt(arguments, 1);
    // After the name comes either a probe or the word `server` with a command, whose output is
    // then what is remembered.
    journey.remember(arguments[0], source == "server" ? operate(journey, arguments.subspan(2)) : journey.probe(source));
}

/// Whether each of the client's figures, such as medals or coins, is the one in the server's account.
bool agreesWithServer(Journey& journey, Words figures) {
    // The server is asked about the account under the name that the client shows.
    const Value account = parseJson(journey.game().server().command(concat("show ", journey.probe("name"))));
    return std::ranges::all_of(figures, [&](const std::string& figure) {
        // The account's figure is read as an integer and compared as text, so this suits whole
        // numbers whose probe has the same name as the account's field. Without any figures the
        // condition is true.
        return concat(account["player"][figure].asInt()) == journey.probe(figure);
    });
}

/// Whether the server holds so many accounts of people, as its list of players counts them.
bool holdsAccounts(Journey& journey, Words arguments) {
    const std::string players = trim(journey.game().server().command("players"));
    // Trimmed text has one line break fewer than it has lines, so two players give one break and a
    // count of 2. An empty list needs its own case, or it would count as 1.
    const auto count = players.empty() ? 0 : std::ranges::count(players, '\n') + 1;
    return concat(count) == wordAt(arguments, 0);
}

}  // namespace

void addServerWords(Journey& journey) {
    journey.addCommand("server", [](Journey& self, Words command) {
        // Prints nothing for an empty answer; `puts` adds the line break that the trimming took
        // off.
        if (const std::string output = operate(self, command); !output.empty()) {
            std::puts(output.c_str());
        }
    });
    journey.addCommand("link", link);
    journey.addCommand("other", other);
    journey.addCommand("remember", remember);
    journey.addCondition("server", [](Journey& self, Words arguments) {
        // The first word is the text to look for and the rest is the command. The command runs at
        // each check, so under `wait` one that changes something does so again and again.
        return contains(operate(self, arguments.subspan(1)), unquoted(arguments[0]));
    });
    journey.addCondition("agrees", agreesWithServer);
    journey.addCondition("accounts", holdsAccounts);
    journey.addCondition("received", [](Journey& self, Words arguments) {
        return self.game().other(arguments[0]).take(wordAt(arguments, 1)).has_value();
    });
}

}  // namespace brannoc::drive
