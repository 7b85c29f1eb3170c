#pragma once

/// A picture in main memory.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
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

/// A picture handed on a band of rows at a time, from the top. A PNG file's rows are decoded only as they are asked
/// for, so that what takes them, such as a texture, need not have a whole decoded copy beside its own.
class PictureRows {
public:
    /// A bitmap's rows, handed on from the bitmap itself; not explicit, so that a loader may give either.
    PictureRows(Bitmap bitmap);
    /// The picture in the bytes of a PNG or JPEG file, where `Bitmap::decode` would give one. A PNG file whose rows can
    /// be read one after another is decoded as they are asked for, any other file at once.
    static std::optional<PictureRows> decode(std::string file, StoredAlpha storedAlpha = StoredAlpha::Straight);
    PictureRows(PictureRows&&) noexcept;
    PictureRows& operator=(PictureRows&&) noexcept;
    ~PictureRows();

    int width() const { return _width; }
    int height() const { return _height; }
    PixelFormat format() const { return _format; }
    int bytesPerPixel() const { return _format == PixelFormat::Rgba ? 4 : 1; }

    /// The next rows, at most `most` of them, without padding, which the caller may change; empty once all are handed
    /// on. A file found damaged past its header hands on its remaining rows fully transparent, and tells `whenDamaged`.
    std::span<std::uint8_t> next(int most);
    void whenDamaged(std::function<void()> heard) { _whenDamaged = std::move(heard); }
    /// The rows not yet handed on, as one bitmap: all of them, before any is.
    Bitmap rest() &&;

private:
    struct Png;

    PictureRows() = default;

    int _width = 0;
    int _height = 0;
    PixelFormat _format = PixelFormat::Rgba;
    int _nextRow = 0;
    /// The whole picture, or the band last handed on where the rows are decoded from `_png` as they are asked for.
    Bitmap _rows;
    bool _streamed = false;
    /// Until the last row is decoded.
    std::unique_ptr<Png> _png;
    StoredAlpha _storedAlpha = StoredAlpha::Premultiplied;
    std::function<void()> _whenDamaged;
};

}  // namespace brannoc
