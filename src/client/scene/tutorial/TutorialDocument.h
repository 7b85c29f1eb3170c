#pragma once

/// Keeps an account's copy of the tutorial document abreast of the packaged one. See docs/tutorial.md.

#include "platform/core/Value.h"

namespace brannoc {

/// Stores the packaged document if there is no copy, and else brings the copy up to date.
void loadTutorialSteps();

/// The copy of an earlier version, with the steps and texts that were added since.
Value migrateTutorialSteps(Value stored, const Value& packaged);

}  // namespace brannoc
