/*
 * Runs the content builder on small source trees and checks the package it writes. A test writes
 * its sources into a temporary folder, builds, and reads the packaged files back: atlas JSON, PNG
 * pages, locale tables or sound. Regions in an atlas are in pixels of the single-scale page, so
 * checks on the double-scale page multiply them by 2. The expression and synthesis checks call
 * those parts directly, and the failure cases expect a SourceError that names the fault.
 */
#include "content/Builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/art/Bitmap.h"
#include "content/audio/Synthesizer.h"
#include "content/base/Expression.h"

namespace brannoc::content {
namespace {

using nlohmann::json;
using testing::HasSubstr;

class ContentBuilder : public testing::Test {
protected:
    // Tests in one process share the folder name, so it has to be gone before the next one starts;
    // otherwise old sources, package and cache would leak into its build.
    ~ContentBuilder() override { std::filesystem::remove_all(_root); }

    void write(const std::string& path, const std::string& text) { writeFile(_root / "content" / path, text); }
    // The result counts the files written: 0 when nothing changed, and removed files are not
    // counted.
    size_t build() { return buildContent({_root / "content", _root / "package", _root / "cache"}); }
    std::string packaged(const std::string& path) { return readFile(_root / "package" / path); }

    // The process id keeps test processes that run at the same time out of each other's folders.
    const Path _root = std::filesystem::temp_directory_path() / ("brannoc-content-" + std::to_string(getpid()));
};

TEST(ContentExpression, Substitutes) {
    const Variables variables{{"i", "3"}, {"id", "07"}, {"x", "-2"}, {"state", "up"}};
    // With i = 3, (1+i)/8 is 0.5, so division is not whole-number, and -i%2 keeps the sign and
    // gives -1. In "l4-{x}" the minus meets x = -2 and the two cancel to "l4 2", where plain
    // pasting would leave "l4--2". The id "07" stays text and keeps its zero, sin takes degrees,
    // and rand gives the same number for the same argument.
    const std::pair<const char*, const char*> cases[] = {
        {"{1+i*2} {(1+i)/8} {-i%2}", "7 0.5 -1"},
        {"a{i:02}_{id}", "a03_07"},
        {"l4-{x}", "l4 2"},
        {"{state=='up' and i>2 ? 'cyan' : 'red'}", "cyan"},
        {"{sin(180)} {max(1,i,2)}", "0 3"},
        {"{rand(i)==rand(3)}{rand(1)==rand(2)}", "10"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(substitute(text, variables), expected) << text;
}

TEST_F(ContentBuilder, PacksVariantsAndAliasesWithRepeatedEdgesAtBothScales) {
    write("art/shared/palette.svg",
          R"(<svg><paint id="ink" d="#000"/><def id="fill" d="c"><rect d="-9 -9 18 18" p="{c}"/></def></svg>)");
    // The "for" list makes two pictures, tile_red with c = #f00 and tile_mist with c = #00f/.4.
    // The fill reaches past the 8 by 4 picture on every side, so its edge pixels have the full
    // colour.
    write("art/kesh/a.svg", R"(<svg><pic id="tile_{name}" size="8 4" for="name,c=red #f00|mist #00f/.4"><fill/></pic>
        <alias id="tile" of="tile_red"/><pic id="sky" size="16" opaque="1" soft="1"><use pic="tile"/></pic></svg>)");
    build();

    const json pages = json::parse(packaged("asset/kesh/kesh.atlas"))["pages"];
    ASSERT_EQ(pages.size(), 2U);
    // The opaque picture gets a page of its own, and being soft it has no double-scale image.
    EXPECT_EQ(pages[0]["opaque"], true);
    EXPECT_FALSE(pages[0].contains("file2x"));
    const json& regions = pages[1]["regions"];
    EXPECT_EQ(regions["tile"], regions["tile_red"]);
    for (const auto& [file, scale] : {std::pair{"file", 1}, {"file2x", 2}}) {
        const Bitmap page = Bitmap::fromPng(packaged("asset/kesh/" + pages[1][file].get<std::string>()));
        EXPECT_EQ(page.width(), pages[1]["width"].get<int>() * scale);
        // Reads the pixel diagonally outside the region's top left corner, which must repeat the
        // corner's colour so that filtering at the edge blends in nothing foreign. Scaling comes
        // before the -1, so it is the nearest pixel outside at either scale.
        const auto cornerMargin = [&, scale = scale](const char* name) {
            const Bitmap::Pixel pixel =
                page.at(regions[name][0].get<int>() * scale - 1, regions[name][1].get<int>() * scale - 1);
            return std::array<int, 4>{pixel.red, pixel.green, pixel.blue, pixel.alpha};
        };
        EXPECT_THAT(cornerMargin("tile_red"), testing::ElementsAre(255, 0, 0, 255));
        // Colours are premultiplied by alpha: blue at 0.4 is 255 * 0.4 = 102 in both the blue and
        // the alpha channel.
        EXPECT_THAT(cornerMargin("tile_mist"), testing::ElementsAre(0, 0, 102, 102));
    }
}

TEST_F(ContentBuilder, PicturesThatNameTheirPagesShareThemAcrossSheetsAndVariants) {
    write("art/shared/palette.svg", "<svg><paint id='ink' d='#000'/></svg>");
    // Two kinds times two skins make four pictures. The width follows the kind and the height the
    // skin, so the drawings measure 8x8, 8x6, 6x8 and 6x6 and no two are alike.
    write("art/kesh/a.svg", R"(<svg><pic id="part_{kind}_{skin}" pages="kit_{kind}" size="8"
        for="kind,w=x 8|y 6; skin,h=a 8|b 6"><rect d="-4 -4 {w} {h}" p="#fff"/></pic>
        <pic id="rest" size="8"><rect d="-4 -4 8 8" p="#f00"/></pic></svg>)");
    // A drawing alike on other pages is drawn there too, where an alias shares its picture's region wherever it is.
    write("art/kesh/b.svg", R"(<svg><pic id="other_x" pages="kit_x" size="8"><rect d="-4 -4 8 8" p="#0f0"/></pic>
        <pic id="other_y" pages="kit_y" size="8"><rect d="-4 -4 8 8" p="#0f0"/></pic>
        <alias id="other" of="other_x"/></svg>)");
    build();

    const json pages = json::parse(packaged("asset/kesh/kesh.atlas"))["pages"];
    std::map<std::string, std::set<std::string>> namesByFile;
    for (const json& page : pages) {
        for (const auto& [name, rectangle] : page["regions"].items())
            namesByFile[page["file"].get<std::string>()].insert(name);
    }
    using Names = std::set<std::string>;
    EXPECT_EQ(namesByFile["pages/kesh-kit_x-0.png"], (Names{"part_x_a", "part_x_b", "other_x", "other"}));
    EXPECT_EQ(namesByFile["pages/kesh-kit_y-0.png"], (Names{"part_y_a", "part_y_b", "other_y"}));
    // A picture that names no pages goes to those of its sheet, here "a" from a.svg.
    EXPECT_EQ(namesByFile["pages/kesh-a-0.png"], (Names{"rest"}));
    EXPECT_EQ(namesByFile.size(), 3U);
}

/// The finest hull, and one of sides in eight directions only, which is larger and has fewer corners.
TEST_F(ContentBuilder, AHullHoldsEveryPixelThatFilteringCanReadAtBothScales) {
    write("art/shared/palette.svg", "<svg><paint id='ink' d='#000'/></svg>");
    write("art/kesh/a.svg", R"(<svg><pic id="puff" size="60 40" hull="1"><circle d="-10 4 9" p="#fff/.5"/></pic>
        <pic id="coarse" size="60 40" hull="8"><circle d="-10 4 9" p="#fff/.4"/></pic>
        <pic id="block" size="8"><rect d="-4 -4 8 8" p="#fff"/></pic></svg>)");
    build();

    const json page = json::parse(packaged("asset/kesh/kesh.atlas"))["pages"][0];
    // A picture that does not ask for a hull has no entry.
    EXPECT_FALSE(page["hulls"].contains("block"));
    double areas[2] = {};
    std::size_t corners[2] = {};
    for (const int kind : {0, 1}) {
        const char* name = kind == 0 ? "puff" : "coarse";
        SCOPED_TRACE(name);
        ASSERT_TRUE(page["hulls"].contains(name));
        const std::vector<double> numbers = page["hulls"][name];
        std::vector<std::array<double, 2>> hull;
        // The hull is stored flat as x, y, x, y, in single-scale pixels from the picture's top
        // left corner.
        for (size_t i = 0; i + 1 < numbers.size(); i += 2)
            hull.push_back({numbers[i], numbers[i + 1]});
        // A point is inside when it lies on the same side of all the edges, by the sign of the
        // cross product. For the edge (0,0) to (10,0), the point (5,3) gives 10 * 3 - 0 * 5 = 30
        // and passes. The small tolerance admits points on an edge. This holds only for a convex
        // hull whose corners run in this one direction.
        const auto inside = [&](double x, double y) {
            for (size_t i = 0; i < hull.size(); ++i) {
                const auto& [ax, ay] = hull[i];
                const auto& [bx, by] = hull[(i + 1) % hull.size()];
                if ((bx - ax) * (y - ay) - (by - ay) * (x - ax) < -1e-9)
                    return false;
            }
            return true;
        };
        // The shoelace sum is twice the signed area. It is positive only for the winding that the
        // inside check expects, so a reversed hull fails the lower bound too.
        double area = 0;
        for (size_t i = 0; i < hull.size(); ++i)
            area += hull[i][0] * hull[(i + 1) % hull.size()][1] - hull[(i + 1) % hull.size()][0] * hull[i][1];
        areas[kind] = area / 2;
        corners[kind] = hull.size();
        // The circle of radius 9 covers about 254, which the hull must exceed, while staying under
        // 720, or 30% of the whole picture.
        EXPECT_GT(area / 2, 9 * 9 * 3.1416);
        EXPECT_LT(area / 2, 60 * 40 * 0.3);

        const json& region = page["regions"][name];
        for (const auto& [file, scale] : {std::pair{"file", 1}, {"file2x", 2}}) {
            const Bitmap bitmap = Bitmap::fromPng(packaged("asset/kesh/" + page[file].get<std::string>()));
            int seen = 0;
            for (int y = 0; y < 40 * scale; ++y) {
                for (int x = 0; x < 60 * scale; ++x) {
                    if (bitmap.at(region[0].get<int>() * scale + x, region[1].get<int>() * scale + y).alpha == 0)
                        continue;
                    ++seen;
                    // Filtering reads a pixel from half a pixel beyond it.
                    const double reach = 0.5 / scale;
                    // Pixel 10 at single scale spans 10 to 11 and is checked from 9.5 to 11.5.
                    // Pixel 20 at double scale spans 10 to 10.5 and is checked from 9.75 to 10.75.
                    for (const double cornerX : {x * 1.0 / scale - reach, (x + 1.0) / scale + reach}) {
                        for (const double cornerY : {y * 1.0 / scale - reach, (y + 1.0) / scale + reach})
                            EXPECT_TRUE(inside(cornerX, cornerY)) << file << " " << x << "," << y;
                    }
                }
            }
            // Without a minimum of drawn pixels, an empty page would pass the loop above. Double
            // scale has four times as many.
            EXPECT_GT(seen, 200 * scale * scale);
        }
    }
    // A convex outline has at most one side for each direction, so eight directions allow no more
    // than eight corners.
    EXPECT_LE(corners[1], 8U);
    EXPECT_GT(corners[0], corners[1]);
    EXPECT_GT(areas[1], areas[0]);
}

TEST_F(ContentBuilder, ABandedPictureGivesTheColoursOfItsRowsAtBothScales) {
    write("art/shared/palette.svg", "<svg><paint id='ink' d='#000'/></svg>");
    write("art/kesh/a.svg", R"svg(<svg><pic id="bar" size="30 20" origin="0 0" bands="1">
        <rect d="0 0 30 20" p="v(#204060,#000000)"/><rect d="0 0 30 2" p="#FF8000"/></pic></svg>)svg");
    build();

    const json page = json::parse(packaged("asset/kesh/kesh.atlas"))["pages"][0];
    const json& region = page["regions"]["bar"];
    for (const auto& [file, member, scale] : {std::tuple{"file", "bands", 1}, {"file2x", "bands2x", 2}}) {
        const std::string bands = page[member]["bar"];
        // A row takes six hex digits, so the 20 rows make 120 characters at single scale and 240
        // at double scale.
        ASSERT_EQ(bands.size(), 20U * scale * 6) << member;
        EXPECT_EQ(bands.substr(0, 6), "FF8000");
        const Bitmap bitmap = Bitmap::fromPng(packaged("asset/kesh/" + page[file].get<std::string>()));
        for (int y = 0; y < 20 * scale; ++y) {
            // The columns of a banded picture are alike, so one column, here the eighth, stands
            // for the row.
            const Bitmap::Pixel& pixel = bitmap.at(region[0].get<int>() * scale + 7, region[1].get<int>() * scale + y);
            EXPECT_EQ(bands.substr(y * 6, 6), fmt::format("{:02X}{:02X}{:02X}", pixel.red, pixel.green, pixel.blue))
                << member << " row " << y;
        }
    }
}

TEST_F(ContentBuilder, WritesOnlyWhatChangedAndRemovesWhatIsGone) {
    // The columns are key, en, de, es, pt, ru, ar and fa. "=" takes the English text, "\n", "\|"
    // and "\s" stand for a line break, a bar and a space, and "~" parts the forms of a counted
    // text, whose surrounding spaces are dropped.
    write("locale/a.txt", R"(hi | Hi ###\n"you" | = | ¡###\|\s | ### | ### | ### | ###
coins | a coin ~ ### coins | = | = | = | ### монета~### монеты ~ ### монет | ### عملة ~ عملة واحدة ~ عملتان ~ ### عملات ~ ### عملة ~ ### عملة | ### سکه)");
    write("art/core/a.set.json", R"({"chest${n}": {"$for": "n=1..2", "size": "${n*10}", "lid": "lid${n}"}})");
    build();
    EXPECT_EQ(json::parse(packaged("locale/de.json"))["hi"], "Hi ###\n\"you\"");
    EXPECT_EQ(json::parse(packaged("locale/es.json"))["hi"], "¡###| ");
    EXPECT_EQ(json::parse(packaged("locale/ru.json"))["coins"], "### монета~### монеты~### монет");
    // A string that is nothing but one expression becomes a number, so "${n*10}" gives 20 without
    // quotes, while "lid${n}" remains text.
    EXPECT_EQ(packaged("asset/core/chest2.json"), R"({"size":20,"lid":"lid2"})");
    EXPECT_EQ(build(), 0U);

    // The set now yields chest1 alone and with other content: that is the one file written, and
    // chest2 has lost its source.
    write("art/core/a.set.json", R"({"chest1": []})");
    EXPECT_EQ(build(), 1U);
    EXPECT_FALSE(std::filesystem::exists(_root / "package/asset/core/chest2.json"));
}

TEST_F(ContentBuilder, BlamesTheBrokenSource) {
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    };
    // Line numbers start at 1 and include comment lines, so the row after "# note" is reported as
    // a.txt:2.
    const Case cases[] = {
        {"art/kesh/a.svg", "<svg>\n<pic></svg>", "a.svg:2"},
        {"art/kesh/a.svg", "<svg><pic id='a' size='4'>\n<g f='mauve'/>\n</pic></svg>", "a.svg:2: error: unknown paint"},
        {"art/kesh/a.svg", "<svg><pic id='logo' size='4'/></svg>", "duplicate picture 'logo'"},
        {"art/kesh/a.svg", "<svg><pic id='a' size='4'><use pic='a'/></pic></svg>", "contains itself"},
        {"art/kesh/a.svg", "<svg><pic id='a' size='4' opaque='1' hull='1'/></svg>", "no transparent margin"},
        {"art/kesh/a.svg", "<svg><pic id='a' size='8' bands='1'><circle d='0 0 3' p='#fff'/></pic></svg>",
         "a.svg:1: error: the columns of a banded picture"},
        {"art/kesh/a.json", "{,}", "a.json: error"},
        {"locale/a.txt", "# note\nok | a | b | c | d | e | f", "a.txt:2: error: 'ok' has 6 texts"},
        {"locale/a.txt", "ok | a | b | c | | e | f | g", "no text in 'pt'"},
        {"locale/a.txt", "ok | {n} | = | = | = | {m} | = | =", "'ok' in 'ru' must have"},
        {"locale/a.txt", "ok | a\nok | b", "a.txt:2: error: duplicate text"},
        // A counted text has each language's number of forms, and only a form of a single count may drop the count.
        {"locale/a.txt", "ok | ### a ~ ### b | = | = | = | = | = | = ", "'ok' in 'ru' needs 3 forms"},
        {"locale/a.txt", "ok | ### a ~ ### b | = | = | = | ### a | ### a ~ ### b | ### a", "'ok' in 'ar' needs 6"},
        {"locale/a.txt", "ok | ### a ~ ### b | = | = | = | ### a ~ b ~ ### c | = | =", "'ru', form 'few'"},
        {"locale/a.txt", "ok | a ~ b", "'ok' in 'ru' needs 3 forms"},
        {"audio/a.sound", "sound sfx_a\n sine 440 lenght=1", "a.sound:2: error: unknown option 'lenght'"},
        {"audio/a.sound", "sound ../a\n sine 440", "not a valid name"},
    };
    // This picture stays in place for all the cases, so that the 'logo' in another folder is a
    // duplicate of it.
    write("art/crucial/logo.svg", "<svg><pic id='logo' size='4'/></svg>");
    write("art/shared/palette.svg", "<svg><paint id='ink' d='#000'/></svg>");
    for (const Case& broken : cases) {
        write(broken.file, broken.text);
        EXPECT_THAT([&] { build(); }, testing::ThrowsMessage<SourceError>(HasSubstr(broken.message)));
        // Two broken sources at once would leave it open which one is reported, so a case removes
        // its file before the next.
        std::filesystem::remove(_root / "content" / broken.file);
    }
}

TEST_F(ContentBuilder, SoundsRampFromAndToSilenceHoweverSharpTheirLayers) {
    // Layers without an attack and at full hold would start and stop with a step, were the sound
    // itself not ramped.
    write("audio/a.sound", "sound sfx_a reverb=.3\n noise len=.2 attack=0 hold=1\n saw 80 len=.3 hold=1 drive=4");
    const std::vector<float> left = synthesize(readRecipes(_root / "content/audio/a.sound").front())[0];
    // The loudest sample by magnitude in a half-open range, which must not be empty.
    const auto loudest = [&](size_t from, size_t to) {
        return std::abs(*std::max_element(left.begin() + static_cast<std::ptrdiff_t>(from),
                                          left.begin() + static_cast<std::ptrdiff_t>(to),
                                          [](float a, float b) { return std::abs(a) < std::abs(b); }));
    };
    ASSERT_GT(left.size(), SAMPLE_RATE / 4U);
    EXPECT_EQ(left.front(), 0);
    EXPECT_LT(loudest(0, 10), 0.3 * loudest(0, left.size()));
    EXPECT_LT(std::abs(left.back()), 0.002);  // the tail is cut where it has died away
}

TEST_F(ContentBuilder, MusicIsExactlyItsLoopAndRingsOverTheSeam) {
    // Four beats at 120 a minute last 2 s. The note starts on the fourth beat, at 1.5 s, and lasts
    // 1 s, so its second half has to wrap round to the start of the loop.
    write("audio/a.sound", "voice bell\n sine x1 len=1\nsound music_a bpm=120 loop=4\n play bell : . . . A4");
    const std::vector<float> left = synthesize(readRecipes(_root / "content/audio/a.sound").front())[0];
    ASSERT_EQ(left.size(), 2U * SAMPLE_RATE);
    EXPECT_NEAR(left.back(), left.front(), 0.01);

    // Counts upward zero crossings in the first quarter second, where only the wrapped tail
    // sounds: 440 Hz gives 110, give or take one for the phase at the ends.
    int rises = 0;
    for (size_t i = 1; i < SAMPLE_RATE / 4; ++i)
        rises += left[i - 1] < 0 && left[i] >= 0;
    EXPECT_NEAR(rises, 440.0 / 4, 1);

    build();
    // The Xing header in an MP3's first frame can carry the number of frames, which lets a player
    // know the length without scanning the stream.
    EXPECT_THAT(packaged("asset/audio/music_a.mp3"), HasSubstr("Xing"));
}

}  // namespace
}  // namespace brannoc::content
