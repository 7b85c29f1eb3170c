/*
 * Splits a typed address into host and port, taking a bare IPv6 address, a bracketed one or a host
 * name, the latter two with an optional port. Anything malformed gives nothing at all, never a
 * host without its faulty port.
 */
#include "platform/net/HostAndPort.h"

#include <algorithm>
#include <boost/asio/ip/address_v6.hpp>
#include <charconv>

namespace brannoc {
namespace {

constexpr int MAX_PORT = 65535;

bool isIpv6(std::string_view text) {
    boost::system::error_code error;
    boost::asio::ip::make_address_v6(std::string(text), error);
    return !error;
}

/// A host name or an IPv4 address: letters, digits, dots, hyphens and underscores.
bool isHostName(std::string_view text) {
    const auto allowed = [](char each) {
        return (each >= 'a' && each <= 'z') || (each >= 'A' && each <= 'Z') || (each >= '0' && each <= '9') ||
               each == '.' || each == '-' || each == '_';
    };
    return !text.empty() && std::all_of(text.begin(), text.end(), allowed);
}

std::optional<int> parsePort(std::string_view text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The whole text must be a number in range: "80x" stops early, "-5" is below 1, and 65536 is
    // above the limit.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || port < 1 || port > MAX_PORT)
        return std::nullopt;
    return port;
}

}  // namespace

// "::1:9933" is thus all address, while "[::1]:9933" gives the host "::1" and port 9933.
std::optional<HostAndPort> parseHostAndPort(std::string_view text) {
    // Without brackets, every colon belongs to the address.
    if (isIpv6(text))
        return HostAndPort{.host = std::string(text)};
    std::string_view host;
    std::optional<std::string_view> port;
    if (text.starts_with('[')) {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        host = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        if (!isIpv6(host) || !(rest.empty() || rest.starts_with(':')))
            return std::nullopt;
        if (!rest.empty())
            port = rest.substr(1);
    } else {
        // Split at the first colon, so "host:1:2" fails on the port "1:2".
        const std::size_t colon = text.find(':');
        host = text.substr(0, colon);
        if (!isHostName(host))
            return std::nullopt;
        if (colon != std::string_view::npos)
            port = text.substr(colon + 1);
    }
    HostAndPort parsed{.host = std::string(host)};
    // A colon with nothing after it, as in "host:", is refused too, since the port is then present
    // but empty.
    if (port && !(parsed.port = parsePort(*port)))
        return std::nullopt;
    return parsed;
}

}  // namespace brannoc
