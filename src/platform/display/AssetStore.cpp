/*
 * Loads packaged files into maps keyed by name and answers lookups from them. Reading and storing
 * are apart: `File::read` does the slow work without the store, then `add` moves the result into
 * the maps. `loadQueue` reads in the background and adds in its callbacks, `readAhead` does only
 * the reading early, and `loadNow` does both before it returns. The background work belongs to
 * `_loads`, so replacing that abandons it. A later asset of the same sort and name replaces the
 * earlier.
 */
#include "platform/display/AssetStore.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/MissingContent.h"
#include "platform/core/Runtime.h"
#include "platform/display/Atlas.h"
#include "platform/display/Bitmap.h"

namespace brannoc {
namespace {

// Folders inside a folder are skipped. Whatever is not a folder is returned unchecked, so a
// missing file shows only when it is read.
std::vector<std::string> filesAt(std::string_view packagedPath) {
    const std::string path = Runtime::current().packagePath(packagedPath);
    if (!isFolder(path))
        return {path};
    std::vector<std::string> files;
    for (const std::string& name : listFolder(path)) {
        if (std::string file = joinPath(path, name); !isFolder(file))
            files.push_back(std::move(file));
    }
    return files;
}

}  // namespace

/// One file, read without touching the store, so that it can be done off the loop.
struct AssetStore::File {
    enum class Kind { Atlas, Picture, Object, Data };

    explicit File(std::string filePath) : path(std::move(filePath)) {}
    void read();
    std::string describe(const std::string& error) const { return "Could not load " + path + ": " + error; }

    std::string path;
    Kind kind = Kind::Data;
    std::vector<Texture> textures;
    std::string bytes;
};

void AssetStore::File::read() {
    const std::filesystem::path file(path);
    // Compared with its case, so "kesh.PNG" is kept as plain data.
    const std::string extension = file.extension();
    bytes = readFile(path);
    if (extension == ".atlas") {
        kind = Kind::Atlas;
        textures = readAtlas(parseJson(bytes), file.parent_path());
    } else if (extension == ".json") {
        kind = Kind::Object;
        // A damaged file is reported as it is loaded, as any other, rather than when it is first read.
        parseJson(bytes);
    } else if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") {
        kind = Kind::Picture;
        auto bitmap = Bitmap::decode(bytes);
        if (!bitmap)
            throw FileError("not a picture");
        Texture::Region region = Texture::fromBitmap(std::move(*bitmap)).region();
        region.name = file.stem();
        textures.emplace_back(std::move(region));
    }
}

// Moves the contents out of the file, so each file can be added only once. An atlas leaves its
// regions as textures and, besides them, just its own name.
void AssetStore::add(File& file) {
    const std::string name = std::filesystem::path(file.path).stem();
    for (const Texture& texture : file.textures)
        addTexture(texture.name(), texture);
    if (file.kind == File::Kind::Atlas && !hasAtlas(name))
        _atlases.push_back(name);
    if (file.kind == File::Kind::Object)
        _objects.insert_or_assign(name, std::move(file.bytes));
    if (file.kind == File::Kind::Data)
        _data[name] = std::move(file.bytes);
}

void AssetStore::enqueue(std::string_view packagedPath) {
    for (std::string& path : filesAt(packagedPath))
        _queue.push_back(std::move(path));
}

void AssetStore::loadQueue(const Owner& owner, Callbacks callbacks) {
    // Both tokens are checked before each callback, since an earlier one may have ended the owner
    // or purged the queue: if `onError` does so, the `onProgress` of the same turn must not
    // follow.
    const auto notify = [callbacks = std::make_shared<Callbacks>(std::move(callbacks)), ownerLives = owner.lifeToken(),
                         loadLives = _loads->lifeToken()](auto callback, const auto&... arguments) {
        if (*ownerLives && *loadLives && (*callbacks).*callback)
            ((*callbacks).*callback)(arguments...);
    };
    // Emptied first, so files that a callback queues belong to the next load.
    const std::vector<std::string> paths = std::exchange(_queue, {});
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Taken out of the map, so a path queued twice is read anew the second time, rather than
        // added again after its contents have been moved away.
        const auto ahead = _readAhead.extract(paths[i]);
        const auto file = ahead ? ahead.mapped().file : std::make_shared<File>(paths[i]);
        const std::shared_future<void> read = ahead ? ahead.mapped().read : std::shared_future<void>();
        const double progress = static_cast<double>(i + 1) / static_cast<double>(paths.size());
        // The work belongs to `_loads`, not to `owner`: once the owner has ended, files still
        // reach the store and only its callbacks fall silent. A file read ahead is waited for off
        // the loop, and `get` rethrows what its reading threw.
        loop().runInBackground(
            *_loads, [file, read] { read.valid() ? read.get() : file->read(); },
            [this, file, notify, progress](const std::string& error) {
                error.empty() ? add(*file) : notify(&Callbacks::onError, file->describe(error));
                notify(&Callbacks::onProgress, progress);
            });
    }
    // Background work is answered in order, so this comes last, whatever the other callbacks threw.
    loop().runInBackground(
        *_loads, [] {}, [notify](const std::string&) { notify(&Callbacks::onComplete); });
}

void AssetStore::readAhead(const std::vector<std::string_view>& packagedPaths) {
    std::vector<std::pair<std::shared_ptr<File>, std::promise<void>>> files;
    for (const std::string_view packagedPath : packagedPaths) {
        for (std::string& path : filesAt(packagedPath)) {
            if (_readAhead.contains(path))
                continue;
            auto& [file, read] = files.emplace_back(std::make_shared<File>(path), std::promise<void>());
            // The future is taken before the promise moves to the reader's thread. Setting the
            // promise there and calling `get` in the load hand the file safely from one thread to
            // the other.
            _readAhead.emplace(std::move(path), FileAhead{file, read.get_future().share()});
        }
    }
    _readers.push_back(std::async(std::launch::async, [files = std::move(files)]() mutable {
        for (auto& [file, read] : files) {
            // A failure is kept for the load that takes this file, and the reader goes on to the
            // next.
            try {
                file->read();
                read.set_value();
            } catch (...) {
                read.set_exception(std::current_exception());
            }
        }
    }));
}

std::vector<std::string> AssetStore::loadNow(std::string_view packagedPath) {
    std::vector<std::string> errors;
    for (std::string& path : filesAt(packagedPath)) {
        File file(std::move(path));
        // One damaged file does not keep the rest of its folder out.
        try {
            file.read();
            add(file);
        } catch (const std::exception& error) {
            errors.push_back(file.describe(error.what()));
        }
    }
    return errors;
}

void AssetStore::purgeQueue() {
    _queue.clear();
    _loads = std::make_unique<Owner>();
}

void AssetStore::purge() {
    // Comes first, so that no load under way can refill the store. A reader thread runs on, but it
    // shares ownership of its files, so clearing `_readAhead` does not pull them from under it.
    purgeQueue();
    _readAhead.clear();
    _textures.clear();
    _objects.clear();
    _data.clear();
    _atlases.clear();
    dispatch(ASSETS_PURGED);
}

Texture AssetStore::texture(std::string_view name) const {
    Texture found = findTexture(name);
    if (!found)
        reportMissingContent("texture", name);
    return found;
}

Texture AssetStore::findTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? Texture() : found->second;
}

std::vector<Texture> AssetStore::textures(std::string_view prefix) const {
    std::vector<Texture> found;
    // Names are sorted, so those sharing a prefix lie together: among "aa", "ab1", "ab2" and "b",
    // the prefix "ab" starts at "ab1" and stops at "b".
    for (auto entry = _textures.lower_bound(prefix); entry != _textures.end() && entry->first.starts_with(prefix);
         ++entry) {
        found.push_back(entry->second);
    }
    return found;
}

bool AssetStore::hasAtlas(std::string_view name) const {
    return std::find(_atlases.begin(), _atlases.end(), name) != _atlases.end();
}

Value AssetStore::object(std::string_view name) const {
    const auto found = _objects.find(name);
    return found == _objects.end() ? Value() : parseJson(found->second);
}

// The pointer holds until `purge`; loading another such file of that name changes the string
// behind it.
const std::string* AssetStore::data(std::string_view name) const {
    const auto found = _data.find(name);
    return found == _data.end() ? nullptr : &found->second;
}

void AssetStore::addTexture(std::string name, Texture texture) {
    _textures.insert_or_assign(std::move(name), std::move(texture));
}

void AssetStore::addObject(std::string name, const Value& object) {
    _objects.insert_or_assign(std::move(name), toJson(object));
}

}  // namespace brannoc
