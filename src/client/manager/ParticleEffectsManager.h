#pragma once

/// The player's choice whether decorative particles are shown. It raises CHANGE when the choice changes.

#include "platform/core/EventDispatcher.h"

namespace brannoc {

/// Particle systems follow the choice from the first use of this class on.
class ParticleEffectsManager final : public EventDispatcher {
public:
    static ParticleEffectsManager& instance();

    ParticleEffectsManager();

    bool enabled() const;
    void setEnabled(bool enabled);
};

}  // namespace brannoc
