// Premultiplied RGBA pixels: drawn from SVG, copied onto pages, and stored as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brannoc::content {

class Bitmap {
public:
    struct Pixel {
        uint8_t red = 0;
        uint8_t green = 0;
        uint8_t blue = 0;
        uint8_t alpha = 0;
    };

    Bitmap(int width, int height);

    static Bitmap fromSvg(const std::string& svg, int width, int height);
    static Bitmap fromPng(const std::string& png);

    int width() const { return _width; }
    int height() const { return _height; }
    Pixel& at(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    const Pixel& at(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

    /// Copies `source` to (x, y) and repeats its edge pixels `margin` times, so that filtering never reads a neighbour.
    void place(const Bitmap& source, int x, int y, int margin);

    void blend(const Bitmap& source, int x, int y);

    /// Turns the pixels into those of an ordinary PNG.
    void unpremultiply();

    std::string png() const;

private:
    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

}  // namespace brannoc::content
