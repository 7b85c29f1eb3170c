#include "localserver/frame/Faults.h"

#include <utility>

#include "localserver/frame/Request.h"
#include "platform/core/Text.h"

namespace brannoc::localserver {

void Faults::declare(std::string name, std::string help) {
    _switches.emplace(std::move(name), Switch{std::move(help), {}});
}

const std::optional<std::string>& Faults::value(std::string_view name) const {
    const auto found = _switches.find(name);
    if (found == _switches.end())
        throw std::logic_error(concat("Undeclared fault switch ", name));
    return found->second.value;
}

void Faults::set(std::string_view name, std::optional<std::string> value) {
    const auto found = _switches.find(name);
    require(found != _switches.end(), concat("There is no switch '", name, "'"));
    found->second.value = std::move(value);
}

std::string Faults::describe() const {
    std::string text;
    for (const auto& [name, entry] : _switches)
        text += concat(name, " [", entry.value.value_or("off"), "]\n    ", entry.help, "\n");
    return text;
}

bool Faults::takeDrop(std::string_view response) {
    const auto found = _drops.find(response);
    if (found == _drops.end() || found->second <= 0)
        return false;
    --found->second;
    return true;
}

Millis Faults::takeDelay(std::string_view response) {
    const auto found = _delays.find(response);
    return found == _delays.end() ? 0 : std::exchange(found->second, 0);
}

}  // namespace brannoc::localserver
