#include "localserver/storage/Database.h"

#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <memory>
#include <stdexcept>

namespace brannoc::localserver {
namespace {

constexpr char SETUP[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA foreign_keys = ON;
    CREATE TABLE IF NOT EXISTS sequences (name TEXT PRIMARY KEY, last INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS documents (kind TEXT, key TEXT, json TEXT NOT NULL, PRIMARY KEY (kind, key));
)";

struct Binder {
    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
    int operator()(std::string_view text) const {
        return sqlite3_bind_text64(statement, index, pointer(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(Blob blob) const {
        return sqlite3_bind_blob64(statement, index, pointer(blob.bytes), blob.bytes.size(), SQLITE_STATIC);
    }

    // A null pointer would bind NULL.
    static const char* pointer(std::string_view bytes) { return bytes.empty() ? "" : bytes.data(); }

    sqlite3_stmt* statement;
    int index;
};

}  // namespace

Database::Database(const std::string& file) {
    try {
        check(sqlite3_open(file.c_str(), &_handle));
        chmod(file.c_str(), S_IRUSR | S_IWUSR);  // before the journal, which inherits it
        define(SETUP);
        refuseIfDamaged();
    } catch (const std::runtime_error& error) {
        // An unfinalized statement would keep the connection, and all its memory, open.
        for (const auto& [sql, statement] : _statements)
            sqlite3_finalize(statement);
        _statements.clear();
        sqlite3_close(_handle);
        throw std::runtime_error("Cannot use " + file + ": " + error.what());
    }
}

Database::~Database() {
    for (const auto& [sql, statement] : _statements)
        sqlite3_finalize(statement);
    sqlite3_close(_handle);
}

void Database::refuseIfDamaged() {
    // A damaged page would surface in the middle of a request, and a damaged document end every request that reads
    // it; neither may be mistaken for a player with nothing.
    if (const std::string verdict = first("PRAGMA integrity_check(1)")->text(0); verdict != "ok")
        throw std::runtime_error("it is damaged (" + verdict + ")");
    for (const Row& row : query("SELECT kind, key, json FROM documents")) {
        if (tryParseJson(row.text(2)).isAbsent())
            throw std::runtime_error(concat("its record ", row.text(0), " ", row.text(1), " is damaged"));
    }
}

void Database::define(const char* script) {
    check(sqlite3_exec(_handle, script, nullptr, nullptr, nullptr));
}

std::int64_t Database::nextId(std::string_view sequence) {
    return number("INSERT INTO sequences VALUES (?, 1) ON CONFLICT DO UPDATE SET last = last + 1 RETURNING last",
                  sequence);
}

void Database::transact(const std::function<void()>& work) {
    // Edits made outside any transaction must not fall with this one.
    flushCaches();
    run("BEGIN");
    _inTransaction = true;
    try {
        work();
        flushCaches();
        run("COMMIT");
    } catch (...) {
        sqlite3_exec(_handle, "ROLLBACK", nullptr, nullptr, nullptr);
        forgetCaches();
        _inTransaction = false;
        throw;
    }
    forgetCaches();
    _inTransaction = false;
}

std::vector<Row> Database::execute(std::string_view sql, std::initializer_list<SqlArgument> args) {
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(prepare(sql), sqlite3_reset);
    if (sqlite3_bind_parameter_count(statement.get()) != std::ssize(args)) {
        throw std::logic_error("Wrong number of arguments for: " + std::string(sql));
    }
    int index = 0;
    for (const SqlArgument& argument : args)
        check(std::visit(Binder{statement.get(), ++index}, argument.value));

    std::vector<Row> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW)
        rows.push_back(readRow(statement.get()));
    if (code != SQLITE_DONE)
        check(code);
    return rows;
}

sqlite3_stmt* Database::prepare(std::string_view sql) {
    if (const auto found = _statements.find(sql); found != _statements.end())
        return found->second;
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_handle, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    return _statements[std::string(sql)] = statement;
}

Row Database::readRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        Row::Cell cell{sqlite3_column_type(statement, column) == SQLITE_NULL,
                       sqlite3_column_int64(statement, column),
                       sqlite3_column_double(statement, column),
                       {}};
        if (const void* bytes = sqlite3_column_blob(statement, column)) {
            cell.text.assign(static_cast<const char*>(bytes),
                             static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        }
        row._cells.push_back(std::move(cell));
    }
    return row;
}

int Database::changes() const {
    return sqlite3_changes(_handle);
}

std::int64_t Database::lastInsertedId() const {
    return sqlite3_last_insert_rowid(_handle);
}

void Database::check(int code) const {
    if (code != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(_handle));
}

void Database::flushCaches() {
    for (WriteCache* cache : _caches)
        cache->flush();
}

void Database::forgetCaches() {
    for (WriteCache* cache : _caches)
        cache->forget();
}

}  // namespace brannoc::localserver
