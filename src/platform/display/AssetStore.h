#pragma once

/// Textures, JSON documents and other files of the package, loaded in batches and found by name.

#include <future>
#include <map>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Value.h"
#include "platform/display/Texture.h"

namespace brannoc {

/// Raised by a store that has been emptied.
inline constexpr EventType<> ASSETS_PURGED{"assetsPurged"};

/// A file is known by its name without folder and extension; an atlas adds a texture for each of its regions. Atlas
/// pages are read when they are first drawn.
class AssetStore : public EventDispatcher {
public:
    struct Callbacks {
        /// Also after errors.
        std::function<void()> onComplete;
        /// For each file that could not be read.
        std::function<void(const std::string& message)> onError;
        /// From 0 to 1.
        std::function<void(double ratio)> onProgress;
    };

    /// A file of the package, or the files directly in one of its folders: "asset/kesh".
    void enqueue(std::string_view packagedPath);
    /// Loads what is queued, off the loop. The callbacks come on later turns, and not once `owner` has ended.
    void loadQueue(const Owner& owner, Callbacks callbacks);
    /// Begins reading these files or folders of the package at once, one file after another on a thread of their own,
    /// for a later `loadQueue` of the same files to take rather than read them again. What is read goes into the store
    /// only through that load, and in its order; a file that could not be read is reported by it as any other.
    void readAhead(const std::vector<std::string_view>& packagedPaths);
    /// Loads a file or folder before returning, and gives the errors.
    std::vector<std::string> loadNow(std::string_view packagedPath);
    /// Forgets what is queued and abandons the loads under way, whose callbacks never come.
    void purgeQueue();
    /// Also forgets every asset. Textures that are in use stay whole until they are let go.
    void purge();

    /// Reports missing content, and gives a missing texture, when there is none. Use `findTexture` where none is fine.
    Texture texture(std::string_view name) const;
    Texture findTexture(std::string_view name) const;
    bool hasTexture(std::string_view name) const { return _textures.contains(name); }
    /// Those whose names begin with the prefix, sorted by name.
    std::vector<Texture> textures(std::string_view prefix) const;
    bool hasAtlas(std::string_view name) const;
    /// A JSON file, read afresh from its text: the store holds a file's text alone, a fraction of what its values
    /// take, and those who read one keep what they need of it. Absent when there is none.
    Value object(std::string_view name) const;
    bool hasObject(std::string_view name) const { return _objects.contains(name); }
    /// The bytes of any other file; null when there is none.
    const std::string* data(std::string_view name) const;

    void addTexture(std::string name, Texture texture);
    void addObject(std::string name, const Value& object);

private:
    struct File;
    /// A file being read ahead: whether it has been, or what reading it threw.
    struct FileAhead {
        std::shared_ptr<File> file;
        std::shared_future<void> read;
    };
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    void add(File& file);

    std::vector<std::string> _queue;
    /// Replaced to abandon the loads under way.
    std::unique_ptr<Owner> _loads = std::make_unique<Owner>();
    /// By path, until a load takes them.
    ByName<FileAhead> _readAhead;
    /// Waited for as the store ends.
    std::vector<std::future<void>> _readers;
    ByName<Texture> _textures;
    /// The JSON files' texts, checked as they were read.
    ByName<std::string> _objects;
    ByName<std::string> _data;
    std::vector<std::string> _atlases;
};

}  // namespace brannoc
