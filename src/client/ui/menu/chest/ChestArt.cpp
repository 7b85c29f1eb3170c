#include "client/ui/menu/chest/ChestArt.h"

#include "client/main/Assets.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "platform/core/Text.h"

namespace brannoc {

Ref<AnimatedSkeleton> makeChestArt(int chestId) {
    const auto chest = make<AnimatedSkeleton>("kesh", concat("chest", chestId), assetsKesh());
    chest->setTouchable(false);
    return chest;
}

}  // namespace brannoc
