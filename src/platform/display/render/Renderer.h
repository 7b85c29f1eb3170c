#pragma once

/// Plays draw lists on OpenGL ES 3. It holds no picture of its own: after a lost context, make a new one.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/render/DrawList.h"

namespace brannoc {

class GlTexture;
/// Everything needed to draw the screen once. Equal frames look the same.
struct Frame {
    int width = 0;
    int height = 0;
    /// Pixels for each stage unit.
    double density = 1;
    Color background = COLOR_BLACK;
    /// Counts the scenes begun so far. A scene seldom draws what the one before it drew: the loaded pages that the
    /// first moments of a new scene do not read are let go of on the GPU, and read from their files again if they are
    /// drawn later.
    std::uint32_t scene = 0;
    /// Nothing on screen waits for this frame, as while a cover closes over a scene: the renderer may take some of it
    /// for work that it has put off.
    bool spareTime = false;
    /// Its opaque pictures lay every pixel, whatever lies beneath them, so that it need not be cleared first.
    bool laidWhole = false;
    DrawList content;

    bool operator==(const Frame&) const = default;
};

/// What the last frame cost.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Render textures, masks and filters that had changed.
    int layersDrawn = 0;
    int pagesUploaded = 0;
    /// Calls that read a page held blue-first, the software renderer's fast path.
    int blueFirstCalls = 0;
    /// Calls that read their page texel for pixel, each pixel the texel that it lies on, with no filtering.
    int texelForPixelCalls = 0;
    /// Calls copied onto their target as they are, rectangle by rectangle, rather than drawn: a software renderer
    /// copies a page held as the window is at the speed of memory.
    int copiedCalls = 0;
    /// Pages turned to blue-first or back from the pixels that they already held.
    int pagesTurned = 0;
    /// Loaded pages let go of on the GPU because the scene no longer reads them, no frame has for long, or only a layer
    /// already drawn does.
    int pagesReleased = 0;
    /// The pages of which the GPU holds a copy once the frame is drawn.
    int pagesHeld = 0;
    /// Whether a page was moved to new storage, turned or given room for mipmaps, and the driver told to let go of the
    /// old.
    bool storageReplaced = false;
    /// Shader programs built for the frame: each frame builds those that it needs, and frames with time to spare the
    /// rest, one at a time.
    int programsBuilt = 0;
    /// Whether the driver let go of what it holds to compile shaders after the frame.
    bool compilerReleased = false;
};

class Renderer {
public:
    /// A context must be current for as long as the renderer lives. Throws `std::runtime_error` if it cannot draw with
    /// it.
    Renderer();
    ~Renderer();

    /// Draws into the window's back buffer.
    void render(const Frame& frame);
    /// Draws off screen and reads the pixels back.
    Bitmap capture(const Frame& frame);

    const RenderStats& stats() const { return _stats; }
    std::string driverInfo() const;

private:
    struct Gpu;
    struct GpuPage;
    struct Target;

    /// Readies the pages that the frame reads; `beginTarget` binds its target and clears it before any is loaded.
    void prepare(const Frame& frame, const std::function<void()>& beginTarget);
    /// Does a piece of what was put off, if the frame has time for it.
    void useSpareTime(const Frame& frame);
    /// Lets go of the loaded pages that no frame has read since the given one: those of the scene before, as a scene
    /// begins, or those gone unread for long.
    void releaseUnreadSince(std::uint64_t since);
    /// Notes the pages that the list reads this frame, and whether each of them may be held blue-first.
    /// `direct` for the frame's own list, not a layer's content.
    void judge(const DrawList& list, bool direct);
    /// What the GPU holds of a page, bound to it when nothing is held yet.
    GpuPage& gpuPageOf(const std::shared_ptr<TexturePage>& page);
    /// Brings every page that the list shows up to date, so that no target is left half way.
    void prepare(const DrawList& list);
    void prepare(std::span<const DrawCall> calls);
    void update(const TexturePage& page, GpuPage& gpuPage);
    /// Holds the page the other way round.
    void turn(const TexturePage& page, GpuPage& gpuPage);
    /// Replaces a texture with a copy of its pixels held the other way round, if the driver can draw into one, and with
    /// room for the mipmaps that the frame reads, which would otherwise move it to storage of their own. Answers
    /// whether it could.
    bool copyTurned(GlTexture& texture, bool blueFirst, bool withMipmaps = false);
    void drawLayer(const Layer& layer, GpuPage& gpuPage);
    /// Draws the picture of what the frame begins with, when it has changed, first into the frame's own target.
    void drawBeginning(const Frame& frame);
    /// Lets go of what only the content of a layer just drawn reads, for a layer that says so. Answers whether it let
    /// go of any page.
    bool releaseContent(const Layer& layer);
    /// The same for one page that the layer's content read, once no call of it is left to read the page.
    bool releaseRead(const Layer& layer, const TexturePage* page);
    /// Has the driver hand back at once the memory of the textures just let go of, which no drawing waits to read.
    void letGo();
    /// The list with each call that reads the same page the same way as an earlier one played with it, where no call
    /// between them touches a pixel that it may: the driver keeps data of its own for every call, and the frame's
    /// pixels come out the same. The list itself where no call moves.
    const DrawList& merged(const DrawList& list);
    /// Plays the list so merged.
    void playMerged(const DrawList& list, const Target& target);
    /// Draws the list's calls from `firstCall` up to `endCall`, all of them unless told.
    void play(const DrawList& list, const Target& target, std::size_t firstCall = 0, std::size_t endCall = SIZE_MAX);
    /// Copies the call's texels onto the target instead of drawing it, where every pair of its triangles makes an
    /// upright rectangle read texel for pixel. Answers whether it did.
    bool copy(const DrawList& list, std::size_t firstIndex, const DrawCall& call, GlTexture& texture,
              const Target& target);

    std::unique_ptr<Gpu> _gpu;
    RenderStats _stats;
    bool _dense = false;
};

}  // namespace brannoc
