// The list of files to be packaged, which brings the output folder up to date with the least work.
#pragma once

#include <map>

#include "content/base/Cache.h"
#include "content/base/SourceError.h"

namespace brannoc::content {

class Package {
public:
    explicit Package(const Cache& cache) : _cache(cache) {}

    void addBytes(const std::string& path, const Location& source, std::string bytes);
    void addCopy(const std::string& path, const Path& original);

    /// A costly file: `produce` runs, on any thread, only when neither the output nor the cache holds `key`.
    void addCached(const std::string& path, const Location& source, const std::string& key, Producer produce);

    /// Writes what changed and removes what an earlier run wrote that is no longer listed. Gives the number written.
    size_t writeTo(const Path& folder) const;

private:
    struct Entry {
        Location source;
        std::string key;
        Producer produce;
    };

    void add(const std::string& path, Entry entry);

    const Cache& _cache;
    std::map<std::string, Entry> _entries;
};

}  // namespace brannoc::content
