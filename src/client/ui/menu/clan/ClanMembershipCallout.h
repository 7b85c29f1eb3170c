#pragma once

// The notice that a new member must wait before the clan's benefits open to them.

#include "platform/controls/Callout.h"

namespace brannoc {

namespace ClanMembershipCallout {

/// Null when the anchor is not on the stage.
Ref<TextCallout> show(std::string message, DisplayObject& anchor);
/// The text of `noticeKey` with the length of the wait, and under it the time that is left.
std::string message(std::string_view noticeKey, int waitHours, int secondsLeft);

}  // namespace ClanMembershipCallout

}  // namespace brannoc
