#include "platform/display/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <span>
#include <utility>

namespace brannoc {
namespace {

/// The smallest texture limit among the devices we run on.
constexpr int MAX_SIDE = 8192;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A PNG file being read. libpng leaves a damaged file by a long jump, past any destructor, so all that the reading
/// changes is kept here, outside the functions that it jumps back into.
struct PngReading {
    std::string_view file;
    std::size_t offset = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    int width = 0;
    int height = 0;
    bool interlaced = false;
    Bitmap bitmap;
    std::vector<png_bytep> rows;

    PngReading() = default;
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;
    ~PngReading() { png_destroy_read_struct(&png, &info, nullptr); }
};

void readFromMemory(png_structp png, png_bytep data, png_size_t size) {
    auto& reading = *static_cast<PngReading*>(png_get_io_ptr(png));
    if (size > reading.file.size() - reading.offset)
        png_error(png, "the file ends too soon");
    std::memcpy(data, reading.file.data() + reading.offset, size);
    reading.offset += size;
}

/// Up to the first row, as red, green, blue and alpha bytes, the colours as they are stored: for every kind of PNG, the
/// same bytes as the image library's own reading.
bool readPngHeader(PngReading& reading) {
    reading.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    reading.info = reading.png ? png_create_info_struct(reading.png) : nullptr;
    if (!reading.info)
        return false;
    if (setjmp(png_jmpbuf(reading.png)))
        return false;
    png_set_read_fn(reading.png, &reading, readFromMemory);
    png_set_user_limits(reading.png, MAX_SIDE, MAX_SIDE);
    // Each chunk's own checksum still finds a damaged file, and a cut one ends too soon. The compressed stream's second
    // checksum, taken again over every byte that it gives and looked at only once the last row is out, costs about a
    // quarter of the decoding, as the lobby's and the battle's pages are first drawn.
    png_set_option(reading.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(reading.png, reading.info);
    png_set_strip_16(reading.png);
    png_set_packing(reading.png);
    // Palettes, grey below 8 bits and a transparent colour become bytes of colour and alpha.
    png_set_expand(reading.png);
    png_set_gray_to_rgb(reading.png);
    png_set_add_alpha(reading.png, 0xFF, PNG_FILLER_AFTER);
    reading.interlaced = png_set_interlace_handling(reading.png) > 1;
    png_read_update_info(reading.png, reading.info);
    reading.width = static_cast<int>(png_get_image_width(reading.png, reading.info));
    reading.height = static_cast<int>(png_get_image_height(reading.png, reading.info));
    return png_get_rowbytes(reading.png, reading.info) == static_cast<png_size_t>(reading.width) * 4;
}

/// The next rows of a file read row after row, into those that `reading.rows` points to.
bool readPngRows(PngReading& reading) {
    if (setjmp(png_jmpbuf(reading.png)))
        return false;
    png_read_rows(reading.png, reading.rows.data(), nullptr, static_cast<png_uint_32>(reading.rows.size()));
    return true;
}

/// Every row into the reading's bitmap, whether or not the file is interlaced.
bool readPngImage(PngReading& reading) {
    if (setjmp(png_jmpbuf(reading.png)))
        return false;
    reading.bitmap = Bitmap(reading.width, reading.height);
    reading.rows.resize(reading.height);
    for (int y = 0; y < reading.height; ++y)
        reading.rows[y] = reading.bitmap.pixels.data() + static_cast<std::size_t>(y) * reading.width * 4;
    png_read_image(reading.png, reading.rows.data());
    return true;
}

std::optional<Bitmap> decodePng(std::string_view file) {
    PngReading reading;
    reading.file = file;
    if (!readPngHeader(reading) || !readPngImage(reading))
        return std::nullopt;
    return std::move(reading.bitmap);
}

/// The width and height in a JPEG file's frame header, read before anything is decoded: the image library makes room
/// for the whole picture from them, and fills it however little data follows. None if no frame header comes before the
/// picture's data.
std::optional<std::pair<int, int>> jpegSides(std::string_view file) {
    const auto byte = [&](std::size_t at) { return static_cast<int>(static_cast<std::uint8_t>(file[at])); };
    // Past the start marker, each segment is a marker and its length, which counts itself.
    std::size_t at = 2;
    while (at + 4 <= file.size() && byte(at) == 0xFF) {
        const int marker = byte(at + 1);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            return std::nullopt;
        const std::size_t length = static_cast<std::size_t>(byte(at + 2) << 8 | byte(at + 3));
        // Every start of frame but the three markers among them that are tables.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (at + 9 > file.size())
                return std::nullopt;
            return std::pair{byte(at + 7) << 8 | byte(at + 8), byte(at + 5) << 8 | byte(at + 6)};
        }
        if (length < 2)
            return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

/// A JPEG file, through the image library.
std::optional<Bitmap> decodeJpeg(std::string_view file) {
    const auto sides = jpegSides(file);
    if (!sides || sides->first > MAX_SIDE || sides->second > MAX_SIDE)
        return std::nullopt;
    Surface surface(nullptr, SDL_FreeSurface);
    if (SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()))) {
        surface.reset(IMG_LoadJPG_RW(stream));
        SDL_RWclose(stream);
    }
    if (!surface || surface->w > MAX_SIDE || surface->h > MAX_SIDE)
        return std::nullopt;
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    const std::ptrdiff_t rowBytes = bitmap.width * 4;
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, rowBytes,
                    bitmap.pixels.begin() + y * rowBytes);
    }
    return bitmap;
}

/// An opaque pixel stays as it is, and most of a picture is opaque: the full-screen ones shown at start are wholly so.
void premultiply(std::span<std::uint8_t> pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == 255)
            continue;
        for (std::size_t c = i; c < i + 3; ++c)
            pixels[c] = static_cast<std::uint8_t>((pixels[c] * alpha + 127) / 255);
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height, PixelFormat format)
    : width(width),
      height(height),
      format(format),
      pixels(static_cast<std::size_t>(width) * height * bytesPerPixel()) {}

std::optional<Bitmap> Bitmap::decode(std::string_view file, StoredAlpha storedAlpha) {
    // Downloads come through here too, so the image library's many other formats stay out of reach.
    constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8\xff";
    std::optional<Bitmap> bitmap = file.starts_with(PNG_SIGNATURE)    ? decodePng(file)
                                   : file.starts_with(JPEG_SIGNATURE) ? decodeJpeg(file)
                                                                      : std::nullopt;
    if (bitmap && storedAlpha == StoredAlpha::Straight)
        premultiply(bitmap->pixels);
    return bitmap;
}

bool Bitmap::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    if (!surface)
        return false;
    for (int y = 0; y < height; ++y) {
        auto* out = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const Color color = colorAt(x, y);
            for (const int channel : {redOf(color), greenOf(color), blueOf(color)})
                *out++ = static_cast<std::uint8_t>(channel);
        }
    }
    return IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Color Bitmap::colorAt(int x, int y) const {
    const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * bytesPerPixel()];
    return format == PixelFormat::Alpha ? *pixel * 0x010101U
                                        : static_cast<Color>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

bool Bitmap::isOpaque() const {
    const std::size_t step = bytesPerPixel();
    for (std::size_t i = step - 1; i < pixels.size(); i += step) {
        if (pixels[i] != 255)
            return false;
    }
    return true;
}

struct PictureRows::Png {
    std::string file;
    PngReading reading;
    bool damaged = false;
};

PictureRows::PictureRows(Bitmap bitmap)
    : _width(bitmap.width), _height(bitmap.height), _format(bitmap.format), _rows(std::move(bitmap)) {}

PictureRows::PictureRows(PictureRows&&) noexcept = default;
PictureRows& PictureRows::operator=(PictureRows&&) noexcept = default;
PictureRows::~PictureRows() = default;

std::optional<PictureRows> PictureRows::decode(std::string file, StoredAlpha storedAlpha) {
    if (!file.starts_with(PNG_SIGNATURE)) {
        std::optional<Bitmap> bitmap = Bitmap::decode(file, storedAlpha);
        return bitmap ? std::optional<PictureRows>(std::move(*bitmap)) : std::nullopt;
    }
    auto png = std::make_unique<Png>();
    png->file = std::move(file);
    PngReading& reading = png->reading;
    reading.file = png->file;
    if (!readPngHeader(reading))
        return std::nullopt;
    // Each pass of an interlaced file spans every row.
    if (reading.interlaced) {
        if (!readPngImage(reading))
            return std::nullopt;
        if (storedAlpha == StoredAlpha::Straight)
            premultiply(reading.bitmap.pixels);
        return PictureRows(std::move(reading.bitmap));
    }
    PictureRows rows;
    rows._width = reading.width;
    rows._height = reading.height;
    rows._storedAlpha = storedAlpha;
    rows._png = std::move(png);
    rows._streamed = true;
    return rows;
}

std::span<std::uint8_t> PictureRows::next(int most) {
    const int count = std::min(most, _height - _nextRow);
    if (count <= 0)
        return {};
    const std::size_t rowBytes = static_cast<std::size_t>(_width) * bytesPerPixel();
    const std::size_t bytes = rowBytes * count;
    if (!_streamed) {
        const std::span<std::uint8_t> band(_rows.pixels.data() + rowBytes * _nextRow, bytes);
        _nextRow += count;
        return band;
    }
    if (_rows.pixels.size() < bytes)
        _rows.pixels.resize(bytes);
    const std::span<std::uint8_t> band(_rows.pixels.data(), bytes);
    PngReading& reading = _png->reading;
    reading.rows.resize(count);
    for (int row = 0; row < count; ++row)
        reading.rows[row] = band.data() + rowBytes * row;
    if (!_png->damaged && !readPngRows(reading)) {
        _png->damaged = true;
        if (_whenDamaged)
            _whenDamaged();
    }
    if (_png->damaged)
        std::ranges::fill(band, 0);
    else if (_storedAlpha == StoredAlpha::Straight)
        premultiply(band);
    _nextRow += count;
    // The file goes as soon as its last row is read.
    if (_nextRow == _height)
        _png.reset();
    return band;
}

Bitmap PictureRows::rest() && {
    Bitmap bitmap;
    bitmap.width = _width;
    bitmap.height = _height - _nextRow;
    bitmap.format = _format;
    if (_streamed) {
        const std::size_t bytes = next(bitmap.height).size();
        _rows.pixels.resize(bytes);
        bitmap.pixels = std::move(_rows.pixels);
    } else if (_nextRow == 0) {
        bitmap.pixels = std::move(_rows.pixels);
    } else {
        const std::size_t rowBytes = static_cast<std::size_t>(_width) * bytesPerPixel();
        bitmap.pixels.assign(_rows.pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * _nextRow),
                             _rows.pixels.end());
    }
    _nextRow = _height;
    return bitmap;
}

}  // namespace brannoc
