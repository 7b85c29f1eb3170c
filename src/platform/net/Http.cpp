#include "platform/net/Http.h"

#include "platform/core/Text.h"

namespace brannoc {

std::string urlHost(std::string_view host) {
    const bool isIpv6 = host.find(':') != std::string_view::npos;
    return concat(isIpv6 ? "[" : "", host, isIpv6 ? "]" : "");
}

std::string makeUrl(std::string_view scheme, std::string_view host, int port, std::string_view path) {
    return concat(scheme, "://", urlHost(host), ":", port, path);
}

}  // namespace brannoc
