#pragma once

// Each clan's chat: what members say, what happens to the clan, and how far each member has read.

#include "localserver/clans/Clans.h"
#include "protocol/ClanChat.h"

namespace brannoc::localserver {

class ClanChat final : public Feature {
public:
    struct Message {
        std::int64_t id = 0;
        ChatMessageKind kind = ChatMessageKind::Text;
        UserId sender = 0;
        std::string body;
        /// Of the donation request or the gift that it carries.
        std::int64_t subject = 0;
        Millis createdAt = 0;
    };
    /// A message's payload as one member sees it.
    using Payload = std::function<Value(std::int64_t subject, UserId viewer)>;

    explicit ClanChat(Server& server);

    void setPayload(ChatMessageKind kind, Payload payload) { _payloads[kind] = std::move(payload); }
    /// Refuses while the chat is disabled or restricted.
    void requireOpen();
    /// Stores a message without telling anyone, and gives its id.
    std::int64_t store(ClanId clan, const Message& message);
    /// Sends a message, as it now is, to the clan's members but one.
    void push(ClanId clan, std::int64_t messageId, UserId except = 0);
    void post(ClanId clan, const Message& message) { push(clan, store(clan, message)); }
    void erase(std::int64_t messageId);

private:
    TypedObject history(const Request& request);
    TypedObject say(const Request& request);
    TypedObject report(const Request& request);
    TypedObject markRead(const Request& request);
    std::string listReports(const Arguments& arguments);

    ClanChatStatus status(UserId user);
    ClanChatMessage describe(std::int64_t messageId, UserId viewer);
    std::int64_t newestId(ClanId clan);

    Clans& _clans = feature<Clans>();
    std::map<ChatMessageKind, Payload> _payloads;
    Documents<std::int64_t> _lastRead{db(), "clan_chat_read"};
};

}  // namespace brannoc::localserver
