#include "client/server/traffic/ClanChatTraffic.h"

#include "client/server/model/ClanData.h"
#include "client/server/model/LoggedInUser.h"
#include "platform/core/Runtime.h"
#include "protocol/Account.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/Player.h"
#include "protocol/ReadNested.h"

namespace brannoc {
namespace {

ClanChatAnswer readAnswer(const TypedObject& params) {
    return {Outcome::read(params), params.getBool(KEY_CHAT_ENABLED, true),
            params.getLong(KEY_CHAT_LAST_READ_MESSAGE_ID), readNested(params, KEY_MESSAGE, readClanChatMessage)};
}

ClanChatAnswer readReport(const TypedObject& params) {
    ClanChatAnswer answer = readAnswer(params);
    answer.reportId = params.getLong(KEY_REPORT_ID);
    answer.reportedMessageId = params.getLong(KEY_CHAT_MESSAGE_ID);
    return answer;
}

}  // namespace

ClanChatTraffic& ClanChatTraffic::instance() {
    return service<ClanChatTraffic>();
}

ClanChatTraffic::ClanChatTraffic() {
    route(CMD_CLAN_CHAT_HISTORY, &ClanChatTraffic::onHistory);
    route(CMD_CLAN_CHAT_MESSAGE, &ClanChatTraffic::onMessage);
    route(CMD_CLAN_CHAT_READ, &ClanChatTraffic::onRead);
    relay(CMD_CLAN_CHAT_REPORT, CLAN_CHAT_REPORT, readReport);
}

void ClanChatTraffic::onHistory(const TypedObject& params) {
    const ClanChatAnswer answer = readAnswer(params);
    ClanData& data = ClanData::instance();
    if (answer.success) {
        data.chatMessages = readList(params, KEY_CHAT_MESSAGES, readClanChatMessage);
        data.setUnreadCount(params.getInt(KEY_CHAT_UNREAD_COUNT, data.unreadCount()));
        data.chatEnabled = answer.chatEnabled;
    }
    publish(CLAN_CHAT_HISTORY, answer);
}

void ClanChatTraffic::onMessage(const TypedObject& params) {
    const ClanChatAnswer answer = readAnswer(params);
    ClanData& data = ClanData::instance();
    if (answer.success && answer.chatMessage && data.applyChatMessage(*answer.chatMessage) &&
        answer.chatMessage->senderUserId != loggedInUserID())
        data.setUnreadCount(std::min(data.unreadCount(), INT32_MAX - 1) + 1);
    publish(CLAN_CHAT_MESSAGE, answer);
}

void ClanChatTraffic::onRead(const TypedObject& params) {
    ClanData::instance().setUnreadCount(0);
    publish(CLAN_CHAT_READ, readAnswer(params));
}

void ClanChatTraffic::requestClanChatHistory() {
    sendRequest(REQ_CLAN_CHAT_HISTORY);
}

void ClanChatTraffic::requestClanChatSendText(std::string_view body) {
    sendRequest(REQ_CLAN_CHAT_SEND, TypedObject{{KEY_CHAT_MESSAGE_TYPE, CHAT_TYPE_TEXT}, {KEY_BODY, body}});
}

void ClanChatTraffic::requestClanChatSendEmote(std::string_view emoteId) {
    sendRequest(REQ_CLAN_CHAT_SEND, TypedObject{{KEY_CHAT_MESSAGE_TYPE, CHAT_TYPE_EMOTE}, {KEY_EMOTE_ID, emoteId}});
}

void ClanChatTraffic::requestClanChatReport(std::int64_t messageId) {
    sendRequest(REQ_CLAN_CHAT_REPORT, TypedObject{{KEY_CHAT_MESSAGE_ID, messageId}});
}

void ClanChatTraffic::requestClanChatMarkRead(std::int64_t messageId) {
    sendRequest(REQ_CLAN_CHAT_MARK_READ, TypedObject{{KEY_CHAT_MESSAGE_ID, messageId}});
}

void ClanChatTraffic::giftClaimed(std::int64_t purchaseId) {
    ClanData::instance().markClanGiftClaimed(purchaseId);
}

std::int64_t ClanChatTraffic::readChat(std::int64_t marked) {
    ClanData& data = ClanData::instance();
    data.setUnreadCount(0);
    const std::int64_t latest = data.latestChatMessageId();
    if (latest <= marked)
        return marked;
    requestClanChatMarkRead(latest);
    return latest;
}

}  // namespace brannoc
