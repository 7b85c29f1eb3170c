#pragma once

// A data folder whose server is killed in the middle of requests that spend, and the proof that everything it holds
// still adds up once it is started again.

#include <functional>
#include <list>
#include <optional>
#include <string>

#include "localserver/CrashingDisk.h"
#include "localserver/Server.h"
#include "localserver/transport/ScriptedClient.h"
#include "platform/core/TemporaryFolder.h"

namespace brannoc::localserver {

/// One data folder, and a server on it that can die at any write.
class Ledger {
public:
    explicit Ledger(CrashingDisk& disk);
    /// On a copy of another's folder, whose server is stopped.
    Ledger(CrashingDisk& disk, const Ledger& original);

    Server& server() { return *_server; }
    std::string command(std::string_view line) { return _server->command(line); }
    /// A new account, with the settings of the command `set`.
    ScriptedClient& join(const std::string& name, std::string_view settings = {});
    ScriptedClient& signIn(const std::string& name);
    /// Ends the server as a killed process ends, with the disk as it was left, and starts another on it.
    void restart();
    void stop();
    /// Every row of every table, sorted.
    std::string dump() const;

private:
    void start();

    CrashingDisk& _disk;
    TemporaryFolder _folder;
    VirtualClock _clock;
    std::optional<Server> _server;
    std::list<ScriptedClient> _clients;
};

/// A request that spends, and what the account needs before it can be sent.
struct Spending {
    std::string name;
    /// It carries its own id, so that a repeat gets the first answer and pays nothing.
    bool isJournaled = false;
    std::string sender = "Ann";
    std::function<void(Ledger&)> prepare;
    std::function<std::pair<std::string, TypedObject>(Ledger&)> request;
};

/// Card upgrade, chest skips, opening and boosts, shop purchase, rename, challenge retry and donation.
std::vector<Spending> spendingRequests();

/// Plays a request once untroubled, then kills the server inside it as often as asked.
class KillTrial {
public:
    KillTrial(const Spending& spending, CrashingDisk& disk);

    /// The writes of the request, its commit included.
    int writes() const { return _writes; }
    /// Sends the request on a copy of the prepared folder, and kills the server once so many of its writes have
    /// reached the disk (all of them: just after the commit, before the answer left). After each restart, the client
    /// sends it again as its journal or its player would, to be killed at the next number, and at last untroubled.
    /// Empty when everything adds up, else what does not.
    std::string killAt(const std::vector<int>& kills);

private:
    const Spending& _spending;
    CrashingDisk& _disk;
    Ledger _prepared;
    int _writes = 0;
    TypedObject _answer;
    std::string _after;
};

}  // namespace brannoc::localserver
