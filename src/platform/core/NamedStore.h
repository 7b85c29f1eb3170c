#pragma once

#include "platform/core/Value.h"

namespace brannoc {

/// Where a store's file is kept: with the application's data, or with the user's preferences.
enum class StorePlace { Data, Config };

/// A named JSON object in the application's private storage. Changes stay in memory until it is flushed.
class NamedStore {
public:
    /// The runtime's one store of this name, loaded on first use. A damaged file is set aside and reads as empty.
    static NamedStore& open(std::string_view name, StorePlace place = StorePlace::Data);

    explicit NamedStore(std::string path);

    Value& data() { return _data; }
    const Value& data() const { return _data; }

    /// Writes at once. True only if the data is now on disk.
    [[nodiscard]] bool flush();

private:
    std::string _path;
    Value _data;
    std::string _savedText;
};

}  // namespace brannoc
