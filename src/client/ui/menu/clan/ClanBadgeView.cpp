#include "client/ui/menu/clan/ClanBadgeView.h"

#include "client/stage/Assets.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "protocol/ClanRecords.h"

#include <algorithm>
#include <span>

namespace brannoc {
namespace {

constexpr double BADGE_SHARE = 0.5;
constexpr Rect FRAME_GRID{17, 17, 46, 42};

std::string_view listed(std::span<const std::string_view> ids, std::string_view id) {
    return std::ranges::count(ids, id) > 0 ? id : CLAN_DEFAULT_EMBLEM;
}

}  // namespace

ClanBadgeView::ClanBadgeView(double width, double height, std::string_view badgeId, std::string_view frameId) {
    setSize(width, height);
    setTouchable(false);
    // The frame stretches along its straight edges. A view too small to hold its corners side by side would draw them
    // over each other, so there it is drawn whole, at the view's size.
    const Texture frame = keshTexture(getFrameTextureName(frameId));
    const bool sliced = width >= frame.width() - FRAME_GRID.width && height >= frame.height() - FRAME_GRID.height;
    addChild(make<Image>(frame, sliced ? std::optional<Rect>(FRAME_GRID) : std::nullopt))->setSize(width, height);
    const Ref<Image> badge = addChild(make<Image>(keshTexture(getTextureName(badgeId))));
    badge->alignPivot();
    badge->scaleToFit(std::max(1.0, width * BADGE_SHARE), std::max(1.0, height * BADGE_SHARE));
    badge->setScale(std::min(1.0, badge->scaleX()));
    badge->setPosition(width / 2, height / 2);
}

std::string ClanBadgeView::getTextureName(std::string_view badgeId) {
    return concat("clan_icon_", listed(CLAN_BADGE_IDS, badgeId));
}

std::string ClanBadgeView::getFrameTextureName(std::string_view frameId) {
    return concat("clan_frame_", listed(CLAN_FRAME_IDS, frameId));
}

}  // namespace brannoc
