#include "client/scene/menu/ReadyGate.h"

#include "client/ui/menu/shell/LobbyTable.h"
#include "client/util/ClientErrorDiagnostics.h"
#include "platform/core/Text.h"

namespace brannoc {

ReadyGate::ReadyGate(const std::vector<AwaitedData>& awaited, std::function<void()> onOpen)
    : _onOpen(std::move(onOpen)) {
    for (const AwaitedData& data : awaited) {
        if (!data.isHeld || !data.isHeld()) {
            _pending.push_back(data.name);
        }
    }
}

void ReadyGate::start() {
    _started = true;
    delayCall(FALLBACK_SECONDS, [this] { open("timeout fallback"); });
    check();
}

void ReadyGate::tick(std::string_view name) {
    ClientErrorDiagnostics::mark(concat("Menu.response.", name));
    std::erase(_pending, name);
    check();
}

void ReadyGate::check() {
    if (_started && _pending.empty()) {
        open("pre-required ready");
    }
}

void ReadyGate::open(std::string reason) {
    if (isOpen()) {
        return;
    }
    _reason = std::move(reason);
    ClientErrorDiagnostics::mark("Menu.ready:" + _reason);
    cancelAll();
    _onOpen();
}

}  // namespace brannoc
