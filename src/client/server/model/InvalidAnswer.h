#pragma once

#include <stdexcept>

namespace brannoc {

/// What a route throws for an answer that it refuses as a whole. The router ends that answer there and reports the
/// error, without any of the answer's effects or its closing step.
struct InvalidAnswer : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace brannoc
