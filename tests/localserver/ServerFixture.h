#pragma once

// A local server in virtual time on an empty data folder, with scripted players. An error that the server reports
// fails the test.

#include <gtest/gtest.h>

#include <list>

#include "localserver/Feature.h"
#include "localserver/transport/ScriptedClient.h"
#include "platform/core/TemporaryFolder.h"

namespace brannoc::localserver {

class ServerFixture : public testing::Test {
protected:
    /// `adjust` changes the options of every start.
    explicit ServerFixture(std::function<void(ServerOptions&)> adjust = {});
    ~ServerFixture() override;

    Server& server() { return *_server; }
    template <typename T>
    T& feature() {
        return _server->feature<T>();
    }
    std::string command(std::string_view line) { return _server->command(line); }

    /// Logged in to the zone, without an account.
    ScriptedClient& connect(std::string address = {}) { return _clients.emplace_back(*_server, std::move(address)); }
    /// A new account in the lobby, with the settings of the command `set`: `join("Ann", "level=5 gems=200")`.
    ScriptedClient& join(const std::string& name, std::string_view settings = {});

    /// Lets time pass, stepping the server. For hours and days use `command("clock 2d")`.
    void advance(Millis duration, Millis stepMs = 50);
    double uptimeMs() const { return _clock.uptimeMs(); }
    /// Kills the server, and every client with it, and starts it again on the same data.
    void restart();
    std::vector<std::string> takeErrors() { return std::exchange(_errors, {}); }

private:
    TemporaryFolder _folder;
    VirtualClock _clock;
    std::function<void(ServerOptions&)> _adjust;
    std::vector<std::string> _errors;
    std::optional<Server> _server;
    std::list<ScriptedClient> _clients;
};

/// "" for a successful answer, else the code of the refusal or rejection.
std::string refusalOf(const TypedObject& answer);

}  // namespace brannoc::localserver
