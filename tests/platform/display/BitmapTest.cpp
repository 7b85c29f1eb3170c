#include "platform/display/Bitmap.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Files.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

/// A picture one row high, its colours stored straight, as painters save them.
std::string straightPng(const TestRuntime& test, const std::vector<std::array<std::uint8_t, 4>>& pixels) {
    SDL_Surface* const surface =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.size()), 1, 32, SDL_PIXELFORMAT_RGBA32);
    auto* out = static_cast<std::uint8_t*>(surface->pixels);
    for (const auto& pixel : pixels) {
        out = std::copy(pixel.begin(), pixel.end(), out);
    }
    const std::string path = test.dataFolder() + "/row.png";
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved ? readFile(path) : "";
}

TEST(Bitmap, DecodingPremultipliesTheColoursOfEveryPixelThatIsNotOpaque) {
    const TestRuntime test;
    const std::vector<std::array<std::uint8_t, 4>> stored{
        {255, 255, 255, 255}, {200, 100, 50, 255}, {200, 100, 50, 128}, {255, 255, 255, 1}, {10, 20, 30, 0}};
    const std::vector<std::array<std::uint8_t, 4>> expected{
        {255, 255, 255, 255}, {200, 100, 50, 255}, {100, 50, 25, 128}, {1, 1, 1, 1}, {0, 0, 0, 0}};
    const auto bitmap = Bitmap::decode(straightPng(test, stored));
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->pixels.size(), expected.size() * 4);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::array<std::uint8_t, 4> pixel{bitmap->pixels[i * 4], bitmap->pixels[i * 4 + 1],
                                                bitmap->pixels[i * 4 + 2], bitmap->pixels[i * 4 + 3]};
        EXPECT_EQ(pixel, expected[i]) << "pixel " << i;
    }
    const auto kept = Bitmap::decode(straightPng(test, stored), StoredAlpha::Premultiplied);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->pixels[10], 50) << "a picture stored premultiplied is left as it is";
}

}  // namespace
}  // namespace brannoc
