#pragma once

#include "platform/core/Value.h"

namespace brannoc {

struct InboxLink {
    std::string url;
    std::string label;
};

namespace InboxLinkUtil {

/// The trimmed link. Anything but a plain absolute HTTPS address with a plain-text label throws std::invalid_argument,
/// with a message for the operator.
InboxLink normalize(const InboxLink& link);
/// As the operator wrote it, normalized: none for null. Anything but an object with a text URL and an optional text
/// label throws as well.
std::optional<InboxLink> normalize(const Value& link);

}  // namespace InboxLinkUtil
}  // namespace brannoc
