/*
 * Takes players' reports of names into a table of its own, and gives the operator commands to list
 * them, to ban and unban, and to order a rename. Reports have no effect on the reported account;
 * only the commands change it, by writing a ban or an order into its document. The daily limit on
 * reports is worked out from the stored rows, so there is no counter to reset.
 */
#include "localserver/accounts/Moderation.h"
#include "protocol/Account.h"
#include "protocol/AccountRequests.h"
#include "protocol/SignIn.h"

namespace brannoc::localserver {
namespace {

constexpr int REPORTS_PER_DAY = 5;
constexpr std::size_t MAX_REASON_LENGTH = 64;

// One reporter has one row for each name of a target, so a target who takes another name can be
// reported again.
constexpr char TABLES[] = R"(
    CREATE TABLE IF NOT EXISTS name_reports (
        id INTEGER PRIMARY KEY, reporter INTEGER, target INTEGER, name TEXT, reason TEXT, at INTEGER,
        UNIQUE (reporter, target, name));
)";

}  // namespace

Moderation::Moderation(Server& server) : Feature(server) {
    db().define(TABLES);
    answer(REQ_REPORT_USERNAME, CMD_REPORT_USERNAME, &Moderation::reportName).echo(nameReportEcho());
    on(hooks().validationAnswer,
       [this](UserId user, SignInAnswer& answer) { answer.usernameReportBlockedUntil = reportsBlockedUntil(user); });

    command("name-reports", "Lists the names that players have reported.", &Moderation::listReports);
    command("ban USER [DURATION] [reason=CODE]", "Bans a player, for ever without a duration.", &Moderation::ban);
    command("unban USER", "Lifts a ban.", &Moderation::unban);
    command("force-rename USER [reason=CODE]", "Makes a player choose another name at the next sign-in.",
            &Moderation::orderRename);
}

TypedObject Moderation::reportName(const Request& request) {
    const NameReport report = readNameReport(request.params);
    const UserId user = _accounts.target(report.targetUserId, report.targetPlayerTag);
    require(user && user != request.user, AccountRefusal::ReportInvalid);
    if (const Millis until = reportsBlockedUntil(request.user))
        throw Refusal(wireName(AccountRefusal::TooManyAttempts), nameReportsBlockedParams(until));

    const Account& target = _accounts.get(user);
    const std::string reason = cutToLength(report.reasonCode, MAX_REASON_LENGTH);
    // Reporting the same name again only updates the reason. The row keeps its id and its time, so
    // a repeat does not use up more of the daily limit.
    const auto reportId = db().number(
        "INSERT INTO name_reports VALUES (NULL, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET reason = excluded.reason "
        "RETURNING id",
        request.user, user, target.name, reason, now());
    // The limit is read again after the insert, so the report that reaches it already tells the
    // player how long to wait.
    return nameReportAnswerParams({.targetUserId = user,
                                   .targetPlayerTag = target.tag,
                                   .reportedUsername = target.name,
                                   .reportId = static_cast<int>(reportId),
                                   .status = "open",
                                   .blockedUntil = reportsBlockedUntil(request.user)});
}

Millis Moderation::reportsBlockedUntil(UserId user) {
    // Picks the fifth newest report, which must be a day old before another is allowed. With
    // reports at hours 0, 1, 2, 3 and 4 the block lasts until hour 24; one more then blocks until
    // hour 25. With fewer than five there is no row, and the result is 0.
    const Millis oldestCounted = db().number(
        "SELECT at FROM name_reports WHERE reporter = ? ORDER BY at DESC LIMIT 1 OFFSET ?", user, REPORTS_PER_DAY - 1);
    return oldestCounted + DAY_MS > now() ? oldestCounted + DAY_MS : 0;
}

std::string Moderation::listReports(const Arguments& /*arguments*/) {
    std::string list;
    // Groups by the name as it was when reported, which may no longer be the player's. As rows are
    // unique, the count is that of different reporters.
    for (const Row& row : db().query("SELECT target, name, count(*) AS reports FROM name_reports GROUP BY target, name "
                                     "ORDER BY reports DESC")) {
        list += concat(row.integer(0), " ", row.text(1), ": ", row.integer(2), "\n");
    }
    return list;
}

std::string Moderation::ban(const Arguments& arguments) {
    Account& account = _accounts.edit(_accounts.named(arguments.text(0)));
    const Millis until = arguments.size() > 1 ? now() + arguments.duration(1) : 0;
    // Replaces any earlier ban, so a shorter one also shortens it. Bans and rename orders draw
    // their ids from one counter and never share a number.
    account.ban =
        Ban{static_cast<int>(db().nextId("enforcement")), arguments.option("reason", "moderation_ban"), now(), until};
    // The ban is on the account before the session closes.
    if (Session* session = sessions().of(account.id))
        sessions().close(*session, "banned");
    return {};
}

std::string Moderation::unban(const Arguments& arguments) {
    _accounts.edit(_accounts.named(arguments.text(0))).ban.reset();
    return {};
}

std::string Moderation::orderRename(const Arguments& arguments) {
    _accounts.edit(_accounts.named(arguments.text(0))).renameOrder = RenameOrder{
        static_cast<int>(db().nextId("enforcement")), arguments.option("reason", "offensive_username"), now()};
    return {};
}

}  // namespace brannoc::localserver
