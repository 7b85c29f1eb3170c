#include "localserver/clans/ClanChat.h"

#include "platform/core/Json.h"
#include "protocol/Account.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/Player.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

constexpr int HISTORY_LENGTH = 50;
constexpr Millis SEND_INTERVAL = SECOND_MS;
constexpr char DISABLED_FAULT[] = "clan-chat-disabled";
constexpr char RESTRICTED_FAULT[] = "clan-chat-restricted";

}  // namespace

ClanChat::ClanChat(Server& server) : Feature(server) {
    db().define(
        "CREATE TABLE IF NOT EXISTS clan_messages (id INTEGER PRIMARY KEY AUTOINCREMENT, clan INTEGER, "
        "type TEXT, sender INTEGER, body TEXT, subject INTEGER, created_at INTEGER);"
        "CREATE INDEX IF NOT EXISTS clan_messages_by_clan ON clan_messages (clan, id);"
        "CREATE TABLE IF NOT EXISTS clan_reports (message INTEGER, reporter INTEGER, sender INTEGER, body TEXT, "
        "UNIQUE (message, reporter))");
    answer(REQ_CLAN_CHAT_HISTORY, CMD_CLAN_CHAT_HISTORY, &ClanChat::history);
    answer(REQ_CLAN_CHAT_SEND, CMD_CLAN_CHAT_MESSAGE, &ClanChat::say);
    answer(REQ_CLAN_CHAT_REPORT, CMD_CLAN_CHAT_REPORT, &ClanChat::report).echo({KEY_CHAT_MESSAGE_ID});
    answer(REQ_CLAN_CHAT_MARK_READ, CMD_CLAN_CHAT_READ, &ClanChat::markRead);

    on(_clans.stateAnswer, [this](UserId user, TypedObject& state) { state.merge(status(user)); });
    on(_clans.happened,
       [this](ClanId clan, const std::string& code) { post(clan, {.type = CHAT_TYPE_SYSTEM, .body = code}); });
    on(_clans.memberJoined, [this](ClanId clan, UserId user) { _lastRead.edit(user) = newestId(clan); });
    on(_clans.disbanded, [this](ClanId clan) { db().run("DELETE FROM clan_messages WHERE clan = ?", clan); });
    command("chat-reports", "Lists the clan messages that players have reported.", &ClanChat::listReports);
    faults().declare(DISABLED_FAULT, "Turns every clan's chat off.");
    faults().declare(RESTRICTED_FAULT, "Restricts every player's clan chat.");
}

void ClanChat::requireOpen() {
    require(!faults().isOn(DISABLED_FAULT), CLAN_REFUSED_CHAT_DISABLED);
    require(!faults().isOn(RESTRICTED_FAULT), CLAN_REFUSED_CHAT_RESTRICTED);
}

std::int64_t ClanChat::store(ClanId clan, const Message& message) {
    return db().insert("INSERT INTO clan_messages VALUES (NULL, ?, ?, ?, ?, ?, ?)", clan, message.type, message.sender,
                       message.body, message.subject, now());
}

void ClanChat::push(ClanId clan, std::int64_t messageId, UserId except) {
    for (const UserId user : _clans.find(clan)->members) {
        if (user != except && sessions().isOnline(user))
            send(user, CMD_CLAN_CHAT_MESSAGE, {{KEY_SUCCESS, true}, {KEY_MESSAGE, describe(messageId, user)}});
    }
}

void ClanChat::erase(std::int64_t messageId) {
    db().run("DELETE FROM clan_messages WHERE id = ?", messageId);
}

/// The newest messages, and any older one that holds a gift which the player may still claim.
TypedObject ClanChat::history(const Request& request) {
    const ClanId clan = _clans.requireMember(request.user).id;
    const std::int64_t lastOmitted = db().number(
        "SELECT id FROM clan_messages WHERE clan = ? ORDER BY id DESC LIMIT 1 OFFSET ?", clan, HISTORY_LENGTH);
    TypedArray messages;
    for (const Row& row :
         db().query("SELECT id FROM clan_messages WHERE clan = ? AND (id > ? OR subject > 0) ORDER BY id", clan,
                    lastOmitted)) {
        const TypedObject message = describe(row.int64(0), request.user);
        if (row.int64(0) > lastOmitted || message.getJson(KEY_CHAT_PAYLOAD_JSON)[PAYLOAD_GIFT][GIFT_CAN_CLAIM].isTrue())
            messages.push_back(message);
    }
    return status(request.user).put(KEY_CHAT_MESSAGES, messages);
}

TypedObject ClanChat::say(const Request& request) {
    const ClanId clan = _clans.requireMember(request.user).id;
    requireOpen();
    Message message{.type = request.params.getString(KEY_CHAT_MESSAGE_TYPE), .sender = request.user};
    if (message.type == CHAT_TYPE_EMOTE) {
        message.body = request.params.getString(KEY_EMOTE_ID);
        require(std::ranges::count(feature<Players>().get(request.user).emotes, message.body) > 0,
                CLAN_REFUSED_NOT_ALLOWED);
    } else {
        message.body = trim(request.params.getString(KEY_BODY));
        require(message.type == CHAT_TYPE_TEXT && !message.body.empty(), CLAN_REFUSED_NOT_ALLOWED);
        require(utf16Length(message.body) <= CLAN_CHAT_MAX_LENGTH, CLAN_REFUSED_TEXT_TOO_LONG);
    }
    const Millis last = db().number(
        "SELECT created_at FROM clan_messages WHERE clan = ? AND sender = ? AND subject = 0 ORDER BY id DESC LIMIT 1",
        clan, request.user);
    require(now() - last >= SEND_INTERVAL, CLAN_REFUSED_CHAT_TOO_FAST);
    const std::int64_t id = store(clan, message);
    push(clan, id, request.user);
    return {{KEY_MESSAGE, describe(id, request.user)}};
}

TypedObject ClanChat::report(const Request& request) {
    const std::int64_t id = request.params.getLong(KEY_CHAT_MESSAGE_ID);
    const auto message =
        db().first("SELECT sender, body FROM clan_messages WHERE id = ? AND clan = ? AND sender NOT IN (0, ?)", id,
                   _clans.requireMember(request.user).id, request.user);
    require(message.has_value(), CLAN_REFUSED_NOT_ALLOWED);
    return {{KEY_REPORT_ID, db().insert("INSERT OR REPLACE INTO clan_reports VALUES (?, ?, ?, ?)", id, request.user,
                                        message->integer(0), message->text(1))}};
}

TypedObject ClanChat::markRead(const Request& request) {
    const std::int64_t newest = newestId(_clans.requireMember(request.user).id);
    const std::int64_t asked = request.params.getLong(KEY_CHAT_MESSAGE_ID);
    std::int64_t& mark = _lastRead.edit(request.user);
    mark = std::max(mark, asked > 0 ? std::min(asked, newest) : newest);
    return status(request.user);
}

std::string ClanChat::listReports(const Arguments&) {
    Value reports = Value::array();
    for (const Row& row : db().query("SELECT reporter, sender, body FROM clan_reports"))
        reports.push(Value::object({{"reporter", row.integer(0)}, {"sender", row.integer(1)}, {"body", row.text(2)}}));
    return toJson(reports);
}

TypedObject ClanChat::status(UserId user) {
    const std::int64_t mark = _lastRead.get(user);
    const auto unread = db().number("SELECT count(*) FROM clan_messages WHERE clan = ? AND id > ? AND sender != ?",
                                    _clans.membership(user).clan, mark, user);
    return {{KEY_CHAT_ENABLED, !faults().isOn(DISABLED_FAULT)},
            {KEY_CHAT_RESTRICTED, faults().isOn(RESTRICTED_FAULT)},
            {KEY_CHAT_UNREAD_COUNT, static_cast<int>(unread)},
            {KEY_CHAT_LAST_READ_MESSAGE_ID, mark}};
}

TypedObject ClanChat::describe(std::int64_t messageId, UserId viewer) {
    const Row row =
        db().first("SELECT type, sender, body, subject, created_at FROM clan_messages WHERE id = ?", messageId).value();
    const std::string& type = row.text(0);
    TypedObject message{{KEY_CHAT_MESSAGE_ID, messageId},
                        {KEY_CHAT_MESSAGE_TYPE, type},
                        {type == CHAT_TYPE_EMOTE ? KEY_EMOTE_ID : KEY_BODY, row.text(2)},
                        {KEY_CHAT_CREATED_AT, row.int64(4)}};
    if (const Account* sender = feature<Accounts>().find(row.integer(1)))
        message.merge({{KEY_SENDER_USER_ID, sender->id},
                       {KEY_SENDER_USERNAME, sender->name},
                       {KEY_SENDER_PLAYER_TAG, sender->tag},
                       {KEY_SENDER_ROLE, _clans.membership(sender->id).role}});
    if (row.int64(3) > 0)
        message.put(KEY_CHAT_PAYLOAD_JSON, toJson(_payloads.at(type)(row.int64(3), viewer)));
    return message;
}

std::int64_t ClanChat::newestId(ClanId clan) {
    return db().number("SELECT max(id) FROM clan_messages WHERE clan = ?", clan);
}

}  // namespace brannoc::localserver
