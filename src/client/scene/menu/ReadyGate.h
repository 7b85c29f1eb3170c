#pragma once

/// Keeps the lobby behind the cover until the data that it shows has arrived, or has been waited for long enough.

#include "platform/core/Owner.h"

#include <string>
#include <vector>

namespace brannoc {

struct AwaitedData;

class ReadyGate final : public Owner {
public:
    static constexpr double FALLBACK_SECONDS = 12;

    static constexpr char CARTRIDGES[] = "cartridges";
    static constexpr char MEDAL_PATH[] = "medalPath";
    static constexpr char DATABASE_TIME[] = "dbTimestamp";
    static constexpr char CHESTS[] = "chestData";
    static constexpr char SHOP[] = "shopConfig";

    /// `onOpen` runs once at most, and not before `start`.
    ReadyGate(const std::vector<AwaitedData>& awaited, std::function<void()> onOpen);

    void start();
    void tick(std::string_view name);

    bool isOpen() const { return !_reason.empty(); }
    /// Why it opened.
    const std::string& reason() const { return _reason; }
    const std::vector<std::string>& pending() const { return _pending; }

private:
    void check();
    void open(std::string reason);

    std::function<void()> _onOpen;
    std::vector<std::string> _pending;
    std::string _reason;
    bool _started = false;
};

}  // namespace brannoc
