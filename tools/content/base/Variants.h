// Turns a `for` clause into the sets of variables that it stands for.
#pragma once

#include <functional>
#include <vector>

#include "content/base/Expression.h"
#include "content/base/Words.h"

namespace brannoc::content {

struct Table {
    Words columns;
    std::vector<Words> rows;
};

/// Rows end at a bar or a line break. The last column takes the rest of its row.
Table readTable(Words columns, std::string_view rows);

using TableFinder = std::function<const Table*(const std::string& name)>;

/// Each result is `outer` with one combination of the clauses' values added. No clauses give `outer` alone.
std::vector<Variables> variants(std::string_view clauses, const Variables& outer, const TableFinder& findTable = {});

}  // namespace brannoc::content
