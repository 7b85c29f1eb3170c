/*
 * Receives compressed JSON recordings of battles, checks them and stores them unpacked in a table
 * of their own. A report passes the checks of the sender, of the access to the battle, of the size
 * and of the content before anything is written. The operator reads the table through the
 * battle-reports command.
 */
#include "localserver/replays/DiagnosticReports.h"

#include "localserver/accounts/Accounts.h"
#include "localserver/replays/Replays.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/core/Zlib.h"
#include "protocol/Battle.h"
#include "protocol/Diagnostics.h"

namespace brannoc::localserver {
namespace {

// The first limit, 256 KiB, holds for the data as it arrives, and the second, 1 MiB, for the JSON
// that comes out of it.
constexpr std::size_t MAX_COMPRESSED_BYTES = 256 << 10;
constexpr std::size_t MAX_DOCUMENT_BYTES = 1 << 20;
constexpr std::size_t MAX_TEXT_LENGTH = 1000;

}  // namespace

DiagnosticReports::DiagnosticReports(Server& server) : Feature(server) {
    // The unique pair of user and battle works together with INSERT OR REPLACE in receive: a
    // second report by the same user on the same battle takes the place of the first.
    db().define(
        "CREATE TABLE IF NOT EXISTS diagnostic_reports (id INTEGER PRIMARY KEY, user INTEGER, battle INTEGER, "
        "category TEXT, description TEXT, build TEXT, document TEXT, UNIQUE (user, battle))");
    answer(REQ_BATTLE_DIAGNOSTIC_REPORT, CMD_BATTLE_DIAGNOSTIC_REPORT, &DiagnosticReports::receive)
        .echo(diagnosticReportEcho());
    command("battle-reports [ID]", "Lists the reported battles, or prints the recording of one report.",
            &DiagnosticReports::show);
}

TypedObject DiagnosticReports::receive(const Request& request) {
    const DiagnosticReport report = readDiagnosticReport(request.params);
    require(feature<Accounts>().get(request.user).testUser, DiagnosticRefusal::NotTestUser);
    // Uses the same rule as opening a replay: the battle must have a stored replay, and the user
    // must have played in it or be an admin.
    feature<Replays>().requireAccess(request.user, report.battleId);

    // The size is checked first, so that data over the limit is never inflated.
    require(report.data.size() <= MAX_COMPRESSED_BYTES, DiagnosticRefusal::FileTooLarge);
    const Inflated document = zlibInflate(std::string(report.data.begin(), report.data.end()), MAX_DOCUMENT_BYTES);
    require(tryParseJson(document.bytes).isObject(), DiagnosticRefusal::FileInvalid);

    const auto text = [](std::string_view words) { return cutToLength(words, MAX_TEXT_LENGTH); };
    // The NULL lets SQLite choose the id, which goes back to the client and is the one that the
    // command takes.
    const std::int64_t id = db().insert("INSERT OR REPLACE INTO diagnostic_reports VALUES (NULL, ?, ?, ?, ?, ?, ?)",
                                        request.user, report.battleId, text(report.category), text(report.description),
                                        text(report.clientBuild), document.bytes);
    return diagnosticReportAnswerFields({.reportId = id});
}

std::string DiagnosticReports::show(const Arguments& arguments) {
    if (arguments.size() > 0) {
        const auto row = db().first("SELECT document FROM diagnostic_reports WHERE id = ?", arguments.number(0));
        require(row.has_value(), "There is no such report.");
        // Prints the JSON just as it was stored. The list below leaves the documents out and gives
        // the ids needed to ask for them.
        return row->text(0);
    }
    Value reports = Value::array();
    for (const Row& row : db().query("SELECT id, user, battle, category, description, build FROM diagnostic_reports")) {
        reports.push(Value::object({{"id", row.int64(0)},
                                    {"user", row.integer(1)},
                                    {"battle", row.integer(2)},
                                    {"category", row.text(3)},
                                    {"description", row.text(4)},
                                    {"build", row.text(5)}}));
    }
    return toJson(reports, 2);
}

}  // namespace brannoc::localserver
