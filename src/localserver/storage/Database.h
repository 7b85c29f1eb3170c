#pragma once

// The server's SQLite file. Values reach a statement only as bound arguments:
//
//     for (const Row& row : db().query("SELECT id, name FROM accounts WHERE tag = ?", tag)) use(row.integer(0),
//     row.text(1));

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace brannoc::localserver {

/// Binary data, as an argument. It is read back with `Row::text`.
struct Blob {
    std::string_view bytes;
};

class SqlArgument {
public:
    SqlArgument(std::nullptr_t) {}
    SqlArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    SqlArgument(double number) : value(number) {}
    SqlArgument(const char* text) : value(std::string_view(text)) {}
    SqlArgument(const std::string& text) : value(std::string_view(text)) {}
    SqlArgument(std::string_view text) : value(text) {}
    SqlArgument(Blob blob) : value(blob) {}

    std::variant<std::monostate, std::int64_t, double, std::string_view, Blob> value;
};

/// One row of a result. NULL reads as 0 or "".
class Row {
public:
    bool isNull(std::size_t column) const { return _cells.at(column).isNull; }
    bool flag(std::size_t column) const { return int64(column) != 0; }
    int integer(std::size_t column) const { return static_cast<int>(int64(column)); }
    std::int64_t int64(std::size_t column) const { return _cells.at(column).whole; }
    double real(std::size_t column) const { return _cells.at(column).real; }
    const std::string& text(std::size_t column) const { return _cells.at(column).text; }

private:
    friend class Database;

    struct Cell {
        bool isNull;
        std::int64_t whole;
        double real;
        std::string text;
    };

    std::vector<Cell> _cells;
};

/// Holds changes in memory until the transaction ends.
class WriteCache {
public:
    virtual void flush() = 0;
    virtual void forget() = 0;

protected:
    ~WriteCache() = default;
};

class Database {
public:
    explicit Database(const std::string& file);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Runs statements without arguments, such as a feature's CREATE TABLE IF NOT EXISTS.
    void define(const char* script);

    template <typename... Args>
    std::vector<Row> query(std::string_view sql, const Args&... args) {
        return execute(sql, {args...});
    }

    template <typename... Args>
    std::optional<Row> first(std::string_view sql, const Args&... args) {
        std::vector<Row> rows = execute(sql, {args...});
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    /// The first column of the first row; 0 without one.
    template <typename... Args>
    std::int64_t number(std::string_view sql, const Args&... args) {
        const std::optional<Row> row = first(sql, args...);
        return row ? row->int64(0) : 0;
    }

    /// Gives the number of rows changed.
    template <typename... Args>
    int run(std::string_view sql, const Args&... args) {
        execute(sql, {args...});
        return changes();
    }

    /// Gives the id of the new row.
    template <typename... Args>
    std::int64_t insert(std::string_view sql, const Args&... args) {
        execute(sql, {args...});
        return lastInsertedId();
    }

    /// The next number of a named sequence, from 1.
    std::int64_t nextId(std::string_view sequence);

    /// Commits what `work` did, or undoes it all if it throws.
    void transact(const std::function<void()>& work);
    bool inTransaction() const { return _inTransaction; }

    void attach(WriteCache& cache) { _caches.push_back(&cache); }
    void detach(WriteCache& cache) { std::erase(_caches, &cache); }

private:
    void refuseIfDamaged();
    std::vector<Row> execute(std::string_view sql, std::initializer_list<SqlArgument> args);
    sqlite3_stmt* prepare(std::string_view sql);
    static Row readRow(sqlite3_stmt* statement);
    int changes() const;
    std::int64_t lastInsertedId() const;
    void check(int code) const;
    void flushCaches();
    void forgetCaches();

    sqlite3* _handle = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> _statements;
    std::vector<WriteCache*> _caches;
    bool _inTransaction = false;
};

}  // namespace brannoc::localserver
