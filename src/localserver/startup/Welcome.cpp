#include "localserver/startup/Welcome.h"

#include "platform/core/Digest.h"
#include "protocol/Account.h"
#include "protocol/AccountRequests.h"
#include "protocol/Session.h"

namespace brannoc::localserver {
namespace {

WebResponse page(std::string_view title, std::string_view text) {
    return {
        concat("<!doctype html><meta charset=utf-8><title>", title, "</title><h1>", title, "</h1><p>", text, "</p>"),
        "text/html"};
}

}  // namespace

Welcome::Welcome(Server& server) : Feature(server) {
    _gameData = {{KEY_TANK_SCHEMES_DATA, TypedObject::fromValue(data("tanks"))},
                 {KEY_WEAPON_CONFIG_DATA, TypedObject::fromValue(data("weapons"))},
                 {KEY_UPGRADES_CONFIG_DATA, TypedObject::fromValue(data("upgrades"))},
                 {KEY_PROGRESS_CONFIG_DATA, TypedObject::fromValue(data("progress"))},
                 {KEY_BOT_CONFIG_DATA, TypedObject()},  // required, though bots are played here
                 {KEY_GEM_PER_SECOND, GEM_PER_SECOND}};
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

void Welcome::fillLoginAnswer(const Session& session, TypedObject& answer) {
    answer.merge(_gameData).put(KEY_APP_VERSIONS, versions());
    if (const auto& body = faults().value("alert"))
        answer.put(KEY_LOGIN_ALERT, alert(session, *body));
}

TypedObject Welcome::versions() {
    const std::string minimum = faults().value("min-version").value_or("0");
    return appVersionsParams({.underMaintenance = faults().isOn("maintenance") || faults().isOn("maintenance-login"),
                              .minRequiredVersion = minimum,
                              .latestVersion = faults().value("latest-version").value_or(minimum)});
}

TypedObject Welcome::alert(const Session& session, const std::string& body) {
    return loginAlertParams({.id = md5Hex(body),
                             .title = "Notice",
                             .body = body,
                             .buttons = {{.label = "Continue", .action = LoginAlertAction::Pass},
                                         {.label = "Support",
                                          .action = LoginAlertAction::OpenUrl,
                                          .url = server().web().httpUrl(session, "/support")}}});
}

}  // namespace brannoc::localserver
