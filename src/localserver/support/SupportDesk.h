#pragma once

// Support tickets and their threads. The desk confirms each new ticket by itself; the operator does the rest.

#include "localserver/Feature.h"
#include "localserver/storage/Documents.h"
#include "protocol/Support.h"

namespace brannoc::localserver {

class SupportDesk final : public Feature {
public:
    explicit SupportDesk(Server& server);

private:
    struct Message {
        bool fromStaff = false;
        std::string body;
        Millis createdAt = 0;
        STORED_FIELDS(fromStaff, body, createdAt)
    };
    struct Ticket {
        bool isUnread() const;

        int id = 0;
        std::string category;
        std::string purchaseCode;
        /// A `SupportTicketStatus` by its name.
        std::string status;
        int version = 0;
        int readSequence = 0;
        Millis changedAt = 0;
        /// A message's sequence is its place here, from 1.
        std::vector<Message> messages;
        STORED_FIELDS(id, category, purchaseCode, status, version, readSequence, changedAt, messages)
    };
    /// A player's, oldest first.
    using Tickets = std::vector<Ticket>;

    TypedObject serveRequest(const Request& request);
    SupportAnswer read(UserId user, const SupportRequest& asked);
    SupportAnswer list(UserId user, std::int64_t beforeId);
    SupportAnswer thread(const Ticket& ticket, const SupportRequest& asked) const;
    int write(UserId user, const SupportRequest& asked);
    int create(UserId user, const SupportRequest& asked);

    Ticket& ticketOf(UserId user, std::int64_t id);
    void setStatus(Ticket& ticket, SupportTicketStatus status);
    void answerAsStaff(UserId user, int id, std::string body, SupportTicketStatus status);
    bool canReopen(const Ticket& ticket) const;
    SupportTicket describe(const Ticket& ticket) const;

    std::string listForOperator(const Arguments& arguments);
    std::string answerForOperator(const Arguments& arguments);

    Documents<Tickets> _tickets{db(), "support"};
};

}  // namespace brannoc::localserver
