// Packages JSON documents after checking them, and other data files as they are.
#pragma once

#include "content/base/Package.h"

namespace brannoc::content {

/// Adds `file` to the package's `folder`; a `*.set.json` adds a file for each of its members.
void packageDocument(const Path& file, const std::string& folder, Package& package);

}  // namespace brannoc::content
