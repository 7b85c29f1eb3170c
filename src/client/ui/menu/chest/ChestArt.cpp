/*
 * Builds a chest's skeleton from the lobby's assets, using chest 1 when they hold no object for
 * the given id, so that an unknown chest still has something to show.
 */
#include "client/ui/menu/chest/ChestArt.h"

#include "client/stage/Assets.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "platform/core/Text.h"

namespace brannoc {

namespace {

constexpr int FALLBACK_CHEST_ID = 1;

}  // namespace

Ref<AnimatedSkeleton> makeChestArt(int chestId) {
    const bool hasArt = assetsKesh().hasObject(concat("chest", chestId));
    const auto chest =
        make<AnimatedSkeleton>("kesh", concat("chest", hasArt ? chestId : FALLBACK_CHEST_ID), assetsKesh());
    chest->setTouchable(false);
    return chest;
}

}  // namespace brannoc
