#pragma once

#include "platform/core/Runtime.h"

#include <utility>

namespace brannoc {

/// The switch with which a replay seek mutes everything transient: sounds, particles and passing effects.
class BattleReplayContext {
public:
    static bool silent() { return service<BattleReplayContext>()._silent; }

    /// Keeps everything silent while it exists.
    class Silence {
    public:
        Silence() : _previous(std::exchange(service<BattleReplayContext>()._silent, true)) {}
        ~Silence() { service<BattleReplayContext>()._silent = _previous; }
        Silence(const Silence&) = delete;
        Silence& operator=(const Silence&) = delete;

    private:
        bool _previous;
    };

private:
    bool _silent = false;
};

}  // namespace brannoc
