/*
 * Keeps the clan chat in `ClanData` in step with the server and sends the player's side of it.
 * Each handler updates the stored messages or unread count before it raises its event, so
 * listeners can read the new state at once. The unread count rises with other members' messages,
 * is set by a history, and falls to zero when the chat is read.
 */
#include "client/server/traffic/ClanChatTraffic.h"

#include "client/server/model/ClanData.h"
#include "client/server/model/LoggedInUser.h"
#include "platform/core/Runtime.h"

namespace brannoc {
namespace {

ClanChatReportAnswer readReportAnswer(const TypedObject& params) {
    return {Outcome::read(params), readClanChatReport(params)};
}

}  // namespace

ClanChatTraffic& ClanChatTraffic::instance() {
    return service<ClanChatTraffic>();
}

ClanChatTraffic::ClanChatTraffic() {
    route(CMD_CLAN_CHAT_HISTORY, &ClanChatTraffic::onHistory);
    route(CMD_CLAN_CHAT_MESSAGE, &ClanChatTraffic::onMessage);
    route(CMD_CLAN_CHAT_READ, &ClanChatTraffic::onRead);
    relay(CMD_CLAN_CHAT_REPORT, CLAN_CHAT_REPORT, readReportAnswer);
}

void ClanChatTraffic::onHistory(const TypedObject& params) {
    const ClanChatHistoryAnswer answer{Outcome::read(params), readClanChatHistory(params)};
    ClanData& data = ClanData::instance();
    // A failed history leaves the stored chat untouched, though its event is still raised.
    if (answer.success) {
        data.chatMessages = answer.messages;
        // An answer without a count keeps the present one: with 3 unread, no count leaves 3, and a
        // count of 0 makes it 0.
        data.setUnreadCount(answer.status.unreadCount.value_or(data.unreadCount()));
        data.chatEnabled = answer.status.enabled;
    }
    publish(CLAN_CHAT_HISTORY, answer);
}

void ClanChatTraffic::onMessage(const TypedObject& params) {
    const ClanChatAnswer answer{Outcome::read(params), readClanChatPost(params)};
    ClanData& data = ClanData::instance();
    // The order of the tests matters, as `applyChatMessage` also changes the stored chat: it must
    // run for the player's own messages too, and only the count depends on the sender. The
    // addition stops at the largest value instead of overflowing: 4 becomes 5, and INT32_MAX stays
    // INT32_MAX.
    if (answer.success && answer.chatMessage && data.applyChatMessage(*answer.chatMessage) &&
        answer.chatMessage->senderUserId != loggedInUserID())
        data.setUnreadCount(std::min(data.unreadCount(), INT32_MAX - 1) + 1);
    publish(CLAN_CHAT_MESSAGE, answer);
}

void ClanChatTraffic::onRead(const TypedObject& params) {
    ClanData::instance().setUnreadCount(0);
    publish(CLAN_CHAT_READ, ClanChatReadAnswer{Outcome::read(params), readClanChatStatus(params)});
}

void ClanChatTraffic::requestClanChatHistory() {
    sendRequest(REQ_CLAN_CHAT_HISTORY);
}

void ClanChatTraffic::requestClanChatSendText(std::string_view body) {
    sendRequest(REQ_CLAN_CHAT_SEND, clanChatSayingObject({.kind = ChatMessageKind::Text, .body = std::string(body)}));
}

void ClanChatTraffic::requestClanChatSendEmote(std::string_view emoteId) {
    sendRequest(REQ_CLAN_CHAT_SEND,
                clanChatSayingObject({.kind = ChatMessageKind::Emote, .emoteId = std::string(emoteId)}));
}

void ClanChatTraffic::requestClanChatReport(std::int64_t messageId) {
    sendRequest(REQ_CLAN_CHAT_REPORT, clanChatMarkObject({messageId}));
}

void ClanChatTraffic::requestClanChatMarkRead(std::int64_t messageId) {
    sendRequest(REQ_CLAN_CHAT_MARK_READ, clanChatMarkObject({messageId}));
}

void ClanChatTraffic::giftClaimed(std::int64_t purchaseId) {
    ClanData::instance().markClanGiftClaimed(purchaseId);
}

std::int64_t ClanChatTraffic::readChat(std::int64_t marked) {
    ClanData& data = ClanData::instance();
    // Cleared at once, without waiting for the server's answer, and even when there is nothing
    // newer to mark.
    data.setUnreadCount(0);
    const std::int64_t latest = data.latestChatMessageId();
    if (latest <= marked)
        return marked;
    // With `marked` 40 and a latest id of 42, this sends 42 and returns it. Passing 42 back next
    // time sends nothing until a newer message comes.
    requestClanChatMarkRead(latest);
    return latest;
}

}  // namespace brannoc
