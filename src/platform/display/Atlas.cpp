/*
 * Builds textures from an atlas description, with all regions of a page sharing one `TexturePage`.
 * Pictures are not decoded here: each page gets a loader that does so when it is called. Errors
 * therefore come in two ways. A damaged description or an absent plain page file throws at once
 * and yields no textures at all, while a picture that proves damaged later is reported as missing
 * content.
 */
#include "platform/display/Atlas.h"

#include "platform/core/Files.h"
#include "platform/core/MissingContent.h"
#include "platform/core/Value.h"
#include "platform/display/TexturePage.h"

namespace brannoc {
namespace {

/// Decoded as it is uploaded, so that no whole copy of its pixels is held beside the texture.
PictureRows loadPage(const std::string& path) {
    if (auto rows = PictureRows::decode(tryReadFile(path).value_or(""), StoredAlpha::Premultiplied)) {
        rows->whenDamaged([path] { reportMissingContent("texture page", path); });
        return std::move(*rows);
    }
    // The 1 by 1 bitmap stands in for the page, so the loader still returns a picture.
    reportMissingContent("texture page", path);
    return Bitmap(1, 1);
}

std::shared_ptr<TexturePage> makePage(const Value& page, const std::string& folder) {
    const std::string plain = joinPath(folder, page["file"].asText());
    if (!fileExists(plain))
        throw FileError("its page " + plain + " is missing");
    // Without "file2x" the plain file serves both densities. The loader runs after this function
    // has returned, so it holds copies of both paths.
    const std::string dense = page.has("file2x") ? joinPath(folder, page["file2x"].asText()) : plain;
    return std::make_shared<TexturePage>(
        TexturePage::Loader([plain, dense](bool isDense) { return loadPage(isDense ? dense : plain); }));
}

/// Corners as x, y, x, y... of a convex polygon within the region; none for the whole rectangle.
std::vector<Point> readHull(const Value& numbers, const std::string& name, const Rect& area) {
    if (numbers.isAbsent())
        return {};
    const std::vector<double> corners = numbers.asNumbers();
    std::vector<Point> hull;
    for (std::size_t i = 0; i + 1 < corners.size(); i += 2)
        hull.emplace_back(corners[i], corners[i + 1]);
    // 1 marks a turn one way and 2 a turn the other way, so 3 means that the outline bends both
    // ways and is not convex. A straight run adds neither.
    int turns = 0;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Point& a = hull[i];
        const Point& b = hull[(i + 1) % hull.size()];
        const Point& c = hull[(i + 2) % hull.size()];
        const double turn = cross(b - a, c - b);
        turns |= (turn > 0 ? 1 : 0) | (turn < 0 ? 2 : 0);
        // Put as a negation so that NaN, which fails every comparison, is refused as well.
        if (!(a.x >= 0 && a.x <= area.width && a.y >= 0 && a.y <= area.height))
            turns = 3;
    }
    if (corners.size() % 2 != 0 || hull.size() < 3 || turns == 3)
        throw FileError("the hull of " + name + " is damaged");
    return hull;
}

/// The colours of a banded picture's rows, as "RRGGBB..."; none when it has no such rows.
std::vector<Color> readBands(const Value& text, const std::string& name, double rows) {
    if (text.isAbsent())
        return {};
    const std::string digits = text.asText();
    std::vector<Color> bands;
    for (std::size_t i = 0; i + 6 <= digits.size(); i += 6) {
        const std::string colour = digits.substr(i, 6);
        // `stoul` would also accept a sign, blanks or "0x", so the digits are checked first.
        // Stopping early leaves too few bands, which the check after the loop refuses.
        if (colour.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos)
            break;
        bands.push_back(static_cast<Color>(std::stoul(colour, nullptr, 16)));
    }
    // "FF000000FF00" gives two bands, right for a region 2 high; its "bands2x" would need four.
    if (digits.size() % 6 != 0 || bands.size() * 6 != digits.size() || static_cast<double>(bands.size()) != rows)
        throw FileError("the bands of " + name + " are damaged");
    return bands;
}

}  // namespace

std::vector<Texture> readAtlas(const Value& atlas, const std::string& folder) {
    if (!atlas["pages"].isArray())
        throw FileError("not an atlas");
    std::vector<Texture> textures;
    for (const Value& description : atlas["pages"].items()) {
        const auto page = makePage(description, folder);
        // On a page of 200 by 100, the point 50, 20 becomes 0.25, 0.2. The region's width and
        // height are passed on unscaled, and hull corners are checked against those.
        const Matrix toFractions =
            Matrix::scaling(1 / description["width"].asNumber(), 1 / description["height"].asNumber());
        for (const auto& [name, numbers] : description["regions"].members()) {
            const std::vector<double> box = numbers.asNumbers();
            if (box.size() != 4)
                throw FileError("the region " + name + " is damaged");
            const Rect area(box[0], box[1], box[2], box[3]);
            textures.emplace_back(Texture::Region{page, toFractions.apply(area), area.width, area.height,
                                                  description["opaque"].asBool(), name,
                                                  readHull(description["hulls"][name], name, area),
                                                  readBands(description["bands"][name], name, area.height),
                                                  readBands(description["bands2x"][name], name, 2 * area.height)});
        }
    }
    return textures;
}

}  // namespace brannoc
