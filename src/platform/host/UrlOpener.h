#pragma once

/// Hands links to the system: `service<UrlOpener>().open(url)`. Without a window it only notes them.

#include <functional>
#include <string>
#include <vector>

namespace brannoc {

class UrlOpener {
public:
    using System = std::function<bool(const std::string& url)>;

    /// Says whether it was opened. Links come from the server too, so only web, mail and store links are: never a file.
    bool open(const std::string& url);
    /// Oldest first.
    const std::vector<std::string>& opened() const { return _opened; }

    void connect(System system) { _system = std::move(system); }

private:
    System _system;
    std::vector<std::string> _opened;
};

}  // namespace brannoc
