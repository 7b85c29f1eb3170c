/*
 * Builds the two-line text of a waiting notice and shows a text in a callout at an anchor; neither
 * call makes the other, so the caller passes the text on.
 */
#include "client/ui/menu/clan/ClanMembershipCallout.h"

#include "client/ui/menu/clan/ClanKit.h"
#include "client/util/StringUtil.h"
#include "platform/controls/StyleRegistry.h"

namespace brannoc {
namespace {

constexpr double MAX_WIDTH = 520;

}  // namespace

Ref<TextCallout> ClanMembershipCallout::show(std::string message, DisplayObject& anchor) {
    // An anchor off the stage gives the callout nothing to point at.
    if (!anchor.isOnStage())
        return nullptr;
    return TextCallout::show(std::move(message), anchor,
                             {.styleName = styles::TEXT_INPUT_ERROR_CALLOUT, .maxWidth = MAX_WIDTH});
}

std::string ClanMembershipCallout::message(std::string_view noticeKey, int waitHours, int secondsLeft) {
    return StringUtil::formatCount(noticeKey, waitHours) + "\n" +
           ClanKit::fill("clan_membership_time_remaining", StringUtil::formatMembershipWait(secondsLeft));
}

}  // namespace brannoc
