#pragma once

#include "platform/core/Value.h"

#include <memory>

namespace brannoc {

/// Where a store's file is kept: with the application's data, or with the user's preferences.
enum class StorePlace { Data, Config };

/// A named JSON object in the application's private storage. Changes stay in memory until it is flushed.
class NamedStore {
public:
    /// The runtime's one store of this name, loaded on first use. A damaged file is set aside and reads as empty.
    static NamedStore& open(std::string_view name, StorePlace place = StorePlace::Data);

    explicit NamedStore(std::string path);
    NamedStore(const NamedStore&) = delete;
    NamedStore& operator=(const NamedStore&) = delete;
    /// Finishes a write begun by `flushSoon`.
    ~NamedStore();

    Value& data() { return _data; }
    const Value& data() const { return _data; }

    /// Writes at once. True only if the data is now on disk.
    [[nodiscard]] bool flush();
    /// Writes on a thread of its own, so that the caller does not wait for the disk; of several that are waiting, only
    /// the last is written. What could not be written is written by the next flush of either kind.
    void flushSoon();

private:
    class Writer;

    std::string _path;
    Value _data;
    std::string _savedText;
    std::unique_ptr<Writer> _writer;
};

}  // namespace brannoc
