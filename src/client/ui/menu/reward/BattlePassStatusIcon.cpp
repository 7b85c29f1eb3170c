/*
 * Picks a status glyph and fits it into a square whose side is also the reported bounds, turning
 * it on each frame while the status is syncing.
 */
#include "client/ui/menu/reward/BattlePassStatusIcon.h"

#include "client/stage/Assets.h"
#include "platform/core/Loop.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace brannoc {
namespace {

std::string_view glyphOf(RewardStatus kind) {
    switch (kind) {
        case RewardStatus::Locked: return "battle_pass_icon_locked";
        case RewardStatus::Unlocked: return "battle_pass_icon_unlocked";
        case RewardStatus::Claimable: return "battle_pass_icon_claimable";
        case RewardStatus::Claimed: return "battle_pass_icon_claimed";
        case RewardStatus::UpdateRequired: return "battle_pass_icon_update_required";
        case RewardStatus::Syncing: break;
    }
    return "loading_circle";
}

}  // namespace

BattlePassStatusIcon::BattlePassStatusIcon(RewardStatus kind, double size) : _size(size) {
    setTouchable(false);
    // Without its picture it only keeps its place.
    if (!assetsKesh().hasTexture(glyphOf(kind)))
        return;
    Image& glyph = *addChild(make<Image>(keshTexture(glyphOf(kind))));
    // These glyphs set the square's side themselves, before the fit below: a 40 by 36 picture
    // makes it 40 and keeps its scale, whatever size was asked for.
    if (kind == RewardStatus::Claimable || kind == RewardStatus::Claimed || kind == RewardStatus::UpdateRequired)
        _size = std::max(glyph.width(), glyph.height());
    glyph.scaleToFit(_size, _size);
    // The pivot goes to the centre so that the glyph spins in place and can be positioned by the
    // middle of the square.
    glyph.alignPivot();
    glyph.setPosition(_size / 2, _size / 2);
    if (kind == RewardStatus::Syncing)
        listen(*this, ENTER_FRAME,
               [&glyph](double seconds) { glyph.setRotation(glyph.rotation() + 2 * PI * seconds); });
}

}  // namespace brannoc
