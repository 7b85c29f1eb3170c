/*
 * Expands clauses from left to right, starting from one set of variables and multiplying it by the
 * rows of each clause's table. A clause is either the name of a table, which the caller's finder
 * looks up, or columns, an equals sign and values. Values are tried as a numeric range first and
 * as written rows otherwise.
 */
#include "content/base/Variants.h"

#include "content/base/SourceError.h"

namespace brannoc::content {
namespace {

// Reads `1..4` as the rows 1, 2, 3 and 4. The step is one from the first number, so `0.5..3` gives
// 0.5, 1.5 and 2.5, and a range that runs backwards gives no rows. Anything else gives nothing,
// which sends the caller on to readTable.
std::optional<Table> readRange(const Words& columns, std::string_view text) {
    const size_t dots = text.find("..");
    if (dots == std::string_view::npos || columns.size() != 1)
        return std::nullopt;
    const auto first = readNumber(trimmed(text.substr(0, dots)));
    const auto last = readNumber(trimmed(text.substr(dots + 2)));
    if (!first || !last)
        return std::nullopt;
    Table table{columns, {}};
    for (int step = 0; *first + step <= *last; ++step)
        table.rows.push_back({numberText(*first + step)});
    return table;
}

Table readClause(const std::string& clause, const TableFinder& findTable) {
    const size_t equals = clause.find('=');
    if (equals == std::string::npos) {
        const Table* named = findTable ? findTable(clause) : nullptr;
        if (!named)
            throw SyntaxError("unknown table '" + clause + "'");
        return *named;
    }
    const Words columns = split(clause.substr(0, equals), ",");
    const std::string values = clause.substr(equals + 1);
    const auto range = readRange(columns, values);
    return range ? *range : readTable(columns, values);
}

}  // namespace

Table readTable(Words columns, std::string_view rows) {
    Table table{std::move(columns), {}};
    for (const std::string& row : split(rows, "|\n")) {
        if (row.empty())
            continue;
        // For columns `a,b`, the row `1 2 3` gives `1` and `2 3`; a row of one word is refused.
        table.rows.push_back(words(row, table.columns.size()));
        if (table.rows.back().size() != table.columns.size()) {
            throw SyntaxError("the row '" + row + "' needs " + std::to_string(table.columns.size()) + " values");
        }
    }
    return table;
}

std::vector<Variables> variants(std::string_view clauses, const Variables& outer, const TableFinder& findTable) {
    std::vector<Variables> found{outer};
    for (const std::string& clause : split(clauses, ";")) {
        if (clause.empty())
            continue;
        std::vector<Variables> multiplied;
        for (const Variables& earlier : found) {
            // Substituting separately for each earlier variant lets a clause use the variables
            // before it: `x=1..2; y={x}..2` gives the pairs 1 1, 1 2 and 2 2. A table without rows
            // leaves no variants.
            const Table table = readClause(substitute(clause, earlier), findTable);
            for (const Words& row : table.rows) {
                Variables& variant = multiplied.emplace_back(earlier);
                // A column with the name of an earlier variable replaces its value in this
                // variant.
                for (size_t i = 0; i < row.size(); ++i)
                    variant[table.columns[i]] = row[i];
            }
        }
        found = std::move(multiplied);
    }
    return found;
}

}  // namespace brannoc::content
