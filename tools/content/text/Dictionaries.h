// Gathers the features' rows of texts into one dictionary for each language.
#pragma once

#include "content/base/Package.h"

namespace brannoc::content {

void packageDictionaries(const Path& localeFolder, Package& package);

}  // namespace brannoc::content
