#pragma once

/// The rules that decide whose fault a failed or lost connection most likely is.

#include "platform/core/DeviceFacts.h"
#include "platform/core/Value.h"

namespace brannoc {

/// What the failure's event said; a text is empty where it said nothing.
struct ConnectionEvent {
    /// For the log, which only people read: those that it said, in this order.
    Value logData() const;

    std::optional<bool> success;
    std::string error;
    std::string errorMessage;
    std::string reason;
};

struct ConnectionFailure {
    /// The event's error, message and reason, those that are not empty, joined by blanks and in lower case, are the
    /// diagnostic. The event is kept for the log.
    static ConnectionFailure of(ConnectionEvent event, bool isDisconnect = false, bool assumeServer = false);

    /// In lower case.
    std::string diagnostic;
    /// A running session broke.
    bool isDisconnect = false;
    bool assumeServer = false;
    ConnectionEvent event;
};

struct ConnectionStatus {
    enum class Kind { Unknown, Client, Server, Interrupted };
    static constexpr std::string_view TITLE_KEY = "connection_error";

    std::string_view messageKey() const;
    std::string_view kindName() const;
    /// For the log, which only people read.
    Value logData() const;

    Kind kind = Kind::Unknown;
    /// Which rule decided.
    std::string_view classificationReason;
    /// That of the failure that it was made from.
    std::string diagnostic;
};

struct LocalNetworkState {
    /// An empty list means that the platform does not tell; so does a read that failed with `readError`, though the
    /// interfaces that it had read are still shown.
    explicit LocalNetworkState(const std::vector<NetworkInterface>& interfaces, std::string readError = {});
    /// For the log, which only people read.
    Value logData() const;

    /// An interface that is up, as the log tells of it.
    struct ActiveInterface {
        std::string name;
        std::size_t addressCount = 0;
        bool hasNonLoopbackAddress = false;
        bool vpnMatch = false;
    };

    bool supported = false;
    bool hasActiveNonLoopback = false;
    bool hasVpnInterface = false;
    std::vector<ActiveInterface> activeInterfaces;
    std::string error;
};

/// From the diagnostic text alone.
ConnectionStatus resolveConnectionStatus(const ConnectionFailure& failure, bool hasConnectedAtLeastOnce);
/// None when the device's interfaces explain nothing.
std::optional<ConnectionStatus> resolveStatusFromLocalNetworkState(const ConnectionFailure& failure,
                                                                   const ConnectionStatus& base,
                                                                   const LocalNetworkState& network);
bool shouldProbeConnectionStatus(const ConnectionFailure& failure, const ConnectionStatus& base);
bool isAmbiguousTransportDiagnostic(std::string_view diagnostic);
bool isExplicitServerDiagnostic(std::string_view diagnostic);
ConnectionStatus resolveStatusFromProbe(const ConnectionFailure& failure, const LocalNetworkState& network,
                                        bool reachable);
/// Whether a probe of `probeUrl` can tell the player's network from the game server at `serverHost`. One that asks the
/// server's own host cannot: it goes unanswered whenever the server is down, and then the base status stands.
bool probeTellsTheNetwork(std::string_view probeUrl, std::string_view serverHost);

}  // namespace brannoc
