// brannoc-content: builds the packaged content, or draws a contact sheet of some of its pictures.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cmath>

#include "content/Builder.h"
#include "content/art/ContactSheet.h"
#include "content/art/SvgWriter.h"
#include "content/base/Cache.h"
#include "content/text/Translations.h"

using namespace brannoc::content;

namespace {

/// Every build of the game runs this, so it reads no source unless one of them, or the builder, has changed.
void buildIfChanged(const BuildFolders& folders, const Path& builder) {
    // The builder's own stamp is part of the text, so a rebuilt program makes the content again
    // even when the sources are the same.
    std::string stamps = std::filesystem::exists(builder) ? fileStamp(builder) : "";
    // The stamps hold paths, so adding, removing or renaming a file changes the text too. The
    // sorted listing keeps it equal from run to run.
    for (const Path& file : filesUnder(folders.source))
        stamps += fileStamp(file);
    const Path stampFile = folders.output / ".sources";
    if (std::filesystem::exists(stampFile) && readFile(stampFile) == stamps)
        return;

    // Removed before the build and written after it, so a build that throws leaves no stamp and
    // the next run tries again. The stamps were taken before the sources were read, so an edit
    // made during the build still shows as a change next time.
    std::filesystem::remove(stampFile);
    fmt::print("content: {} files written\n", buildContent(folders));
    writeFile(stampFile, stamps);
}

/// Writes one picture as a plain SVG document, or as an ordinary PNG whose larger side is `size` pixels.
void exportPicture(const ArtLibrary& library, const std::string& name, const Path& file, int size) {
    const Picture& picture = library.require(name, "");
    const std::string svg = writeSvg(picture, library);
    // The ending is compared exactly, and a file with any other ending gets PNG bytes.
    if (file.extension() == ".svg")
        return writeFile(file, svg);
    // The factor 1.0 makes this a floating-point division. A picture of 200 by 100 at size 50 has
    // the scale 0.25 and becomes 50 by 25 pixels.
    const double scale = 1.0 * size / std::max(picture.drawing.width, picture.drawing.height);
    Bitmap bitmap = Bitmap::fromSvg(svg, static_cast<int>(std::lround(picture.drawing.width * scale)),
                                    static_cast<int>(std::lround(picture.drawing.height * scale)));
    // PNG stores colours that are not multiplied by their alpha, so this must come before the
    // encoding.
    bitmap.unpremultiply();
    writeFile(file, bitmap.png());
}

}  // namespace

// The handler belongs to the whole function, so whatever a command throws ends as one message and
// exit code 1.
int main(int argc, char** argv) try {
    CLI::App app("Turns Brannoc's content sources into its packaged files.");
    // Exactly one subcommand must be given. Fallthrough lets `--source` also stand after it, and
    // is set first because subcommands inherit it when they are added.
    app.require_subcommand(1)->fallthrough();
    BuildFolders folders{"content", "", Cache::defaultFolder()};
    app.add_option("--source", folders.source, "The content folder")->check(CLI::ExistingDirectory);

    CLI::App* build = app.add_subcommand("build", "Bring a package folder up to date");
    build->add_option("output", folders.output, "The package folder")->required();
    build->add_option("--cache", folders.cache, "Where results are kept between builds");
    build->add_option("--fonts", folders.fonts, "Where the fonts are installed");

    Words choices;
    Path sheet = "preview.png";
    double zoom = 1;
    CLI::App* preview = app.add_subcommand("preview", "Draw pictures onto one labelled PNG");
    preview->add_option("pictures", choices, "Sheets, folders, or picture names with '*'")->required();
    preview->add_option("-o,--output", sheet, "The PNG to write");
    preview->add_option("--zoom", zoom, "Magnification")->check(CLI::PositiveNumber);

    std::string picture;
    Path exported;
    // Zero means that no size was given, since the option itself accepts only positive numbers;
    // the export then uses 128.
    int size = 0;
    CLI::App* exporter = app.add_subcommand("export", "Write one picture as SVG, or as PNG of a given size");
    exporter->add_option("picture", picture, "The picture's name")->required();
    exporter->add_option("-o,--output", exported, "The .svg or .png file to write")->required();
    exporter->add_option("--size", size, "The PNG's larger side, in pixels")->check(CLI::PositiveNumber);

    Path catalogues;
    CLI::App* exportPo = app.add_subcommand("export-po", "Write the texts as one gettext catalogue for each language");
    exportPo->add_option("folder", catalogues, "Where the .po files go")->required();
    CLI::App* importPo = app.add_subcommand("import-po", "Take the translations of the catalogues into the tables");
    importPo->add_option("folder", catalogues, "Where the .po files are")->check(CLI::ExistingDirectory)->required();
    // Fills the variables bound above. On a bad command line, or for the help text, it returns
    // from main with the parser's exit code.
    CLI11_PARSE(app, argc, argv);

    // One subcommand is certain to be set here, so the last branch can only be the preview.
    if (*exportPo)
        exportTranslations(folders.source / "locale", catalogues);
    else if (*importPo)
        fmt::print("{} texts changed\n", importTranslations(catalogues, folders.source / "locale"));
    else if (*build)
        buildIfChanged(folders, argv[0]);
    else if (*exporter)
        exportPicture(ArtLibrary(folders.source / "art"), picture, exported, size ? size : 128);
    else
        writeFile(sheet, drawContactSheet(ArtLibrary(folders.source / "art"), choices, zoom).png());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
