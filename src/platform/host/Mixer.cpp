#include <SDL_mixer.h>

#include "platform/host/Mixer.h"

#include <cstdio>

namespace brannoc {

Mixer::Mixer() {
    if (!isOpen()) {
        std::fprintf(stderr, "The game plays unheard: %s\n", error().c_str());
    }
}

const Mixer& Mixer::instance() {
    static const Mixer mixer;
    return mixer;
}

}  // namespace brannoc
