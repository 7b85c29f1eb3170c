/*
 * Turns the library's pictures into PNG files and atlas descriptions. Each picture is written as
 * SVG text, whose key identifies the drawing from then on: equal keys share a place on a page, and
 * the key with a scale names the cached bitmap that hulls, bands and pages reuse. Pictures are
 * gathered by atlas, merged, laid out on pages and packaged page by page, while those of the loose
 * store become single files. Layout works in logical pixels, and the scale is applied only when a
 * bitmap is drawn.
 */
#include "content/art/Atlases.h"

#include <fmt/format.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "content/art/Bitmap.h"
#include "content/art/SvgWriter.h"
#include "content/base/Parallel.h"

namespace brannoc::content {
namespace {

constexpr int PAGE_SIDE = 1024;
// Logical pixels on each side of a picture, so neighbours on a page are at least 4 apart, or 8 at
// double scale.
constexpr int MARGIN = 2;
constexpr int LARGEST_DOUBLED_SIDE = 2048;  // keeps every page within 4096, which any device can hold
/// How far past its last pixel that is not transparent a picture can still show, in logical pixels: the half pixel
/// that filtering reads, and the wider reach of the page's first smaller copy.
constexpr double HULL_REACH = 2;

/// One drawing on a page, under all the names that show it.
struct Region {
    const Picture* picture = nullptr;
    std::string svg;
    // Made from the SVG text alone, so that drawings with the same text have the same key whatever
    // their pictures are called.
    std::string key;
    Words names;
    // The corner of the picture itself, inside its margin, in logical pixels.
    int x = 0;
    int y = 0;

    int width() const { return picture->drawing.width; }
    int height() const { return picture->drawing.height; }
};

struct Page {
    std::string name;
    std::vector<Region> regions;
    int width = 0;
    int height = 0;
    // Zero marks a page that consists of one picture, which paintPage draws without composing.
    int margin = 0;
};

Bitmap draw(const Region& region, int scale) {
    return blaming(region.picture->location,
                   [&] { return Bitmap::fromSvg(region.svg, region.width() * scale, region.height() * scale); });
}

struct Corner {
    double x = 0;
    double y = 0;
};

// Twice the signed area of the triangle: positive for (0,0), (1,0), (0,1), which is clockwise on
// screen where y points down, and zero when the three lie in a line.
double turn(const Corner& a, const Corner& b, const Corner& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The corners of the smallest convex polygon that holds them all, none of them in a straight line with its
/// neighbours.
std::vector<Corner> convexHull(std::vector<Corner> corners) {
    // The chains below need the corners from left to right, with ties ordered by y.
    std::ranges::sort(corners, [](const Corner& a, const Corner& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (corners.size() < 3)
        return corners;
    std::vector<Corner> hull(2 * corners.size());
    size_t size = 0;
    for (const Corner& corner : corners) {
        // Drops the last corner while it would make the outline bend inwards or run straight. The
        // zero case also removes duplicates, which hullOf relies on.
        while (size >= 2 && turn(hull[size - 2], hull[size - 1], corner) <= 0)
            --size;
        hull[size++] = corner;
    }
    // Protects the first chain: the second may remove corners that it added itself, but not the
    // one where the first ended.
    const size_t lower = size + 1;
    // Goes back from the last corner but one, as the last already ends the first chain.
    for (auto corner = corners.rbegin() + 1; corner != corners.rend(); ++corner) {
        while (size >= lower && turn(hull[size - 2], hull[size - 1], *corner) <= 0)
            --size;
        hull[size++] = *corner;
    }
    // The second chain closes at the corner where the first began, so that repeated corner is cut
    // off.
    hull.resize(size - 1);
    return hull;
}

/// The part of a convex polygon where `x * nx + y * ny` is at most `limit`.
std::vector<Corner> clipped(const std::vector<Corner>& polygon, double nx, double ny, double limit) {
    std::vector<Corner> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % polygon.size()];
        // How far the corner lies inside the limit; negative outside.
        const double da = limit - (a.x * nx + a.y * ny);
        const double db = limit - (b.x * nx + b.y * ny);
        if (da >= 0)
            kept.push_back(a);
        // Adds the point where an edge crosses the limit. With limit 10 along x, an edge from x 4
        // to x 12 has da 6 and db -2, so the point lies 6/8 along it, at x 10. The signs differ
        // here, so the divisor is not zero.
        if ((da >= 0) != (db >= 0))
            kept.push_back({a.x + (b.x - a.x) * da / (da - db), a.y + (b.y - a.y) * da / (da - db)});
    }
    return kept;
}

/// A convex polygon within the region, outside which it stays transparent however a page of either scale is
/// filtered, as "x,y,x,y...". Empty when nothing of it shows.
std::string hullOf(const Region& region, bool doubled, const Cache& cache) {
    std::vector<Corner> reached;
    // Both scales are measured, since the same shape can touch slightly different pixels at each.
    for (const int scale : {1, 2}) {
        if (scale == 2 && !doubled)
            continue;
        const Bitmap bitmap = Bitmap::fromPng(
            cache.fetch(fmt::format("{}@{}", region.key, scale), [&] { return draw(region, scale).png(); }));
        // The outermost visible pixels of each row are enough: those between them cannot widen a
        // convex outline.
        for (int y = 0; y < bitmap.height(); ++y) {
            int first = bitmap.width();
            int last = -1;
            for (int x = 0; x < bitmap.width(); ++x) {
                if (bitmap.at(x, y).alpha > 0)
                    first = std::min(first, x), last = x;
            }
            if (last < 0)
                continue;
            // Converts the row back to logical pixels before widening it. Row 10 at scale 2 covers
            // 5 to 5.5, and so reaches from 3 to 7.5.
            const double top = static_cast<double>(y) / scale - HULL_REACH;
            const double bottom = static_cast<double>(y + 1) / scale + HULL_REACH;
            const double left = static_cast<double>(first) / scale - HULL_REACH;
            const double right = static_cast<double>(last + 1) / scale + HULL_REACH;
            reached.insert(reached.end(), {{left, top}, {left, bottom}, {right, top}, {right, bottom}});
        }
    }
    if (reached.empty())
        return "";
    const double width = region.width();
    const double height = region.height();
    // Starts from the whole rectangle and cuts pieces off, so the hull cannot extend beyond the
    // region even where the reach does.
    std::vector<Corner> polygon{{0, 0}, {width, 0}, {width, height}, {0, height}};
    // It has sides in at most so many directions, and those of its rectangle.
    const int directions = region.picture->drawing.hullDirections;
    for (int i = 0; i < directions && polygon.size() >= 3; ++i) {
        const double angle = 2 * std::numbers::pi * i / directions;
        const double nx = std::cos(angle);
        const double ny = std::sin(angle);
        double limit = -std::numeric_limits<double>::infinity();
        // The furthest reach in this direction. Cutting there touches the outermost point and
        // removes none of what must stay covered.
        for (const Corner& corner : reached)
            limit = std::max(limit, corner.x * nx + corner.y * ny);
        polygon = clipped(polygon, nx, ny, limit);
    }
    // Hundredths are enough: the reach is far wider.
    for (Corner& corner : polygon) {
        // Rounding also snaps values such as 99.998 to a width of 100, so that the exact
        // comparisons with the edges below succeed.
        corner.x = std::clamp(std::round(corner.x * 100) / 100, 0.0, width);
        corner.y = std::clamp(std::round(corner.y * 100) / 100, 0.0, height);
    }
    // Where the picture reaches an edge of its rectangle, the hull takes the whole edge, corners and all: an edge drawn
    // between other corners would cover a slightly different row of pixels.
    const auto touches = [&](auto onEdge) { return std::ranges::any_of(polygon, onEdge); };
    const bool left = touches([](const Corner& c) { return c.x == 0; });
    const bool right = touches([&](const Corner& c) { return c.x == width; });
    const bool top = touches([](const Corner& c) { return c.y == 0; });
    const bool bottom = touches([&](const Corner& c) { return c.y == height; });
    // Each corner belongs to two edges and is taken when either is touched. Touching only the left
    // edge adds (0,0) and (0, height).
    const std::pair<bool, Corner> corners[] = {{left || top, {0, 0}},
                                               {right || top, {width, 0}},
                                               {right || bottom, {width, height}},
                                               {left || bottom, {0, height}}};
    for (const auto& [taken, corner] : corners) {
        if (taken)
            polygon.push_back(corner);
    }
    // The corners were added at the end, out of order and perhaps twice. This restores the order
    // round the polygon and removes duplicates and corners left in the middle of a side.
    polygon = convexHull(std::move(polygon));
    if (polygon.size() < 3)
        return "";
    Words numbers;
    for (const Corner& corner : polygon)
        numbers.push_back(fmt::format("{},{}", corner.x, corner.y));
    return fmt::format("{}", fmt::join(numbers, ","));
}

/// The colours of the rows of a picture whose columns are all the same and opaque, top first, as "RRGGBB..." at that
/// scale.
std::string bandsOf(const Region& region, int scale, const Cache& cache) {
    // Uses the same cache name as paintPage and hullOf, so the bitmap need not be drawn again for
    // each of them.
    const Bitmap bitmap = Bitmap::fromPng(
        cache.fetch(fmt::format("{}@{}", region.key, scale), [&] { return draw(region, scale).png(); }));
    std::string bands;
    for (int y = 0; y < bitmap.height(); ++y) {
        const Bitmap::Pixel& first = bitmap.at(0, y);
        for (int x = 0; x < bitmap.width(); ++x) {
            const Bitmap::Pixel& pixel = bitmap.at(x, y);
            // One colour stands for the whole row, so any pixel that differs from the first would
            // be lost.
            if (pixel.alpha != 255 || pixel.red != first.red || pixel.green != first.green || pixel.blue != first.blue)
                throw SourceError(region.picture->location,
                                  "the columns of a banded picture must all be the same and opaque");
        }
        // Six digits a row: a picture 10 high gives 60 at scale 1 and 120 at scale 2.
        bands += fmt::format("{:02X}{:02X}{:02X}", first.red, first.green, first.blue);
    }
    return bands;
}

bool needsOwnPage(const Drawing& drawing) {
    // Whether a page is opaque or has a doubled file is decided for the page as a whole, so such
    // pictures cannot share one. The size test lets sides up to 1020 share; it also ensures that
    // whatever reaches fillPage fits an empty page.
    return drawing.opaque || drawing.soft || std::max(drawing.width, drawing.height) + 2 * MARGIN > PAGE_SIDE;
}

/// Moves as many of `waiting` as fit onto a page.
Page fillPage(std::string name, std::vector<Region>& waiting) {
    std::vector<stbrp_rect> boxes(waiting.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        boxes[i].w = waiting[i].width() + 2 * MARGIN;
        boxes[i].h = waiting[i].height() + 2 * MARGIN;
    }
    stbrp_context packer;
    // As many nodes as the page is wide let the packer work with exact widths instead of rounding
    // them up.
    std::vector<stbrp_node> nodes(PAGE_SIDE);
    stbrp_init_target(&packer, PAGE_SIDE, PAGE_SIDE, nodes.data(), PAGE_SIDE);
    // The packer hands the boxes back in their original order, so boxes[i] still belongs to
    // waiting[i].
    stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size()));

    Page page{std::move(name), {}, 0, 0, MARGIN};
    std::vector<Region> left;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const stbrp_rect& box = boxes[i];
        // Moves each region to the page or to the rest, which keeps its order and becomes the new
        // waiting list.
        Region& region = (box.was_packed ? page.regions : left).emplace_back(std::move(waiting[i]));
        if (!box.was_packed)
            continue;
        region.x = box.x + MARGIN;
        region.y = box.y + MARGIN;
        // The page shrinks to the part in use, margins included: boxes that end at 300 and 420
        // across make it 420 wide.
        page.width = std::max(page.width, box.x + box.w);
        page.height = std::max(page.height, box.y + box.h);
    }
    waiting = std::move(left);
    return page;
}

/// Equal drawings share one region: an alias that of its picture, others where they go onto the same pages, since a
/// picture drawn on a screen of its own stays on its own pages even where another screen's pages hold its like.
std::vector<Region> merged(std::vector<Region> regions) {
    // Puts originals before aliases, so that an alias finds its drawing already listed. Being
    // stable, it keeps the order within both parts and so the layout repeatable.
    std::stable_partition(regions.begin(), regions.end(),
                          [](const Region& region) { return region.picture->aliasOf.empty(); });
    std::vector<Region> distinct;
    std::map<std::string, size_t> indexByKey;
    std::map<std::pair<std::string, std::string>, size_t> indexByKeyAndPages;
    for (Region& region : regions) {
        const auto original = indexByKey.find(region.key);
        // An alias joins its drawing whatever pages that is on. If this atlas does not hold the
        // drawing, the alias goes on as a picture of its own.
        if (!region.picture->aliasOf.empty() && original != indexByKey.end()) {
            distinct[original->second].names.push_back(region.picture->name);
            continue;
        }
        // The index is where the region will land if it is new. Two equal drawings with the same
        // pages become one region with two names; with different pages they stay two.
        const auto [entry, isNew] =
            indexByKeyAndPages.emplace(std::pair{region.key, region.picture->group}, distinct.size());
        if (!isNew) {
            distinct[entry->second].names.push_back(region.picture->name);
            continue;
        }
        // Keeps the first region of a key when several groups hold the same drawing, and aliases
        // join that one.
        indexByKey.emplace(region.key, distinct.size());
        distinct.push_back(std::move(region));
    }
    return distinct;
}

std::vector<Page> layOut(const std::string& atlas, std::vector<Region> regions) {
    std::vector<Page> pages;
    // Sorted by group name, so that pages come out in the same order in each build.
    std::map<std::string, std::vector<Region>> groups;
    for (Region& region : merged(std::move(regions))) {
        if (needsOwnPage(region.picture->drawing)) {
            // Named with a dot, as in core.sky, where shared pages have dashes and a number, as in
            // core-hud-0.
            pages.push_back({atlas + "." + region.picture->name, {region}, region.width(), region.height(), 0});
        } else {
            groups[region.picture->group].push_back(std::move(region));
        }
    }
    for (auto& [group, waiting] : groups) {
        // Ends because each round places at least one region: everything too large for a page was
        // sorted out above.
        for (int number = 0; !waiting.empty(); ++number)
            pages.push_back(fillPage(fmt::format("{}-{}-{}", atlas, group, number), waiting));
    }
    return pages;
}

std::string paintPage(const Page& page, int scale, const Cache& cache) {
    if (page.margin == 0)
        return draw(page.regions.front(), scale).png();
    Bitmap bitmap(page.width * scale, page.height * scale);
    // The regions are placed into one bitmap in parallel, which relies on their boxes, margins
    // included, not overlapping.
    forEachInParallel(page.regions.size(), [&](size_t i) {
        const Region& region = page.regions[i];
        const std::string png =
            cache.fetch(fmt::format("{}@{}", region.key, scale), [&] { return draw(region, scale).png(); });
        bitmap.place(Bitmap::fromPng(png), region.x * scale, region.y * scale, page.margin * scale);
    });
    return bitmap.png();
}

/// Adds the page's files, and gives its entry in the atlas.
std::string packagePage(const std::shared_ptr<const Page>& page, const std::string& folder, const Cache& cache,
                        Package& package) {
    // Describes all that decides the page's pixels: size, margin, and each drawing with its
    // position. Names are left out, so a mere change of name does not change the page's key.
    std::string layout = fmt::format("page {} {} {}", page->width, page->height, page->margin);
    Words rectangles;
    for (const Region& region : page->regions) {
        layout += fmt::format(" {} {} {}", region.key, region.x, region.y);
        // Every name of a merged region gets its own entry with the same rectangle.
        for (const std::string& name : region.names) {
            rectangles.push_back(
                fmt::format(R"("{}":[{},{},{},{}])", name, region.x, region.y, region.width(), region.height()));
        }
    }
    // May speak for the whole page, since a soft or opaque picture has its page to itself.
    const Picture& first = *page->regions.front().picture;
    // A soft picture has no doubled file, and neither has a page with a side over 2048.
    const bool doubled = !first.drawing.soft && std::max(page->width, page->height) <= LARGEST_DOUBLED_SIDE;
    Words hulls;
    Words bands[2];
    for (const Region& region : page->regions) {
        // Computed now, not when the page is painted, because the atlas entry returned below
        // contains it.
        const std::string hull = region.picture->drawing.hullDirections > 0 ? hullOf(region, doubled, cache) : "";
        for (const std::string& name : region.names) {
            if (!hull.empty())
                hulls.push_back(fmt::format(R"("{}":[{}])", name, hull));
        }
        // One list for each file the page has: rows at scale 1, and at scale 2 if the page is
        // doubled.
        for (int scale = 1; region.picture->drawing.bands && scale <= (doubled ? 2 : 1); ++scale) {
            const std::string rows = bandsOf(region, scale, cache);
            for (const std::string& name : region.names)
                bands[scale - 1].push_back(fmt::format(R"("{}":"{}")", name, rows));
        }
    }
    // Registers one PNG and returns its member with a trailing comma, as the width follows in the
    // entry. The suffix in the key keeps the two scales apart. The painter holds the page through
    // the shared pointer, so the page lasts as long as the painter does, but refers to the cache,
    // which must outlive it.
    const auto addFile = [&](const char* member, const char* suffix, int scale) {
        const std::string file = fmt::format("pages/{}{}.png", page->name, suffix);
        package.addCached(folder + file, first.location, keyOf(layout + suffix),
                          [page, scale, &cache] { return paintPage(*page, scale, cache); });
        return fmt::format(R"("{}":"{}",)", member, file);
    };
    std::string files = addFile("file", "", 1);
    if (doubled)
        files += addFile("file2x", "@2x", 2);
    // Starts with a comma because it follows the regions. A page without hulls has no such member
    // at all.
    std::string lists = hulls.empty() ? "" : fmt::format(R"(,"hulls":{{{}}})", fmt::join(hulls, ","));
    for (const auto& [member, rows] : {std::pair{"bands", &bands[0]}, std::pair{"bands2x", &bands[1]}}) {
        if (!rows->empty())
            lists += fmt::format(R"(,"{}":{{{}}})", member, fmt::join(*rows, ","));
    }
    return fmt::format(R"({{{}"width":{},"height":{},"opaque":{},"regions":{{{}}}{}}})", files, page->width,
                       page->height, first.drawing.opaque, fmt::join(rectangles, ","), lists);
}

void packageAtlas(const std::string& atlas, std::vector<Region> regions, const Cache& cache, Package& package) {
    // Refers to the picture in the library, not to the region, so it stays valid after the regions
    // are moved into the layout. There must be at least one region.
    const Picture& first = *regions.front().picture;
    const std::string folder = "asset/" + first.sheet->store + "/";
    Words entries;
    for (Page& page : layOut(atlas, std::move(regions))) {
        entries.push_back(packagePage(std::make_shared<const Page>(std::move(page)), folder, cache, package));
    }
    package.addBytes(folder + atlas + ".atlas", first.location,
                     fmt::format("{{\"pages\":[\n{}\n]}}\n", fmt::join(entries, ",\n")));
}

void packageImage(const Region& region, Package& package) {
    const std::string path = fmt::format("asset/{}/{}.png", LOOSE_IMAGES, region.picture->name);
    package.addCached(path, region.picture->location, region.key + "-plain", [region] {
        // Loose images are drawn at scale 1 only and stored without premultiplied colour, unlike
        // the pages. The ending of the key tells them apart from other files made from the same
        // drawing.
        Bitmap bitmap = draw(region, 1);
        bitmap.unpremultiply();
        return bitmap.png();
    });
}

}  // namespace

void packageArt(const ArtLibrary& library, const Cache& cache, Package& package) {
    std::vector<Region> regions(library.pictures().size());
    // Each task fills its own slot of the presized list, so the regions keep the library's order
    // whichever task ends first.
    forEachInParallel(regions.size(), [&](size_t i) {
        const Picture& picture = library.pictures()[i];
        const std::string svg = writeSvg(picture, library);
        regions[i] = {&picture, svg, keyOf(svg), {picture.name}};
    });
    std::map<std::string, std::vector<Region>> atlases;
    for (Region& region : regions) {
        // Outside terrain the atlas is the store's name, so this picks out the loose store.
        if (region.picture->atlas == LOOSE_IMAGES)
            packageImage(region, package);
        else
            atlases[region.picture->atlas].push_back(std::move(region));
    }
    // An entry was created by adding a region to it, so no atlas here is empty.
    for (auto& [atlas, members] : atlases)
        packageAtlas(atlas, std::move(members), cache, package);
}

}  // namespace brannoc::content
