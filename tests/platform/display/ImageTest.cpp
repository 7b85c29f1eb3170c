/*
 * Checks that a picture whose columns are all alike looks the same drawn from a list of row
 * colours as from its texture page. One set of synthetic rows fills both the page's pixels and the
 * region's band lists, so the two ways of drawing have to agree. The first test captures each case
 * with the bands and then without them, and compares the bytes; the second shrinks the picture
 * until it has to be read from the page.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TexturePage.h"
#include "platform/host/StageCamera.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

/// Rows that a picture's columns share, as the console's background has them: a bright line, a glow that fades, and a
/// long, slow gradient.
std::vector<Color> consoleRows(int scale) {
    std::vector<Color> rows;
    for (int y = 0; y < 100 * scale; ++y) {
        // In units, so both densities follow one profile: at scale 2, rows 0 to 3 lie at 0 to 1.5
        // and are bright, and row 12 lies at 6, halfway through the glow.
        const double at = static_cast<double>(y) / scale;
        if (at < 2) {
            rows.push_back(0x7ADCF7);
        } else if (at < 10) {
            rows.push_back(mixColors(0x25426F, 0x1C1246, (at - 2) / 8));
        } else {
            rows.push_back(mixColors(0x1C0E42, 0x0E0426, (at - 10) / 90));
        }
    }
    return rows;
}

Bitmap columnsOf(const std::vector<Color>& rows, int width) {
    Bitmap bitmap(width, static_cast<int>(rows.size()));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = &bitmap.pixels[(y * width + x) * 4];
            pixel[0] = static_cast<std::uint8_t>(redOf(rows[y]));
            pixel[1] = static_cast<std::uint8_t>(greenOf(rows[y]));
            pixel[2] = static_cast<std::uint8_t>(blueOf(rows[y]));
            pixel[3] = 255;
        }
    }
    return bitmap;
}

/// A picture of 100 by 100 units on a page that is read when first drawn, as an atlas's are, at both densities.
Texture::Region bandedRegion() {
    const auto page = std::make_shared<TexturePage>(
        TexturePage::Loader([](bool dense) { return columnsOf(consoleRows(dense ? 2 : 1), dense ? 200 : 100); }));
    // The size stays 100 units whichever bitmap the loader returns; the band lists have to match
    // the page's rows at each density.
    return {page, {0, 0, 1, 1}, 100, 100, false, "banded", {}, consoleRows(1), consoleRows(2)};
}

// The runtime is a base, so it is built before the camera and outlives it.
struct ImageTest : testing::Test, TestRuntime {
    StageCamera camera;
};

TEST_F(ImageTest, APictureOfAlikeColumnsDrawnAsBandsShowsThePixelsOfThePicture) {
    struct Case {
        const char* what;
        double density;
        std::optional<Rect> grid;
        Rect place;
        Color tint;
        double alpha;
    };
    const Case cases[] = {
        {"the console, stretched in nine slices", 1, Rect{10, 10, 80, 80}, {0, 300.4, 800, 138}, COLOR_WHITE, 0.8},
        {"the console, opaque", 1, Rect{10, 10, 80, 80}, {0, 312, 800, 138}, COLOR_WHITE, 1},
        {"whole, taller and tinted", 1, std::nullopt, {50, 20.25, 300, 260}, 0xC0E0FF, 1},
        {"on a dense screen", 2, Rect{10, 10, 80, 80}, {0, 200.3, 400, 90}, COLOR_WHITE, 0.8},
        {"squeezed to just above its smaller copy", 1, std::nullopt, {0, 10, 200, 57}, COLOR_WHITE, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // A page once read dense stays so, so each case has its own.
        Texture::Region region = bandedRegion();
        // Made before the lists are cleared, so only this texture has bands; both share the
        // region's page.
        const Texture banded(region);
        region.bands.clear();
        region.denseBands.clear();
        const Texture picture(region);
        stage().setScreenSize(static_cast<int>(800 * each.density), static_cast<int>(450 * each.density));
        stage().setStageSize(800, 450);
        stage().setBackground(0x336699);
        Bitmap shots[2];
        for (int shot = 0; shot < 2; ++shot) {
            const auto image = stage().addChild(make<Image>(shot == 0 ? banded : picture, each.grid));
            image->setPosition(each.place.x, each.place.y);
            image->setSize(each.place.width, each.place.height);
            image->setColor(each.tint);
            image->setAlpha(each.alpha);
            Frame frame;
            stage().record(frame);
            ASSERT_FALSE(frame.content.calls.empty());
            // Without this, a banded image that fell back to its page would pass the comparison
            // trivially.
            EXPECT_EQ(frame.content.calls.front().state.page == nullptr, shot == 0) << "drawn as plain colour";
            shots[shot] = camera.capture();
            // Left on the stage, the first image would show through the second wherever alpha is
            // below 1.
            image->dispose();
        }
        int worst = 0;
        // Bytes promote to int, so a difference may be negative before abs; one level is allowed
        // for rounding.
        for (std::size_t i = 0; i < shots[0].pixels.size(); ++i)
            worst = std::max(worst, std::abs(shots[0].pixels[i] - shots[1].pixels[i]));
        EXPECT_LE(worst, 1);
    }
}

TEST_F(ImageTest, ABandedPictureReadFromASmallerCopyIsDrawnAsAPicture) {
    stage().setScreenSize(800, 450);
    stage().setStageSize(800, 450);
    const auto image = stage().addChild(make<Image>(Texture(bandedRegion())));
    // At one pixel to the unit, 100 rows land on 25, a quarter of the page's height.
    image->setSize(100, 25);
    Frame frame;
    stage().record(frame);
    ASSERT_EQ(frame.content.calls.size(), 1U);
    EXPECT_NE(frame.content.calls.front().state.page, nullptr);
    EXPECT_TRUE(frame.content.calls.front().minified);
}

}  // namespace
}  // namespace brannoc
