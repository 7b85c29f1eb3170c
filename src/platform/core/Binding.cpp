/*
 * Ends a binding at once but drops its callback only when no run is in progress, which `_depth`
 * counts. Handles refer to it weakly, so keeping one does not keep the callback.
 */
#include "platform/core/Binding.h"

namespace brannoc {

void Binding::cancel() {
    if (!_active) {
        return;
    }
    _active = false;
    if (_depth == 0) {
        releaseCallback();
    }
}

Binding::Running::Running(Binding& binding) : _binding(binding) {
    ++_binding._depth;
}

Binding::Running::~Running() {
    // Runs can nest; the outermost one releases.
    if (--_binding._depth == 0 && !_binding._active) {
        _binding.releaseCallback();
    }
}

BindingHandle::BindingHandle(const std::shared_ptr<Binding>& binding) : _binding(binding) {}

bool BindingHandle::active() const {
    const auto binding = _binding.lock();
    return binding && binding->active();
}

void BindingHandle::cancel() {
    if (const auto binding = _binding.lock()) {
        _binding.reset();
        binding->cancel();
    }
}

}  // namespace brannoc
