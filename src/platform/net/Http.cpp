#include "platform/net/Http.h"

#include "platform/core/Text.h"

namespace brannoc {

std::string makeUrl(std::string_view scheme, std::string_view host, int port, std::string_view path) {
    const bool isIpv6 = host.find(':') != std::string_view::npos;
    return concat(scheme, "://", isIpv6 ? "[" : "", host, isIpv6 ? "]:" : ":", port, path);
}

}  // namespace brannoc
