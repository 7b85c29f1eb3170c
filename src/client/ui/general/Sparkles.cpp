/*
 * Turns particle configurations from the lobby's assets into systems that emit over an area for a
 * set time. Single bursts and showers both go through emit(), which overrides the configuration's
 * spread, rate and limit, starts the system and leaves it to dispose itself.
 */
#include "client/ui/general/Sparkles.h"

#include "client/stage/Assets.h"
#include "platform/core/Numbers.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Sprite.h"
#include "platform/display/particles/ParticleSystem.h"

namespace brannoc {
namespace {

ParticleSystem& emit(Sprite& parent, const Rect& area, const SparkleBurst& burst, const Texture& texture) {
    ParticleConfig config = ParticleConfig::read(assetsKesh().object(burst.config));
    // Half the size, because the particles spread to either side of the emitter at the area's
    // centre: an area of 100 by 40 gives 50 and 20.
    config.spread = {area.width / 2, area.height / 2};
    config.rate = burst.perSecond;
    config.maxParticles = burst.maxParticles.value_or(config.maxParticles);

    ParticleSystem& sparkles = *parent.addChild(make<ParticleSystem>(config, texture));
    sparkles.setEmitter(area.center());
    // The system disposes itself when it completes, so callers need not keep it, and a weak
    // reference to it can lapse.
    sparkles.listen(sparkles, COMPLETE, [&sparkles] { sparkles.dispose(); });
    sparkles.start(burst.seconds);
    return sparkles;
}

}  // namespace

std::vector<std::string_view> presentTextures(const AssetStore& store, const std::vector<std::string_view>& names,
                                              std::string_view fallback) {
    // The result holds views, not copies, so the strings behind the names and the fallback must
    // outlive it.
    std::vector<std::string_view> present;
    for (const std::string_view name : names) {
        if (store.hasTexture(name))
            present.push_back(name);
    }
    return present.empty() ? std::vector{fallback} : present;
}

Weak<ParticleSystem> showSparkles(Sprite& parent, const Rect& area, const SparkleBurst& burst) {
    if (!assetsKesh().hasObject(burst.config) || !assetsKesh().hasTexture(burst.texture))
        return {};
    return &emit(parent, area, burst, keshTexture(burst.texture));
}

void showShower(Sprite& parent, const Rect& area, const Shower& shower) {
    std::vector<Texture> kinds = assetsKesh().textures(shower.textures);
    if (kinds.empty() && assetsKesh().hasTexture(shower.fallback))
        kinds.push_back(assetsKesh().texture(shower.fallback));
    for (const Texture& kind : kinds) {
        // Rounded up, so that each kind gets at least one particle of a positive budget. 100
        // particles over 3 kinds give 34 each, 102 in all.
        const int share = ceilToInt(shower.particles / static_cast<double>(kinds.size()));
        emit(parent, area, {shower.config, {}, shower.perSecond, shower.seconds, share}, kind);
    }
}

}  // namespace brannoc
