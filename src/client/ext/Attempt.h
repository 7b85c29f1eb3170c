#pragma once

#include "client/log/GameLog.h"

#include <exception>

namespace brannoc {

/// Runs a call into a native extension. If it throws, logs the component's tag, `failure` and the reason, and gives
/// false.
template <class Call>
bool attempt(std::string_view tag, std::string_view failure, const Call& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        GameLog::print(tag, failure, error.what());
        return false;
    }
}

}  // namespace brannoc
