#include "localserver/startup/Welcome.h"

#include "platform/core/Digest.h"
#include "protocol/Account.h"
#include "protocol/AccountRequests.h"
#include "protocol/Login.h"

namespace brannoc::localserver {
namespace {

WebResponse page(std::string_view title, std::string_view text) {
    return {
        concat("<!doctype html><meta charset=utf-8><title>", title, "</title><h1>", title, "</h1><p>", text, "</p>"),
        "text/html"};
}

}  // namespace

Welcome::Welcome(Server& server) : Feature(server) {
    _gameData =
        std::make_shared<const GameData>(GameData{.tanks = data("tanks"),
                                                  .weapons = data("weapons"),
                                                  .upgrades = data("upgrades"),
                                                  .progress = data("progress"),
                                                  .bots = Value::object(),  // required, though bots are played here
                                                  .gemPerSecond = GEM_PER_SECOND});
    on(hooks().loginAnswer, &Welcome::fillLoginAnswer);
    answer(REQ_DATABASE_CURRENT_TIME, CMD_DATABASE_CURRENT_TIME,
           [this](const Request&) { return serverClockParams(now()); });

    serve("/ping", [](const WebRequest&) { return WebResponse{"pong"}; });
    serve("/maintenance.txt",
          [this](const WebRequest&) { return WebResponse{faults().isOn("maintenance") ? "1" : "0"}; });
    serve("/store", [](const WebRequest&) {
        return page("Brannoc", "For the latest version of the game, ask whoever runs this server.");
    });
    serve("/support", [](const WebRequest&) {
        return page("Brannoc support", "For help with your account, give your player tag to whoever runs this server.");
    });

    faults().declare("maintenance", "The maintenance flag is up, and the login answer says so too.");
    faults().declare("maintenance-login", "Only the login answer tells of maintenance.");
    faults().declare("min-version", "Clients below this version must update.");
    faults().declare("latest-version", "Clients below this version are offered an update.");
    faults().declare("alert", "Every login shows this text.");
}

void Welcome::fillLoginAnswer(const Session& session, LoginAnswer& answer) {
    answer.gameData = *_gameData;
    answer.appVersions = versions();
    if (const auto& body = faults().value("alert"))
        answer.alert = alert(session, *body);
}

AppVersions Welcome::versions() {
    const std::string minimum = faults().value("min-version").value_or("0");
    return {.underMaintenance = faults().isOn("maintenance") || faults().isOn("maintenance-login"),
            .minRequiredVersion = minimum,
            .latestVersion = faults().value("latest-version").value_or(minimum)};
}

LoginAlert Welcome::alert(const Session& session, const std::string& body) {
    return {.id = md5Hex(body),
            .title = "Notice",
            .body = body,
            .buttons = {{.label = "Continue", .action = LoginAlertAction::Pass},
                        {.label = "Support",
                         .action = LoginAlertAction::OpenUrl,
                         .url = server().web().httpUrl(session, "/support")}}};
}

}  // namespace brannoc::localserver
