/*
 * Loads the stored particle switch into the shared `ParticlePreference` and saves later changes.
 * No copy is kept here, so this class and the particle code read the same value.
 */
#include "client/manager/ParticleEffectsManager.h"

#include "client/util/LocalStore.h"
#include "platform/core/Runtime.h"
#include "platform/display/particles/ParticleSystem.h"

namespace brannoc {

ParticleEffectsManager& ParticleEffectsManager::instance() {
    return service<ParticleEffectsManager>();
}

ParticleEffectsManager::ParticleEffectsManager() {
    service<ParticlePreference>().enabled = LocalStore::readValue(StoreKey::ParticlesEnabled).asBool();
}

bool ParticleEffectsManager::enabled() const {
    return service<ParticlePreference>().enabled;
}

void ParticleEffectsManager::setEnabled(bool enabled) {
    // Setting the current value again neither saves nor raises CHANGE.
    if (enabled != this->enabled()) {
        service<ParticlePreference>().enabled = enabled;
        LocalStore::saveValue(StoreKey::ParticlesEnabled, enabled);
        dispatch(CHANGE);
    }
}

}  // namespace brannoc
