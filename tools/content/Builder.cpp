/*
 * Builds every packaged file in one run: each helper walks one part of the source folder and
 * registers its results with a shared Package, and writeTo then puts them into the output folder
 * and counts what it had to write. Art comes first, followed by documents, dictionaries, sounds
 * and fonts. Broken input surfaces as a SourceError that names the file and, where known, the
 * line.
 */
#include "content/Builder.h"

#include <algorithm>

#include "content/art/Atlases.h"
#include "content/audio/Mp3.h"
#include "content/text/Dictionaries.h"
#include "content/text/Documents.h"

namespace brannoc::content {
namespace {

void packageDocuments(const Path& source, Package& package) {
    for (const Path& file : filesUnder(source / "art")) {
        // The first folder below art names the store: art/core/a/b.json goes to asset/core/.
        const Path store = *file.lexically_relative(source / "art").begin();
        if (file.extension() != ".svg")
            packageDocument(file, "asset/" + store.string() + "/", package);
    }
    for (const Path& file : filesUnder(source / "locale", ".json"))
        packageDocument(file, "locale/", package);
    for (const Path& file : filesUnder(source / "data")) {
        // Data files keep their folders: data/a/b.json goes to data/a/.
        packageDocument(file, file.parent_path().lexically_relative(source).generic_string() + "/", package);
    }
}

void packageSounds(const Path& audioFolder, Package& package) {
    for (const Path& file : filesUnder(audioFolder, ".sound")) {
        // One file may hold several recipes. Each becomes an MP3 named after the recipe, not after
        // the file, so recipe names must differ across the whole folder.
        for (const Recipe& recipe : readRecipes(file)) {
            package.addCached("asset/audio/" + recipe.name + ".mp3", recipe.location, keyOf(recipe.source),
                              [recipe] { return encodeMp3(synthesize(recipe)); });
        }
    }
}

void packageFonts(const Path& list, const Path& fontFolder, Package& package) {
    if (!std::filesystem::exists(list))
        return;
    const std::vector<Path> installed = filesUnder(fontFolder);
    Location location{list, 0};
    for (const std::string& name : split(readFile(list), "\n")) {
        // Counted before blank lines and # lines are skipped, so that an error points at the real
        // line of the list.
        ++location.line;
        if (name.empty() || name.starts_with('#'))
            continue;
        const auto font =
            std::find_if(installed.begin(), installed.end(), [&](const Path& file) { return file.filename() == name; });
        if (font == installed.end())
            throw SourceError(location, name + " is not installed in " + fontFolder.string());
        package.addCopy("asset/fonts/" + name, *font);
    }
}

}  // namespace

size_t buildContent(const BuildFolders& folders) {
    const Cache cache(folders.cache);
    // The page painters that packageArt registers refer to the cache and to this library's
    // pictures, so both are declared before the package and outlive it.
    const ArtLibrary library(folders.source / "art");
    Package package(cache);
    packageArt(library, cache, package);
    packageDocuments(folders.source, package);
    packageDictionaries(folders.source / "locale", package);
    packageSounds(folders.source / "audio", package);
    packageFonts(folders.source / "fonts.txt", folders.fonts, package);
    return package.writeTo(folders.output);
}

}  // namespace brannoc::content
