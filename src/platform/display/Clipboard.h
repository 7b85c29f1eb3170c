#pragma once

/// The text clipboard: `service<Clipboard>()`. It keeps to itself until a window connects it to the system's.

#include <functional>
#include <string>

namespace brannoc {

class Clipboard {
public:
    struct System {
        std::function<std::string()> read;
        std::function<bool(const std::string&)> write;
    };

    std::string text() const { return _system.read ? _system.read() : _text; }
    /// Says whether the clipboard took it.
    bool setText(const std::string& text) {
        _text = text;
        return !_system.write || _system.write(text);
    }

    void connect(System system) { _system = std::move(system); }

private:
    System _system;
    std::string _text;
};

}  // namespace brannoc
