#pragma once

// How badly a response falls short of what its reader needs.

namespace brannoc {

/// A warning leaves the response usable; an error marks it invalid for the connection's diagnostics.
enum class Severity { Warning, Error };

}  // namespace brannoc
