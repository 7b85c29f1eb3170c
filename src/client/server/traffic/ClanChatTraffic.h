#pragma once

// The clan's chat. `ClanData` holds the messages and the unread count by the time that an event is raised; the
// traffic is the one writer of that count.

#include "client/server/hub/Traffic.h"
#include "protocol/ClanChat.h"
#include "protocol/Outcome.h"

namespace brannoc {

struct ClanChatHistoryAnswer : Outcome, ClanChatHistory {};
inline constexpr EventType<ClanChatHistoryAnswer> CLAN_CHAT_HISTORY{"CLAN_CHAT_HISTORY"};

struct ClanChatAnswer : Outcome {
    std::optional<ClanChatMessage> chatMessage;
};
/// Another member's message, or the answer to the player's own.
inline constexpr EventType<ClanChatAnswer> CLAN_CHAT_MESSAGE{"CLAN_CHAT_MESSAGE"};

struct ClanChatReportAnswer : Outcome, ClanChatReport {};
inline constexpr EventType<ClanChatReportAnswer> CLAN_CHAT_REPORT{"CLAN_CHAT_REPORT"};

struct ClanChatReadAnswer : Outcome, ClanChatStatus {};
/// Whatever its outcome, nothing is unread by then.
inline constexpr EventType<ClanChatReadAnswer> CLAN_CHAT_READ{"CLAN_CHAT_READ"};

class ClanChatTraffic final : public Traffic {
public:
    static ClanChatTraffic& instance();
    ClanChatTraffic();

    void requestClanChatHistory();
    void requestClanChatSendText(std::string_view body);
    void requestClanChatSendEmote(std::string_view emoteId);
    void requestClanChatReport(std::int64_t messageId);
    void requestClanChatMarkRead(std::int64_t messageId = 0);
    /// The player sees the newest message: nothing is unread from now on, and the server hears of that message if it
    /// is newer than `marked`. Gives back the newest message marked.
    std::int64_t readChat(std::int64_t marked);
    /// The gift that the player has just claimed stays in the chat, claimed.
    void giftClaimed(std::int64_t purchaseId);

private:
    void onHistory(const TypedObject& params);
    void onMessage(const TypedObject& params);
    void onRead(const TypedObject& params);
};

}  // namespace brannoc
