/*
 * Builds shader programs and manages textures that are filled from bitmaps, from rows as they are
 * decoded, or by drawing into them. A texture keeps flags that mirror its GL state: storage
 * layout, framebuffer attachment, mipmaps and filters. They let bind() and bindAsTarget() skip
 * needless calls, so code that changes the GL state must change the flag with it. Each upload()
 * binds the texture, lets go of its framebuffer and old mipmaps, and then gives it new storage,
 * which uploadRows() can later overwrite in part. All of it needs a current GL context.
 */
#include "platform/display/render/GlObjects.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace brannoc {
namespace {

/// Deeper levels would mix neighbouring regions of an atlas.
constexpr int MAX_MIPMAP_LEVEL = 2;
constexpr int LOG_SIZE = 1024;
/// From the BGRA8888 texture format extension, whose header may not be there; the renderer asks for blue-first textures
/// only where the driver has it.
constexpr GLenum BLUE_FIRST_LAYOUT = 0x80E1;
/// What a picture decoded as it is uploaded hands on at a time: a few hundred kilobytes of a full-screen one.
constexpr int UPLOADED_ROWS = 32;

// The version directive must open the source, so it goes before the defines. The compile status is
// not read here: a shader that did not compile makes the link fail, which the constructor turns
// into an exception.
void attachShader(GLuint program, GLenum kind, std::string_view defines, std::string_view body) {
    const std::string source =
        std::string("#version 300 es\nprecision highp float;\n").append(defines).append("\n").append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and goes when the program does, so nothing
    // has to keep its id.
    glDeleteShader(shader);
}

GLenum layoutOf(const Bitmap& bitmap, bool blueFirst) {
    if (bitmap.format == PixelFormat::Alpha)
        return GL_RED;
    return blueFirst ? BLUE_FIRST_LAYOUT : GL_RGBA;
}

void swapRedAndBlue(std::span<std::uint8_t> pixels) {
    // Bytes 1, 2, 3, 4 become 3, 2, 1, 4. Adding to i, rather than taking 3 from the unsigned
    // size, keeps an empty span from wrapping round to a huge limit.
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
        std::swap(pixels[i], pixels[i + 2]);
}

/// Rows top to bottom of a red-first picture into the bound blue-first texture, turned a few at a time: a copy of the
/// whole picture, as large as the texture's storage, would be held beside it for nothing.
void uploadTurnedRows(const Bitmap& bitmap, int top, int bottom) {
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.width) * bitmap.bytesPerPixel();
    // Sized for the largest batch and reused: 70 rows go up as 32, 32 and 6.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(std::min(UPLOADED_ROWS, bottom - top)) * rowBytes);
    for (int row = top; row < bottom; row += UPLOADED_ROWS) {
        const int count = std::min(UPLOADED_ROWS, bottom - row);
        const std::uint8_t* first = bitmap.pixels.data() + static_cast<std::size_t>(row) * rowBytes;
        const std::span<std::uint8_t> turned(rows.data(), static_cast<std::size_t>(count) * rowBytes);
        std::copy_n(first, turned.size(), turned.begin());
        swapRedAndBlue(turned);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, bitmap.width, count, BLUE_FIRST_LAYOUT, GL_UNSIGNED_BYTE,
                        turned.data());
    }
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : _id(glCreateProgram()) {
    attachShader(_id, GL_VERTEX_SHADER, defines, vertexSource);
    attachShader(_id, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_id);
    GLint linked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked)
        return;
    char log[LOG_SIZE] = "";
    glGetProgramInfoLog(_id, LOG_SIZE, nullptr, log);
    // The destructor does not run for a constructor that throws, so the program is deleted here,
    // after its log has been read.
    glDeleteProgram(_id);
    throw std::runtime_error(std::string("A shader did not build: ") + log);
}

GlProgram::~GlProgram() {
    glDeleteProgram(_id);
}

void GlProgram::use() const {
    glUseProgram(_id);
}

// Gives -1 for a name that the linked program does not use, and GL ignores values set at -1.
int GlProgram::uniform(const char* name) const {
    return glGetUniformLocation(_id, name);
}

GlTexture::GlTexture() {
    glGenTextures(1, &_id);
    bind(0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // No room for mipmaps until they are asked for.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

GlTexture::~GlTexture() {
    // GL ignores the name 0, so a texture that never had a framebuffer needs no test.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_id);
}

// The caller keeps this bitmap, so a blue-first upload turns copies of its rows. An alpha bitmap
// has one channel and nothing to turn, so it takes the second path whatever was asked.
void GlTexture::upload(const Bitmap& bitmap, bool blueFirst) {
    bind(0);
    _width = bitmap.width;
    _height = bitmap.height;
    // Makes the next bindAsTarget() allocate anew even at the same size, since this storage may be
    // single-channel.
    _isTarget = false;
    dropFramebuffer();
    dropMipmaps();
    if (blueFirst && bitmap.format == PixelFormat::Rgba) {
        _blueFirst = true;
        _coverage = false;
        // A blue-first texture's internal format is its layout.
        glTexImage2D(GL_TEXTURE_2D, 0, BLUE_FIRST_LAYOUT, bitmap.width, bitmap.height, 0, BLUE_FIRST_LAYOUT,
                     GL_UNSIGNED_BYTE, nullptr);
        return uploadTurnedRows(bitmap, 0, bitmap.height);
    }
    _blueFirst = false;
    _coverage = bitmap.format == PixelFormat::Alpha;
    glTexImage2D(GL_TEXTURE_2D, 0, _coverage ? GL_R8 : GL_RGBA8, bitmap.width, bitmap.height, 0,
                 layoutOf(bitmap, false), GL_UNSIGNED_BYTE, bitmap.pixels.data());
    if (_coverage) {
        // Only red is stored, and the other three channels read it too, so a coverage of 255
        // samples as opaque white and 0 as fully transparent.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
}

// The bitmap is given up by the caller, so its pixels are turned in place without a second buffer,
// and are left blue-first afterwards. Pictures that need no turning go to the overload above.
void GlTexture::upload(Bitmap&& bitmap, bool blueFirst) {
    if (!blueFirst || bitmap.format != PixelFormat::Rgba)
        return upload(std::as_const(bitmap), false);
    swapRedAndBlue(bitmap.pixels);
    bind(0);
    _width = bitmap.width;
    _height = bitmap.height;
    _isTarget = false;
    _blueFirst = true;
    _coverage = false;
    dropFramebuffer();
    dropMipmaps();
    // A blue-first texture's internal format is its layout.
    glTexImage2D(GL_TEXTURE_2D, 0, BLUE_FIRST_LAYOUT, bitmap.width, bitmap.height, 0, BLUE_FIRST_LAYOUT,
                 GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

// Storage is allocated empty and then filled batch by batch, so the whole decoded picture need not
// be in memory at once. Each batch is turned in place before it is sent.
void GlTexture::upload(PictureRows&& picture, bool blueFirst, bool withMipmaps) {
    bind(0);
    _width = picture.width();
    _height = picture.height();
    _isTarget = false;
    _coverage = picture.format() == PixelFormat::Alpha;
    _blueFirst = blueFirst && !_coverage;
    dropFramebuffer();
    dropMipmaps();
    // This has to stand after dropMipmaps(), which would undo it, and before glTexImage2D, which
    // gives the storage. Blue-first textures get no room in advance.
    if (withMipmaps && !_blueFirst)
        allowMipmaps();
    // A blue-first texture's internal format is its layout.
    const GLenum layout = _coverage ? GL_RED : _blueFirst ? BLUE_FIRST_LAYOUT : GL_RGBA;
    const GLenum internal = _coverage ? GL_R8 : _blueFirst ? BLUE_FIRST_LAYOUT : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), _width, _height, 0, layout, GL_UNSIGNED_BYTE, nullptr);
    const std::size_t rowBytes = static_cast<std::size_t>(_width) * picture.bytesPerPixel();
    int top = 0;
    for (std::span<std::uint8_t> rows = picture.next(UPLOADED_ROWS); !rows.empty();
         rows = picture.next(UPLOADED_ROWS)) {
        // The count comes from the bytes received, as the last batch may be shorter than the rest.
        const auto count = static_cast<int>(rows.size() / rowBytes);
        if (_blueFirst)
            swapRedAndBlue(rows);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, _width, count, layout, GL_UNSIGNED_BYTE, rows.data());
        top += count;
    }
    if (_coverage) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    _hasMipmaps = false;
}

// Replaces the rows from top up to, but not including, bottom. The storage must already exist with
// the bitmap's width and format, because only the red and blue order is taken from the texture's
// own state.
void GlTexture::uploadRows(const Bitmap& bitmap, int top, int bottom) {
    bind(0);
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.width) * bitmap.bytesPerPixel();
    const std::uint8_t* first = bitmap.pixels.data() + static_cast<std::size_t>(top) * rowBytes;
    if (_blueFirst)
        uploadTurnedRows(bitmap, top, bottom);
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, bitmap.width, bottom - top, layoutOf(bitmap, false), GL_UNSIGNED_BYTE,
                        first);
    // The smaller levels still show the old rows; clearing the flag makes the next mipmapped
    // bind() generate them again.
    _hasMipmaps = false;
}

// Makes the texture the place that is drawn into. Storage of the same size and layout that was
// already a target is kept with its contents, so a caller that wants an empty picture must clear
// it. Otherwise new storage is allocated, whose contents are undefined.
void GlTexture::bindAsTarget(int width, int height, bool blueFirst, bool withMipmaps) {
    if (!_framebuffer)
        glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // What is drawn into it leaves any mipmaps behind.
    _hasMipmaps = false;
    const bool kept = _isTarget && width == _width && height == _height && blueFirst == _blueFirst;
    // The framebuffer may have been dropped since the last drawing, for instance when bind() made
    // mipmaps; the storage is still good and only needs attaching again.
    if (kept && !_attached) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _id, 0);
        _attached = true;
    } else if (!kept) {
        _width = width;
        _height = height;
        _isTarget = true;
        _coverage = false;
        bind(0);
        dropMipmaps();
        if (withMipmaps && !blueFirst)
            allowMipmaps();
        const auto allocate = [&](bool wanted) {
            _blueFirst = wanted;
            const GLenum layout = wanted ? BLUE_FIRST_LAYOUT : GL_RGBA;
            glTexImage2D(GL_TEXTURE_2D, 0, wanted ? static_cast<GLint>(BLUE_FIRST_LAYOUT) : GL_RGBA8, width, height, 0,
                         layout, GL_UNSIGNED_BYTE, nullptr);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _id, 0);
            _attached = true;
        };
        allocate(blueFirst);
        // A driver may be able to sample blue-first textures and yet not draw into them. The
        // storage is then made again red-first, and _blueFirst holds what was obtained, not what
        // was asked for.
        if (blueFirst && glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            allocate(false);
    }
    // The viewport belongs to the context and not to the framebuffer, so without this the previous
    // target's size would still apply.
    glViewport(0, 0, width, height);
}

// Only the read binding changes, so the target being drawn into stays bound. False means that the
// texture cannot be read through a framebuffer.
bool GlTexture::bindAsSource() {
    attach(GL_READ_FRAMEBUFFER);
    return glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Binds the framebuffer for drawing as well as reading, so a caller in the middle of drawing must
// bind its target again. GL delivers the channels in the order asked for, so a blue-first texture
// also gives a red-first bitmap.
Bitmap GlTexture::read() {
    attach(GL_FRAMEBUFFER);
    Bitmap bitmap(_width, _height);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

// The flags must travel with the GL names they describe. A field added to the class and left out
// here would describe the other texture after a swap.
void GlTexture::swap(GlTexture& other) noexcept {
    std::swap(_id, other._id);
    std::swap(_framebuffer, other._framebuffer);
    std::swap(_attached, other._attached);
    std::swap(_width, other._width);
    std::swap(_height, other._height);
    std::swap(_isTarget, other._isTarget);
    std::swap(_hasMipmaps, other._hasMipmaps);
    std::swap(_mipmapLevels, other._mipmapLevels);
    std::swap(_sampling, other._sampling);
    std::swap(_blueFirst, other._blueFirst);
    std::swap(_coverage, other._coverage);
}

void GlTexture::allowMipmaps() {
    // A driver gives a texture room for its mipmaps as it is given storage, once they may be read from it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, MAX_MIPMAP_LEVEL);
    // The filters are set here together with _sampling, so that the next bind() does not skip a
    // change it needs. Magnification is set as well, because the texture may have been sampled as
    // nearest before.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    _mipmapLevels = true;
    _sampling = Sampling::Mipmapped;
}

// Acts on the texture that is bound, so bind() comes first. _sampling can stay as it is: with a
// top level of 0, a mipmap filter reads just the full-size picture.
void GlTexture::dropMipmaps() {
    _hasMipmaps = false;
    if (_mipmapLevels) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        _mipmapLevels = false;
    }
}

// Expects a framebuffer binding point, and creates the framebuffer on first use, so textures that
// are only sampled never own one.
void GlTexture::attach(unsigned framebuffer) {
    if (!_framebuffer)
        glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(framebuffer, _framebuffer);
    // The texture stays attached through new pictures of the same storage.
    if (!_attached)
        glFramebufferTexture2D(framebuffer, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _id, 0);
    _attached = true;
}

void GlTexture::dropFramebuffer() {
    // A framebuffer holds on to the storage that it was last drawn into or read from, which the texture no longer uses
    // once it is given a picture or mipmaps.
    if (_framebuffer) {
        // If this framebuffer is bound, deleting it puts the default one in its place, so a caller
        // that was drawing must bind its target again.
        glDeleteFramebuffers(1, &_framebuffer);
        _framebuffer = 0;
    }
    // A framebuffer made later starts with nothing attached.
    _attached = false;
}

// Leaves the given unit active, so the parameter calls here and in the callers reach this texture.
// Mipmaps are generated only when first asked for, and again after the picture has changed.
void GlTexture::bind(int unit, Sampling sampling) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _id);
    if (sampling == Sampling::Mipmapped && !_hasMipmaps) {
        // The driver may move the texture to storage with room for them.
        if (!_mipmapLevels)
            dropFramebuffer();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, MAX_MIPMAP_LEVEL);
        glGenerateMipmap(GL_TEXTURE_2D);
        _hasMipmaps = true;
        _mipmapLevels = true;
    }
    // Filters belong to the texture and not to the unit: binding it to two units with different
    // sampling leaves the later choice in force for both.
    if (sampling == _sampling)
        return;
    const bool nearest = sampling == Sampling::Nearest;
    const GLint minified = sampling == Sampling::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST
                           : nearest                       ? GL_NEAREST
                                                           : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minified);
    // Linear and mipmapped sampling both magnify linearly, so this filter changes only on the way
    // into or out of nearest.
    if (nearest || _sampling == Sampling::Nearest)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
    _sampling = sampling;
}

}  // namespace brannoc
