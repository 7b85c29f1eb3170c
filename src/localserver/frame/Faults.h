#pragma once

// Switches with which the operator makes the server misbehave. They last until it stops.

#include <map>
#include <optional>
#include <string>

#include "localserver/frame/Types.h"

namespace brannoc::localserver {

class Faults {
public:
    /// Makes the switch known to the command `fault NAME [VALUE|off]`.
    void declare(std::string name, std::string help);
    bool isOn(std::string_view name) const { return value(name).has_value(); }
    /// Nothing while it is off.
    const std::optional<std::string>& value(std::string_view name) const;
    void set(std::string_view name, std::optional<std::string> value);
    std::string describe() const;

    void dropNext(const std::string& response, int count) { _drops[response] = count; }
    void delayNext(const std::string& response, Millis delay) { _delays[response] = delay; }
    bool takeDrop(std::string_view response);
    Millis takeDelay(std::string_view response);

private:
    struct Switch {
        std::string help;
        std::optional<std::string> value;
    };

    std::map<std::string, Switch, std::less<>> _switches;
    std::map<std::string, int, std::less<>> _drops;
    std::map<std::string, Millis, std::less<>> _delays;
};

}  // namespace brannoc::localserver
