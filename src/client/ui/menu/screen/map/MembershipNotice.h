#pragma once

/// The callout that tells a clan's new member how long it is until they may fight on the map.

#include "platform/controls/Callout.h"

namespace brannoc {

/// False, and nothing is shown, when there is no wait. The callout counts down, and closes when the wait is over.
bool explainMembershipWait(DisplayObject& anchor);

}  // namespace brannoc
