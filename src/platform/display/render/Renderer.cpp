#include "platform/display/render/Renderer.h"

#include <GLES3/gl3.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/display/TexturePage.h"
#include "platform/display/render/GlObjects.h"
#include "platform/display/render/Shaders.h"

namespace brannoc {
namespace {

/// A wider blur takes longer strides instead of more samples.
constexpr double MAX_SPREAD_IN_STRIDES = 4;
constexpr double MIN_SPREAD = 0.1;

struct ShapeProgram : GlProgram {
    explicit ShapeProgram(std::string_view defines)
        : GlProgram(shaders::SHAPE_VERTEX, shaders::SHAPE_FRAGMENT, defines) {}
    int view = uniform("view");
    int recolor = uniform("recolor");
};

/// What a draw call asks of the shape shader; each combination is a program of its own.
constexpr unsigned TEXTURED = 1;
constexpr unsigned RECOLORED = 2;
/// The page's own colours, with no vertex colour to multiply them by: a battle's sky and soil, and a multiplication
/// less for each of their pixels.
constexpr unsigned UNTINTED = 4;
/// A blue-first page, which has no mipmaps for a bias to choose from.
constexpr unsigned UNBIASED = 8;
/// The page is tinted and filtered, and the three corners of each triangle have one colour, as those of pictures and
/// particles do: the colour is taken from a corner as it is, where the software renderer would work out the same value
/// anew for each pixel. Not for plain colour, a page read texel for texel, or a call made only of upright rectangles,
/// as most of the lobby's are: the software renderer fills upright rectangles faster with a colour that it mixes.
constexpr unsigned EVEN = 16;
constexpr unsigned SHAPE_VARIANTS = 32;
/// The side of the page whose mipmaps are made while there is time to spare. The software renderer compiles them apart
/// for pages whose sides are powers of two, which few are.
constexpr int MIPMAPPED_SAMPLE = 6;
/// Every combination that `variantFor` gives.
constexpr unsigned SHAPES_DRAWN[] = {0,
                                     RECOLORED,
                                     TEXTURED | EVEN,
                                     TEXTURED | UNTINTED,
                                     TEXTURED | UNTINTED | UNBIASED,
                                     TEXTURED,
                                     TEXTURED | RECOLORED | EVEN,
                                     TEXTURED | RECOLORED,
                                     TEXTURED | UNTINTED | RECOLORED};
/// Those that the game's start and its lobby draw with, which the first frames with time to spare build, as the start's
/// cover closes: the driver holds half a megabyte and more for each program, and the others, a colour matrix over a
/// tinted or untextured shape and a halo's two passes, wait for the next frames with time to spare, or for a frame that
/// needs them.
constexpr unsigned SHAPES_BUILT_FIRST[] = {
    0, TEXTURED, TEXTURED | EVEN, TEXTURED | UNTINTED, TEXTURED | UNTINTED | RECOLORED, TEXTURED | UNTINTED | UNBIASED};

/// After this many frames in a row in which only calls that read it exactly blue-first drew it, a page is turned
/// blue-first again. Each time it is turned back sooner than `STEADY_FRAMES` after, it waits twice as long, up to
/// `1 << MAX_WAIT_DOUBLINGS` times that, so that a page read otherwise now and then is not turned to and fro.
constexpr int FRAMES_BEFORE_BLUE_FIRST = 30;
constexpr int MAX_WAIT_DOUBLINGS = 5;
constexpr std::uint64_t STEADY_FRAMES = 600;
/// A driver frees a texture only once none of its drawings, waiting or done, reads it any more, and a software renderer
/// looks over those that are done only as it begins new ones, one each time, the first that is done of all the drawings
/// that it has ever had in hand at once. On a busy machine that is many, and one far down that list holds what it read
/// until a drawing reaches it again, which may not happen all through a battle: the search's pages, let go of as the
/// battle begins, would stay beside the battle's. So many drawings into a pixel of the renderer's own follow.
constexpr int LETTING_GO_DRAWINGS = 64;
/// What the driver holds to compile shaders, several megabytes on a software renderer, goes back to the system once
/// this many frames have built no program: a renderer made afresh, or one that met a call that no frame with time to
/// spare had built for, would otherwise hold it until the next run of such frames had built all that was left.
constexpr std::uint64_t FRAMES_BEFORE_COMPILER_GOES = 60;
/// A loaded page that no frame has read for this many frames, as the battle's critical-hit banner after its first hit,
/// is let go of as a new scene's unread pages are, and read from its file again if it is drawn again: the software
/// renderer holds every texture in the game's own memory. The pages are looked over once in so many frames.
constexpr std::uint64_t IDLE_FRAMES = 600;
constexpr std::uint64_t FRAMES_BETWEEN_IDLE_LOOKS = 60;

constexpr unsigned variantFor(bool recolored, bool textured, bool tinted, bool blueFirst, bool even) {
    unsigned variant = recolored ? RECOLORED : 0U;
    if (textured)
        variant |= tinted ? TEXTURED : TEXTURED | UNTINTED;
    if (even && textured && tinted)
        variant |= EVEN;
    // Only a call that reads the page exactly as it is leaves out the bias; any other reads a blue-first page right
    // with it too, as the page has no mipmaps.
    return blueFirst && variant == (TEXTURED | UNTINTED) ? variant | UNBIASED : variant;
}

/// A call whose variant was not built would find no program in the middle of a frame.
constexpr bool buildsEveryVariant() {
    for (unsigned ask = 0; ask < 32; ++ask) {
        const unsigned variant =
            variantFor((ask & 1) != 0, (ask & 2) != 0, (ask & 4) != 0, (ask & 8) != 0, (ask & 16) != 0);
        if (!std::ranges::any_of(SHAPES_DRAWN, [variant](unsigned built) { return built == variant; }))
            return false;
    }
    return true;
}
static_assert(buildsEveryVariant());

/// Whether each two triangles of the call, in turn, have their corners on the corners of one upright rectangle.
bool fillsUprightRectangles(const DrawList& list, std::size_t firstIndex, const DrawCall& call) {
    // Well below the step at which a corner's pixel would change.
    constexpr float TOLERANCE = 1.0F / 1024;
    constexpr std::size_t PAIR = 6;
    if (call.indexCount == 0 || call.indexCount % PAIR != 0)
        return false;
    for (std::size_t pair = firstIndex; pair < firstIndex + call.indexCount; pair += PAIR) {
        const auto vertex = [&](std::size_t i) -> const DrawVertex& { return list.vertices[list.indices[pair + i]]; };
        float left = vertex(0).x, right = left, top = vertex(0).y, bottom = top;
        for (std::size_t i = 1; i < PAIR; ++i) {
            left = std::min(left, vertex(i).x), right = std::max(right, vertex(i).x);
            top = std::min(top, vertex(i).y), bottom = std::max(bottom, vertex(i).y);
        }
        for (std::size_t i = 0; i < PAIR; ++i) {
            const DrawVertex& at = vertex(i);
            if (!(std::abs(at.x - left) <= TOLERANCE || std::abs(at.x - right) <= TOLERANCE) ||
                !(std::abs(at.y - top) <= TOLERANCE || std::abs(at.y - bottom) <= TOLERANCE))
                return false;
        }
    }
    return true;
}

/// Whether the corners of each of the call's triangles have one colour.
bool flatTriangles(const DrawList& list, std::size_t firstIndex, const DrawCall& call) {
    for (std::size_t i = firstIndex; i + 2 < firstIndex + call.indexCount; i += 3) {
        const std::uint32_t rgba = list.vertices[list.indices[i]].rgba;
        if (list.vertices[list.indices[i + 1]].rgba != rgba || list.vertices[list.indices[i + 2]].rgba != rgba)
            return false;
    }
    return true;
}

/// Whether the call's tint is better taken flat (`EVEN`): the corners of each of its triangles have one colour, and
/// they are not all upright rectangles.
bool tintsEvenly(const DrawList& list, std::size_t firstIndex, const DrawCall& call) {
    return flatTriangles(list, firstIndex, call) && !fillsUprightRectangles(list, firstIndex, call);
}

unsigned variantOf(const DrawCall& call, bool blueFirst, bool even) {
    return variantFor(call.state.colorMatrix.has_value(), call.state.page != nullptr, call.tinted, blueFirst, even);
}

/// Whether the software renderer's fast path copies the call once its page is blue-first: it draws the page's own
/// pixels over nothing, too large to need mipmaps, exactly on whole pixels and to within a few shades where it filters
/// them. A layer is then drawn into a blue-first target.
bool readsBlueFirst(const DrawCall& call) {
    const DrawState& state = call.state;
    return state.opaque && !call.tinted && !call.minified && !state.colorMatrix;
}

/// Whether the software renderer fills the call faster once its page is blue-first, and draws it the same to within a
/// shade, though it blends, tints or filters the page: any call but one that reads mipmaps or a colour matrix. A layer
/// would have to be drawn again into a blue-first target, which only a copy of it is worth (`readsBlueFirst`).
bool laysBlueFirst(const DrawCall& call) {
    return !call.minified && !call.state.colorMatrix;
}

/// Whether each triangle of the call lies on its page's texels moved by whole pixels, so that every pixel it covers
/// lies on the centre of one texel, which filtering would take alone. Reads at the page's own scale off the whole
/// pixels, or at any other scale or turn, are filtered.
bool readsTexelForPixel(const DrawList& list, std::size_t firstIndex, const DrawCall& call, double width,
                        double height) {
    // Well below the step at which a filter weighs a neighbouring texel in at all.
    constexpr double TOLERANCE = 1.0 / 1024;
    if (call.minified || call.indexCount == 0)
        return false;
    double shiftX = 0;
    double shiftY = 0;
    for (std::size_t i = 0; i < call.indexCount; ++i) {
        const DrawVertex& vertex = list.vertices[list.indices[firstIndex + i]];
        const double x = vertex.x - vertex.u * width;
        const double y = vertex.y - vertex.v * height;
        if (i % 3 == 0) {
            shiftX = std::round(x);
            shiftY = std::round(y);
        }
        if (!(std::abs(x - shiftX) <= TOLERANCE && std::abs(y - shiftY) <= TOLERANCE))
            return false;
    }
    return true;
}

/// Whether `list` begins with all of `drawn`'s calls, drawn from the same corners; `drawn` reads none of its pages
/// itself, `pages` holds what each of its calls read.
bool begins(const DrawList& list, const DrawList& drawn, const std::vector<std::weak_ptr<TexturePage>>& pages) {
    if (drawn.calls.empty() || drawn.calls.size() > list.calls.size() || drawn.indices.size() > list.indices.size() ||
        drawn.vertices.size() > list.vertices.size() || pages.size() != drawn.calls.size())
        return false;
    for (std::size_t i = 0; i < drawn.calls.size(); ++i) {
        DrawCall call = list.calls[i];
        const std::shared_ptr<TexturePage> page = std::exchange(call.state.page, nullptr);
        if (pages[i].owner_before(page) || page.owner_before(pages[i]) || call != drawn.calls[i])
            return false;
    }
    return std::equal(drawn.indices.begin(), drawn.indices.end(), list.indices.begin()) &&
           std::memcmp(drawn.vertices.data(), list.vertices.data(), drawn.vertices.size() * sizeof(DrawVertex)) == 0;
}

/// What a call is drawn with besides its state: the same program, sampling and way of filling for each of its parts.
struct CallKind {
    bool texelForPixel = false;
    bool uprightRectangles = false;
    /// Each of its triangles has one colour.
    bool flat = false;
    bool tinted = false;
    bool minified = false;

    bool operator==(const CallKind&) const = default;
};

/// One of the calls that a merged call plays: the first of its indices, how many, and the next of them.
struct MergedPart {
    std::size_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::size_t next = SIZE_MAX;
};

/// A run of calls played as one: their state, what they are drawn with, the pixels that they may touch, and the first
/// and last of its parts.
struct MergedCall {
    DrawCall call;
    CallKind kind;
    Rect bounds;
    std::size_t firstPart = 0;
    std::size_t lastPart = 0;
};

/// The pixels of the target that the call may touch: those its corners span, cut to its clip, with a pixel to spare
/// for where the driver rounds an edge.
Rect boundsOf(const DrawList& list, std::size_t firstIndex, const DrawCall& call) {
    constexpr float FAR = std::numeric_limits<float>::infinity();
    float left = FAR, top = FAR, right = -FAR, bottom = -FAR;
    for (std::size_t i = firstIndex; i < firstIndex + call.indexCount; ++i) {
        const DrawVertex& at = list.vertices[list.indices[i]];
        left = std::min(left, at.x), right = std::max(right, at.x);
        top = std::min(top, at.y), bottom = std::max(bottom, at.y);
    }
    if (!(left <= right && top <= bottom))
        return {};
    return Rect::fromEdges(left, top, right, bottom).inflated(1, 1).intersection(call.state.clip);
}

/// A call that erases or keeps what lies beneath, as a mask does, stays where it is, and nothing moves past it.
bool keepsItsPlace(const DrawCall& call) {
    return call.state.blendMode == BlendMode::Erase || call.state.blendMode == BlendMode::Keep;
}

/// A rectangle of whole pixels of the target, and the column and row of the page's texel at its top left.
struct PixelCopy {
    int x, y, width, height, pageX, pageY;
};

/// The upright rectangles that a call read texel for pixel fills, one for each two of its triangles, in whole pixels of
/// the target and cut to `clip`; none if some two make anything else, or if a rectangle reaches past the page. A
/// rectangle fills the pixels whose centres lie inside it.
/// `nearCentre`: an edge nearer than this to a pixel's centre may take the pixel or leave it, as the driver rounds it.
std::optional<std::vector<PixelCopy>> rectanglesOf(const DrawList& list, std::size_t firstIndex, const DrawCall& call,
                                                   int width, int height, const Rect& clip, double nearCentre) {
    // Well below the step at which a corner's pixel would change.
    constexpr double TOLERANCE = 1.0 / 1024;
    constexpr std::size_t PAIR = 6;
    if (call.indexCount % PAIR != 0)
        return std::nullopt;
    const auto firstPixel = [nearCentre](double edge) -> std::optional<int> {
        const double centres = edge - 0.5;
        if (std::abs(centres - std::round(centres)) < nearCentre)
            return std::nullopt;
        return static_cast<int>(std::ceil(centres));
    };
    std::vector<PixelCopy> copies;
    for (std::size_t pair = 0; pair < call.indexCount; pair += PAIR) {
        const auto vertex = [&](std::size_t i) -> const DrawVertex& {
            return list.vertices[list.indices[firstIndex + pair + i]];
        };
        double left = vertex(0).x, right = left, top = vertex(0).y, bottom = top;
        for (std::size_t i = 1; i < PAIR; ++i) {
            left = std::min<double>(left, vertex(i).x), right = std::max<double>(right, vertex(i).x);
            top = std::min<double>(top, vertex(i).y), bottom = std::max<double>(bottom, vertex(i).y);
        }
        // Each triangle takes three corners of the rectangle, and leaves out the one across from the other's.
        int leftOut[2] = {};
        for (std::size_t triangle = 0; triangle < 2; ++triangle) {
            unsigned corners = 0;
            for (std::size_t i = triangle * 3; i < triangle * 3 + 3; ++i) {
                const DrawVertex& at = vertex(i);
                const bool atLeft = std::abs(at.x - left) <= TOLERANCE, atRight = std::abs(at.x - right) <= TOLERANCE;
                const bool atTop = std::abs(at.y - top) <= TOLERANCE, atBottom = std::abs(at.y - bottom) <= TOLERANCE;
                if (!(atLeft || atRight) || !(atTop || atBottom))
                    return std::nullopt;
                corners |= 1U << ((atRight ? 1 : 0) | (atBottom ? 2 : 0));
            }
            if (std::popcount(corners) != 3)
                return std::nullopt;
            leftOut[triangle] = std::countr_zero(~corners);
        }
        if ((leftOut[0] ^ leftOut[1]) != 3)
            return std::nullopt;
        const auto x0 = firstPixel(left), x1 = firstPixel(right), y0 = firstPixel(top), y1 = firstPixel(bottom);
        if (!x0 || !x1 || !y0 || !y1)
            return std::nullopt;
        const Rect pixels = Rect(*x0, *y0, *x1 - *x0, *y1 - *y0).intersection(clip);
        if (!(pixels.width > 0 && pixels.height > 0))
            continue;
        // Every pixel lies on the texel moved by the same whole pixels.
        const double shiftX = std::round(vertex(0).x - vertex(0).u * width);
        const double shiftY = std::round(vertex(0).y - vertex(0).v * height);
        const PixelCopy copy{static_cast<int>(pixels.x),          static_cast<int>(pixels.y),
                             static_cast<int>(pixels.width),      static_cast<int>(pixels.height),
                             static_cast<int>(pixels.x - shiftX), static_cast<int>(pixels.y - shiftY)};
        if (copy.pageX < 0 || copy.pageY < 0 || copy.pageX + copy.width > width || copy.pageY + copy.height > height)
            return std::nullopt;
        copies.push_back(copy);
    }
    return copies;
}

std::string definesOf(unsigned variant) {
    std::string defines;
    for (const auto& [flag, name] :
         {std::pair{TEXTURED, "TEXTURED"}, std::pair{RECOLORED, "RECOLORED"}, std::pair{UNTINTED, "UNTINTED"},
          std::pair{UNBIASED, "UNBIASED"}, std::pair{EVEN, "EVEN"}}) {
        if (variant & flag)
            defines.append("#define ").append(name).append("\n");
    }
    return defines;
}

bool hasExtension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        if (name == reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i))))
            return true;
    }
    return false;
}

float unit(int channel) {
    return static_cast<float>(channel) / 255;
}

void setUniform(int location, Point value) {
    glUniform2f(location, static_cast<float>(value.x), static_cast<float>(value.y));
}

void clearTarget(Color color, float alpha) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(unit(redOf(color)), unit(greenOf(color)), unit(blueOf(color)), alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Clears the bound target for a frame, unless its own pictures lay every pixel: a software renderer fills the whole
/// target for a clear, and drops that only beneath a picture drawn over whole tiles of it, never beneath a copy such as
/// the battle's sky, which waits for the clear to be done. Then one pixel alone is cleared, so that the driver still
/// begins to draw into the target before the frame's pages are loaded.
void clearFrame(const Frame& frame) {
    if (!frame.laidWhole)
        return clearTarget(frame.background, 1);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glClearColor(unit(redOf(frame.background)), unit(greenOf(frame.background)), unit(blueOf(frame.background)), 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void setBlending(const DrawState& state) {
    if (state.opaque)
        return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    switch (state.blendMode) {
        case BlendMode::Inherit:
        case BlendMode::Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Add: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        case BlendMode::Multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Screen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        case BlendMode::Erase: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Keep: return glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
    }
}

/// One triangle over the bound target, which the vertex shader makes from the index of each vertex alone. It is drawn
/// with `coverArray`, which has no attributes to read: the shapes' buffer may hold fewer than its three vertices.
void drawCover(GLuint coverArray) {
    glBindVertexArray(coverArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

/// One pass of a halo, along `axis`, into the bound target.
void blur(const GlProgram& program, const Layer& layer, Point axis, GLuint coverArray) {
    const Halo& halo = *layer.halo;
    const double stride = std::max(1.0, halo.spread / MAX_SPREAD_IN_STRIDES);
    const Point pixel(axis.x / layer.area.width, axis.y / layer.area.height);
    program.use();
    setUniform(program.uniform("stride"), pixel * stride);
    setUniform(program.uniform("offset"), {halo.offset.x * pixel.x, halo.offset.y * pixel.y});
    glUniform1f(program.uniform("spread"), static_cast<float>(std::max(MIN_SPREAD, halo.spread / stride)));
    glUniform4f(program.uniform("halo"), unit(redOf(halo.color)), unit(greenOf(halo.color)), unit(blueOf(halo.color)),
                static_cast<float>(halo.alpha));
    glUniform1i(program.uniform("content"), 1);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    drawCover(coverArray);
}

}  // namespace

struct Renderer::GpuPage {
    std::weak_ptr<TexturePage> source;
    GlTexture texture;
    /// 0 until it is first filled.
    std::uint32_t revision = 0;
    bool dense = false;
    /// Whether it is to be held blue-first this frame, which `texture` follows before anything draws.
    bool blueFirst = false;
    /// The last frame that read it, and whether every call of that frame reads it exactly when it is blue-first.
    std::uint64_t readInFrame = 0;
    bool onlyFastReads = false;
    /// Whether a call of that frame reads its mipmaps.
    bool minifiedInFrame = false;
    /// Whether a call of that frame fills faster from it blue-first, which alone makes it worth holding so: one that
    /// copies it without blending, or for a page that is no layer, one that lays it over what is beneath.
    bool copiedInFrame = false;
    /// Frames in a row that read it only so.
    int fastFrames = 0;
    /// How often in a row it was turned back soon after it was turned blue-first, and when that last was.
    int turnsBack = 0;
    std::uint64_t blueFirstSince = 0;
    /// Turned back soon after it was held blue-first, for a frame that reads its mipmaps: it stays red-first with them
    /// from then on, as each turn back would hold its blue-first storage beside the red-first one with room for its
    /// mipmaps, several megabytes at once for the battle's field.
    bool keepsMipmaps = false;
    /// Drawn blue-first, it came out red-first: a layer with a halo, or on a driver that cannot draw into a blue-first
    /// target. Asked again, it would be drawn anew every frame.
    bool staysRedFirst = false;
    /// The last frame whose own calls read it, not only the content of a layer drawn again; 0 if none has.
    std::uint64_t readDirectlyInFrame = 0;
    /// When it was last let go of because only a layer already drawn read it; 0 if never. Read again soon after, it is
    /// kept from then on.
    std::uint64_t letGoInFrame = 0;
    bool keptForLayers = false;
    /// For the picture of what frames begin with, the content that it holds now, without the pages that its calls read,
    /// which it keeps none of: they are in `drawnPages`.
    DrawList drawnContent;
    std::vector<std::weak_ptr<TexturePage>> drawnPages;

    bool needsTurning() const { return revision != 0 && !texture.isCoverage() && texture.isBlueFirst() != blueFirst; }
};

struct Renderer::Target {
    Rect area;
    /// A window counts its rows from the bottom, a texture from the top.
    bool isWindow = false;
};

struct Renderer::Gpu {
    /// Only the program that draws a page as it is, as the first frame draws the start picture, is built before that
    /// frame; building all of them would hold it up by some 10 ms on a software renderer. It also shows that the
    /// driver builds the renderer's shaders at all.
    Gpu() { shape(variantFor(false, true, false, blueFirst, false)); }

    /// Each program is built when first needed, and those left in frames with time to spare, so that no later frame
    /// waits for one: in the first run of them, those of `SHAPES_BUILT_FIRST` and the copy. So is the driver's first
    /// making of mipmaps, for which a software renderer compiles shaders of its own, well over 100 ms on a busy
    /// machine. Answers false once nothing was left to do.
    bool buildAPiece(bool firstSpareTime) {
        for (const unsigned variant : SHAPES_DRAWN) {
            if (!shapes[variant] &&
                (!firstSpareTime || std::ranges::find(SHAPES_BUILT_FIRST, variant) != std::end(SHAPES_BUILT_FIRST))) {
                shape(variant);
                return true;
            }
        }
        const int before = programsBuilt;
        for (const auto build : {&Gpu::copy, &Gpu::blurAcross, &Gpu::blurDown}) {
            if (firstSpareTime && build != &Gpu::copy)
                break;
            (this->*build)();
            if (programsBuilt > before)
                return true;
        }
        if (!mipmapsMade) {
            mipmapsMade = true;
            GlTexture sample;
            sample.upload(Bitmap(MIPMAPPED_SAMPLE, MIPMAPPED_SAMPLE), false);
            sample.bind(0, Sampling::Mipmapped);
            return true;
        }
        return false;
    }
    const ShapeProgram& shape(unsigned variant) {
        std::unique_ptr<ShapeProgram>& program = shapes[variant];
        if (!program) {
            program = std::make_unique<ShapeProgram>(definesOf(variant));
            noteBuilt();
        }
        return *program;
    }
    const GlProgram& blurAcross() { return built(halfHalo, shaders::HALO_FRAGMENT, ""); }
    const GlProgram& blurDown() { return built(wholeHalo, shaders::HALO_FRAGMENT, "#define COMPOSED"); }
    const GlProgram& copy() { return built(copier, shaders::COPY_FRAGMENT, ""); }

    const GlProgram& built(std::optional<GlProgram>& program, const char* fragment, const char* defines) {
        if (!program) {
            program.emplace(shaders::COVER_VERTEX, fragment, defines);
            noteBuilt();
        }
        return *program;
    }
    void noteBuilt() {
        ++programsBuilt;
        compilerHeld = true;
        builtInFrame = frame;
    }
    void releaseCompiler() {
        glReleaseShaderCompiler();
        compilerHeld = false;
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }

    const bool blueFirst = hasExtension("GL_EXT_texture_format_BGRA8888");
    /// Nothing can be copied into a window that takes several samples for each pixel.
    const bool windowTakesCopies = [] {
        GLint sampleBuffers = 0;
        glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
        return sampleBuffers == 0;
    }();
    /// How far apart the positions that the driver rounds a corner to lie, and a little more for what the view's
    /// arithmetic rounds on the way.
    const double cornerStep = [] {
        GLint bits = 0;
        glGetIntegerv(GL_SUBPIXEL_BITS, &bits);
        return 2 * std::ldexp(1.0, -bits);
    }();
    std::unique_ptr<ShapeProgram> shapes[SHAPE_VARIANTS];
    std::optional<GlProgram> halfHalo;
    std::optional<GlProgram> wholeHalo;
    std::optional<GlProgram> copier;
    int programsBuilt = 0;
    /// Whether the driver holds its compiler, which it builds again for the next program, and the last frame that built
    /// one.
    bool compilerHeld = false;
    std::uint64_t builtInFrame = 0;
    bool mipmapsMade = false;
    /// A page was turned or given mipmaps since its old storage was last let go of.
    bool storageReplaced = false;
    /// Runs of frames with time to spare begun so far, and whether the last frame was one of them.
    int spareTimes = 0;
    bool hadSpareTime = false;
    /// What was put off has been done, and the shader compiler let go of: the first run's share of it, or all.
    enum class CaughtUp : std::uint8_t { No, FirstSpareTime, All } caughtUp = CaughtUp::No;
    GlTexture unfiltered;
    GlTexture halfBlurred;
    /// What `letGo` draws, and into.
    GlTexture pixel;
    GlTexture pixelTarget;
    GLuint vertexArray = 0;
    GLuint coverArray = 0;
    GLuint buffers[2] = {};
    std::unordered_map<const TexturePage*, GpuPage> pages;
    std::uint64_t frame = 0;
    std::uint32_t scene = 0;
    /// The first frame of the scene: the loaded pages that it did not read were let go of then.
    std::uint64_t sceneBegan = 0;
    /// The pages that this frame reads.
    std::vector<GpuPage*> read;
    /// How many of the layers being drawn, one inside the other, hold their content.
    int drawingHolders = 0;
    /// The frame's own list as it is played, with calls that read alike merged, and room for its runs.
    DrawList merged;
    std::vector<MergedCall> runs;
    std::vector<MergedPart> parts;
};

Renderer::Renderer() : _gpu(std::make_unique<Gpu>()) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glGenVertexArrays(1, &_gpu->vertexArray);
    glGenVertexArrays(1, &_gpu->coverArray);
    glGenBuffers(2, _gpu->buffers);
    glBindVertexArray(_gpu->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _gpu->buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _gpu->buffers[1]);
    const auto attribute = [](GLuint index, GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(DrawVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(DrawVertex, x));
    attribute(1, 2, GL_FLOAT, offsetof(DrawVertex, u));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, rgba));
}

Renderer::~Renderer() {
    glDeleteBuffers(2, _gpu->buffers);
    glDeleteVertexArrays(1, &_gpu->vertexArray);
    glDeleteVertexArrays(1, &_gpu->coverArray);
}

std::string Renderer::driverInfo() const {
    const auto text = [](GLenum name) { return std::string(reinterpret_cast<const char*>(glGetString(name))); };
    return text(GL_RENDERER) + ", " + text(GL_VERSION);
}

void Renderer::render(const Frame& frame) {
    const int programsBuilt = _gpu->programsBuilt;
    const auto bindWindow = [&] {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, frame.width, frame.height);
    };
    prepare(frame, [&] {
        bindWindow();
        clearFrame(frame);
    });
    // A layer drawn for the frame has bound its own target.
    bindWindow();
    playMerged(frame.content, {Rect(0, 0, frame.width, frame.height), true});
    useSpareTime(frame);
    _stats.programsBuilt = _gpu->programsBuilt - programsBuilt;
}

Bitmap Renderer::capture(const Frame& frame) {
    const int programsBuilt = _gpu->programsBuilt;
    GlTexture picture;
    prepare(frame, [&] {
        picture.bindAsTarget(frame.width, frame.height);
        clearFrame(frame);
    });
    picture.bindAsTarget(frame.width, frame.height);
    playMerged(frame.content, {Rect(0, 0, frame.width, frame.height)});
    Bitmap bitmap(frame.width, frame.height);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    useSpareTime(frame);
    _stats.programsBuilt = _gpu->programsBuilt - programsBuilt;
    return bitmap;
}

void Renderer::useSpareTime(const Frame& frame) {
    // After the frame's own calls, which the driver draws meanwhile on threads of its own.
    _gpu->spareTimes += frame.spareTime && !_gpu->hadSpareTime ? 1 : 0;
    _gpu->hadSpareTime = frame.spareTime;
    const bool first = _gpu->spareTimes == 1;
    const Gpu::CaughtUp share = first ? Gpu::CaughtUp::FirstSpareTime : Gpu::CaughtUp::All;
    if (frame.spareTime && _gpu->caughtUp < share && !_gpu->buildAPiece(first)) {
        _gpu->caughtUp = share;
        // What the driver holds to compile shaders goes back to the system once the programs of this share are built;
        // it builds it again for the next share, or for another renderer.
        _gpu->releaseCompiler();
        _stats.compilerReleased = true;
    } else if (_gpu->compilerHeld && _gpu->frame >= _gpu->builtInFrame + FRAMES_BEFORE_COMPILER_GOES) {
        _gpu->releaseCompiler();
        _stats.compilerReleased = true;
    }
}

void Renderer::prepare(const Frame& frame, const std::function<void()>& beginTarget) {
    _stats = {};
    _dense = frame.density > DENSE_SCREEN;
    if (std::erase_if(_gpu->pages, [](const auto& entry) { return entry.second.source.expired(); }) > 0)
        letGo();
    ++_gpu->frame;
    const bool sceneBegins = frame.scene != _gpu->scene;
    if (sceneBegins) {
        _gpu->scene = frame.scene;
        _gpu->sceneBegan = _gpu->frame;
    }
    _gpu->read.clear();
    judge(frame.content, true);
    // Once the new scene's first frame is known, and before its own pages are read, so that the two scenes' pages are
    // never all held at once.
    if (sceneBegins)
        releaseUnreadSince(_gpu->sceneBegan);
    else if (_gpu->frame > IDLE_FRAMES && _gpu->frame % FRAMES_BETWEEN_IDLE_LOOKS == 0)
        releaseUnreadSince(_gpu->frame - IDLE_FRAMES);
    for (GpuPage* gpuPage : _gpu->read) {
        GpuPage& page = *gpuPage;
        const bool fast = page.onlyFastReads && page.copiedInFrame && !page.texture.isCoverage();
        page.fastFrames = fast ? page.fastFrames + 1 : 0;
        const bool wasBlueFirst = page.blueFirst;
        // A new page takes the format that its first frame reads it in.
        page.blueFirst = fast && !page.keepsMipmaps &&
                         (page.blueFirst || page.revision == 0 ||
                          page.fastFrames >= FRAMES_BEFORE_BLUE_FIRST << std::min(page.turnsBack, MAX_WAIT_DOUBLINGS));
        if (page.blueFirst && !wasBlueFirst)
            page.blueFirstSince = _gpu->frame;
        if (wasBlueFirst && !page.blueFirst) {
            page.turnsBack = _gpu->frame - page.blueFirstSince < STEADY_FRAMES ? page.turnsBack + 1 : 0;
            page.keepsMipmaps = page.turnsBack > 0 && page.minifiedInFrame;
        }
    }
    // The driver holds on to the pages that the last frame drew, and to what was let go of since, until it begins to
    // draw into the frame's target again: the target is cleared before any page is loaded, or a new scene's pages
    // would be loaded beside the old ones, and a held picture drawn anew beside the one that it replaces.
    beginTarget();
    drawBeginning(frame);
    prepare(frame.content);
    // A page turned, or given room for its mipmaps, has new storage, and the driver would otherwise hold the old
    // beside it for as long as it holds the drawings that read it, a whole battle for a page read by every frame.
    if (std::exchange(_gpu->storageReplaced, false)) {
        _stats.storageReplaced = true;
        letGo();
    }
    _stats.pagesHeld = static_cast<int>(_gpu->pages.size());
}

void Renderer::drawBeginning(const Frame& frame) {
    if (frame.content.calls.empty())
        return;
    const auto& page = frame.content.calls.front().state.page;
    const auto* layer = page ? std::get_if<Layer>(&page->source()) : nullptr;
    const Rect area(0, 0, frame.width, frame.height);
    if (!layer || !layer->holdsItsContent || layer->halo || layer->area != area)
        return;
    GpuPage& gpuPage = gpuPageOf(page);
    if (gpuPage.revision == page->revision() && !gpuPage.needsTurning())
        return;
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    // The window is the default framebuffer.
    const bool isWindow = target == 0;
    const auto bindTarget = [&] {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        glViewport(0, 0, frame.width, frame.height);
    };
    // Nothing can be copied into a window that takes several samples for each pixel.
    const bool sameTarget = gpuPage.texture.width() == frame.width && gpuPage.texture.height() == frame.height &&
                            gpuPage.dense == _dense && !gpuPage.needsTurning() &&
                            (!isWindow || _gpu->windowTakesCopies);
    gpuPage.revision = page->revision();
    gpuPage.dense = _dense;
    ++_stats.layersDrawn;
    // A picture that takes in more of what holds still begins with all that it held: that is copied from it rather than
    // drawn again, so that neither the pages that it was drawn from, such as the scene's backdrops, nor the picture
    // itself are loaded beside it, and it is drawn again into the same storage.
    std::size_t first = sameTarget && begins(layer->content, gpuPage.drawnContent, gpuPage.drawnPages)
                            ? gpuPage.drawnContent.calls.size()
                            : 0;
    if (first > 0) {
        bindTarget();
        first = gpuPage.texture.bindAsSource() ? first : 0;
    }
    if (first > 0) {
        glDisable(GL_SCISSOR_TEST);
        // A window counts its rows from the bottom.
        glBlitFramebuffer(0, 0, frame.width, frame.height, 0, isWindow ? frame.height : 0, frame.width,
                          isWindow ? 0 : frame.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    } else {
        // What it held goes before its content is read again.
        GlTexture stale;
        gpuPage.texture.swap(stale);
    }
    gpuPage.drawnContent = layer->content;
    gpuPage.drawnPages.clear();
    for (DrawCall& call : gpuPage.drawnContent.calls)
        gpuPage.drawnPages.emplace_back(std::exchange(call.state.page, nullptr));
    // Its content is drawn where the frame itself is drawn, which the frame's own first call then covers with the same
    // pixels, a call at a time: each page and layer that it reads is brought up to date as its first call comes, and
    // let go of after its last, before the next is loaded. So the picture is never held beside what it is drawn from,
    // nor are the pictures that it is drawn from, such as a scene's backdrops, held beside each other.
    const std::vector<DrawCall>& calls = layer->content.calls;
    for (std::size_t call = first; call < calls.size(); ++call) {
        ++_gpu->drawingHolders;
        prepare(std::span(calls).subspan(call, 1));
        --_gpu->drawingHolders;
        bindTarget();
        play(layer->content, {area, isWindow}, call, call + 1);
        const TexturePage* read = calls[call].state.page.get();
        const auto readsIt = [read](const DrawCall& later) { return later.state.page.get() == read; };
        if (!read || std::any_of(calls.begin() + static_cast<std::ptrdiff_t>(call) + 1, calls.end(), readsIt))
            continue;
        glFinish();
        if (releaseRead(*layer, read))
            letGo();
    }
    glFinish();
    gpuPage.texture.bindAsTarget(frame.width, frame.height, gpuPage.blueFirst);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(target));
    glDisable(GL_SCISSOR_TEST);
    // A window counts its rows from the bottom.
    glBlitFramebuffer(0, 0, frame.width, frame.height, 0, isWindow ? frame.height : 0, frame.width,
                      isWindow ? 0 : frame.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gpuPage.staysRedFirst |= gpuPage.blueFirst && !gpuPage.texture.isBlueFirst();
    gpuPage.blueFirst = gpuPage.texture.isBlueFirst();
    bindTarget();
}

bool Renderer::releaseContent(const Layer& layer) {
    bool released = false;
    for (const DrawCall& call : layer.content.calls)
        released |= releaseRead(layer, call.state.page.get());
    return released;
}

bool Renderer::releaseRead(const Layer& layer, const TexturePage* page) {
    const auto found = _gpu->pages.find(page);
    if (found == _gpu->pages.end())
        return false;
    GpuPage& gpuPage = found->second;
    const auto source = gpuPage.source.lock();
    if (!source || gpuPage.revision == 0 || gpuPage.keptForLayers)
        return false;
    const bool loaded = std::holds_alternative<TexturePage::Loader>(source->source());
    // A layer that holds its content lets go of its inner layers too, and of all that the frame read only through it;
    // any other, of its loaded pages that the scene has not read otherwise.
    const bool released =
        layer.holdsItsContent
            ? (loaded || std::holds_alternative<Layer>(source->source())) && gpuPage.readDirectlyInFrame != _gpu->frame
            : loaded && !(gpuPage.readDirectlyInFrame > 0 && gpuPage.readDirectlyInFrame >= _gpu->sceneBegan);
    if (!released)
        return false;
    GlTexture letGo;
    gpuPage.texture.swap(letGo);
    gpuPage.revision = 0;
    gpuPage.letGoInFrame = _gpu->frame;
    ++_stats.pagesReleased;
    return true;
}

void Renderer::letGo() {
    if (_gpu->pixel.width() == 0)
        _gpu->pixel.upload(Bitmap(1, 1));
    _gpu->copy().use();
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    for (int drawing = 0; drawing < LETTING_GO_DRAWINGS; ++drawing) {
        _gpu->pixelTarget.bindAsTarget(1, 1);
        _gpu->pixel.bind(0);
        drawCover(_gpu->coverArray);
        glFlush();
    }
}

void Renderer::releaseUnreadSince(std::uint64_t since) {
    // A layer that has been drawn since reads its content's pages only when it changes: they are still in use.
    std::unordered_set<const TexturePage*> held;
    std::vector<const Layer*> layers;
    for (const auto& [page, gpuPage] : _gpu->pages) {
        const auto source = gpuPage.source.lock();
        const auto* layer = source ? std::get_if<Layer>(&source->source()) : nullptr;
        if (layer && gpuPage.readInFrame >= since)
            layers.push_back(layer);
    }
    while (!layers.empty()) {
        const Layer* layer = layers.back();
        layers.pop_back();
        for (const DrawCall& call : layer->content.calls) {
            const TexturePage* page = call.state.page.get();
            if (!page || !held.insert(page).second)
                continue;
            if (const auto* inner = std::get_if<Layer>(&page->source()))
                layers.push_back(inner);
        }
    }
    _stats.pagesReleased = static_cast<int>(std::erase_if(_gpu->pages, [&](const auto& entry) {
        const GpuPage& page = entry.second;
        const auto source = page.source.lock();
        return page.readInFrame < since && source && std::holds_alternative<TexturePage::Loader>(source->source()) &&
               !held.contains(entry.first);
    }));
    if (_stats.pagesReleased > 0)
        letGo();
#ifdef __GLIBC__
    // The allocator keeps what was freed for later unless asked; a scene's first frame, which reads its pages, is the
    // moment to ask, and so is the frame that finds pages gone unread.
    if (_stats.pagesReleased > 0)
        malloc_trim(0);
#endif
}

void Renderer::judge(const DrawList& list, bool direct) {
    std::size_t nextIndex = 0;
    for (const DrawCall& call : list.calls) {
        const std::size_t firstIndex = nextIndex;
        nextIndex += call.indexCount;
        const auto& page = call.state.page;
        if (!page)
            continue;
        GpuPage& gpuPage = gpuPageOf(page);
        const auto* layer = std::get_if<Layer>(&page->source());
        if (gpuPage.readInFrame != _gpu->frame) {
            gpuPage.readInFrame = _gpu->frame;
            gpuPage.onlyFastReads = true;
            gpuPage.minifiedInFrame = false;
            gpuPage.copiedInFrame = false;
            _gpu->read.push_back(&gpuPage);
            // A layer's content is read only when the layer is drawn again.
            if (layer && gpuPage.revision != page->revision())
                judge(layer->content, false);
        }
        if (direct)
            gpuPage.readDirectlyInFrame = _gpu->frame;
        gpuPage.minifiedInFrame |= call.minified;
        const bool copied = layer ? readsBlueFirst(call) : laysBlueFirst(call);
        gpuPage.copiedInFrame |= copied;
        // A layer's own texels laid over what is beneath, as they are, come out the same from either, such as those of
        // a held picture around the part of it that is copied.
        const bool laidOver = layer && !call.tinted && !call.state.colorMatrix &&
                              call.state.blendMode == BlendMode::Normal &&
                              readsTexelForPixel(list, firstIndex, call, layer->area.width, layer->area.height);
        gpuPage.onlyFastReads &= _gpu->blueFirst && !gpuPage.staysRedFirst && (copied || laidOver);
    }
}

Renderer::GpuPage& Renderer::gpuPageOf(const std::shared_ptr<TexturePage>& page) {
    GpuPage& gpuPage = _gpu->pages[page.get()];
    if (gpuPage.revision == 0)
        gpuPage.source = page;
    return gpuPage;
}

void Renderer::prepare(const DrawList& list) {
    prepare(std::span(list.calls));
}

void Renderer::prepare(std::span<const DrawCall> calls) {
    for (const DrawCall& call : calls) {
        const auto& page = call.state.page;
        if (!page)
            continue;
        // A layer drawn again only to turn it reads pages that this frame did not judge, and a new scene may have let
        // go of them since: they are loaded again as they are.
        GpuPage& gpuPage = gpuPageOf(page);
        // Once dense, a page stays so: resizing the window to and fro should not keep reading files.
        const bool wantsDenser =
            _dense && !gpuPage.dense && std::holds_alternative<TexturePage::Loader>(page->source());
        // A layer is turned by drawing it again.
        const bool isLayer = std::holds_alternative<Layer>(page->source());
        if (gpuPage.revision != page->revision() || wantsDenser || (isLayer && gpuPage.needsTurning()))
            update(*page, gpuPage);
        else if (gpuPage.needsTurning())
            turn(*page, gpuPage);
        // Made here rather than as the call is drawn, so that the storage that they may replace is let go of first.
        if (call.minified && !gpuPage.texture.hasMipmaps()) {
            _gpu->storageReplaced |= !gpuPage.texture.hasRoomForMipmaps();
            gpuPage.texture.bind(0, Sampling::Mipmapped);
        }
    }
}

void Renderer::update(const TexturePage& page, GpuPage& gpuPage) {
    const std::uint32_t held = gpuPage.revision;
    const bool isNew = held == 0;
    gpuPage.revision = page.revision();
    gpuPage.dense = _dense;
    if (const auto* layer = std::get_if<Layer>(&page.source())) {
        drawLayer(*layer, gpuPage);
        gpuPage.staysRedFirst |= gpuPage.blueFirst && !gpuPage.texture.isBlueFirst();
        gpuPage.blueFirst = gpuPage.texture.isBlueFirst();
        return;
    }

    ++_stats.pagesUploaded;
    if (const auto* load = std::get_if<TexturePage::Loader>(&page.source())) {
        // What a layer that holds its content reads is read again for each drawing of it, however soon, and kept only
        // once the frame reads it otherwise soon after it was let go of.
        const bool forAHolder = _gpu->drawingHolders > 0 && gpuPage.readDirectlyInFrame != _gpu->frame;
        gpuPage.keptForLayers |=
            !forAHolder && gpuPage.letGoInFrame > 0 && _gpu->frame - gpuPage.letGoInFrame < STEADY_FRAMES;
        // A page that the frame reads shrunk is given room for its mipmaps as it is loaded: given them after, it would
        // be moved to new storage and held twice over until the driver let go of the old.
        const bool shrunk = gpuPage.minifiedInFrame && gpuPage.readInFrame == _gpu->frame;
        return gpuPage.texture.upload((*load)(_dense), gpuPage.blueFirst, shrunk);
    }
    const auto& bitmap = std::get<Bitmap>(page.source());
    const TexturePage::Rows written = page.rowsWrittenSince(held);
    isNew || gpuPage.needsTurning() ? gpuPage.texture.upload(bitmap, gpuPage.blueFirst)
                                    : gpuPage.texture.uploadRows(bitmap, written.top, written.bottom);
}

void Renderer::turn(const TexturePage& page, GpuPage& gpuPage) {
    ++_stats.pagesTurned;
    _gpu->storageReplaced = true;
    if (const auto* bitmap = std::get_if<Bitmap>(&page.source()))
        return gpuPage.texture.upload(*bitmap, gpuPage.blueFirst);
    // A loaded page's pixels are only on the GPU: they are turned there rather than read from its file again. They are
    // read back only where the driver cannot draw into a blue-first target: after a read, a software renderer holds on
    // to as much again until it next reads.
    GlTexture& texture = gpuPage.texture;
    if (!copyTurned(texture, gpuPage.blueFirst, gpuPage.minifiedInFrame) && gpuPage.blueFirst)
        texture.upload(texture.read(), true);
}

bool Renderer::copyTurned(GlTexture& texture, bool blueFirst, bool withMipmaps) {
    GlTexture turned;
    turned.bindAsTarget(texture.width(), texture.height(), blueFirst, withMipmaps && !blueFirst);
    if (turned.isBlueFirst() != blueFirst)
        return false;
    texture.bind(0);
    _gpu->copy().use();
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    drawCover(_gpu->coverArray);
    texture.swap(turned);
    return true;
}

void Renderer::drawLayer(const Layer& layer, GpuPage& gpuPage) {
    const bool turnedAfter = layer.blendsOver && gpuPage.blueFirst && !layer.halo;
    if (turnedAfter) {
        // What it held is drawn anew red-first and then turned: it goes first, before its content is read, so that the
        // picture is not held three times over on the way, nor beside the pages that its content loads again.
        GlTexture stale;
        gpuPage.texture.swap(stale);
    }
    _gpu->drawingHolders += layer.holdsItsContent ? 1 : 0;
    prepare(layer.content);
    _gpu->drawingHolders -= layer.holdsItsContent ? 1 : 0;
    ++_stats.layersDrawn;
    const int width = static_cast<int>(layer.area.width);
    const int height = static_cast<int>(layer.area.height);
    layer.halo ? _gpu->unfiltered.bindAsTarget(width, height)
               : gpuPage.texture.bindAsTarget(width, height, gpuPage.blueFirst && !turnedAfter);
    clearTarget(COLOR_BLACK, 0);
    play(layer.content, {layer.area});
    if (layer.releasesContent || layer.holdsItsContent) {
        // What it let go of goes at once, before the next page is loaded or an outer layer is turned; the driver holds
        // a texture until it has drawn what reads it.
        glFinish();
        if (releaseContent(layer))
            letGo();
    }
    if (turnedAfter)
        copyTurned(gpuPage.texture, true);
    if (!layer.halo)
        return;

    _gpu->halfBlurred.bindAsTarget(width, height);
    _gpu->unfiltered.bind(0);
    blur(_gpu->blurAcross(), layer, {1, 0}, _gpu->coverArray);
    gpuPage.texture.bindAsTarget(width, height);
    _gpu->unfiltered.bind(1);
    _gpu->halfBlurred.bind(0);
    blur(_gpu->blurDown(), layer, {0, 1}, _gpu->coverArray);
    _stats.drawCalls += 2;
}

void Renderer::playMerged(const DrawList& list, const Target& target) {
    play(merged(list), target);
    // What was merged holds no page past the frame, so that the game may let go of it.
    _gpu->runs.clear();
    _gpu->merged.calls.clear();
}

const DrawList& Renderer::merged(const DrawList& list) {
    std::vector<MergedCall>& runs = _gpu->runs;
    std::vector<MergedPart>& parts = _gpu->parts;
    runs.clear();
    parts.clear();
    std::size_t firstIndex = 0;
    for (const DrawCall& call : list.calls) {
        const DrawState& state = call.state;
        const GlTexture* texture = state.page ? &_gpu->pages.at(state.page.get()).texture : nullptr;
        const CallKind kind{
            .texelForPixel = texture && readsTexelForPixel(list, firstIndex, call, texture->width(), texture->height()),
            .uprightRectangles = fillsUprightRectangles(list, firstIndex, call),
            .flat = flatTriangles(list, firstIndex, call),
            .tinted = call.tinted,
            .minified = call.minified,
        };
        const Rect bounds = boundsOf(list, firstIndex, call);
        // The latest run that reads alike, if no call after it touches a pixel that this one may: moved up to it, the
        // call is drawn over none of what it was drawn over before, and under none of what it was drawn under.
        MergedCall* into = nullptr;
        if (!keepsItsPlace(call)) {
            for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
                DrawState alike = run->call.state;
                alike.pageRevision = state.pageRevision;
                if (alike == state && run->kind == kind) {
                    into = &*run;
                    break;
                }
                if (keepsItsPlace(run->call) || run->bounds.intersects(bounds))
                    break;
            }
        }
        parts.push_back({firstIndex, call.indexCount});
        if (into) {
            into->call.state.pageRevision = std::max(into->call.state.pageRevision, state.pageRevision);
            into->call.indexCount += call.indexCount;
            if (!bounds.isEmpty())
                into->bounds = into->bounds.isEmpty() ? bounds : into->bounds.united(bounds);
            parts[into->lastPart].next = parts.size() - 1;
            into->lastPart = parts.size() - 1;
        } else {
            runs.push_back({call, kind, bounds, parts.size() - 1, parts.size() - 1});
        }
        firstIndex += call.indexCount;
    }
    if (runs.size() == list.calls.size())
        return list;
    DrawList& merged = _gpu->merged;
    merged.clear();
    merged.vertices.assign(list.vertices.begin(), list.vertices.end());
    for (const MergedCall& run : runs) {
        for (std::size_t part = run.firstPart; part != SIZE_MAX; part = parts[part].next) {
            const auto from = list.indices.begin() + static_cast<std::ptrdiff_t>(parts[part].firstIndex);
            merged.indices.insert(merged.indices.end(), from, from + parts[part].indexCount);
        }
        merged.calls.push_back(run.call);
    }
    return merged;
}

void Renderer::play(const DrawList& list, const Target& target, std::size_t firstCall, std::size_t endCall) {
    // The index buffer belongs to the vertex array.
    glBindVertexArray(_gpu->vertexArray);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(DrawVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(GLuint)),
                 list.indices.data(), GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    const Rect& area = target.area;
    const Point scale(2 / area.width, (target.isWindow ? -2 : 2) / area.height);
    const float view[] = {static_cast<float>(scale.x), static_cast<float>(scale.y),
                          static_cast<float>(-area.center().x * scale.x),
                          static_cast<float>(-area.center().y * scale.y)};

    std::size_t firstIndex = 0;
    endCall = std::min(endCall, list.calls.size());
    for (std::size_t skipped = 0; skipped < firstCall && skipped < endCall; ++skipped)
        firstIndex += list.calls[skipped].indexCount;
    const std::size_t drawnFrom = firstIndex;
    for (std::size_t drawn = firstCall; drawn < endCall; ++drawn) {
        const DrawCall& call = list.calls[drawn];
        const DrawState& state = call.state;
        GlTexture* texture = state.page ? &_gpu->pages.at(state.page.get()).texture : nullptr;
        const bool blueFirst = texture && texture->isBlueFirst();
        _stats.blueFirstCalls += blueFirst ? 1 : 0;
        Sampling sampling = Sampling::Filtered;
        if (texture) {
            const bool texelForPixel = readsTexelForPixel(list, firstIndex, call, texture->width(), texture->height());
            _stats.texelForPixelCalls += texelForPixel ? 1 : 0;
            if (texelForPixel && copy(list, firstIndex, call, *texture, target)) {
                firstIndex += call.indexCount;
                continue;
            }
            sampling = call.minified ? Sampling::Mipmapped : texelForPixel ? Sampling::Nearest : Sampling::Filtered;
        }
        const bool even =
            texture && call.tinted && sampling != Sampling::Nearest && tintsEvenly(list, firstIndex, call);
        const ShapeProgram& program = _gpu->shape(variantOf(call, blueFirst, even));
        program.use();
        glUniform4fv(program.view, 1, view);
        if (state.colorMatrix)
            glUniform4fv(program.recolor, 3, state.colorMatrix->cells.data());
        if (texture)
            texture->bind(0, sampling);
        setBlending(state);
        const Rect clip = state.clip.intersection(area);
        glScissor(static_cast<int>(clip.x - area.x),
                  static_cast<int>(target.isWindow ? area.bottom() - clip.bottom() : clip.y - area.y),
                  static_cast<int>(clip.width), static_cast<int>(clip.height));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
        firstIndex += call.indexCount;
    }
    _stats.drawCalls += static_cast<int>(endCall > firstCall ? endCall - firstCall : 0);
    _stats.triangles += static_cast<int>((firstIndex - drawnFrom) / 3);
}

bool Renderer::copy(const DrawList& list, std::size_t firstIndex, const DrawCall& call, GlTexture& texture,
                    const Target& target) {
    const DrawState& state = call.state;
    // A software renderer copies at the speed of memory only between pixels held alike, and a blue-first page is held
    // as its window is; any other copy converts every pixel on the way, as drawing does.
    if (!texture.isBlueFirst() || !state.opaque || call.tinted || state.colorMatrix ||
        (target.isWindow && !_gpu->windowTakesCopies))
        return false;
    const Rect& area = target.area;
    const auto rectangles = rectanglesOf(list, firstIndex, call, texture.width(), texture.height(),
                                         state.clip.intersection(area), _gpu->cornerStep);
    if (!rectangles)
        return false;
    // A picture over the whole target is drawn: the software renderer then drops what lies beneath it and copies its
    // texels on all of its threads, where a copy would wait for what lies beneath to be drawn first.
    if (rectangles->size() == 1 && Rect(rectangles->front().x, rectangles->front().y, rectangles->front().width,
                                        rectangles->front().height) == area)
        return false;
    GLint drawnInto = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawnInto);
    const bool readable = texture.bindAsSource();
    if (readable) {
        // A copy is cut to the scissor's box too, which the rectangles have been cut to already.
        glDisable(GL_SCISSOR_TEST);
        const auto height = static_cast<int>(area.height);
        for (const PixelCopy& rectangle : *rectangles) {
            const int x = rectangle.x - static_cast<int>(area.x);
            const int y = rectangle.y - static_cast<int>(area.y);
            // A window counts its rows from the bottom, a page from its top.
            const int top = target.isWindow ? height - y : y;
            const int bottom = target.isWindow ? height - y - rectangle.height : y + rectangle.height;
            glBlitFramebuffer(rectangle.pageX, rectangle.pageY, rectangle.pageX + rectangle.width,
                              rectangle.pageY + rectangle.height, x, top, x + rectangle.width, bottom,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        glEnable(GL_SCISSOR_TEST);
        ++_stats.copiedCalls;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(drawnInto));
    return readable;
}

}  // namespace brannoc
