#pragma once

/// What the support desk holds: tickets and their messages.

#include "platform/core/Value.h"
#include "protocol/Support.h"

namespace brannoc {

struct SupportTicket {
    static SupportTicket read(const Value& ticket);
    bool isResolved() const { return status == wireName(SupportTicketStatus::Resolved); }
    bool awaitsPlayer() const { return status == wireName(SupportTicketStatus::WaitingPlayer); }
    bool operator==(const SupportTicket&) const = default;

    std::int64_t id = 0;
    std::string reference;
    /// A `SupportTicketStatus` by its name, which is kept as it came: its text has the key "support_" and the name.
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

/// The desk's answer to a request, with the request's id. What the request's action does not bring is empty.
struct SupportAnswer {
    static SupportAnswer read(const Value& answer);

    std::string requestId;
    bool success = false;
    /// Of a refusal: its reason, and whether the write was not made.
    std::string reasonCode;
    bool notApplied = false;
    int unreadCount = 0;
    SupportTicket ticket;
    std::vector<SupportTicket> tickets;
    std::int64_t nextBeforeId = 0;
    /// In the order in which they came.
    std::vector<SupportMessage> messages;
    bool hasMore = false;
    int nextBeforeSequence = 0;
    bool hasMoreNew = false;
};

}  // namespace brannoc
