/*
 * Layout comes first: each chosen picture gets a cell in rows filled from left to right, and its
 * label and backdrop are collected as SVG text. That text is rendered as the background, and the
 * pictures are then rendered in parallel and blended into their cells. Cells follow the order of
 * the choices, so a picture matched by two choices appears twice.
 */
#include "content/art/ContactSheet.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>

#include "content/art/SvgWriter.h"
#include "content/base/Parallel.h"

namespace brannoc::content {
namespace {

constexpr int SHEET_WIDTH = 1500;
constexpr int GAP = 10;
constexpr int LABEL_HEIGHT = 16;
constexpr int LETTER_WIDTH = 7;
constexpr double LARGEST_SIDE = 730;  // two backgrounds fit a row

struct Cell {
    const Picture* picture = nullptr;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

std::vector<const Picture*> choose(const ArtLibrary& library, const std::string& choice) {
    const bool isPath = std::filesystem::exists(choice);
    // The trailing separator on both sides makes the prefix test stop at whole names: the folder
    // "art" takes in "art/a" but not "art2/a", and a sheet still matches itself. Aliases are
    // skipped for paths, while a name pattern can pick them.
    const std::string path = isPath ? (std::filesystem::canonical(choice) / "").string() : "";
    std::vector<const Picture*> chosen;
    for (const Picture& picture : library.pictures()) {
        const bool matches = isPath
                                 ? picture.aliasOf.empty() &&
                                       (std::filesystem::canonical(picture.sheet->file) / "").string().starts_with(path)
                                 : g_pattern_match_simple(choice.c_str(), picture.name.c_str());
        if (matches)
            chosen.push_back(&picture);
    }
    if (chosen.empty())
        throw std::runtime_error("no picture matches '" + choice + "'");
    return chosen;
}

}  // namespace

Bitmap drawContactSheet(const ArtLibrary& library, const Words& choices, double zoom) {
    std::vector<Cell> cells;
    std::string labels;
    int x = GAP;
    int y = GAP;
    int bottom = 0;
    for (const std::string& choice : choices) {
        for (const Picture* picture : choose(library, choice)) {
            const Drawing& drawing = picture->drawing;
            // Zoom is a wish that the largest side limits. A 2000 by 1000 drawing at zoom 1 is
            // scaled by 0.365 to 730 by 365. With a short name it takes 740 of the row, so two
            // start at x = 10 and x = 750, and a third wraps.
            const double scale = std::min(zoom, LARGEST_SIDE / std::max(drawing.width, drawing.height));
            const int width = std::max(1, static_cast<int>(drawing.width * scale));
            const int height = std::max(1, static_cast<int>(drawing.height * scale));
            // A long name widens the cell, so that labels do not run into each other.
            const int room = std::max(width, static_cast<int>(picture->name.size()) * LETTER_WIDTH) + GAP;
            if (x + room > SHEET_WIDTH) {
                x = GAP;
                y = bottom;
            }
            cells.push_back({picture, x, y + LABEL_HEIGHT, width, height});
            labels += fmt::format(
                R"(<text x="{0}" y="{1}">{2}</text><rect x="{0}" y="{3}" width="{4}" height="{5}" fill="#2B2148"/>)", x,
                y + LABEL_HEIGHT - 5, picture->name, y + LABEL_HEIGHT, width, height);
            x += room;
            // The lowest edge so far is where the next row starts, and at the end it is the height
            // of the sheet.
            bottom = std::max(bottom, y + LABEL_HEIGHT + height + GAP);
        }
    }

    Bitmap sheet = Bitmap::fromSvg(
        fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" font-family="Play" font-size="12" fill="#DDE0F5">)"
            R"(<rect width="{0}" height="{1}" fill="#1E1438"/>{2}</svg>)",
            SHEET_WIDTH, bottom, labels),
        SHEET_WIDTH, bottom);
    // Cells do not overlap, so the workers write to separate pixels of the shared sheet without a
    // lock. The background must be complete before this.
    forEachInParallel(cells.size(), [&](size_t i) {
        const Cell& cell = cells[i];
        blaming(cell.picture->location, [&] {
            sheet.blend(Bitmap::fromSvg(writeSvg(*cell.picture, library), cell.width, cell.height), cell.x, cell.y);
        });
    });
    return sheet;
}

}  // namespace brannoc::content
