#pragma once

/// The rules that decide whose fault a failed or lost connection most likely is.

#include "platform/core/DeviceFacts.h"
#include "platform/core/Value.h"

namespace brannoc {

struct ConnectionFailure {
    /// The failure's error texts and reason, joined; compared without regard to case.
    std::string diagnostic;
    /// A running session broke.
    bool isDisconnect = false;
    bool assumeServer = false;
};

struct ConnectionStatus {
    enum class Kind { Unknown, Client, Server, Interrupted };
    static constexpr std::string_view TITLE_KEY = "connection_error";

    std::string_view messageKey() const;
    Value logData() const;

    Kind kind = Kind::Unknown;
    /// Which rule decided.
    std::string_view classificationReason;
};

struct LocalNetworkState {
    /// An empty list means that the platform does not tell.
    explicit LocalNetworkState(const std::vector<NetworkInterface>& interfaces);
    Value logData() const;

    bool supported = false;
    bool hasActiveNonLoopback = false;
    bool hasVpnInterface = false;
    Value activeInterfaces = Value::array();
};

/// From the diagnostic text alone.
ConnectionStatus resolveConnectionStatus(const ConnectionFailure& failure, bool hasConnectedAtLeastOnce);
/// None when the device's interfaces explain nothing.
std::optional<ConnectionStatus> resolveStatusFromLocalNetworkState(const ConnectionFailure& failure,
                                                                   const ConnectionStatus& base,
                                                                   const LocalNetworkState& network);
bool shouldProbeConnectionStatus(const ConnectionFailure& failure, const ConnectionStatus& base);
ConnectionStatus resolveStatusFromProbe(const ConnectionFailure& failure, const LocalNetworkState& network,
                                        bool reachable);

}  // namespace brannoc
