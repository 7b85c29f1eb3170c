/*
 * Pixels travel as premultiplied values from rendering through place and blend, and unpremultiply
 * turns them back for viewers of ordinary PNG files. The drawing steps use at(), which does no
 * bounds check, so callers must keep their coordinates inside the target. SVG and PNG failures
 * surface as exceptions.
 */
#include "content/art/Bitmap.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cstring>

#include "content/base/SourceError.h"

namespace brannoc::content {

Bitmap::Bitmap(int width, int height) : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height) {}

Bitmap Bitmap::fromSvg(const std::string& svg, int width, int height) {
    // The constructor leaves every pixel transparent black, so whatever the SVG does not cover
    // stays transparent.
    Bitmap bitmap(width, height);
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        auto* bytes = reinterpret_cast<unsigned char*>(bitmap._pixels.data());
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4);
        cairo_t* canvas = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        rsvg_handle_render_document(handle, canvas, &viewport, &error);
        // Cairo draws straight into the bitmap's memory, so the surface must be finished before
        // the pixels are read below. The error is looked at after this cleanup, so a failed
        // rendering releases its objects too.
        cairo_destroy(canvas);
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
        g_object_unref(handle);
    }
    if (error) {
        const std::string problem = error->message;
        g_error_free(error);
        throw SyntaxError(problem);
    }
    // Cairo keeps a pixel as one native 32-bit number with alpha in the top byte. Reading it as a
    // number, not as bytes, makes the conversion independent of byte order.
    for (Pixel& pixel : bitmap._pixels) {
        uint32_t argb = 0;
        std::memcpy(&argb, &pixel, sizeof argb);
        pixel = {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
    }
    return bitmap;
}

Bitmap Bitmap::fromPng(const std::string& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        throw std::runtime_error(image.message);
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap._pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    return bitmap;
}

void Bitmap::place(const Bitmap& source, int x, int y, int margin) {
    // Rows outside the source are clamped to its first or last row, which fills the corners too. A
    // source 10 wide placed at x = 5 with margin 2 writes columns 3 to 16. The source needs at
    // least one pixel, and the target needs room for the margin on all four sides.
    for (int row = -margin; row < source._height + margin; ++row) {
        const Pixel* from = &source.at(0, std::clamp(row, 0, source._height - 1));
        Pixel* to = std::fill_n(&at(x - margin, y + row), margin, from[0]);
        to = std::copy_n(from, source._width, to);
        std::fill_n(to, margin, from[source._width - 1]);
    }
}

void Bitmap::blend(const Bitmap& source, int x, int y) {
    for (int row = 0; row < source._height; ++row) {
        for (int column = 0; column < source._width; ++column) {
            const Pixel top = source.at(column, row);
            Pixel& below = at(x + column, y + row);
            // A premultiplied channel is at most its alpha, so the sum cannot pass 255. For
            // example, 100 with alpha 128 over 200 gives 100 + 200 * 127 / 255 = 199.
            const auto mix = [&](int over, int under) { return uint8_t(over + under * (255 - top.alpha) / 255); };
            below = {mix(top.red, below.red), mix(top.green, below.green), mix(top.blue, below.blue),
                     mix(top.alpha, below.alpha)};
        }
    }
}

void Bitmap::unpremultiply() {
    for (Pixel& pixel : _pixels) {
        // A transparent pixel has no colour to recover, and dividing by its alpha would be a
        // division by zero.
        if (pixel.alpha == 0)
            continue;
        for (uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue})
            *channel = uint8_t(*channel * 255 / pixel.alpha);
    }
}

std::string Bitmap::png() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = _width;
    image.height = _height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;  // pages are written on every change, and read at every start
    // This is an upper bound for the encoded size. Writing replaces it with the real size, to
    // which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, _pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    bytes.resize(size);
    return bytes;
}

}  // namespace brannoc::content
