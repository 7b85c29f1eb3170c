#pragma once

/// What the support desk holds: tickets and their messages.

#include "platform/core/Value.h"
#include "protocol/Support.h"

namespace brannoc {

struct SupportTicket {
    static SupportTicket read(const Value& ticket);
    bool isResolved() const { return status == "resolved"; }
    bool operator==(const SupportTicket&) const = default;

    std::int64_t id = 0;
    std::string reference;
    /// Its text has the key "support_" and this.
    std::string status;
    // In a list:
    std::string preview;
    bool unread = false;
    // With a thread:
    std::int64_t version = 0;
    int readSequence = 0;
    bool canReopen = false;
};

struct SupportMessage {
    static SupportMessage read(const Value& message);
    bool operator==(const SupportMessage&) const = default;

    int sequence = 0;
    bool fromStaff = false;
    std::string body;
    /// 0 when it cannot be read.
    std::int64_t createdAt = 0;
};

}  // namespace brannoc
