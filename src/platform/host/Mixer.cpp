#include <SDL_mixer.h>

#include "platform/host/Mixer.h"

namespace brannoc {

const Mixer& Mixer::instance() {
    static const Mixer mixer;
    return mixer;
}

}  // namespace brannoc
