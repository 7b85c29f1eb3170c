#pragma once

// The names that the protocol's headers spell out, read from their sources, so that a test covers a name from the day
// it is written.

#include "platform/net/TypedObject.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace brannoc {

/// The texts of the protocol's constants whose names start with `prefix`, such as every request's for "REQ_", over all
/// its headers.
StringArray protocolNames(std::string_view prefix);
/// The protocol's names by the constants that hold them, such as KEY_SUCCESS, over all its headers.
std::map<std::string, std::string> protocolConstants();
/// The constants that each function of the protocol's sources names, with those of the protocol's functions that it
/// calls, by the function's name: what a caller of a reader or a writer speaks through it.
std::map<std::string, std::set<std::string>> protocolFunctionConstants();

}  // namespace brannoc
