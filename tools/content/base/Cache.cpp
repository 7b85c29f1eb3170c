#include "content/base/Cache.h"

#include <glib.h>

#include "content/base/SourceError.h"

namespace brannoc::content {
namespace {
// Raise this whenever the same recipe would now give different pixels or samples.
constexpr std::string_view GENERATION = "1-";
}  // namespace

std::string keyOf(std::string_view recipe) {
    gchar* digest =
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, recipe.empty() ? "" : recipe.data(), std::ssize(recipe));
    std::string key = std::string(GENERATION) + digest;
    g_free(digest);
    return key;
}

Path Cache::defaultFolder() {
    return Path(g_get_user_cache_dir()) / "brannoc";
}

std::string Cache::fetch(const std::string& key, const Producer& produce) const {
    const Path file = _folder / key;
    std::error_code unreadable;
    if (std::filesystem::exists(file, unreadable))
        return readFile(file);
    std::string bytes = produce();
    try {
        writeFile(file, bytes);
    } catch (const std::runtime_error&) {
        // A cache that cannot be written only makes the next build slower.
    }
    return bytes;
}

}  // namespace brannoc::content
