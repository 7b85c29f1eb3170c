#pragma once

#include "platform/core/Value.h"

namespace brannoc {

struct InboxLink {
    std::string url;
    std::string label;
};

namespace InboxLinkUtil {

/// The trimmed link, or none for null. Anything but a plain absolute HTTPS address with a plain-text label throws
/// std::invalid_argument, with a message for the operator.
std::optional<InboxLink> normalize(const Value& link);

}  // namespace InboxLinkUtil
}  // namespace brannoc
