// The collaborators that must be listening before the first response arrives: one line each.

#include "client/server/ServerManager.h"

namespace brannoc {

void ServerManager::startCollaborators() {
    router();
    liveness();
    session();
    rooms();
    account();
    battle();
    battleDiagnostics();
    battleEntry();
    battlePass();
    challenges();
    chests();
    clans();
    clanChat();
    clanDonations();
    community();
    friends();
    inbox();
    invitations();
    keshMap();
    player();
    progress();
    replays();
    shop();
    support();
}

}  // namespace brannoc
