// The texts' tables as gettext catalogues, for translators' tools, and back.
#pragma once

#include "content/base/Files.h"

namespace brannoc::content {

/// Writes <language>.po for each language but English into `catalogues`: each text under its key as context, with
/// the English as its source, its table and line as reference, and a counted text's forms in the language's order.
void exportTranslations(const Path& localeFolder, const Path& catalogues);

/// Writes into the tables each translation of the catalogues that says something else than its cell, and leaves
/// every other byte as it was, so that catalogues just exported change nothing. An entry marked fuzzy, or with no
/// translation, is left out. Gives the number of cells changed; throws a SourceError for a translation that the build
/// would refuse, before anything is written.
size_t importTranslations(const Path& catalogues, const Path& localeFolder);

}  // namespace brannoc::content
