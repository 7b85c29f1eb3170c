/*
 * Collects output paths with a key and a producer each, then compares the keys with the manifest
 * that the last run left in the output folder. Adding a file makes no output yet: bytes are held,
 * and copies and cached files are read or made when the producer runs. Writing first removes files
 * that are no longer listed, then runs the producers of stale entries in parallel, and records
 * their keys once they have succeeded.
 */
#include "content/base/Package.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "content/base/Parallel.h"
#include "content/base/Words.h"

namespace brannoc::content {
namespace {

constexpr std::string_view MANIFEST = ".manifest";
// Takes the place of a key in the manifest while the file is still to be written.
constexpr std::string_view UNFINISHED = "-";

/// The key of each file that the output holds.
using Manifest = std::map<std::string, std::string>;

Manifest readManifest(const Path& folder) {
    Manifest manifest;
    if (!std::filesystem::exists(folder / MANIFEST))
        return manifest;
    for (const std::string& line : split(readFile(folder / MANIFEST), "\n")) {
        // The limit of two keeps a path with spaces whole. The empty piece after the last line
        // break has no fields and is skipped.
        if (const Words fields = words(line, 2); fields.size() == 2)
            manifest[fields[1]] = fields[0];
    }
    return manifest;
}

void writeManifest(const Path& folder, const Manifest& manifest) {
    std::string text;
    for (const auto& [path, key] : manifest)
        text.append(key).append(" ").append(path).append("\n");
    writeFile(folder / MANIFEST, text);
}

/// Says how far a long build has come, at each tenth, so that a first build does not look hung.
class Progress {
public:
    explicit Progress(size_t total) : _total(total) {}

    // Called from several threads. Counts are taken before the lock, so a thread with a lower
    // count may get it later; the comparison with the last shown tenth then keeps it silent. With
    // 200 files, the 20th gives 20 * 10 / 200 = 1 and prints the first line. The early return also
    // keeps a total of zero from the division.
    void fileDone() {
        const size_t done = ++_done;
        if (_total < SHOWN_FROM)
            return;
        const std::scoped_lock lock(_output);
        if (const size_t tenth = done * 10 / _total; tenth > _shownTenth) {
            _shownTenth = tenth;
            std::printf("content: %zu of %zu files\n", done, _total);
            std::fflush(stdout);
        }
    }

private:
    static constexpr size_t SHOWN_FROM = 50;
    const size_t _total;
    std::atomic<size_t> _done = 0;
    std::mutex _output;
    size_t _shownTenth = 0;
};

}  // namespace

void Package::addBytes(const std::string& path, const Location& source, std::string bytes) {
    // The key must be taken before the bytes are moved into the producer.
    std::string key = keyOf(bytes);
    add(path, {source, std::move(key), [bytes = std::move(bytes)] { return bytes; }});
}

// The key comes from the path, size and time of the original, so an unchanged file is not read at
// all.
void Package::addCopy(const std::string& path, const Path& original) {
    add(path, {{original}, keyOf(fileStamp(original)), [original] { return readFile(original); }});
}

void Package::addCached(const std::string& path, const Location& source, const std::string& key, Producer produce) {
    // The producer keeps a pointer to this package, which must therefore stay in place until the
    // files are written.
    add(path, {source, key, [this, key, produce = std::move(produce)] { return _cache.fetch(key, produce); }});
}

void Package::add(const std::string& path, Entry entry) {
    if (const auto earlier = _entries.find(path); earlier != _entries.end()) {
        throw SourceError(entry.source, "duplicate '" + path + "', also made by " + earlier->second.source.text());
    }
    _entries.emplace(path, std::move(entry));
}

size_t Package::writeTo(const Path& folder) const {
    Manifest manifest = readManifest(folder);
    std::erase_if(manifest, [&](const auto& file) {
        if (_entries.contains(file.first))
            return false;
        std::filesystem::remove(folder / file.first);
        return true;
    });

    std::vector<std::string> stale;
    for (const auto& [path, entry] : _entries) {
        // A path new to the manifest gets an empty key here, and is then marked unfinished below.
        if (manifest[path] == entry.key && std::filesystem::exists(folder / path))
            continue;
        stale.push_back(path);
        manifest[path] = UNFINISHED;
    }
    // Written before and after, so that an interrupted run leaves no file that passes for current.
    writeManifest(folder, manifest);
    Progress progress(stale.size());
    forEachInParallel(stale.size(), [&](size_t i) {
        writeFile(folder / stale[i], _entries.at(stale[i]).produce());
        progress.fileDone();
    });
    // Reached only when no job threw. After a failure the marks stay in the manifest, so the next
    // run makes these files again.
    for (const std::string& path : stale)
        manifest[path] = _entries.at(path).key;
    writeManifest(folder, manifest);
    return stale.size();
}

}  // namespace brannoc::content
