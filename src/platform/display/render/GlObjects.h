#pragma once

/// Owning wrappers around the OpenGL objects that the renderer uses.

#include <string_view>

#include "platform/display/Bitmap.h"

namespace brannoc {

class GlProgram {
public:
    /// `defines` goes before both sources. Throws `std::runtime_error` with the driver's log.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = "");
    GlProgram(const GlProgram&) = delete;
    ~GlProgram();

    void use() const;
    int uniform(const char* name) const;

private:
    unsigned _id;
};

/// How a draw reads a texture's texels.
enum class Sampling {
    /// Mixed from the four nearest texels.
    Filtered,
    /// Mixed so from mipmaps, which are made when first asked for.
    Mipmapped,
    /// The texel that each pixel lies on alone. Where each pixel lies on one texel's centre, filtering gives the same
    /// and costs a software renderer several times as much.
    Nearest,
};

/// A texture that can also be drawn into.
class GlTexture {
public:
    GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    /// `blueFirst` holds a colour page with its blue byte first, which a software renderer reads faster where nothing
    /// blends, tints or minifies it. This one copies the bitmap to turn it round.
    void upload(const Bitmap& bitmap, bool blueFirst = false);
    /// Turns the bitmap's own bytes round instead.
    void upload(Bitmap&& bitmap, bool blueFirst);
    /// A band of rows at a time, as the picture hands them on. `withMipmaps` gives it room for the mipmaps that a
    /// page read shrunk is given, which would otherwise move it to storage of their own.
    void upload(PictureRows&& picture, bool blueFirst, bool withMipmaps = false);
    void uploadRows(const Bitmap& bitmap, int top, int bottom);
    /// Makes it the target of drawing, at that size; what it held may be lost. `blueFirst` asks for a blue-first
    /// target, where the driver can draw into one; `withMipmaps` for room for mipmaps made from what is drawn, which a
    /// blue-first one has none of.
    void bindAsTarget(int width, int height, bool blueFirst = false, bool withMipmaps = false);
    /// Makes it what a copy between framebuffers reads. Answers false where the driver cannot read it so.
    bool bindAsSource();
    /// What it holds, red first. Only for one that is not blue-first: the driver need not be able to read those.
    Bitmap read();
    void swap(GlTexture& other) noexcept;

    int width() const { return _width; }
    int height() const { return _height; }
    bool isBlueFirst() const { return _blueFirst; }
    /// One channel of coverage, which is never blue-first.
    bool isCoverage() const { return _coverage; }
    bool hasMipmaps() const { return _hasMipmaps; }
    /// Whether its storage has room for mipmaps, which making them would otherwise move it to storage that has.
    bool hasRoomForMipmaps() const { return _mipmapLevels; }
    void bind(int unit, Sampling sampling = Sampling::Filtered);

private:
    /// Forgets the bound texture's mipmaps before it is given a new picture, and allows it none until they are made
    /// again: a software renderer keeps room for every level that a texture may have, a third more than its picture.
    void dropMipmaps();
    /// Lets the bound texture have mipmaps, and reads it through them, before it is given storage.
    void allowMipmaps();
    /// Binds its framebuffer there, with it attached.
    void attach(unsigned framebuffer);
    void dropFramebuffer();

    unsigned _id = 0;
    unsigned _framebuffer = 0;
    bool _attached = false;
    int _width = 0;
    int _height = 0;
    /// Its pixels were made by drawing into it, not uploaded.
    bool _isTarget = false;
    bool _hasMipmaps = false;
    /// Whether it may have levels below the first.
    bool _mipmapLevels = false;
    Sampling _sampling = Sampling::Filtered;
    bool _blueFirst = false;
    bool _coverage = false;
};

}  // namespace brannoc
