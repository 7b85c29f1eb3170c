#include "content/art/Atlases.h"

#include <fmt/format.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <memory>

#include "content/art/Bitmap.h"
#include "content/art/SvgWriter.h"
#include "content/base/Parallel.h"

namespace brannoc::content {
namespace {

constexpr int PAGE_SIDE = 1024;
constexpr int MARGIN = 2;
constexpr int LARGEST_DOUBLED_SIDE = 2048;  // keeps every page within 4096, which any device can hold

/// One drawing on a page, under all the names that show it.
struct Region {
    const Picture* picture = nullptr;
    std::string svg;
    std::string key;
    Words names;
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
    int margin = 0;
};

Bitmap draw(const Region& region, int scale) {
    return blaming(region.picture->location,
                   [&] { return Bitmap::fromSvg(region.svg, region.width() * scale, region.height() * scale); });
}

bool needsOwnPage(const Drawing& drawing) {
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
    std::vector<stbrp_node> nodes(PAGE_SIDE);
    stbrp_init_target(&packer, PAGE_SIDE, PAGE_SIDE, nodes.data(), PAGE_SIDE);
    stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size()));

    Page page{std::move(name), {}, 0, 0, MARGIN};
    std::vector<Region> left;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const stbrp_rect& box = boxes[i];
        Region& region = (box.was_packed ? page.regions : left).emplace_back(std::move(waiting[i]));
        if (!box.was_packed)
            continue;
        region.x = box.x + MARGIN;
        region.y = box.y + MARGIN;
        page.width = std::max(page.width, box.x + box.w);
        page.height = std::max(page.height, box.y + box.h);
    }
    waiting = std::move(left);
    return page;
}

/// Equal drawings, such as aliases, share one region.
std::vector<Region> merged(std::vector<Region> regions) {
    std::stable_partition(regions.begin(), regions.end(),
                          [](const Region& region) { return region.picture->aliasOf.empty(); });
    std::vector<Region> distinct;
    std::map<std::string, size_t> indexByKey;
    for (Region& region : regions) {
        const auto [entry, isNew] = indexByKey.emplace(region.key, distinct.size());
        if (isNew)
            distinct.push_back(std::move(region));
        else
            distinct[entry->second].names.push_back(region.picture->name);
    }
    return distinct;
}

std::vector<Page> layOut(const std::string& atlas, std::vector<Region> regions) {
    std::vector<Page> pages;
    std::map<std::string, std::vector<Region>> groups;
    for (Region& region : merged(std::move(regions))) {
        if (needsOwnPage(region.picture->drawing)) {
            pages.push_back({atlas + "." + region.picture->name, {region}, region.width(), region.height(), 0});
        } else {
            groups[region.picture->group].push_back(std::move(region));
        }
    }
    for (auto& [group, waiting] : groups) {
        for (int number = 0; !waiting.empty(); ++number)
            pages.push_back(fillPage(fmt::format("{}-{}-{}", atlas, group, number), waiting));
    }
    return pages;
}

std::string paintPage(const Page& page, int scale, const Cache& cache) {
    if (page.margin == 0)
        return draw(page.regions.front(), scale).png();
    Bitmap bitmap(page.width * scale, page.height * scale);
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
    std::string layout = fmt::format("page {} {} {}", page->width, page->height, page->margin);
    Words rectangles;
    for (const Region& region : page->regions) {
        layout += fmt::format(" {} {} {}", region.key, region.x, region.y);
        for (const std::string& name : region.names) {
            rectangles.push_back(
                fmt::format(R"("{}":[{},{},{},{}])", name, region.x, region.y, region.width(), region.height()));
        }
    }
    const Picture& first = *page->regions.front().picture;
    const auto addFile = [&](const char* member, const char* suffix, int scale) {
        const std::string file = fmt::format("pages/{}{}.png", page->name, suffix);
        package.addCached(folder + file, first.location, keyOf(layout + suffix),
                          [page, scale, &cache] { return paintPage(*page, scale, cache); });
        return fmt::format(R"("{}":"{}",)", member, file);
    };
    std::string files = addFile("file", "", 1);
    if (!first.drawing.soft && std::max(page->width, page->height) <= LARGEST_DOUBLED_SIDE)
        files += addFile("file2x", "@2x", 2);
    return fmt::format(R"({{{}"width":{},"height":{},"opaque":{},"regions":{{{}}}}})", files, page->width, page->height,
                       first.drawing.opaque, fmt::join(rectangles, ","));
}

void packageAtlas(const std::string& atlas, std::vector<Region> regions, const Cache& cache, Package& package) {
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
        Bitmap bitmap = draw(region, 1);
        bitmap.unpremultiply();
        return bitmap.png();
    });
}

}  // namespace

void packageArt(const ArtLibrary& library, const Cache& cache, Package& package) {
    std::vector<Region> regions(library.pictures().size());
    forEachInParallel(regions.size(), [&](size_t i) {
        const Picture& picture = library.pictures()[i];
        const std::string svg = writeSvg(picture, library);
        regions[i] = {&picture, svg, keyOf(svg), {picture.name}};
    });
    std::map<std::string, std::vector<Region>> atlases;
    for (Region& region : regions) {
        if (region.picture->atlas == LOOSE_IMAGES)
            packageImage(region, package);
        else
            atlases[region.picture->atlas].push_back(std::move(region));
    }
    for (auto& [atlas, members] : atlases)
        packageAtlas(atlas, std::move(members), cache, package);
}

}  // namespace brannoc::content
