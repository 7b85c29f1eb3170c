#pragma once

/// A picture in main memory.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Color.h"

namespace brannoc {

enum class PixelFormat : std::uint8_t {
    /// Red, green, blue and alpha bytes, the colours already multiplied by the alpha.
    Rgba,
    /// One byte of coverage, drawn as white.
    Alpha,
};

/// Ordinary files keep their colours apart from the alpha; atlas pages are stored ready multiplied.
enum class StoredAlpha { Straight, Premultiplied };

struct Bitmap {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba;
    /// Rows from the top, without padding.
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    /// Fully transparent.
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Rgba);

    /// The picture in the bytes of a PNG or JPEG file; none for anything else, and for one too large to draw.
    static std::optional<Bitmap> decode(std::string_view file, StoredAlpha storedAlpha = StoredAlpha::Straight);
    /// Writes the colours without the alpha, as a screen shows them.
    bool savePng(const std::string& path) const;

    int bytesPerPixel() const { return format == PixelFormat::Rgba ? 4 : 1; }
    Color colorAt(int x, int y) const;
    bool isOpaque() const;
};

}  // namespace brannoc
