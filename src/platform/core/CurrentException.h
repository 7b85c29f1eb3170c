#pragma once

#include "platform/core/Loop.h"

namespace brannoc {

/// The type and message of the exception being handled; call it inside a catch block.
UncaughtError describeCurrentException();

}  // namespace brannoc
