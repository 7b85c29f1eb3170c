/*
 * Gives the operator console commands over the server's clock, fault switches, responses and
 * sessions. The constructor ties each command line to a handler, which reads its arguments by
 * position, acts on the server and returns the text to print, empty when there is nothing to tell.
 */
#include "localserver/operations/Operations.h"

#include "localserver/accounts/Accounts.h"

namespace brannoc::localserver {

Operations::Operations(Server& server) : Feature(server) {
    command("help", "Lists the commands.", [&server](const Arguments&) { return server.console().help(); });
    command("clock [DURATION]", "Prints the server's time, after moving it forward by 90s, 15m, 12h or 7d.",
            &Operations::moveClock);
    command("fault [NAME [VALUE|off]]", "Sets a fault switch; without a name, lists them.", &Operations::switchFault);
    command("drop RESPONSE [COUNT]", "Loses the next responses of that name. Their requests still take effect.",
            &Operations::dropResponses);
    command("delay RESPONSE DURATION", "Holds back the next response of that name.", &Operations::delayResponse);
    command("kick USER", "Ends a player's connection.", &Operations::kick);
}

std::string Operations::moveClock(const Arguments& arguments) {
    // Without a duration the clock stays put and the command just reads it; with one, the printed
    // time already includes the move.
    if (arguments.size() > 0)
        server().advanceClock(arguments.duration(0));
    return isoText(now());
}

std::string Operations::switchFault(const Arguments& arguments) {
    if (arguments.size() == 0)
        return faults().describe();
    // A bare name means "on", while "off" is passed on as no value at all.
    const std::string value = arguments.size() > 1 ? arguments.text(1) : "on";
    faults().set(arguments.text(0), value == "off" ? std::nullopt : std::optional(value));
    return {};
}

std::string Operations::dropResponses(const Arguments& arguments) {
    faults().dropNext(arguments.text(0), arguments.size() > 1 ? arguments.number(1) : 1);
    return {};
}

std::string Operations::delayResponse(const Arguments& arguments) {
    faults().delayNext(arguments.text(0), arguments.duration(1));
    return {};
}

std::string Operations::kick(const Arguments& arguments) {
    // Nothing is closed for a player without a session, and the command prints nothing either way.
    if (Session* session = sessions().of(feature<Accounts>().named(arguments.text(0))))
        sessions().close(*session, "kicked");
    return {};
}

}  // namespace brannoc::localserver
