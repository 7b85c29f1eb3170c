#pragma once

// The server hub: the one connection to the game server, and the front door to all traffic over it.
//
//     ServerManager::instance().player().requestUserStats();
//     listen(ServerManager::instance(), UPDATE_USER_STATS, &TopBar::onStats);
//
// Every hub event is raised here. It is declared, with its payload, in the header of the collaborator that raises it.

#include "client/util/ServerTarget.h"
#include "platform/core/Object.h"

#include <string>

namespace brannoc {

class GameServerClient;

class HubDiagnostics;
class LivenessWatch;
class ResponseRouter;

class AccountTraffic;
class BattleDiagnosticsTraffic;
class BattleEntryTraffic;
class BattlePassTraffic;
class BattleTraffic;
class ChallengeTraffic;
class ChestTraffic;
class ClanChatTraffic;
class ClanDonationTraffic;
class ClanTraffic;
class CommunityTraffic;
class FriendTraffic;
class InboxTraffic;
class InvitationTraffic;
class KeshMapTraffic;
class PlayerTraffic;
class ProgressTraffic;
class RecordTraffic;
class ReplayTraffic;
class RoomTraffic;
class SessionTraffic;
class ShopTraffic;
class SupportTraffic;

struct ConnectionResult {
    bool success = false;
    std::string error;
};
/// The outcome of `connect`.
inline constexpr EventType<ConnectionResult> CONNECTION{"CONNECTION"};

struct Disconnection {
    std::string error;
    std::string reason;
};
/// An established connection was lost. The hub never reconnects by itself.
inline constexpr EventType<Disconnection> DISCONNECT{"DISCONNECT"};

class ServerManager final : public EventDispatcher {
public:
    static ServerManager& instance();

    /// Connects a new client to the target that the resolver chooses now.
    void connect();
    /// Drops the connection without a DISCONNECT.
    void forceResetConnection();
    bool isConnected() const;
    /// Null before `connect` and after a reset.
    GameServerClient* client() const { return _client; }

    /// Those of the last `connect`: nothing and "" before the first.
    std::optional<ServerTarget> serverTarget() const { return _serverTarget; }
    std::string_view serverTargetName() const;
    std::string_view serverTargetSource() const { return _serverTargetSource; }

    // The hub's own parts, in hub/.
    HubDiagnostics& diagnostics();
    LivenessWatch& liveness();
    ResponseRouter& router();

    // The features' traffic, in traffic/. Each accessor is defined in its collaborator's source.
    AccountTraffic& account();
    BattleTraffic& battle();
    BattleDiagnosticsTraffic& battleDiagnostics();
    BattleEntryTraffic& battleEntry();
    BattlePassTraffic& battlePass();
    ChallengeTraffic& challenges();
    ChestTraffic& chests();
    ClanTraffic& clans();
    ClanChatTraffic& clanChat();
    ClanDonationTraffic& clanDonations();
    CommunityTraffic& community();
    FriendTraffic& friends();
    InboxTraffic& inbox();
    InvitationTraffic& invitations();
    KeshMapTraffic& keshMap();
    PlayerTraffic& player();
    ProgressTraffic& progress();
    RecordTraffic& records();
    ReplayTraffic& replays();
    RoomTraffic& rooms();
    SessionTraffic& session();
    ShopTraffic& shop();
    SupportTraffic& support();

private:
    void startCollaborators();
    void createClient();
    void onConnectResult(const ConnectionResult& result, std::string_view failureReason);
    void onConnectionLost(const Disconnection& loss);

    Ref<GameServerClient> _client;
    std::optional<ServerTarget> _serverTarget;
    std::string_view _serverTargetSource;
};

}  // namespace brannoc
