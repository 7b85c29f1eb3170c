/*
 * Loads JSON objects from files by name and writes changed ones back, either at once or on a
 * background thread. Both kinds of flush serialize the data and skip the write when the text
 * equals `_savedText`. Clearing `_savedText` is how a failure is remembered: no JSON object
 * serializes to empty text, so the next flush must write. The background thread touches only the
 * `Writer`'s own members, sharing them under its mutex, and reports failures through a flag that
 * the flushes collect.
 */
#include "platform/core/NamedStore.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace brannoc {
namespace {

struct OpenStores {
    std::map<std::string, NamedStore> byName;
};

}  // namespace

/// Writes a store's file off the caller's thread, one text at a time, in the order given.
class NamedStore::Writer {
public:
    explicit Writer(std::string path) : _path(std::move(path)) {}

    // Text still waiting is written before the thread ends, because `run` looks at `_waiting`
    // before it gives up. The lock must be released before the join, or `run` could never take it.
    ~Writer() {
        {
            const std::scoped_lock lock(_mutex);
            _ending = true;
        }
        _changed.notify_all();
        _thread.join();
    }

    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// Replaces what waits to be written.
    void write(std::string text) {
        {
            const std::scoped_lock lock(_mutex);
            _waiting = std::move(text);
        }
        _changed.notify_all();
    }

    /// Waits until nothing is left to write. True if a write failed since the last call.
    bool finish() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return !_waiting && !_writing; });
        return std::exchange(_failed, false);
    }

    /// True, once, if a write failed since the last call.
    bool takeFailure() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_failed, false);
    }

private:
    void run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return _waiting || _ending; });
            if (!_waiting) {
                return;
            }
            // The text is taken and `_writing` set under one lock, so `finish` cannot see an idle
            // writer in between.
            const std::string text = std::move(*std::exchange(_waiting, std::nullopt));
            _writing = true;
            lock.unlock();
            bool written = true;
            // An exception that left the thread's function would terminate the process, so it
            // becomes a flag.
            try {
                writeFile(_path, text);
            } catch (...) {
                written = false;
            }
            lock.lock();
            _writing = false;
            _failed |= !written;
            _changed.notify_all();
        }
    }

    const std::string _path;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<std::string> _waiting;
    bool _writing = false;
    bool _failed = false;
    bool _ending = false;
    // Declared last because the thread starts during construction and uses the members above.
    std::thread _thread{[this] { run(); }};
};

NamedStore& NamedStore::open(std::string_view name, StorePlace place) {
    const std::string relative = concat("stores/", name, ".json");
    const Runtime& runtime = Runtime::current();
    const std::string path = place == StorePlace::Config ? runtime.configPath(relative) : runtime.dataPath(relative);
    // The name alone is the key, so `place` counts only when a name is first opened. Map nodes do
    // not move, which keeps returned references valid as more stores open.
    return service<OpenStores>().byName.try_emplace(std::string(name), path).first->second;
}

NamedStore::NamedStore(std::string path) : _path(std::move(path)), _savedText(tryReadFile(_path).value_or("")) {
    _data = tryParseJson(_savedText);
    if (!_data.isObject()) {
        moveFile(_path, _path + ".damaged");
        _data = Value::object();
        _savedText.clear();
    }
}

// Defined here, where `Writer` is a complete type, as the `unique_ptr` needs.
NamedStore::~NamedStore() = default;

bool NamedStore::flush() {
    // After what was handed to the writer, so that an older text never replaces this one.
    if (_writer && _writer->finish()) {
        _savedText.clear();
    }
    std::string text = toJson(_data);
    if (text == _savedText) {
        return true;
    }
    try {
        writeFile(_path, text);
    } catch (const FileError&) {
        _savedText.clear();
        return false;
    }
    _savedText = std::move(text);
    return true;
}

void NamedStore::flushSoon() {
    if (_writer && _writer->takeFailure()) {
        _savedText.clear();
    }
    std::string text = toJson(_data);
    if (text == _savedText) {
        return;
    }
    if (!_writer) {
        _writer = std::make_unique<Writer>(_path);
    }
    // This records what was handed over, not what reached the disk; a later `takeFailure` or
    // `finish` corrects it.
    _savedText = text;
    _writer->write(std::move(text));
}

}  // namespace brannoc
