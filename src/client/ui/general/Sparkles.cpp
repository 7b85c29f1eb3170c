#include "client/ui/general/Sparkles.h"

#include "client/main/Assets.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Sprite.h"
#include "platform/display/particles/ParticleSystem.h"

namespace brannoc {

void showSparkles(Sprite& parent, const Rect& area, const SparkleBurst& burst) {
    ParticleConfig config = ParticleConfig::read(assetsKesh().object(burst.config));
    config.spread = {area.width / 2, area.height / 2};
    config.rate = burst.perSecond;
    config.maxParticles = burst.maxParticles.value_or(config.maxParticles);

    ParticleSystem& sparkles = *parent.addChild(make<ParticleSystem>(config, keshTexture(burst.texture)));
    sparkles.setEmitter(area.center());
    sparkles.listen(sparkles, COMPLETE, [&sparkles] { sparkles.dispose(); });
    sparkles.start(burst.seconds);
}

}  // namespace brannoc
