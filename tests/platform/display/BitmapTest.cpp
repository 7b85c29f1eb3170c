/*
 * Checks that pictures decode to the right premultiplied pixels, whole or handed on in bands of
 * rows, and that damaged or oversized files are refused. PNG files of many kinds are made here
 * with libpng from a fixed seed, and the image library's reading of the same file serves as the
 * reference. The band tests in turn take the whole decode as theirs. Files are then cut, garbled
 * or given a false size to see where decoding stops.
 */
#include "platform/display/Bitmap.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>

#include <array>
#include <csetjmp>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

/// A picture one row high, its colours stored straight, as painters save them.
std::string straightPng(const TestRuntime& test, const std::vector<std::array<std::uint8_t, 4>>& pixels) {
    // In this format the bytes lie as red, green, blue, alpha on every machine, so the pixels can
    // be copied in as they are. With a single row, padding between rows plays no part.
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
    // Each colour is multiplied by alpha / 255 and rounded: 200 * 128 / 255 is about 100.4 and
    // gives 100. At alpha 1 white becomes 1, and at alpha 0 every colour becomes 0.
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
    // Index 10 is the blue of the third pixel, 2 * 4 + 2. Stored as 50 at alpha 128, it would be
    // 25 if it were multiplied again.
    EXPECT_EQ(kept->pixels[10], 50) << "a picture stored premultiplied is left as it is";
}

/// A PNG file of any kind that the format allows, its samples from a seed.
struct PngKind {
    const char* name;
    int colorType;
    int bitDepth;
    bool interlaced = false;
    /// Palette entries and their alphas, or the one transparent colour.
    int paletteSize = 0;
    std::vector<png_byte> paletteAlphas = {};
    std::optional<png_color_16> transparent = {};
    int width = 13;
    int height = 7;
};

std::string writePng(const PngKind& kind) {
    struct Written {
        std::string bytes;
        std::vector<png_byte> samples;
        std::vector<png_bytep> rows;
    } written;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, where its structures are freed. The empty
    // result tells the caller that no file was made.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return "";
    }
    png_set_write_fn(
        png, &written,
        [](png_structp out, png_bytep data, png_size_t size) {
            // Appends each piece that libpng writes to the text reached through its I/O pointer.
            // Memory needs no flushing, hence the null after it.
            static_cast<Written*>(png_get_io_ptr(out))->bytes.append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, kind.width, kind.height, kind.bitDepth, kind.colorType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // The casts keep the low byte, which spreads the colours: entry 7 has red 259, stored as 3,
    // green 178, and blue 630, stored as 118.
    for (int i = 0; i < kind.paletteSize; ++i)
        palette.push_back(
            {static_cast<png_byte>(i * 37), static_cast<png_byte>(255 - i * 11), static_cast<png_byte>(i * 90)});
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), kind.paletteSize);
    // There may be fewer alphas than entries, and the entries left over are opaque: with six
    // entries and five alphas, the sixth is.
    if (!kind.paletteAlphas.empty())
        png_set_tRNS(png, info, kind.paletteAlphas.data(), static_cast<int>(kind.paletteAlphas.size()), nullptr);
    if (kind.transparent)
        png_set_tRNS(png, info, nullptr, 0, &*kind.transparent);
    png_write_info(png, info);
    // The size of a packed row, rounded up to whole bytes: 13 pixels take 7 bytes at 4 bits and 4
    // bytes at 2 bits.
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    written.samples.resize(rowBytes * kind.height);
    // The fixed seed makes the same file in every run. The top byte is the one used, as the low
    // bits of such a generator repeat after a short period.
    std::uint32_t state = 7;
    for (std::size_t i = 0; i < written.samples.size(); ++i) {
        state = state * 1664525 + 1013904223;
        // Palette indices stay within the palette; every fourth pixel of a coloured picture is the transparent one.
        const auto sample = static_cast<png_byte>(state >> 24);
        // Taking the remainder of the whole byte also suits packed indices: at 2 bits with four
        // entries a byte is 0 to 3, which holds three indices of 0 and one of that value.
        written.samples[i] = kind.paletteSize > 0 ? static_cast<png_byte>(sample % kind.paletteSize) : sample;
    }
    if (kind.transparent && kind.colorType == PNG_COLOR_TYPE_RGB) {
        // Twelve bytes are four pixels of three 8-bit samples. Such rows have no padding, so the
        // step can run on from one row into the next.
        for (std::size_t i = 0; i + 2 < written.samples.size(); i += 12) {
            written.samples[i] = static_cast<png_byte>(kind.transparent->red);
            written.samples[i + 1] = static_cast<png_byte>(kind.transparent->green);
            written.samples[i + 2] = static_cast<png_byte>(kind.transparent->blue);
        }
    }
    // These pointers lead into the samples, which must not be resized from here on.
    for (int y = 0; y < kind.height; ++y)
        written.rows.push_back(written.samples.data() + y * rowBytes);
    // Writes all the passes of an interlaced picture by itself, so both layouts take the same
    // rows.
    png_write_image(png, written.rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // A member of a local is not moved by a plain return, so without std::move the bytes would be
    // copied.
    return std::move(written.bytes);
}

/// The image library's reading of a PNG file, premultiplied as the game's is.
std::vector<std::uint8_t> readByImageLibrary(const std::string& file) {
    // The stream reads straight from the text without copying it, so the text must outlive it.
    SDL_RWops* const stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    SDL_Surface* const loaded = IMG_LoadPNG_RW(stream);
    SDL_RWclose(stream);
    // Brings palettes, greys and 16-bit samples to the same four bytes a pixel. If the load failed
    // there are no pixels, and the comparison with a decoded picture fails.
    SDL_Surface* const rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; rgba && y < rgba->h; ++y) {
        // Rows are found by the pitch, as a surface may pad them.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        pixels.insert(pixels.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Adding 127 rounds to the nearest: (200 * 128 + 127) / 255 gives 100. An opaque pixel
        // keeps its colour, and the alpha itself is not touched.
        for (std::size_t c = i; c < i + 3; ++c)
            pixels[c] = static_cast<std::uint8_t>((pixels[c] * pixels[i + 3] + 127) / 255);
    }
    return pixels;
}

const std::vector<PngKind>& everyKindOfPng() {
    static const std::vector<PngKind> kinds = {
        {"colour and alpha", PNG_COLOR_TYPE_RGBA, 8},
        {"colour", PNG_COLOR_TYPE_RGB, 8},
        {"colour, interlaced", PNG_COLOR_TYPE_RGB, 8, true},
        {"colour and alpha, 16 bits", PNG_COLOR_TYPE_RGBA, 16},
        {"colour with a transparent one", PNG_COLOR_TYPE_RGB, 8, false, 0, {}, png_color_16{0, 10, 20, 30, 0}},
        {"grey", PNG_COLOR_TYPE_GRAY, 8},
        {"grey, 4 bits", PNG_COLOR_TYPE_GRAY, 4},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8, false, 200},
        {"palette, translucent entries", PNG_COLOR_TYPE_PALETTE, 8, false, 6, {255, 0, 128, 255, 1}},
        {"palette, 2 bits, one entry transparent", PNG_COLOR_TYPE_PALETTE, 2, false, 4, {255, 0}},
    };
    return kinds;
}

TEST(Bitmap, EveryKindOfPngDecodesToTheImageLibrarysOwnPixels) {
    const std::vector<PngKind>& kinds = everyKindOfPng();
    for (const PngKind& kind : kinds) {
        const std::string file = writePng(kind);
        ASSERT_FALSE(file.empty()) << kind.name;
        const auto bitmap = Bitmap::decode(file);
        ASSERT_TRUE(bitmap) << kind.name;
        EXPECT_EQ(bitmap->width, kind.width) << kind.name;
        EXPECT_EQ(bitmap->height, kind.height) << kind.name;
        EXPECT_EQ(bitmap->pixels, readByImageLibrary(file)) << kind.name;
    }
}

TEST(Bitmap, AFileCutShortGarbledOrTooLargeDecodesToNothing) {
    const std::string file = writePng({"colour", PNG_COLOR_TYPE_RGB, 8, false, 0, {}, {}, 200, 100});
    ASSERT_TRUE(Bitmap::decode(file));
    // Eight bytes hold only the PNG signature, 40 end just after the header and before any pixel
    // data, and half the file breaks off inside the pixels.
    for (const std::size_t length : {std::size_t{8}, std::size_t{40}, file.size() / 2}) {
        EXPECT_FALSE(Bitmap::decode(file.substr(0, length))) << length;
    }
    std::string garbled = file;
    // Flipping bits in the middle changes the compressed pixels, so the chunk no longer agrees
    // with its checksum.
    garbled[garbled.size() / 2] ^= 0x5A;
    EXPECT_FALSE(Bitmap::decode(garbled));
    EXPECT_FALSE(Bitmap::decode(writePng({"too wide", PNG_COLOR_TYPE_GRAY, 1, false, 0, {}, {}, 8193, 1})));
    EXPECT_FALSE(Bitmap::decode("GIF89a"));
}

/// The rows that a picture hands on in bands of `band` rows, and then all that it holds still.
std::vector<std::uint8_t> handedOn(PictureRows rows, int band, int bands) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < bands; ++i) {
        const std::span<std::uint8_t> next = rows.next(band);
        pixels.insert(pixels.end(), next.begin(), next.end());
    }
    const Bitmap rest = std::move(rows).rest();
    pixels.insert(pixels.end(), rest.pixels.begin(), rest.pixels.end());
    return pixels;
}

TEST(PictureRows, EveryKindOfPngIsHandedOnBandByBandAsItDecodes) {
    for (PngKind kind : everyKindOfPng()) {
        // The kind is a copy, so the shared list keeps its height of 7. Forty rows are a multiple
        // of neither 3 nor 7, which leaves a short band at the end.
        kind.height = 40;
        const std::string file = writePng(kind);
        for (const StoredAlpha alpha : {StoredAlpha::Straight, StoredAlpha::Premultiplied}) {
            const auto whole = Bitmap::decode(file, alpha);
            ASSERT_TRUE(whole) << kind.name;
            const auto rows = PictureRows::decode(file, alpha);
            ASSERT_TRUE(rows) << kind.name;
            EXPECT_EQ(rows->width(), kind.width) << kind.name;
            EXPECT_EQ(rows->height(), 40) << kind.name;
            // Bands of 3 rows, the last of them short, and what is left after two bands.
            EXPECT_EQ(handedOn(*PictureRows::decode(file, alpha), 3, 14), whole->pixels) << kind.name;
            // Two bands of 7 hand on 14 rows, and the other 26 must come from rest(). The line
            // below takes no band and gets all 40 that way.
            EXPECT_EQ(handedOn(*PictureRows::decode(file, alpha), 7, 2), whole->pixels) << kind.name;
            EXPECT_EQ(handedOn(*PictureRows::decode(file, alpha), 7, 0), whole->pixels) << kind.name;
        }
    }
    const Bitmap bitmap = *Bitmap::decode(writePng({"colour", PNG_COLOR_TYPE_RGB, 8}));
    // Rows made from a picture already decoded behave the same: two bands of 3, then the seventh
    // row from rest().
    EXPECT_EQ(handedOn(PictureRows(bitmap), 3, 2), bitmap.pixels);
}

TEST(PictureRows, AFileDamagedPastItsHeaderHandsOnTransparentRowsFromThereAndSaysSo) {
    const std::string file = writePng({"colour", PNG_COLOR_TYPE_RGB, 8, false, 0, {}, {}, 200, 100});
    const Bitmap whole = *Bitmap::decode(file);
    for (const std::size_t length : {std::size_t{8}, std::size_t{40}}) {
        EXPECT_FALSE(PictureRows::decode(file.substr(0, length))) << length;
    }
    // The header is whole, so decoding starts. The damage comes to light only as the rows are
    // read, and the listener set below must then hear of it once, however many bands follow.
    auto rows = PictureRows::decode(file.substr(0, file.size() / 2));
    ASSERT_TRUE(rows);
    int heard = 0;
    rows->whenDamaged([&] { ++heard; });
    const std::span<std::uint8_t> first = rows->next(10);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), whole.pixels.begin()));
    std::vector<std::uint8_t> last;
    // An empty band marks the end. The height of 100 divides evenly by 10, so the last band is
    // full: 200 * 10 * 4 bytes, all zero.
    for (std::span<std::uint8_t> band = rows->next(10); !band.empty(); band = rows->next(10))
        last.assign(band.begin(), band.end());
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(last, std::vector<std::uint8_t>(200 * 10 * 4, 0));
    EXPECT_FALSE(PictureRows::decode("GIF89a"));
}

// A download may be a JPEG file: one that claims a side above the largest is refused from its header, before the image
// library makes room for all of it, which it would then fill from a file of a few hundred bytes.
TEST(Bitmap, AJpegFileTooLargeIsRefusedBeforeItIsDecoded) {
    const TestRuntime test;
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(0, 24, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 100, 50, 255));
    const std::string path = test.dataFolder() + "/flat.jpg";
    ASSERT_EQ(IMG_SaveJPG(surface, path.c_str(), 90), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    const std::string file = readFile(path);
    const auto decoded = Bitmap::decode(file);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 24);
    EXPECT_EQ(decoded->height, 16);

    // 20000 by 20000, in the frame header's height and width, with the data of 24 by 16.
    const std::size_t frame = file.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    std::string huge = file;
    for (const std::size_t side : {frame + 5, frame + 7}) {
        // JPEG stores the high byte first: 20000 is 4E20 in hexadecimal, so 4E is written and then
        // 20.
        huge[side] = static_cast<char>(20000 >> 8);
        huge[side + 1] = static_cast<char>(20000 & 0xFF);
    }
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    EXPECT_FALSE(Bitmap::decode(huge));
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // On Linux ru_maxrss is a peak in kilobytes that never falls, so its growth shows memory taken
    // even if freed since. The claimed size would need about 1.2 GB at three bytes a pixel, far
    // above the 100 MB allowed here.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 100 * 1024) << "kilobytes more at the peak";
}

}  // namespace
}  // namespace brannoc
