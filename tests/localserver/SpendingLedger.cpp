/*
 * Tests that a request that spends something is carried out once or not at all when the disk dies
 * in the middle of it. A trial prepares one data folder, runs the request undisturbed on a copy to
 * learn its answer, its number of writes and the resulting database, and then repeats it on
 * further copies with the disk dying at chosen writes. After each restart the whole database is
 * dumped as text and compared with the states before and after. The list at the end supplies the
 * requests, each with the state that it needs.
 */
#include "localserver/SpendingLedger.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "localserver/challenge/Challenges.h"
#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "protocol/Account.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Challenge.h"
#include "protocol/Chests.h"
#include "protocol/ClanDonations.h"
#include "protocol/PackKinds.h"
#include "protocol/Player.h"
#include "protocol/PlayerCards.h"
#include "protocol/Purchases.h"

namespace brannoc::localserver {
namespace {

constexpr char PASSWORD[] = "secret";

std::string refusal(const TypedObject& answer) {
    return answer.getBool(KEY_SUCCESS) ? "" : answer.getString(KEY_REASON_CODE, "refused");
}

/// Where two dumps first part.
std::string firstDifference(const std::string& one, const std::string& other) {
    // Either iterator may be at the end when one dump is the beginning of the other; that side is
    // then shown as an empty line.
    const auto [mine, theirs] = std::ranges::mismatch(one, other);
    const auto lineOf = [](const std::string& text, std::string::const_iterator at) {
        // Searching backwards finds the newline before the difference, and base() points just
        // behind it, or at the start of the text if there is none. For "a\nb\n" and "a\nc\n" the
        // result is "b" against "c".
        const auto begin = std::find(std::make_reverse_iterator(at), text.rend(), '\n').base();
        return std::string(begin, std::find(at, text.end(), '\n'));
    };
    return concat("\"", lineOf(one, mine), "\" against \"", lineOf(other, theirs), "\"");
}

bool sameAnswer(const TypedObject& one, const TypedObject& other) {
    return toJson(one.toValue()) == toJson(other.toValue());
}

}  // namespace

Ledger::Ledger(CrashingDisk& disk) : _disk(disk) {
    start();
}

// The original must be stopped before its folder is copied, so that no server is writing to the
// files. The clock is moved to the original's uptime, so that both continue at the same moment.
Ledger::Ledger(CrashingDisk& disk, const Ledger& original) : _disk(disk) {
    std::filesystem::copy(original._folder.path(), _folder.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    _clock.advance(original._clock.uptimeMs());
    start();
}

void Ledger::start() {
    _server.emplace(ServerOptions{.dataFolder = _folder.path(),
                                  .packageFolder = defaultPackageFolder(),
                                  .seed = 1,
                                  .cheapPasswords = true,
                                  // A dying server may complain of its disk.
                                  .onError = [](const std::string&) {}},
                    _clock);
}

// Clients refer to the server and go before it. The disk is revived last, so that a server whose
// disk has died also closes on the dead disk and the next one starts on a working one.
void Ledger::stop() {
    _clients.clear();
    _server.reset();
    _disk.revive();
}

void Ledger::restart() {
    stop();
    start();
}

ScriptedClient& Ledger::join(const std::string& name, std::string_view settings) {
    command(concat("create \"", name, "\" ", PASSWORD, " ", settings));
    return signIn(name);
}

// The reference holds until stop() clears the clients, so callers sign in again after each
// restart.
ScriptedClient& Ledger::signIn(const std::string& name) {
    ScriptedClient& client = _clients.emplace_back(*_server);
    if (!refusal(client.signIn(name, PASSWORD)).empty())
        throw std::runtime_error(name + " cannot sign in");
    return client;
}

// Turns the whole database into text that is equal for equal contents: tables go by name, and each
// row becomes a line such as `table | 1 | NULL`.
std::string Ledger::dump() const {
    sqlite3* handle = nullptr;
    const std::string file = joinPath(_folder.path(), "server.db");
    if (sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite may hand out a handle even when opening fails, and it must be closed all the
        // same.
        sqlite3_close(handle);
        throw std::runtime_error("Cannot read " + file);
    }
    std::vector<std::string> tables;
    const auto each = [&](const std::string& sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            row(statement);
        sqlite3_finalize(statement);
    };
    each("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", [&](sqlite3_stmt* statement) {
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    });
    std::string text;
    for (const std::string& table : tables) {
        std::vector<std::string> rows;
        each(concat("SELECT * FROM \"", table, "\""), [&](sqlite3_stmt* statement) {
            std::string row = table;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                // SQLite returns a null pointer for an SQL NULL.
                const auto* cell = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                row += concat(" | ", cell ? cell : "NULL");
            }
            rows.push_back(std::move(row));
        });
        // A SELECT without ORDER BY promises no order, so the rows are sorted to keep it from
        // counting as a difference.
        std::ranges::sort(rows);
        for (const std::string& row : rows)
            text += row + "\n";
    }
    sqlite3_close(handle);
    return text;
}

KillTrial::KillTrial(const Spending& spending, CrashingDisk& disk) : _spending(spending), _disk(disk), _prepared(disk) {
    // Every run starts from the same bytes, so that what the server draws at random agrees between them.
    spending.prepare(_prepared);
    // Stopping closes the database before the folder is copied for the runs.
    _prepared.stop();

    Ledger ledger(disk, _prepared);
    ScriptedClient* client = &ledger.signIn(spending.sender);
    auto [name, params] = spending.request(ledger);
    // Counted from here, so that the writes of starting and signing in are left out and _writes
    // belongs to the request alone.
    const std::int64_t writesBefore = disk.writes();
    _answer = client->call(name, params);
    _writes = static_cast<int>(disk.writes() - writesBefore);
    if (!refusal(_answer).empty())
        throw std::runtime_error(concat(spending.name, " is refused: ", refusal(_answer)));
    // The dump follows a restart because killAt also compares dumps taken after one.
    ledger.restart();
    _after = ledger.dump();
    // Only a journaled request may be repeated after success without spending again, so the check
    // below is for those alone.
    if (!spending.isJournaled)
        return;

    client = &ledger.signIn(spending.sender);
    // The request is built again as it was. The server must recognise it, give the same answer and
    // leave the data unchanged.
    std::tie(name, params) = spending.request(ledger);
    const TypedObject repeated = client->call(name, params);
    ledger.restart();
    if (const std::string settled = ledger.dump(); settled != _after)
        throw std::runtime_error(concat(spending.name, " is paid again: ", firstDifference(settled, _after)));
    if (!sameAnswer(repeated, _answer))
        throw std::runtime_error(concat(spending.name, " is answered otherwise the second time: ",
                                        toJson(repeated.toValue()), " after ", toJson(_answer.toValue())));
}

// Each number in `kills` is how many writes of one attempt land before the disk dies, and the
// attempts follow each other on the same data. Returns an empty string when all is well, else a
// description of what went wrong.
std::string KillTrial::killAt(const std::vector<int>& kills) {
    Ledger ledger(_disk, _prepared);
    ScriptedClient* client = &ledger.signIn(_spending.sender);
    // Read after the sign-in, so that whatever a sign-in stores is not taken for a trace of the
    // request.
    const std::string before = ledger.dump();
    bool wasKept = false;
    for (const int landed : kills) {
        _disk.dieAfter(landed);
        // Whatever answer comes, it never reaches the client.
        const auto [name, params] = _spending.request(ledger);
        client->send(name, params);
        ledger.restart();
        const std::string restarted = ledger.dump();
        // Just two states are allowed, untouched or fully done; anything between means that the
        // request was torn apart.
        if (restarted != _after && restarted != before)
            return concat("neither undone nor done once: ", firstDifference(restarted, _after));
        // Once all the writes have landed the request must survive. If it takes 6 writes, a death
        // after 4 may leave either state, but a death after 6 must leave the finished one.
        if (!wasKept && restarted != _after && landed >= _writes)
            return "the committed request was lost";
        wasKept = restarted == _after;
        // A request without a journal is not sent again once it was carried out, as that would be
        // a second spending, so the trial ends here.
        if (wasKept && !_spending.isJournaled)
            return {};
        // The client's journal sends it again as it was; a player who saw it fail tries once more.
        client = &ledger.signIn(_spending.sender);
    }

    // The restart has revived the disk, so this attempt runs undisturbed. Whether it is the first
    // to succeed or a journaled repeat, answer and data must match those of the reference run.
    const auto [name, params] = _spending.request(ledger);
    const TypedObject answer = client->call(name, params);
    if (!sameAnswer(answer, _answer))
        return concat("another answer: ", toJson(answer.toValue()), " instead of ", toJson(_answer.toValue()));
    ledger.restart();
    if (const std::string settled = ledger.dump(); settled != _after)
        return concat("after the repeat: ", firstDifference(settled, _after));
    return {};
}

// Each `request` may be called many times in one trial and must build the same request each time,
// ids included; otherwise a repeat would count as a new spending.
std::vector<Spending> spendingRequests() {
    using Request = std::pair<std::string, TypedObject>;
    // The request id depends on the action alone, such as "inventory_gem_skip", so a repeat
    // carries the same one. Slots count from 0 and chest ids from 1, so slot 0 goes with chest 1.
    const auto inventory = [](const std::string& action, int slot) {
        return [action, slot](Ledger&) {
            return Request{REQ_PLAYER_INVENTORY,
                           {{"action", action},
                            {"clientRequestId", "inventory_" + action},
                            {"userChestId", slot + 1},
                            {KEY_CHEST_SLOT, slot},
                            {"maxGems", 1000}}};
        };
    };
    // Found by the first step, read by the second.
    auto quote = std::make_shared<TypedObject>();
    // Both steps hold the pointer by value, so what `prepare` stores outlives this function and is
    // there for each later `request`. `prepare` must therefore run first.
    auto donation = std::make_shared<std::int64_t>();
    return {
        {.name = "card upgrade",
         .prepare =
             [](Ledger& ledger) {
                 ledger.join("Ann", "level=5 coins=5000");
                 ledger.command("grant Ann shell=40");
             },
         .request =
             [](Ledger&) {
                 return Request{REQ_CARTRIDGE_UPGRADE, {{KEY_CARTRIDGE_ID, "shell"}}};
             }},
        {.name = "chest skip",
         .prepare =
             [](Ledger& ledger) {
                 ledger.join("Ann", "level=5 gems=500");
                 ledger.command("chest Ann 2");
             },
         .request =
             [](Ledger&) {
                 return Request{REQ_CHEST_SKIP_UNLOCK, {{KEY_CHEST_SLOT, 0}}};
             }},
        {.name = "chest opening",
         .prepare =
             [](Ledger& ledger) {
                 ScriptedClient& ann = ledger.join("Ann", "level=5 gems=500");
                 ledger.command("chest Ann 2");
                 // The chest is unlocked during preparation, so that the trial covers the opening
                 // alone.
                 ann.call(REQ_CHEST_SKIP_UNLOCK, {{KEY_CHEST_SLOT, 0}});
             },
         .request =
             [](Ledger&) {
                 return Request{REQ_CHEST_REWARD, {{KEY_CHEST_SLOT, 0}}};
             }},
        {.name = "journaled chest skip",
         .isJournaled = true,
         .prepare =
             [](Ledger& ledger) {
                 ledger.join("Ann", "level=5 gems=500");
                 ledger.command("chest Ann 2");
             },
         .request = inventory("gem_skip", 0)},
        {.name = "chest boost",
         .isJournaled = true,
         .prepare =
             [](Ledger& ledger) {
                 ledger.join("Ann", "level=8");
                 ledger.command("grant Ann boost_master_key=1");
                 ledger.command("chest Ann 2");
             },
         .request = inventory("master_key", 0)},
        {.name = "shop purchase",
         .isJournaled = true,
         .prepare =
             [quote](Ledger& ledger) {
                 *quote = ledger.join("Ann", "gems=200")
                              .call(REQ_PURCHASE, {{"action", "prepare"},
                                                   {KEY_CLIENT_REQUEST_ID, "purchase"},
                                                   {KEY_SHOP_SKU, "coins_1"},
                                                   {KEY_PAYMENT_PROVIDER, PAYMENT_PROVIDER_WALLET},
                                                   {KEY_PAYMENT_PURPOSE, PURPOSE_SHOP_PACKAGE},
                                                   {KEY_CONTEXT_ID, 0}});
             },
         .request =
             [quote](Ledger&) {
                 // Token and revision come from the quote taken during preparation, so each
                 // attempt starts the same purchase.
                 return Request{REQ_PURCHASE,
                                {{"action", "start"},
                                 {KEY_PURCHASE_ATTEMPT_TOKEN, (*quote)[KEY_PURCHASE_ATTEMPT_TOKEN]},
                                 {"quoteRevision", (*quote)["quoteRevision"]}}};
             }},
        {.name = "rename",
         .prepare =
             [](Ledger& ledger) {
                 ScriptedClient& ann = ledger.join("Ann", "gems=200");
                 // The first few are free.
                 for (int name = 0; name < 5; ++name)
                     ann.call(REQ_CHANGE_USER_NAME,
                              {{KEY_DB_USERNAME, concat("Ann", name)}, {KEY_PASSWORD, md5Hex(PASSWORD)}});
                 // Takes the old name back, because the trial signs in as Ann on each copy of this
                 // data.
                 ann.call(REQ_CHANGE_USER_NAME, {{KEY_DB_USERNAME, "Ann"}, {KEY_PASSWORD, md5Hex(PASSWORD)}});
             },
         .request =
             [](Ledger&) {
                 // Once this is kept, Ann can no longer sign in under her old name. That works
                 // because the request is not journaled: the trial ends before another sign-in.
                 return Request{REQ_CHANGE_USER_NAME, {{KEY_DB_USERNAME, "Anna"}, {KEY_PASSWORD, md5Hex(PASSWORD)}}};
             }},
        {.name = "challenge retry",
         .isJournaled = true,
         .prepare =
             [](Ledger& ledger) {
                 // The inner command runs first, and its answer tells the clock how far to go.
                 ledger.command("clock " + ledger.command("challenge-until next"));
                 ScriptedClient& ann = ledger.join("Ann", "level=8 gems=100");
                 ann.call(
                     REQ_CHALLENGE_ENTER,
                     {{"requestId", "first"}, {"occurrenceId", ledger.server().feature<Challenges>().occurrence().id}});
                 // The first entry has to be used up by a lost run, so that the request under
                 // trial is a second entry with an id of its own.
                 ledger.command("challenge-run Ann losses=3");
             },
         .request =
             [](Ledger& ledger) {
                 return Request{
                     REQ_CHALLENGE_ENTER,
                     {{"requestId", "retry"}, {"occurrenceId", ledger.server().feature<Challenges>().occurrence().id}}};
             }},
        {.name = "donation",
         .sender = "Bob",
         .prepare =
             [donation](Ledger& ledger) {
                 ledger.command("fault quiet-clans");
                 ScriptedClient& ann = ledger.join("Ann", "level=5");
                 ledger.join("Bob", "level=5");
                 ledger.command("grant Bob shell=9");
                 ledger.command("clan Ann Gunners");
                 // Both must be in the same clan before Ann asks for cards; Bob then gives 2 of
                 // the shells granted to him, which makes him the sender.
                 ledger.command("clan Bob Gunners");
                 *donation = ann.call(REQ_CLAN_DONATION_REQUEST, {{KEY_CARTRIDGE_ID, "shell"}})
                                 .getObject(KEY_CLAN_DONATION_REQUEST)
                                 .getLong(KEY_CLAN_DONATION_ID);
             },
         .request =
             [donation](Ledger&) {
                 return Request{REQ_CLAN_DONATION_DONATE,
                                {{KEY_CLAN_DONATION_ID, *donation}, {KEY_CLAN_DONATION_AMOUNT, 2}}};
             }},
    };
}

}  // namespace brannoc::localserver
