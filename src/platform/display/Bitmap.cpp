#include "platform/display/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace brannoc {
namespace {

/// The smallest texture limit among the devices we run on.
constexpr int MAX_SIDE = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Downloads come through here too, so the library's many other formats stay out of reach.
Surface loadPngOrJpeg(std::string_view file) {
    Surface surface(nullptr, SDL_FreeSurface);
    if (SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()))) {
        if (IMG_isPNG(stream)) {
            surface.reset(IMG_LoadPNG_RW(stream));
        } else if (IMG_isJPG(stream)) {
            surface.reset(IMG_LoadJPG_RW(stream));
        }
        SDL_RWclose(stream);
    }
    return surface;
}

/// An opaque pixel stays as it is, and most of a picture is opaque: the full-screen ones shown at start are wholly so.
void premultiply(std::vector<std::uint8_t>& pixels) {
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
    Surface surface = loadPngOrJpeg(file);
    if (!surface || surface->w > MAX_SIDE || surface->h > MAX_SIDE)
        return std::nullopt;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface)
            return std::nullopt;
    }
    Bitmap bitmap(surface->w, surface->h);
    const std::ptrdiff_t rowBytes = bitmap.width * 4;
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, rowBytes,
                    bitmap.pixels.begin() + y * rowBytes);
    }
    if (storedAlpha == StoredAlpha::Straight)
        premultiply(bitmap.pixels);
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

}  // namespace brannoc
