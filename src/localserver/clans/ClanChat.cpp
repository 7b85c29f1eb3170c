/*
 * Stores clan messages in one table shared by all clans, sends new ones to the members who are
 * online, and works out unread counts from a last-read id kept for each player. A message is
 * described anew for each viewer, because the payload of one with a subject depends on who reads
 * it. Clan events drive the rest: they post system messages, set a new member's mark and delete a
 * disbanded clan's messages. The two faults are reported in the chat's status and make say()
 * refuse.
 */
#include "localserver/clans/ClanChat.h"

#include "platform/core/Json.h"
#include "protocol/Clans.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

constexpr int HISTORY_LENGTH = 50;
constexpr Millis SEND_INTERVAL = SECOND_MS;
constexpr char DISABLED_FAULT[] = "clan-chat-disabled";
constexpr char RESTRICTED_FAULT[] = "clan-chat-restricted";

}  // namespace

ClanChat::ClanChat(Server& server) : Feature(server) {
    // AUTOINCREMENT keeps the id of a deleted message from being given out again, so a read mark
    // never covers a later message by accident. The index serves the lookups by clan in order of
    // id. The UNIQUE pair is what lets a repeated report replace the first.
    db().define(
        "CREATE TABLE IF NOT EXISTS clan_messages (id INTEGER PRIMARY KEY AUTOINCREMENT, clan INTEGER, "
        "type TEXT, sender INTEGER, body TEXT, subject INTEGER, created_at INTEGER);"
        "CREATE INDEX IF NOT EXISTS clan_messages_by_clan ON clan_messages (clan, id);"
        "CREATE TABLE IF NOT EXISTS clan_reports (message INTEGER, reporter INTEGER, sender INTEGER, body TEXT, "
        "UNIQUE (message, reporter))");
    answer(REQ_CLAN_CHAT_HISTORY, CMD_CLAN_CHAT_HISTORY, &ClanChat::history);
    answer(REQ_CLAN_CHAT_SEND, CMD_CLAN_CHAT_MESSAGE, &ClanChat::say);
    answer(REQ_CLAN_CHAT_REPORT, CMD_CLAN_CHAT_REPORT, &ClanChat::report).echo(clanChatReportEcho());
    answer(REQ_CLAN_CHAT_MARK_READ, CMD_CLAN_CHAT_READ, &ClanChat::markRead);

    on(_clans.stateAnswer,
       [this](UserId user, TypedObject& state) { state.merge(clanChatStatusObject(status(user))); });
    on(_clans.happened,
       [this](ClanId clan, const std::string& code) { post(clan, {.kind = ChatMessageKind::System, .body = code}); });
    // What was written before the player joined counts as read.
    on(_clans.memberJoined, [this](ClanId clan, UserId user) { _lastRead.edit(user) = newestId(clan); });
    // Reports are left in place; they hold their own copy of the sender and the text.
    on(_clans.disbanded, [this](ClanId clan) { db().run("DELETE FROM clan_messages WHERE clan = ?", clan); });
    command("chat-reports", "Lists the clan messages that players have reported.", &ClanChat::listReports);
    faults().declare(DISABLED_FAULT, "Turns every clan's chat off.");
    faults().declare(RESTRICTED_FAULT, "Restricts every player's clan chat.");
}

// Only sending needs this. History, reporting and marking as read go on while either fault is on.
void ClanChat::requireOpen() {
    require(!faults().isOn(DISABLED_FAULT), ClanChatRefusal::Disabled);
    require(!faults().isOn(RESTRICTED_FAULT), ClanChatRefusal::Restricted);
}

std::int64_t ClanChat::store(ClanId clan, const Message& message) {
    // The values are matched to the columns by position, so their order must follow the table's.
    // NULL lets SQLite assign the id.
    return db().insert("INSERT INTO clan_messages VALUES (NULL, ?, ?, ?, ?, ?, ?)", clan, wireName(message.kind),
                       message.sender, message.body, message.subject, now());
}

void ClanChat::push(ClanId clan, std::int64_t messageId, UserId except) {
    // The clan must exist. Each recipient gets a description of their own, since a payload may
    // differ between viewers.
    for (const UserId user : _clans.find(clan)->members) {
        if (user != except && sessions().isOnline(user))
            send(user, CMD_CLAN_CHAT_MESSAGE, clanChatPushObject(describe(messageId, user)));
    }
}

void ClanChat::erase(std::int64_t messageId) {
    db().run("DELETE FROM clan_messages WHERE id = ?", messageId);
}

/// The newest messages, and any older one that holds a gift which the player may still claim.
TypedObject ClanChat::history(const Request& request) {
    const ClanId clan = _clans.requireMember(request.user).id;
    // Finds the newest message that no longer fits. If a clan's messages have the ids 1 to 60,
    // skipping the newest 50 gives 10, and 11 to 60 are sent. The ids are shared by all clans and
    // have gaps within one, so the limit cannot be had by subtracting 50 from the newest id.
    const std::int64_t lastOmitted = db().number(
        "SELECT id FROM clan_messages WHERE clan = ? ORDER BY id DESC LIMIT 1 OFFSET ?", clan, HISTORY_LENGTH);
    ClanChatHistory history{status(request.user)};
    for (const Row& row :
         db().query("SELECT id FROM clan_messages WHERE clan = ? AND (id > ? OR subject > 0) ORDER BY id", clan,
                    lastOmitted)) {
        ClanChatMessage message = describe(row.int64(0), request.user);
        // The query also lets through every older message with a subject; of those, only the ones
        // that this player can still claim are kept. The payload exists only as text here, so it
        // is parsed again to find out.
        if (row.int64(0) > lastOmitted || tryParseJson(message.payloadJson)[PAYLOAD_GIFT][GIFT_CAN_CLAIM].isTrue())
            history.messages.push_back(std::move(message));
    }
    return clanChatHistoryObject(history);
}

TypedObject ClanChat::say(const Request& request) {
    const ClanId clan = _clans.requireMember(request.user).id;
    requireOpen();
    const ClanChatSaying saying = readClanChatSaying(request.params);
    Message message{.sender = request.user};
    if (saying.kind == ChatMessageKind::Emote) {
        message.kind = ChatMessageKind::Emote;
        message.body = saying.emoteId;
        // The player must own the emote.
        require(std::ranges::count(feature<Players>().get(request.user).emotes, message.body) > 0,
                ClanRefusal::NotAllowed);
    } else {
        // Trimmed before both checks, so a message of blanks is refused as empty and blanks at the
        // ends do not count towards the length.
        message.body = trim(saying.body);
        require(saying.kind == ChatMessageKind::Text && !message.body.empty(), ClanRefusal::NotAllowed);
        // Counted in UTF-16 units, not bytes: an accented Latin letter such as é counts as 1, and
        // an emoji outside the basic plane as 2.
        require(utf16Length(message.body) <= CLAN_CHAT_MAX_LENGTH, ClanRefusal::TextTooLong);
    }
    // The last sending time comes from the stored messages, so no separate record is kept.
    // Messages with a subject are left out and do not delay the player's next line.
    const Millis last = db().number(
        "SELECT created_at FROM clan_messages WHERE clan = ? AND sender = ? AND subject = 0 ORDER BY id DESC LIMIT 1",
        clan, request.user);
    require(now() - last >= SEND_INTERVAL, ClanChatRefusal::TooFast);
    const std::int64_t id = store(clan, message);
    // The sender is skipped, as the answer below already carries the message.
    push(clan, id, request.user);
    return clanChatPostObject(describe(id, request.user));
}

TypedObject ClanChat::report(const Request& request) {
    const std::int64_t id = readClanChatMark(request.params).messageId;
    // The message must belong to the reporter's own clan, and must come neither from the reporter
    // nor from sender 0.
    const auto message =
        db().first("SELECT sender, body FROM clan_messages WHERE id = ? AND clan = ? AND sender NOT IN (0, ?)", id,
                   _clans.requireMember(request.user).id, request.user);
    require(message.has_value(), ClanRefusal::NotAllowed);
    // The text is copied, so the report can still be read after the message is deleted.
    return clanChatReportObject({db().insert("INSERT OR REPLACE INTO clan_reports VALUES (?, ?, ?, ?)", id,
                                             request.user, message->integer(0), message->text(1))});
}

TypedObject ClanChat::markRead(const Request& request) {
    const std::int64_t newest = newestId(_clans.requireMember(request.user).id);
    const std::int64_t asked = readClanChatMark(request.params).messageId;
    std::int64_t& mark = _lastRead.edit(request.user);
    // The mark never moves back and never passes the newest message. With the mark at 40 and the
    // newest at 55, asking for 50 gives 50, 30 leaves 40, and 90 gives 55; zero or less means
    // everything, so 55. Without the upper limit, a mark set too high would hide messages still to
    // come.
    mark = std::max(mark, asked > 0 ? std::min(asked, newest) : newest);
    return clanChatStatusObject(status(request.user));
}

std::string ClanChat::listReports(const Arguments&) {
    Value reports = Value::array();
    for (const Row& row : db().query("SELECT reporter, sender, body FROM clan_reports"))
        reports.push(Value::object({{"reporter", row.integer(0)}, {"sender", row.integer(1)}, {"body", row.text(2)}}));
    return toJson(reports);
}

ClanChatStatus ClanChat::status(UserId user) {
    const std::int64_t mark = _lastRead.get(user);
    // A player's own messages are not counted, so say() has no need to move the mark.
    const auto unread = db().number("SELECT count(*) FROM clan_messages WHERE clan = ? AND id > ? AND sender != ?",
                                    _clans.membership(user).clan, mark, user);
    return {.enabled = !faults().isOn(DISABLED_FAULT),
            .restricted = faults().isOn(RESTRICTED_FAULT),
            .unreadCount = static_cast<int>(unread),
            .lastReadMessageId = mark};
}

/// The message as the viewer reads it, with its payload as a text.
ClanChatMessage ClanChat::describe(std::int64_t messageId, UserId viewer) {
    // The message must still be stored, because value() throws when there is no row.
    const Row row =
        db().first("SELECT type, sender, body, subject, created_at FROM clan_messages WHERE id = ?", messageId).value();
    ClanChatMessage message{
        .id = messageId, .kind = fromWireName<ChatMessageKind>(row.text(0)), .createdAt = row.int64(4)};
    // One column serves both: for an emote the body holds the emote's id.
    if (message.kind == ChatMessageKind::Emote)
        message.emoteId = row.text(2);
    else
        message.body = row.text(2);
    // With no account for the sender, the sender's fields keep their defaults. The name and the
    // role are those of today, not those at the time of writing.
    if (const Account* sender = feature<Accounts>().find(row.integer(1))) {
        message.senderUserId = sender->id;
        message.senderUsername = sender->name;
        message.senderPlayerTag = sender->tag;
        message.senderRole = _clans.membership(sender->id).role;
    }
    // The kind selects the function that writes the payload, and at() throws for a kind without
    // one. A kind that is stored with a subject therefore needs its entry in _payloads.
    if (row.int64(3) > 0)
        message.payloadJson = toJson(_payloads.at(message.kind.value())(row.int64(3), viewer));
    return message;
}

// Ids only grow, so the largest one in the clan belongs to its latest message.
std::int64_t ClanChat::newestId(ClanId clan) {
    return db().number("SELECT max(id) FROM clan_messages WHERE clan = ?", clan);
}

}  // namespace brannoc::localserver
