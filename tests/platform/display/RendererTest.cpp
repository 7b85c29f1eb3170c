#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Files.h"
#include "platform/display/HeldPicture.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TexturePage.h"
#include "platform/display/render/Renderer.h"
#include "platform/host/GlSurface.h"
#include "platform/host/StageCamera.h"
#include "support/PictureDifference.h"
#include "support/TestRuntime.h"

#ifdef __SANITIZE_ADDRESS__
/// The address checker's count of the bytes handed out and not yet freed; not every compiler has a header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace brannoc {
namespace {

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;

/// A square of one colour inside a border of another.
Bitmap framed(int side, int border, Color edge, Color inside) {
    Bitmap bitmap(side, side);
    for (int i = 0; i < side * side; ++i) {
        const int depth = std::min({i % side, i / side, side - 1 - i % side, side - 1 - i / side});
        const Color color = depth < border ? edge : inside;
        int channel = 0;
        for (const int byte : {redOf(color), greenOf(color), blueOf(color), 255})
            bitmap.pixels[i * 4 + channel++] = static_cast<std::uint8_t>(byte);
    }
    return bitmap;
}

/// A blue stage of 100 by 100 units, two pixels to the unit.
struct RendererTest : testing::Test, TestRuntime {
    struct Probe {
        int x;
        int y;
        Color color;
    };

    RendererTest() {
        stage().setScreenSize(200, 200);
        stage().setStageSize(100, 100);
        stage().setBackground(BLUE);
    }
    template <class T>
    Ref<T> show(Ref<T> object, double x = 0, double y = 0) {
        object->setPosition(x, y);
        return stage().addChild(object);
    }
    /// The stage painted as it stands, with nothing held.
    Bitmap paintedAfresh() {
        Frame frame{.width = 200, .height = 200, .density = 2, .background = BLUE};
        Painter painter(frame.content, frame.width, frame.height, frame.density);
        painter.draw(stage());
        return camera->capture(frame);
    }
    void expectPicture(std::initializer_list<Probe> probes) {
        const Bitmap picture = camera->capture();
        for (const auto& [x, y, color] : probes) {
            const Color seen = picture.colorAt(x * 2, y * 2);
            for (const auto channel : {redOf, greenOf, blueOf}) {
                EXPECT_NEAR(channel(seen), channel(color), 3) << "at " << x << "," << y << " is " << std::hex << seen;
            }
        }
    }

    std::optional<StageCamera> camera{std::in_place};
};

TEST_F(RendererTest, AlphaTintBlendModesAndColourMatrices) {
    const Texture white = Texture::fromBitmap(framed(10, 0, 0, COLOR_WHITE));
    const std::pair<std::function<void(Image&)>, Color> cases[] = {
        {[](Image& image) { image.setAlpha(0.5); }, 0x80007F},
        {[](Image& image) { image.setBlendMode(BlendMode::Add); }, 0xFF00FF},
        {[](Image& image) { image.setBlendMode(BlendMode::Multiply); }, 0x000000},
        {[](Image& image) { image.setFilter(ColorMatrix().saturation(-1)); }, 0x4C4C4C},
        {[](Image& image) { image.setFilter(ColorMatrix().brightness(0.5)); }, 0xFF8080},
        {[](Image& image) { image.setFilter(ColorMatrix().hue(1)); }, 0x009898},
    };
    for (const auto& [change, expected] : cases) {
        auto image = show(make<Image>(white), 20, 10);
        image->setColor(RED);
        change(*image);
        expectPicture({{25, 15, expected}, {25, 25, BLUE}});
        image->dispose();
    }
}

TEST_F(RendererTest, NineSlicesKeepTheirCornersUntilThereIsNoRoom) {
    auto image = show(make<Image>(Texture::fromBitmap(framed(30, 10, RED, GREEN)), Rect(8, 8, 14, 14)));
    image->setSize(30, 8);
    expectPicture({{15, 1, RED}, {15, 7, RED}, {15, 9, BLUE}});
    image->setScale9Grid(Rect(12, 12, 6, 0));
    image->setSize(90, 60);
    expectPicture({{8, 30, RED}, {12, 30, GREEN}, {78, 30, GREEN}, {82, 30, RED}, {45, 52, RED}, {45, 61, BLUE}});
}

TEST_F(RendererTest, ClipsAndMasks) {
    auto quad = show(make<Quad>(100, 100, RED), 10, 20);
    quad->setClipRect(Rect(0, 0, 30, 30));
    expectPicture({{38, 48, RED}, {42, 48, BLUE}, {38, 52, BLUE}});
    quad->setRotation(std::numbers::pi / 4);
    expectPicture({{10, 58, RED}, {28, 58, BLUE}});

    quad->setRotation(0);
    quad->setClipRect(std::nullopt);
    quad->setMask(Shape::circle(40, COLOR_BLACK, 0.5));
    expectPicture({{45, 22, 0x80007F}, {45, 55, BLUE}, {5, 22, BLUE}});
    quad->setBlendMode(BlendMode::Add);
    quad->mask()->setScale(2);
    expectPicture({{45, 55, 0x8000FF}});
}

TEST_F(RendererTest, AFilteredObjectIsFilteredAgainOnlyWhenItChanges) {
    auto card = show(make<Sprite>(), 20, 20);
    auto face = card->addChild(make<Quad>(20, 20, RED));
    card->setFilter(DropShadow{.distance = 10, .angle = std::numbers::pi / 2, .color = GREEN, .alpha = 1, .blur = 0.5});
    expectPicture({{30, 30, RED}, {30, 45, GREEN}, {30, 55, BLUE}, {30, 17, BLUE}});
    EXPECT_EQ(camera->stats().layersDrawn, 1);

    card->setX(60.3);
    expectPicture({{70, 45, GREEN}});
    EXPECT_EQ(camera->stats().layersDrawn, 0);

    face->setColor(COLOR_WHITE);
    card->setFilter(Glow{.color = RED, .alpha = 4, .blur = 2});
    expectPicture({{70, 30, COLOR_WHITE}, {70, 19, RED}, {59, 30, RED}, {70, 10, BLUE}});
}

TEST_F(RendererTest, ARenderTextureErasesAndSurvivesALostContext) {
    RenderTexture dim(100, 100);
    dim.draw(*make<Quad>(100, 100, RED));
    auto hole = make<Quad>(20, 20);
    hole->setPosition(10, 60);
    hole->setBlendMode(BlendMode::Erase);
    dim.draw(*hole);
    show(make<Image>(dim.texture()));
    tick();
    expectPicture({{20, 30, RED}, {20, 70, BLUE}});
    camera.emplace();
    expectPicture({{20, 30, RED}, {20, 70, BLUE}});
    dim.clear();
    expectPicture({{20, 30, BLUE}});
}

TEST_F(RendererTest, PagesLoadWhenFirstDrawnAndFollowWrites) {
    std::vector<bool> loads;
    const auto lazy = std::make_shared<TexturePage>(TexturePage::Loader([&](bool dense) {
        loads.push_back(dense);
        return framed(20, 0, 0, GREEN);
    }));
    auto image = show(make<Image>(Texture({.page = lazy, .width = 10, .height = 10})), 500, 0);
    const Texture glyphs = Texture::fromBitmap(Bitmap(20, 20, PixelFormat::Alpha));
    show(make<Image>(glyphs), 50, 50);
    expectPicture({{55, 65, BLUE}});
    EXPECT_TRUE(loads.empty());

    image->setX(0);
    image->setScale(0.4);
    Bitmap patch(10, 10, PixelFormat::Alpha);
    std::fill(patch.pixels.begin(), patch.pixels.end(), 255);
    glyphs.region().page->write(0, 10, patch);
    expectPicture({{2, 2, GREEN}, {55, 65, COLOR_WHITE}, {55, 55, BLUE}});
    expectPicture({});
    EXPECT_EQ(loads, std::vector{true});
}

/// A page decoded from its file band by band as it is uploaded, over more rows than a band holds, drawn both as the
/// opaque copy that is held blue-first and blended.
TEST_F(RendererTest, APageDecodedAsItIsUploadedHoldsEveryBandInItsPlace) {
    Bitmap stripes(40, 90);
    for (int y = 0; y < stripes.height; ++y) {
        const Color color = y < 30 ? RED : y < 60 ? GREEN : COLOR_WHITE;
        for (int x = 0; x < stripes.width; ++x) {
            std::uint8_t* pixel = &stripes.pixels[(static_cast<std::size_t>(y) * stripes.width + x) * 4];
            pixel[0] = static_cast<std::uint8_t>(redOf(color));
            pixel[1] = static_cast<std::uint8_t>(greenOf(color));
            pixel[2] = static_cast<std::uint8_t>(blueOf(color));
            pixel[3] = 255;
        }
    }
    const std::string path = dataFolder() + "/stripes.png";
    ASSERT_TRUE(stripes.savePng(path));
    const auto loaded = [&] {
        return std::make_shared<TexturePage>(
            TexturePage::Loader([path](bool) { return *PictureRows::decode(readFile(path)); }));
    };
    show(make<Image>(Texture({.page = loaded(), .width = 20, .height = 45, .opaque = true})), 0, 0);
    show(make<Image>(Texture({.page = loaded(), .width = 20, .height = 45})), 50, 0)->setAlpha(0.5);
    expectPicture({{10, 5, RED},
                   {10, 22, GREEN},
                   {10, 40, COLOR_WHITE},
                   {10, 48, BLUE},
                   {60, 5, 0x7F007F},
                   {60, 22, 0x007F7F},
                   {60, 40, 0x7F7FFF}});
}

/// Two renderers that draw one page, as a window and a camera do, each follow every write to it, whichever drew first.
TEST_F(RendererTest, EveryRendererOfAPageFollowsItsWrites) {
    const Texture glyphs = Texture::fromBitmap(Bitmap(20, 20, PixelFormat::Alpha));
    show(make<Image>(glyphs), 50, 50);
    StageCamera other;
    const auto colourAt = [](StageCamera& camera, int x, int y) { return camera.capture().colorAt(x * 2, y * 2); };
    EXPECT_EQ(colourAt(*camera, 55, 55), BLUE);
    EXPECT_EQ(colourAt(other, 55, 55), BLUE);

    Bitmap half(20, 10, PixelFormat::Alpha);
    std::fill(half.pixels.begin(), half.pixels.end(), 255);
    glyphs.region().page->write(0, 0, half);
    EXPECT_EQ(colourAt(*camera, 55, 55), COLOR_WHITE);
    glyphs.region().page->write(0, 10, half);
    for (StageCamera* each : {&other, &*camera}) {
        EXPECT_EQ(colourAt(*each, 55, 55), COLOR_WHITE);
        EXPECT_EQ(colourAt(*each, 55, 65), COLOR_WHITE);
    }
}

TEST_F(RendererTest, OnePageIsOneCallAndAnOpaqueCoverDropsWhatIsBeneath) {
    const Texture page = Texture::fromBitmap(Bitmap(8, 8));
    for (int i = 0; i < 50; ++i) {
        show(make<Image>(page.part({i % 2 * 4.0, 0, 4, 4})), i, i)
            ->setBlendMode(i % 3 ? BlendMode::Normal : BlendMode::Add);
    }
    expectPicture({});
    EXPECT_EQ(camera->stats().drawCalls, 1);
    show(make<Quad>(100, 100, RED));
    expectPicture({{50, 50, RED}});
    EXPECT_EQ(camera->stats().triangles, 2);
}

/// Two pictures from one page become one call where the one between them touches neither the later of them, and
/// stay two, drawn in their order, where it does: a wrong merge would draw the later picture beneath it.
TEST_F(RendererTest, CallsOfOnePageMergeOnlyPastWhatTheyDoNotTouch) {
    const Texture page = Texture::fromBitmap(framed(10, 1, GREEN, GREEN));
    struct Case {
        const char* name;
        Point first, between, last;
        int calls;
        std::initializer_list<Probe> probes;
    };
    const Case cases[] = {
        // The red square lies over the first picture alone: the last one moves up to the first, under nothing.
        {"apart", {0, 0}, {15, 15}, {60, 60}, 2, {{5, 5, GREEN}, {18, 18, RED}, {32, 32, RED}, {65, 65, GREEN}}},
        // It lies under the last: that one is drawn over it, after it.
        {"under", {0, 0}, {40, 40}, {50, 50}, 3, {{5, 5, GREEN}, {45, 45, RED}, {55, 55, GREEN}, {65, 65, GREEN}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        stage().removeChildren();
        show(make<Image>(page), each.first.x, each.first.y)->setSize(20, 20);
        show(make<Quad>(20, 20, RED), each.between.x, each.between.y);
        show(make<Image>(page), each.last.x, each.last.y)->setSize(20, 20);
        expectPicture(each.probes);
        EXPECT_EQ(camera->stats().drawCalls, each.calls);
    }
}

/// Four corners drawn as triangles of their own, which the painter never cuts.
class UncutQuad final : public DisplayObject {
public:
    explicit UncutQuad(const std::array<Vertex, 4>& corners, Texture texture = {})
        : _corners(corners), _texture(std::move(texture)) {}
    Rect localBounds() const override {
        const auto [left, right] = std::minmax(_corners[0].x, _corners[1].x);
        const auto [top, bottom] = std::minmax(_corners[0].y, _corners[2].y);
        return {left, top, right - left, bottom - top};
    }
    void paint(Painter& painter) override {
        const std::uint16_t indices[] = {0, 1, 2, 1, 3, 2};
        painter.drawTriangles(_texture, _corners, indices);
    }

private:
    std::array<Vertex, 4> _corners;
    Texture _texture;
};

/// The software renderer fills an upright rectangle fast only while it lies near the target, so a plain quad that
/// reaches far beyond its clip (the screen, or a parent's) is cut to it along each axis that its colour does not change
/// along, and only there, mirrored or not.
TEST_F(RendererTest, APlainQuadReachingFarBeyondItsClipIsCutToItWithTheSamePixels) {
    struct Case {
        const char* name;
        Rect area;
        bool fadesAcross;  // else down
        double scaleX;
        /// Whether it lies in a parent clipped to CLIP, and then is drawn within its clip's columns, and its rows.
        bool inClip;
        bool withinAcross;
        bool withinDown;
    };
    // In pixels, {20, 30, 120, 100}.
    constexpr Rect CLIP{10, 15, 60, 50};
    const Case cases[] = {
        {"fading across, tall", {20, -400, 50, 900}, true, 1, false, true, true},
        {"fading across, tall and mirrored", {80, -400, 50, 900}, true, -1, false, true, true},
        {"fading across, wide", {-400, 20, 900, 50}, true, 1, false, false, true},
        {"fading down, wide", {-400, 20, 900, 50}, false, 1, false, true, true},
        {"fading down, wide and mirrored", {500, 20, 900, 50}, false, -1, false, true, true},
        {"fading down, tall", {20, -400, 50, 900}, false, 1, false, true, false},
        {"fading across, tall, in a clip", {0, -400, 90, 900}, true, 1, true, false, true},
        {"fading down, wide and mirrored, in a clip", {500, 0, 900, 90}, false, -1, true, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        auto parent = show(make<Sprite>());
        if (each.inClip)
            parent->setClipRect(CLIP);
        const Rect clip =
            each.inClip ? Rect{CLIP.x * 2, CLIP.y * 2, CLIP.width * 2, CLIP.height * 2} : Rect{0, 0, 200, 200};
        const auto place = [&](Ref<DisplayObject> object) {
            object->setPosition(each.area.x, each.area.y);
            object->setScaleX(each.scaleX);
            parent->addChild(object);
        };

        auto quad = make<Quad>(each.area.width, each.area.height);
        each.fadesAcross ? quad->setHorizontalGradient(RED, 0.1, GREEN, 0.9)
                         : quad->setVerticalGradient(RED, 0.1, GREEN, 0.9);
        place(quad);
        Frame frame;
        stage().record(frame);
        const Rect drawn = frame.content.extent();
        const Bitmap cut = camera->capture();
        EXPECT_EQ(drawn.x >= clip.x && drawn.right() <= clip.right(), each.withinAcross);
        EXPECT_EQ(drawn.y >= clip.y && drawn.bottom() <= clip.bottom(), each.withinDown);

        std::array<Vertex, 4> corners;
        const float width = static_cast<float>(each.area.width), height = static_cast<float>(each.area.height);
        for (int i = 0; i < 4; ++i) {
            const bool right = i % 2 == 1, bottom = i >= 2;
            const bool last = each.fadesAcross ? right : bottom;
            corners[i] = {right ? width : 0, bottom ? height : 0, 0, 0, last ? GREEN : RED, last ? 0.9F : 0.1F};
        }
        quad->dispose();
        place(make<UncutQuad>(corners));
        const PictureDifference difference = pictureDifference(cut, camera->capture());
        // The colours along a cut edge are interpolated from other corners, so a shade may round the other way.
        EXPECT_LE(difference.largest, 1) << difference.pixels << " pixels";
        parent->dispose();
    }
}

/// Colours and alpha that change from texel to texel, ready multiplied.
Bitmap gradient(int side) {
    Bitmap bitmap(side, side);
    for (int i = 0; i < side * side; ++i) {
        const int x = i % side, y = i / side;
        const int alpha = 255 - (x + y) * 255 / (2 * side);
        const int straight[] = {x * 255 / side, y * 255 / side, (x * y) % 256, 255};
        for (int channel = 0; channel < 4; ++channel)
            bitmap.pixels[i * 4 + channel] = static_cast<std::uint8_t>((straight[channel] * alpha + 127) / 255);
    }
    return bitmap;
}

TEST_F(RendererTest, APageAtItsOwnScaleShowsItsOwnPixelsPlainOrTinted) {
    constexpr int SIDE = 32;
    const Bitmap page = gradient(SIDE);
    const Texture texture = Texture::fromBitmap(page, 2);
    // The tint as the painter sends it: the colour, multiplied by the alpha, in bytes.
    const std::pair<Color, std::array<int, 4>> tints[] = {{COLOR_WHITE, {255, 255, 255, 255}},
                                                          {0x80FF40, {64, 128, 32, 128}}};
    for (const auto& [color, tint] : tints) {
        auto image = show(make<Image>(texture), 10, 10);
        image->setColor(color);
        image->setAlpha(tint[3] == 255 ? 1 : 0.5);
        const Bitmap picture = camera->capture();
        int worst = 0;
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                const std::uint8_t* texel = &page.pixels[(y * SIDE + x) * 4];
                const double alpha = texel[3] * tint[3] / 255.0;
                const double beneath[] = {0, 0, 255};
                const Color seen = picture.colorAt(20 + x, 20 + y);
                const int shown[] = {redOf(seen), greenOf(seen), blueOf(seen)};
                for (int channel = 0; channel < 3; ++channel) {
                    const double exact = texel[channel] * tint[channel] / 255.0 + beneath[channel] * (1 - alpha / 255);
                    worst = std::max(worst, static_cast<int>(std::ceil(std::abs(shown[channel] - exact) - 0.5)));
                }
            }
        }
        EXPECT_LE(worst, 1) << std::hex << color;
        image->dispose();
    }
}

/// An opaque page whose every texel differs from its neighbours.
Bitmap opaqueNoise(int side) {
    Bitmap bitmap(side, side);
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        state = state * 1664525 + 1013904223;
        bitmap.pixels[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(state >> 24);
    }
    return bitmap;
}

/// A page drawn at its own scale on whole pixels is read texel for texel, which a software renderer does several times
/// faster than it filters, with the same pixels; half a pixel off or at any other scale it is filtered as before, also
/// in the frame after one that read it texel for texel.
TEST_F(RendererTest, APageOnWholePixelsAtItsOwnScaleIsReadTexelForTexel) {
    constexpr int SIDE = 32;
    const Bitmap page = opaqueNoise(SIDE);
    const auto image = show(make<Image>(Texture::fromBitmap(page, 2)));
    const auto texel = [&](int x, int y, int channel) {
        return static_cast<double>(
            page.pixels[(std::clamp(y, 0, SIDE - 1) * SIDE + std::clamp(x, 0, SIDE - 1)) * 4 + channel]);
    };
    // Where the image lies in pixels, and what the pixel at each column and row inside it shows of the page.
    using Shows = std::function<double(int x, int y, int channel)>;
    const std::tuple<const char*, Point, double, bool, Shows> cases[] = {
        {"on whole pixels", {10, 10}, 1, true, texel},
        {"half a pixel across",
         {10.25, 10},
         1,
         false,
         [&](int x, int y, int c) { return (texel(x, y, c) + texel(x + 1, y, c)) / 2; }},
        {"on whole pixels again", {20, 5}, 1, true, texel},
        {"twice its size",
         {10, 10},
         2,
         false,
         [&](int x, int y, int c) {
             const auto along = [](int at) { return std::pair{(at - 1) / 2, at % 2 == 0 ? 0.75 : 0.25}; };
             const auto [left, across] = along(x);
             const auto [top, down] = along(y);
             const double upper = texel(left, top, c) * (1 - across) + texel(left + 1, top, c) * across;
             const double lower = texel(left, top + 1, c) * (1 - across) + texel(left + 1, top + 1, c) * across;
             return upper * (1 - down) + lower * down;
         }},
    };
    for (const auto& [name, at, scale, texelForPixel, shows] : cases) {
        SCOPED_TRACE(name);
        image->setPosition(at);
        image->setScale(scale);
        const Bitmap picture = camera->capture();
        EXPECT_EQ(camera->stats().texelForPixelCalls, texelForPixel ? 1 : 0);
        const int left = static_cast<int>(std::ceil(at.x * 2)), top = static_cast<int>(std::ceil(at.y * 2));
        int worst = 0;
        // Inside the edges, which blend with the background.
        for (int y = 2; y < SIDE * scale - 2; ++y) {
            for (int x = 2; x < SIDE * scale - 2; ++x) {
                const Color seen = picture.colorAt(left + x, top + y);
                const int shown[] = {redOf(seen), greenOf(seen), blueOf(seen)};
                for (int channel = 0; channel < 3; ++channel)
                    worst = std::max(
                        worst, static_cast<int>(std::ceil(std::abs(shown[channel] - shows(x, y, channel)) - 0.5)));
            }
        }
        EXPECT_LE(worst, 1);
    }
}

/// A renderer builds each program when a frame first needs it, and the rest in frames with time to spare, one at a
/// time, those that the start and the lobby do not draw with only in a later run of such frames: what it draws then is
/// what a renderer that had built them all before draws, and once they are built no frame builds another.
TEST_F(RendererTest, ProgramsBuiltWhenFirstNeededDrawAsThoseBuiltBefore) {
    show(make<Image>(Texture::fromBitmap(opaqueNoise(16))), 2, 2);
    const Texture framedTexture = Texture::fromBitmap(framed(12, 3, RED, GREEN));
    show(make<Image>(framedTexture), 22, 2)->setColor(0x80FF40);
    show(make<Image>(framedTexture), 42, 2)->setFilter(ColorMatrix().hue(1));
    show(make<Quad>(12, 12, GREEN), 62, 2)->setAlpha(0.5);
    const auto card = show(make<Sprite>(), 20, 50);
    card->addChild(make<Quad>(20, 20, RED));
    card->setFilter(Glow{.color = GREEN, .alpha = 2, .blur = 2});
    Frame frame;
    stage().record(frame);

    StageCamera built;
    const auto spareFrames = [&built] {
        int programs = 0;
        for (int spare = 0; spare < 12; ++spare) {
            built.capture(Frame{.width = 2, .height = 2, .spareTime = true});
            EXPECT_LE(built.stats().programsBuilt, 1) << spare;
            programs += built.stats().programsBuilt;
        }
        return programs;
    };
    // The first frames with time to spare build five shape programs and the copy, the one that the first frame draws
    // with being built before it, and then make the first mipmaps; the next ones, after a frame with none, the other
    // three shape programs and a halo's two passes.
    EXPECT_EQ(spareFrames(), 6);
    built.capture(Frame{.width = 2, .height = 2});
    EXPECT_EQ(spareFrames(), 5);
    const Bitmap expected = built.capture(frame);
    EXPECT_EQ(built.stats().programsBuilt, 0);

    const std::vector<int> wantsBuilt = {1, 0, 0};
    for (std::size_t drawn = 0; drawn < wantsBuilt.size(); ++drawn) {
        const Bitmap picture = camera->capture(frame);
        EXPECT_EQ(std::min(camera->stats().programsBuilt, 1), wantsBuilt[drawn]) << drawn;
        EXPECT_EQ(picture.pixels, expected.pixels) << drawn;
    }
}

/// A renderer whose frames build programs as they need them, with no time to spare to build the rest, lets go of the
/// driver's compiler a second after it last built one, and builds the next program all the same.
TEST_F(RendererTest, TheCompilerGoesASecondAfterTheLastProgramBuilt) {
    const Texture framedTexture = Texture::fromBitmap(framed(12, 3, RED, GREEN));
    show(make<Image>(framedTexture), 2, 2);
    Frame plain;
    stage().record(plain);
    show(make<Image>(framedTexture), 22, 2)->setFilter(ColorMatrix().hue(1));
    Frame recolored;
    stage().record(recolored);
    const Bitmap expected = StageCamera().capture(recolored);

    StageCamera built;
    std::vector<int> releasedAfter;
    for (int drawn = 0; drawn <= 130; ++drawn) {
        built.capture(drawn < 70 ? plain : recolored);
        if (built.stats().compilerReleased)
            releasedAfter.push_back(drawn);
    }
    // The plain picture is drawn with the program that the renderer is made with; the first recoloured one builds one.
    EXPECT_EQ(releasedAfter, (std::vector<int>{59, 130}));
    EXPECT_EQ(built.capture(recolored).pixels, expected.pixels);
}

/// A page that is loaded when first drawn, as the game's are, and counts its loads.
struct LoadedPage {
    explicit LoadedPage(Bitmap bitmap)
        : page(std::make_shared<TexturePage>(TexturePage::Loader([this, bitmap](bool) {
              ++loads;
              return bitmap;
          }))),
          texture({.page = page, .width = bitmap.width / 2.0, .height = bitmap.height / 2.0, .opaque = true}) {}

    int loads = 0;
    std::shared_ptr<TexturePage> page;
    Texture texture;
};

/// The largest difference of any channel in the top left `side` pixels from `exact`, which gives what a channel of the
/// page's texel shows as over the background's.
int worstMiss(const Bitmap& picture, const Bitmap& page, int side,
              const std::function<double(const std::uint8_t* texel, int channel, double beneath)>& exact) {
    const double beneath[] = {0, 0, 255};
    int worst = 0;
    for (int i = 0; i < side * side; ++i) {
        const int x = i % side, y = i / side;
        const Color seen = picture.colorAt(x, y);
        const int shown[] = {redOf(seen), greenOf(seen), blueOf(seen)};
        const std::uint8_t* texel = &page.pixels[(y * page.width + x) * 4];
        for (int channel = 0; channel < 3; ++channel) {
            const double expected = exact(texel, channel, beneath[channel]);
            worst = std::max(worst, static_cast<int>(std::ceil(std::abs(shown[channel] - expected) - 0.5)));
        }
    }
    return worst;
}

double itself(const std::uint8_t* texel, int channel, double /*beneath*/) {
    return texel[channel];
}

/// What a channel of an opaque texel shows once recoloured by `matrix`, for `worstMiss`.
std::function<double(const std::uint8_t*, int, double)> recolouredBy(const ColorMatrix& matrix) {
    return [matrix](const std::uint8_t* p, int c, double) {
        const float* row = &matrix.cells[static_cast<std::size_t>(c) * 4];
        return std::clamp(row[0] * p[0] + row[1] * p[1] + row[2] * p[2] + row[3] * 255.0, 0.0, 255.0);
    };
}

/// A page held blue-first stays so when it is tinted, faded or blended, and shows within a shade of what it would; a
/// colour matrix turns it back, as the software renderer's fast path gets that wrong, and read only plainly for a while
/// it is held blue-first again. Neither turn reads its file again.
TEST_F(RendererTest, APageIsHeldBlueFirstThroughTintsAndBlendsButNotARecolouring) {
    constexpr int SIDE = 200;
    constexpr int MOST_FRAMES_TO_TURN = 200;
    constexpr double HALF = 128.0 / 255;  // an alpha of 0.5, in a vertex's byte
    const Bitmap noise = opaqueNoise(SIDE);
    const ColorMatrix grey = ColorMatrix().saturation(-1);
    struct Case {
        std::function<void(Image&)> change;
        std::function<double(const std::uint8_t* texel, int channel, double beneath)> exact;
        /// A picture recoloured over the screen is copied from a layer, which is a page held blue-first of its own.
        bool turnsBack = false;
    };
    const Case cases[] = {
        {[](Image& image) { image.setColor(0x80FF40); },
         [](const std::uint8_t* p, int c, double) {
             return p[c] * std::array{0x80, 0xFF, 0x40}[c] / 255.0;
         }},
        {[](Image& image) { image.setAlpha(0.5); },
         [&](const std::uint8_t* p, int c, double b) { return p[c] * HALF + b * (1 - HALF); }},
        {[](Image& image) { image.setBlendMode(BlendMode::Add); },
         [](const std::uint8_t* p, int c, double b) { return std::min(p[c] + b, 255.0); }},
        {[](Image& image) { image.setBlendMode(BlendMode::Multiply); },
         [](const std::uint8_t* p, int c, double b) { return p[c] * b / 255; }},
        {[&](Image& image) { image.setFilter(grey); }, recolouredBy(grey), true},
    };
    for (const Case& each : cases) {
        LoadedPage loaded(noise);
        auto image = show(make<Image>(loaded.texture));
        EXPECT_EQ(worstMiss(camera->capture(), noise, SIDE, itself), 0);
        EXPECT_EQ(camera->stats().blueFirstCalls, 1);

        each.change(*image);
        EXPECT_LE(worstMiss(camera->capture(), noise, SIDE, each.exact), 1);
        EXPECT_EQ(camera->stats().blueFirstCalls, 1);
        EXPECT_EQ(camera->stats().pagesTurned, each.turnsBack ? 1 : 0);

        image->dispose();
        image = show(make<Image>(loaded.texture));
        EXPECT_EQ(worstMiss(camera->capture(), noise, SIDE, itself), 0);
        int frames = 1;
        for (; camera->stats().blueFirstCalls == 0 && frames < MOST_FRAMES_TO_TURN; ++frames)
            camera->capture();
        EXPECT_EQ(frames > 1, each.turnsBack);
        EXPECT_LT(frames, MOST_FRAMES_TO_TURN);
        EXPECT_EQ(worstMiss(camera->capture(), noise, SIDE, itself), 0);
        EXPECT_EQ(camera->stats().blueFirstCalls, 1);
        EXPECT_EQ(loaded.loads, 1);
        image->dispose();
    }
}

/// A picture held blue-first is turned a few rows at a time on its way to the GPU, and so is what is written into it
/// later: over more rows than go at once, and across where one lot ends, each row shows in its place.
TEST_F(RendererTest, APictureHeldBlueFirstShowsEveryRowOfItAndOfWhatIsWrittenIntoIt) {
    constexpr int SIDE = 75;
    constexpr int PATCH = 40;
    constexpr int PATCH_TOP = 20;
    constexpr int MOST_FRAMES_TO_TURN = 200;
    Bitmap shown = opaqueNoise(SIDE);
    const Texture texture = Texture::fromBitmap(shown, 2);
    show(make<Image>(texture));
    int frames = 0;
    for (camera->capture(); camera->stats().blueFirstCalls == 0 && frames < MOST_FRAMES_TO_TURN; ++frames)
        camera->capture();
    ASSERT_EQ(camera->stats().blueFirstCalls, 1);
    EXPECT_EQ(worstMiss(camera->capture(), shown, SIDE, itself), 0);

    // Unlike the rows that it replaces.
    Bitmap patch = opaqueNoise(PATCH);
    for (std::size_t i = 0; i < patch.pixels.size(); ++i)
        patch.pixels[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(255 - patch.pixels[i]);
    texture.region().page->write(0, PATCH_TOP, patch);
    for (int y = 0; y < PATCH; ++y)
        std::ranges::copy_n(patch.pixels.begin() + y * PATCH * 4, PATCH * 4,
                            shown.pixels.begin() + (PATCH_TOP + y) * SIDE * 4);
    const Bitmap picture = camera->capture();
    EXPECT_EQ(camera->stats().blueFirstCalls, 1);
    EXPECT_EQ(worstMiss(picture, shown, SIDE, itself), 0);
}

/// A picture recoloured over much of the screen is recoloured once into a layer and copied from then on, with the
/// pixels that strips of it recoloured as they are drawn show; one that fades or lies between pixels is drawn as it is.
TEST_F(RendererTest, ALargeRecolouredPictureIsRecolouredOnceWithTheSamePixels) {
    constexpr int SIDE = 200;
    constexpr int STRIPS = 5;
    LoadedPage loaded(opaqueNoise(SIDE));
    const ColorMatrix grey = ColorMatrix().saturation(-0.7).brightness(0.1);
    const auto recoloured = [&](double alpha, double x) {
        auto picture = show(make<Sprite>(), x);
        for (int strip = 0; strip < STRIPS; ++strip) {
            const double width = 100.0 / STRIPS;
            auto image = picture->addChild(make<Image>(loaded.texture.part({strip * width, 0, width, 100})));
            image->setX(strip * width);
            image->setAlpha(alpha);
            image->setFilter(grey);
        }
        const Bitmap shown = camera->capture();
        picture->dispose();
        return shown;
    };
    for (const auto& [alpha, x] : {std::pair{1.0, 0.0}, std::pair{0.6, 0.0}, std::pair{1.0, 0.3}}) {
        SCOPED_TRACE(testing::Message() << "alpha " << alpha << " at " << x);
        const Bitmap byStrips = recoloured(alpha, x);
        auto image = show(make<Image>(loaded.texture), x);
        image->setAlpha(alpha);
        image->setFilter(grey);
        const PictureDifference first = pictureDifference(byStrips, camera->capture());
        EXPECT_LE(first.largest, 1) << first.pixels << " pixels";
        EXPECT_EQ(camera->stats().layersDrawn, alpha == 1 && x == 0 ? 1 : 0);
        for (int frame = 0; frame < 40; ++frame)
            camera->capture();
        EXPECT_EQ(camera->stats().layersDrawn, 0);
        const PictureDifference later = pictureDifference(byStrips, camera->capture());
        EXPECT_LE(later.largest, 1) << later.pixels << " pixels";
        image->dispose();
    }
}

/// A picture recoloured into a layer lets go of its loaded page once the layer is drawn, as nothing else reads it, and
/// shows the same from the layer; recoloured anew, it reads the file again, and doing so soon after, keeps it from
/// then.
TEST_F(RendererTest, ARecolouredPictureLetsGoOfItsPageOnceDrawnUntilItChangesSoonAfter) {
    constexpr int SIDE = 200;
    const Bitmap noise = opaqueNoise(SIDE);
    LoadedPage loaded(noise);
    const auto image = show(make<Image>(loaded.texture));
    const ColorMatrix first = ColorMatrix().saturation(-0.7);
    image->setFilter(first);
    EXPECT_LE(worstMiss(camera->capture(), noise, SIDE, recolouredBy(first)), 1);
    EXPECT_EQ(camera->stats().pagesReleased, 1);
    for (int frame = 0; frame < 10; ++frame)
        camera->capture();
    EXPECT_LE(worstMiss(camera->capture(), noise, SIDE, recolouredBy(first)), 1);
    EXPECT_EQ(loaded.loads, 1);

    for (const ColorMatrix& next : {ColorMatrix().saturation(-0.3), ColorMatrix().brightness(0.2)}) {
        image->setFilter(next);
        EXPECT_LE(worstMiss(camera->capture(), noise, SIDE, recolouredBy(next)), 1);
        EXPECT_EQ(camera->stats().pagesReleased, 0);
        EXPECT_EQ(loaded.loads, 2);
    }
}

/// Frames that begin with the same calls for a while, which fill the screen well over once, draw those from one picture
/// of them, copied without blending, with the pixels that drawing them afresh gives; whatever moves over them is drawn
/// over it as before, and a change to them shows in the very next frame. A fleeting object over them keeps any from
/// being held.
TEST_F(RendererTest, WhatFramesBeginWithAlikeIsDrawnFromOnePictureWithTheSamePixels) {
    LoadedPage loaded(opaqueNoise(200));
    const auto ground = show(make<Image>(loaded.texture));
    ground->setFilter(ColorMatrix().saturation(-0.7));
    const auto veil = show(make<Image>(Texture::fromBitmap(framed(20, 4, RED, GREEN))));
    veil->setWidth(100);
    veil->setHeight(100);
    veil->setAlpha(0.5);
    const auto mover = show(make<Quad>(10, 10, COLOR_WHITE), 5, 5);
    mover->setAlpha(0.7);

    // Each frame as a window would draw it: the mover a little further on every time.
    Frame frame;
    const auto drawNext = [&](std::size_t held, std::size_t calls, int layersDrawn) {
        mover->setX(mover->x() + 3);
        stage().record(frame);
        EXPECT_EQ(stage().backdrop().heldCalls(), held);
        EXPECT_EQ(frame.content.calls.size(), calls);
        const Bitmap shown = camera->capture(frame);
        EXPECT_EQ(camera->stats().layersDrawn, layersDrawn);
        const PictureDifference difference = pictureDifference(paintedAfresh(), shown);
        EXPECT_LE(difference.largest, 1) << difference.pixels << " pixels";
    };
    for (int still = 0; still < HeldBackdrop::STILL_FRAMES; ++still) {
        SCOPED_TRACE(still);
        drawNext(0, 3, still == 0 ? 1 : 0);
    }
    // The picture is drawn once, and the ground's layer in it is not drawn again.
    drawNext(2, 2, 1);
    drawNext(2, 2, 0);
    drawNext(2, 2, 0);
    veil->setAlpha(0.4);
    drawNext(0, 3, 0);
    // Nothing is held while a fleeting object is drawn, however long the frames stay alike, and once it is gone the
    // picture comes at once.
    mover->setFleeting(true);
    for (int still = 0; still <= HeldBackdrop::STILL_FRAMES; ++still)
        drawNext(0, 3, 0);
    mover->setFleeting(false);
    drawNext(2, 2, 1);
}

/// The picture of what frames begin with lets go of the pages and layers that only it reads once it is drawn, before it
/// is turned blue-first: while it holds still nothing is loaded, and once what it holds changes its pages are read
/// again, with the pixels that drawing afresh gives either way.
TEST_F(RendererTest, APictureOfWhatFramesBeginWithHoldsNoneOfItsPagesBesideIt) {
    constexpr int SIDE = 200;
    LoadedPage ground(opaqueNoise(SIDE));
    show(make<Image>(ground.texture))->setFilter(ColorMatrix().saturation(-0.7));
    // Half clear, so that the ground shows through.
    Bitmap rows = opaqueNoise(SIDE);
    for (int i = 0; i < SIDE * SIDE / 2; ++i)
        std::fill_n(rows.pixels.begin() + i * 4, 4, 0);
    LoadedPage over(rows);
    const auto veil = show(make<Image>(Texture({.page = over.page, .width = 100, .height = 100})));
    Frame frame;
    const auto drawNext = [&] {
        stage().record(frame);
        return camera->capture(frame);
    };
    const auto expectAlike = [](const Bitmap& drawn, const Bitmap& held) {
        const PictureDifference difference = pictureDifference(drawn, held);
        EXPECT_LE(difference.largest, 1) << difference.pixels << " pixels";
    };
    const Bitmap afresh = drawNext();
    EXPECT_EQ(camera->stats().pagesReleased, 1) << "the ground's page, once recoloured";
    for (int still = 1; still < HeldBackdrop::STILL_FRAMES; ++still)
        drawNext();
    expectAlike(afresh, drawNext());
    EXPECT_EQ(stage().backdrop().heldCalls(), 2U);
    EXPECT_EQ(camera->stats().pagesReleased, 2) << "the recoloured ground and the veil";
    for (int later = 0; later < 10; ++later)
        expectAlike(afresh, drawNext());
    EXPECT_EQ(std::pair(ground.loads, over.loads), std::pair(1, 1));

    // Moved, the veil and the ground are drawn afresh, which reads them again, and then held again.
    veil->setX(2);
    const Bitmap moved = drawNext();
    EXPECT_EQ(stage().backdrop().heldCalls(), 0U);
    EXPECT_EQ(std::pair(ground.loads, over.loads), std::pair(2, 2));
    for (int still = 1; still < HeldBackdrop::STILL_FRAMES; ++still)
        drawNext();
    expectAlike(moved, drawNext());
    EXPECT_EQ(stage().backdrop().heldCalls(), 2U);
}

/// What holds still only now and then, as a light that pulses, is taken into the picture of what frames begin with once
/// it has held still for a while; given up again soon after, it waits twice as long to be taken in again.
TEST_F(RendererTest, APictureOfWhatFramesBeginWithWaitsLongerForWhatItGaveUpSoon) {
    show(make<Image>(Texture::fromBitmap(opaqueNoise(200))));
    const auto pulse = show(make<Quad>(20, 20, COLOR_WHITE), 10, 10);
    pulse->setAlpha(0.5);
    Frame frame;
    const auto heldAfter = [&](int frames) {
        for (int drawn = 0; drawn < frames; ++drawn)
            stage().record(frame);
        return stage().backdrop().heldCalls();
    };
    // Still from the first frame, the pulse is held with the ground, and given up as it changes.
    EXPECT_EQ(heldAfter(HeldBackdrop::STILL_FRAMES + 1), 2U);
    pulse->setAlpha(0.6);
    EXPECT_EQ(heldAfter(1), 1U);
    // Still for a little longer than a picture already shown waits at first, it is not taken in again.
    EXPECT_EQ(heldAfter(HeldBackdrop::STEADY_FRAMES + 5), 1U);
    pulse->setAlpha(0.7);
    EXPECT_EQ(heldAfter(2 * HeldBackdrop::STEADY_FRAMES - 1), 1U);
    EXPECT_EQ(heldAfter(2), 2U);
}

/// A picture of what frames begin with that takes in more of what holds still begins with all that it held, which is
/// copied from it rather than drawn again: the pages that it was drawn from are not read again, and the pixels are
/// those that drawing afresh gives.
TEST_F(RendererTest, APictureThatTakesInMoreCopiesWhatItHeldAndReadsNoneOfItsPagesAgain) {
    LoadedPage ground(opaqueNoise(200));
    // Over the stage twice, as a backdrop that reaches beyond it.
    show(make<Image>(ground.texture))->setScale(2);
    const auto pulse = show(make<Quad>(20, 20, COLOR_WHITE), 10, 10);
    pulse->setAlpha(0.5);
    Frame frame;
    Bitmap shown;
    const auto drawFrame = [&] {
        stage().record(frame);
        shown = camera->capture(frame);
        return stage().backdrop().heldCalls();
    };
    for (int still = 0; still <= HeldBackdrop::STILL_FRAMES; ++still)
        drawFrame();
    pulse->setAlpha(0.6);
    ASSERT_EQ(drawFrame(), 1U);
    const int loads = ground.loads;
    int frames = 0;
    while (drawFrame() < 2 && frames < 8 * HeldBackdrop::STEADY_FRAMES)
        ++frames;
    ASSERT_EQ(stage().backdrop().heldCalls(), 2U);
    EXPECT_EQ(camera->stats().layersDrawn, 1);
    EXPECT_EQ(ground.loads, loads);
    const PictureDifference difference = pictureDifference(paintedAfresh(), shown);
    EXPECT_LE(difference.largest, 1) << difference.pixels << " pixels";
}

/// A frame that reads a page both plainly and minified holds it as the slower call needs; the plain one, which covers
/// the stage, draws its pixels exactly either way, and the minified one as though the page had never been blue-first.
TEST_F(RendererTest, APageReadPlainlyAndMinifiedInOneFrameIsLoadedOnceAndDrawnRight) {
    constexpr int SIDE = 200;
    constexpr int PLAIN_SIDE = 100;
    const Bitmap noise = opaqueNoise(SIDE);
    LoadedPage loaded(noise);
    show(make<Image>(loaded.texture));
    const auto small = show(make<Image>(loaded.texture), 60, 60);
    small->setScale(0.25);
    const Bitmap first = camera->capture();
    EXPECT_EQ(worstMiss(first, noise, PLAIN_SIDE, itself), 0);
    EXPECT_EQ(camera->stats().blueFirstCalls, 0);
    EXPECT_EQ(camera->stats().pagesUploaded, 1);

    small->setVisible(false);
    for (int frame = 0; frame < 200 && camera->stats().blueFirstCalls == 0; ++frame)
        camera->capture();
    EXPECT_EQ(camera->stats().blueFirstCalls, 1);
    small->setVisible(true);
    const Bitmap again = camera->capture();
    EXPECT_EQ(camera->stats().blueFirstCalls, 0);
    EXPECT_EQ(camera->stats().pagesTurned, 1);
    EXPECT_EQ(camera->stats().pagesUploaded, 0);
    EXPECT_EQ(loaded.loads, 1);
    EXPECT_EQ(again.pixels, first.pixels);
}

/// A picture drawn from its page's mipmaps leaves the next one from the page to be read as the painter judged it: one
/// squeezed along a side alone is read from its raster, the same whatever was drawn before it, and not from a smaller
/// copy, which would take in its neighbours on a page.
TEST_F(RendererTest, APictureIsReadTheSameAfterOneReadFromMipmaps) {
    constexpr int SQUEEZED_FROM = 100;  // pixels
    LoadedPage loaded(opaqueNoise(200));
    const auto small = show(make<Image>(loaded.texture));
    small->setScale(0.25);
    const auto squeezed = show(make<Image>(loaded.texture), 50);
    squeezed->setScale(0.4, 1);
    small->setVisible(false);
    const Bitmap alone = camera->capture();
    small->setVisible(true);
    const Bitmap after = camera->capture();
    int differ = 0;
    for (int y = 0; y < alone.height; ++y) {
        for (int x = SQUEEZED_FROM; x < alone.width; ++x)
            differ += alone.colorAt(x, y) != after.colorAt(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differ, 0);
    Frame frame;
    stage().record(frame);
    ASSERT_EQ(frame.content.calls.size(), 2U);
    EXPECT_TRUE(frame.content.calls[0].minified);
    EXPECT_FALSE(frame.content.calls[1].minified);
}

/// A page read otherwise now and then is not turned to and fro: turned back soon after it was held blue-first, it waits
/// longer each time; held so for long, it waits as little as at first. Turned back soon after for a frame that reads
/// its mipmaps, it keeps them and stays red-first, where each turn would hold both forms of it at once.
TEST_F(RendererTest, APageTurnedBackSoonWaitsLongerToBeBlueFirstAgain) {
    constexpr int MOST_FRAMES = 2000;
    constexpr int STEADY_FRAMES = 700;
    constexpr int FRAMES_KEPT = 200;
    LoadedPage loaded(opaqueNoise(200));
    show(make<Image>(loaded.texture));
    // Recoloured and faded, it is read from the page itself rather than from a layer of its own, and each frame reads
    // the page rather than a held picture of what it begins with.
    show(make<Sprite>())->setFleeting(true);
    const auto recoloured = show(make<Image>(loaded.texture), 60, 60);
    recoloured->setFilter(ColorMatrix().saturation(-1));
    recoloured->setAlpha(0.5);
    recoloured->setScale(0.6);
    const auto framesToBlueFirst = [&] {
        camera->capture();
        recoloured->setVisible(false);
        int frames = 0;
        for (; camera->stats().blueFirstCalls == 0 && frames < MOST_FRAMES; ++frames)
            camera->capture();
        recoloured->setVisible(true);
        return frames;
    };
    const int first = framesToBlueFirst();
    const int soonAfter = framesToBlueFirst();
    EXPECT_GT(soonAfter, first);
    EXPECT_LT(soonAfter, MOST_FRAMES);
    recoloured->setVisible(false);
    for (int frame = 0; frame < STEADY_FRAMES; ++frame)
        camera->capture();
    recoloured->setVisible(true);
    EXPECT_EQ(framesToBlueFirst(), first);

    recoloured->setVisible(false);
    const auto small = show(make<Image>(loaded.texture), 60, 60);
    small->setScale(0.25);
    camera->capture();
    EXPECT_EQ(camera->stats().pagesTurned, 1);
    small->setVisible(false);
    for (int frame = 0; frame < FRAMES_KEPT; ++frame) {
        camera->capture();
        ASSERT_EQ(camera->stats().blueFirstCalls, 0) << frame;
        ASSERT_EQ(camera->stats().pagesTurned, 0) << frame;
    }
    EXPECT_EQ(loaded.loads, 1);
}

/// A layer that cannot be held blue-first, as none drawn with a halo can, is drawn again only when it changes, however
/// plainly it is read.
TEST_F(RendererTest, ALayerThatCannotBeBlueFirstIsNotDrawnAgainForAskingIt) {
    Layer layer{Rect(0, 0, 200, 200)};
    layer.halo = Halo{.spread = 2};
    const auto page = std::make_shared<TexturePage>(std::move(layer));
    show(make<Image>(Texture({.page = page, .width = 100, .height = 100, .opaque = true})));
    camera->capture();
    EXPECT_EQ(camera->stats().layersDrawn, 1);
    for (int frame = 0; frame < 3; ++frame) {
        camera->capture();
        EXPECT_EQ(camera->stats().layersDrawn, 0);
        EXPECT_EQ(camera->stats().blueFirstCalls, 0);
    }
}

/// Pages are turned off screen, before the window is drawn, and a halo's passes leave the lists' vertices as they were:
/// each frame the window shows what a capture of it by another renderer shows, a blue-first page filtered into it to
/// within a few shades.
TEST_F(RendererTest, TheWindowShowsWhatACaptureShowsWhilePagesTurn) {
    constexpr int SIDE = 200;
    constexpr int FEW_SHADES = 4;
    constexpr int MOST_FRAMES = 200;
    GlSurface window("", SIDE, SIDE);
    LoadedPage loaded(opaqueNoise(SIDE));
    const auto image = show(make<Image>(loaded.texture), 0.3, 0.6);
    const auto card = show(make<Sprite>(), 60, 60);
    card->addChild(make<Quad>(20, 20, RED));
    int glow = 0;
    // Draws a frame on the window, with the halo drawn again, and gives what it cost.
    const auto drawAndCompare = [&] {
        card->setFilter(Glow{.color = GREEN, .alpha = 2.0 + glow++ % 2, .blur = 2});
        Frame frame;
        stage().record(frame);
        window.renderer().render(frame);
        const RenderStats drawn = window.renderer().stats();
        Bitmap shown(SIDE, SIDE);
        glReadPixels(0, 0, SIDE, SIDE, GL_RGBA, GL_UNSIGNED_BYTE, shown.pixels.data());
        const Bitmap captured = camera->capture();
        int worst = 0;
        for (int y = 0; y < SIDE; ++y) {
            // The window counts its rows from the bottom.
            const std::uint8_t* row = &shown.pixels[static_cast<std::size_t>(SIDE - 1 - y) * SIDE * 4];
            for (int i = 0; i < SIDE * 4; ++i) {
                if (i % 4 != 3)
                    worst = std::max(worst, std::abs(row[i] - captured.pixels[y * SIDE * 4 + i]));
            }
        }
        EXPECT_LE(worst, FEW_SHADES);
        return drawn;
    };
    EXPECT_EQ(drawAndCompare().blueFirstCalls, 1);
    // Held so for long, and then shown a quarter of its size, it is read from its mipmaps.
    constexpr int STEADY_FRAMES = 700;
    for (int frames = 0; frames < STEADY_FRAMES; ++frames) {
        Frame frame;
        stage().record(frame);
        window.renderer().render(frame);
    }
    image->setScale(0.25);
    EXPECT_EQ(drawAndCompare().pagesTurned, 1);
    image->setScale(1);
    int frames = 0;
    RenderStats drawn;
    do {
        drawn = drawAndCompare();
    } while (drawn.pagesTurned == 0 && ++frames < MOST_FRAMES);
    EXPECT_LT(frames, MOST_FRAMES);
    EXPECT_EQ(drawn.blueFirstCalls, 1);
    EXPECT_EQ(drawn.layersDrawn, 1);
    // Once for each renderer.
    EXPECT_EQ(loaded.loads, 2);
}

/// A new scene lets go on the GPU of the loaded pages that its first frame does not read, and only of those: a page
/// that it reads then stays for as long as frames read it and ten seconds' worth of frames after, as a bitmap, whose
/// pixels are at hand, does for good. A page let go of is loaded again when it is drawn again, and shows its own
/// pixels.
TEST_F(RendererTest, ANewSceneLetsGoOfTheLoadedPagesThatItsFirstFrameDoesNotRead) {
    constexpr int IDLE_FRAMES = 600;
    constexpr int SIDE = 100;
    const Bitmap noise = opaqueNoise(2 * SIDE);
    LoadedPage unread(noise);
    LoadedPage read(opaqueNoise(SIDE));
    LoadedPage glimpsed(opaqueNoise(SIDE / 2));
    const Texture bitmap = Texture::fromBitmap(framed(20, 0, 0, GREEN));
    const auto unreadImage = show(make<Image>(unread.texture));
    show(make<Image>(read.texture), 60, 0);
    const auto glimpsedImage = show(make<Image>(glimpsed.texture), 60, 60);
    const auto bitmapImage = show(make<Image>(bitmap), 0, 60);
    // Each frame is drawn afresh, with nothing held: a picture of what frames begin with lets go of its pages itself.
    show(make<Sprite>())->setFleeting(true);
    camera->capture();

    stage().beginScene();
    unreadImage->setVisible(false);
    bitmapImage->setVisible(false);
    camera->capture();
    glimpsedImage->setVisible(false);
    EXPECT_EQ(camera->stats().pagesReleased, 1);
    const auto releasedOver = [&](int frames) {
        int released = 0;
        for (int frame = 0; frame < frames; ++frame) {
            camera->capture();
            released += camera->stats().pagesReleased;
        }
        return released;
    };
    EXPECT_EQ(releasedOver(IDLE_FRAMES - 1), 0);
    EXPECT_EQ(releasedOver(IDLE_FRAMES), 1) << "the glimpsed page, gone unread";
    EXPECT_EQ(releasedOver(2 * IDLE_FRAMES), 0) << "the page read all along";

    for (const auto& image : {unreadImage, glimpsedImage, bitmapImage})
        image->setVisible(true);
    const Bitmap picture = camera->capture();
    EXPECT_EQ(worstMiss(picture, noise, SIDE, itself), 0);
    EXPECT_EQ(camera->stats().pagesUploaded, 2);
    EXPECT_EQ(std::tuple(unread.loads, read.loads, glimpsed.loads), std::tuple(2, 1, 2));
    expectPicture({{5, 65, GREEN}});
}

/// A layer that the new scene's first moments do not draw keeps its picture, but not its content's loaded page: drawn
/// again only to be held blue-first, it loads the page again, and shows its pixels.
TEST_F(RendererTest, ALayerTurnedAfterItsPageWasLetGoOfLoadsItAgain) {
    constexpr int MOST_FRAMES = 1000;
    constexpr int SIDE = 200;
    const Bitmap noise = opaqueNoise(SIDE);
    LoadedPage inner(noise);
    DrawList content;
    Painter(content, SIDE, SIDE, 2).draw(*make<Image>(inner.texture));
    const auto layer = std::make_shared<TexturePage>(Layer{Rect(0, 0, SIDE, SIDE), std::move(content)});
    const auto image = show(make<Image>(Texture({.page = layer, .width = 100, .height = 100, .opaque = true})));
    image->setColor(0x80FF40);
    camera->capture();
    EXPECT_EQ(camera->stats().layersDrawn, 1);

    stage().beginScene();
    image->setVisible(false);
    int frames = 0;
    for (; camera->stats().pagesReleased == 0 && frames < MOST_FRAMES; ++frames)
        camera->capture();
    EXPECT_EQ(camera->stats().pagesReleased, 1);
    image->setVisible(true);
    image->setColor(COLOR_WHITE);
    for (frames = 0; camera->stats().blueFirstCalls == 0 && frames < MOST_FRAMES; ++frames)
        camera->capture();
    EXPECT_EQ(camera->stats().blueFirstCalls, 1);
    EXPECT_EQ(worstMiss(camera->capture(), noise, SIDE, itself), 0);
    EXPECT_EQ(inner.loads, 2);
}

/// The pages that a layer drawn in the new scene holds are kept with it, though only a change of the layer reads them:
/// drawing it anew then loads no file.
TEST_F(RendererTest, ANewSceneKeepsThePagesOfTheLayersItDraws) {
    // Longer than a page that no frame reads is kept.
    constexpr int SETTLED = 1300;
    constexpr int SIDE = 200;
    LoadedPage inner(opaqueNoise(SIDE));
    const auto card = show(make<Sprite>());
    const auto face = card->addChild(make<Image>(inner.texture));
    card->setFilter(DropShadow{.distance = 10, .color = GREEN, .alpha = 1, .blur = 0.5});
    camera->capture();
    EXPECT_EQ(camera->stats().layersDrawn, 1);

    stage().beginScene();
    int released = 0;
    for (int frame = 0; frame < SETTLED; ++frame) {
        camera->capture();
        released += camera->stats().pagesReleased;
    }
    EXPECT_EQ(released, 0);
    face->setX(3);
    camera->capture();
    EXPECT_EQ(camera->stats().layersDrawn, 1);
    EXPECT_EQ(inner.loads, 1);
}

#ifdef __GLIBC__
/// Bytes that the allocator has handed out, the software renderer's textures among them. The address checker has an
/// allocator of its own, which counts them apart from the freed blocks that it keeps aside to catch their later use.
std::size_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 figures = mallinfo2();
    return figures.uordblks + figures.hblkhd;
#endif
}

/// Opaque black, with every fourth column white: a quarter white in every block of four by four texels.
Bitmap everyFourthColumn(int side) {
    Bitmap bitmap(side, side);
    for (int i = 0; i < side * side; ++i) {
        const std::uint8_t shade = i % side % 4 == 0 ? 255 : 0;
        std::fill_n(bitmap.pixels.begin() + i * 4, 3, shade);
        bitmap.pixels[i * 4 + 3] = 255;
    }
    return bitmap;
}

/// A new scene lets go of the old one's pages before it reads its own, so that the two are never held at once: as the
/// new scene's page is read, the game holds no more than as the old one's was.
TEST_F(RendererTest, ANewSceneLetsGoOfTheOldPagesBeforeItLoadsItsOwn) {
    constexpr int SIDE = 1024;
    constexpr std::size_t PIXEL_BYTES = std::size_t{SIDE} * SIDE * 4;
    const Bitmap noise = opaqueNoise(SIDE);
    // At its first reading: a page let go of and read again later is read beside whatever is held then.
    const auto heldAtLoad = [](const Bitmap& bitmap, std::size_t& held) {
        const auto page = std::make_shared<TexturePage>(TexturePage::Loader([&bitmap, &held](bool) {
            held = held == 0 ? heapInUse() : held;
            return bitmap;
        }));
        return Texture({.page = page, .width = bitmap.width / 2.0, .height = bitmap.height / 2.0, .opaque = true});
    };
    {
        // The driver's own workings for such a page, built once.
        LoadedPage first(noise);
        const auto firstImage = show(make<Image>(first.texture));
        camera->capture();
        firstImage->dispose();
        camera->capture();
    }
    const Bitmap small = opaqueNoise(8);
    // The driver frees a texture let go of only once the batch of drawings that last read it is reused, which on a busy
    // machine now and then comes after the next page is read: a game that reads the new page beside the old one does
    // so every time, so the scenes are changed a few times and one change without the old page held is enough.
    constexpr int TRIES = 3;
    std::size_t leastOver = std::numeric_limits<std::size_t>::max();
    for (int tried = 0; tried < TRIES && leastOver >= PIXEL_BYTES / 2; ++tried) {
        stage().beginScene();
        std::size_t atOld = 0;
        const auto oldImage = show(make<Image>(heldAtLoad(noise, atOld)));
        std::size_t atSmall = 0;
        const auto smallImage = show(make<Image>(heldAtLoad(small, atSmall)), 90, 90);
        camera->capture();

        stage().beginScene();
        oldImage->dispose();
        std::size_t own = 0;
        const auto ownImage = show(make<Image>(heldAtLoad(noise, own)));
        stage().addChild(smallImage);
        camera->capture();
        leastOver = std::min(leastOver, own > atOld ? own - atOld : 0);
        EXPECT_EQ(worstMiss(camera->capture(), noise, 150, itself), 0);
        ownImage->dispose();
        smallImage->dispose();
    }
    EXPECT_LT(leastOver, PIXEL_BYTES / 2);
}

/// The names of the textures that the driver holds.
std::vector<GLuint> liveTextures() {
    constexpr GLuint NAMES_LOOKED_AT = 4096;
    std::vector<GLuint> live;
    for (GLuint name = 1; name < NAMES_LOOKED_AT; ++name) {
        if (glIsTexture(name))
            live.push_back(name);
    }
    return live;
}

/// A new scene's first frame already draws the backdrops that it begins with, the pictures that each cover the stage,
/// from one picture of them, with the pixels that drawing them afresh gives: each is read and let go of before the next
/// is read, and what is drawn over them still moves.
TEST_F(RendererTest, ANewScenesBackdropsAreHeldFromItsFirstFrameAndReadOneAtATime) {
    constexpr int SIDE = 1024;
    std::array<std::vector<GLuint>, 2> atLoad;
    std::array<Bitmap, 2> backdrops{opaqueNoise(SIDE), opaqueNoise(SIDE)};
    // Half clear, so that the first shows through.
    for (int i = 0; i < SIDE * SIDE / 2; ++i)
        std::fill_n(backdrops[1].pixels.begin() + i * 4, 4, 0);
    stage().beginScene();
    for (std::size_t i = 0; i < backdrops.size(); ++i) {
        const auto page = std::make_shared<TexturePage>(TexturePage::Loader([&, i](bool) {
            if (atLoad[i].empty())
                atLoad[i] = liveTextures();
            return backdrops[i];
        }));
        show(make<Image>(Texture({.page = page, .width = SIDE / 2.0, .height = SIDE / 2.0})));
    }
    const auto mover = show(make<Quad>(10, 10, COLOR_WHITE), 5, 5);
    Frame frame;
    for (int drawn = 0; drawn < 3; ++drawn) {
        SCOPED_TRACE(drawn);
        mover->setX(mover->x() + 3);
        stage().record(frame);
        EXPECT_EQ(stage().backdrop().heldCalls(), 2U);
        const Bitmap held = camera->capture(frame);
        if (drawn == 0) {
            // The driver may keep the memory of a texture let go of for a while after, which is its own affair; the
            // texture itself is gone.
            const bool firstGone = std::ranges::any_of(
                atLoad[0], [&](GLuint name) { return !std::ranges::binary_search(atLoad[1], name); });
            EXPECT_TRUE(firstGone) << "the first backdrop let go of before the second is read";
        }
        const PictureDifference difference = pictureDifference(paintedAfresh(), held);
        EXPECT_LE(difference.largest, 1) << difference.pixels << " pixels";
    }
}

/// The software renderer keeps textures in the game's memory, with room for every level of mipmaps that a texture may
/// have: a page takes only the room of its pixels until it is drawn small, and then shows its mipmaps, not its raster.
TEST_F(RendererTest, APageTakesTheRoomOfItsPixelsUntilItIsDrawnMinified) {
    constexpr int SIDE = 1024;
    constexpr std::size_t PIXEL_BYTES = std::size_t{SIDE} * SIDE * 4;
    const Bitmap columns = everyFourthColumn(SIDE);
    // The first page drawn each way leaves the driver's own workings behind.
    LoadedPage first(columns);
    const auto firstImage = show(make<Image>(first.texture));
    camera->capture();
    firstImage->setScale(0.25);
    camera->capture();
    firstImage->dispose();
    camera->capture();

    LoadedPage page(columns);
    const auto image = show(make<Image>(page.texture));
    // Each frame is drawn afresh, with nothing held: a picture of what frames begin with lets go of its pages itself.
    show(make<Sprite>())->setFleeting(true);
    const std::size_t before = heapInUse();
    camera->capture();
    EXPECT_LT(heapInUse() - before, PIXEL_BYTES * 11 / 10);
    EXPECT_EQ(worstMiss(camera->capture(), columns, 200, itself), 0);

    image->setScale(0.25);
    expectPicture({{10, 10, 0x404040}, {41, 77, 0x404040}, {63, 30, 0x404040}});
    image->setScale(1);
    EXPECT_EQ(worstMiss(camera->capture(), columns, 200, itself), 0);
    EXPECT_EQ(page.loads, 1);
}

/// A page that its first frame draws small is loaded with room for its mipmaps: it is not moved to new storage for
/// them, which would hold it twice over until the driver let go of the old, and it shows the same pixels as a page
/// given them after it was drawn plainly.
TEST_F(RendererTest, APageFirstDrawnSmallIsLoadedWithRoomForItsMipmaps) {
    const Bitmap noise = opaqueNoise(200);
    LoadedPage plainFirst(noise);
    const auto plain = show(make<Image>(plainFirst.texture));
    camera->capture();
    plain->setScale(0.25);
    const Bitmap givenAfter = camera->capture();
    EXPECT_TRUE(camera->stats().storageReplaced);
    plain->dispose();

    LoadedPage smallFirst(noise);
    show(make<Image>(smallFirst.texture))->setScale(0.25);
    const Bitmap loadedSo = camera->capture();
    EXPECT_FALSE(camera->stats().storageReplaced);
    EXPECT_EQ(camera->stats().pagesUploaded, 1);
    EXPECT_EQ(loadedSo.pixels, givenAfter.pixels);
}

/// A page turned red-first to be drawn small, and blue-first again once it is drawn plainly, is given new storage each
/// time: it holds only the room of its pixels, and of their mipmaps while it has them, not what it was turned from.
TEST_F(RendererTest, APageTurnedToAndFroHoldsOnlyItsLatestStorage) {
    constexpr int SIDE = 1024;
    constexpr std::size_t PIXEL_BYTES = std::size_t{SIDE} * SIDE * 4;
    constexpr int MOST_FRAMES = 200;
    constexpr int STEADY_FRAMES = 700;
    const Bitmap columns = everyFourthColumn(SIDE);
    // The driver frees storage let go of only once the batch of drawings that last read it is reused, which comes
    // sooner or later with how busy its threads are: what the game holds is the least over a few frames more.
    const auto heldOverFrames = [&] {
        constexpr int FRAMES = 16;
        std::size_t least = heapInUse();
        for (int frames = 0; frames < FRAMES; ++frames) {
            camera->capture();
            least = std::min(least, heapInUse());
        }
        return least;
    };
    // Holds the page blue-first for long, so that it may be turned back, draws it small and then plainly until it is
    // turned back, and gives what the game held at each step.
    const auto turnToAndFro = [&](Image& image) {
        for (int frames = 0; frames < STEADY_FRAMES; ++frames)
            camera->capture();
        image.setScale(0.25);
        camera->capture();
        camera->capture();
        const std::size_t small = heldOverFrames();
        image.setScale(1);
        for (int frames = 0; camera->stats().pagesTurned == 0 && frames < MOST_FRAMES; ++frames)
            camera->capture();
        camera->capture();
        EXPECT_GT(camera->stats().blueFirstCalls, 0);
        return std::pair(small, heldOverFrames());
    };
    // The first page turned each way leaves the driver's own workings behind.
    {
        LoadedPage first(columns);
        const auto firstImage = show(make<Image>(first.texture));
        camera->capture();
        turnToAndFro(*firstImage);
        firstImage->dispose();
        camera->capture();
    }
    LoadedPage page(columns);
    const auto image = show(make<Image>(page.texture));
    show(make<Sprite>())->setFleeting(true);
    camera->capture();
    EXPECT_GT(camera->stats().blueFirstCalls, 0);
    const std::size_t plain = heldOverFrames();
    const auto [small, plainAgain] = turnToAndFro(*image);
    EXPECT_LT(small, plain + PIXEL_BYTES / 2);
    EXPECT_LT(plainAgain, plain + PIXEL_BYTES / 4);
    EXPECT_EQ(worstMiss(camera->capture(), columns, 200, itself), 0);
    // Drawn small again soon after, it keeps its mipmaps rather than being turned to and fro.
    image->setScale(0.25);
    camera->capture();
    image->setScale(1);
    for (int frames = 0; frames < MOST_FRAMES; ++frames) {
        camera->capture();
        ASSERT_EQ(camera->stats().blueFirstCalls, 0) << frames;
    }
    EXPECT_LT(heldOverFrames(), plain + PIXEL_BYTES / 2);
    EXPECT_EQ(worstMiss(camera->capture(), columns, 200, itself), 0);
    EXPECT_EQ(page.loads, 1);
}
#endif

/// A tinted page drawn with each triangle's colour taken from one corner, where every triangle's corners share it,
/// still fades across a band of the same call, before it or after it.
TEST_F(RendererTest, ATintFadesAcrossTrianglesOfACallThatAlsoTintsEvenly) {
    Bitmap white(4, 4);
    std::ranges::fill(white.pixels, std::uint8_t{255});
    const Texture page = Texture::fromBitmap(white);
    for (const bool evenFirst : {true, false}) {
        SCOPED_TRACE(evenFirst ? "even first" : "fading first");
        auto even = make<Image>(page);
        even->setSize(40, 40);
        even->setColor(GREEN);
        std::array<Vertex, 4> corners;
        for (int i = 0; i < 4; ++i) {
            const bool right = i % 2 == 1;
            corners[i] = {right ? 100.0F : 0, i >= 2 ? 40.0F : 0, right ? 1.0F : 0, i >= 2 ? 1.0F : 0,
                          right ? GREEN : RED};
        }
        auto band = make<UncutQuad>(corners, page);
        band->setY(50);
        const auto both = show(make<Sprite>());
        both->addChild(evenFirst ? Ref<DisplayObject>(even) : band);
        both->addChild(evenFirst ? Ref<DisplayObject>(band) : even);
        Frame frame;
        stage().record(frame);
        EXPECT_EQ(frame.content.calls.size(), 1U);
        expectPicture({{20, 20, GREEN}, {1, 70, RED}, {50, 70, 0x808000}, {99, 70, GREEN}, {50, 95, BLUE}});
        both->dispose();
    }
}

/// An image that draws only some convex parts of itself, where they lie in it, as the battle's sky does.
class ImageParts final : public Image {
public:
    ImageParts(Texture texture, std::vector<std::vector<Point>> parts)
        : Image(std::move(texture)), _parts(std::move(parts)) {}
    void paint(Painter& painter) override { paintParts(painter, _parts); }

private:
    std::vector<std::vector<Point>> _parts;
};

std::vector<Point> rectangle(double left, double top, double right, double bottom) {
    return {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
}

/// An opaque page read texel for pixel on upright rectangles, as the battle's sky is, is copied onto the window and
/// into a capture rather than drawn, with the pixels that drawing gives: each pixel whose centre lies inside a
/// rectangle and its clip shows the texel that it lies on, the rest what is beneath, and what is drawn after is cut to
/// its own clip. Anything else is drawn, as is a rectangle with an edge on pixels' centres, which the driver may round
/// either way.
TEST_F(RendererTest, UprightRectanglesOfAnOpaquePageAreCopiedWithTheirDrawnPixels) {
    constexpr int SIDE = 200;
    const Bitmap page = opaqueNoise(SIDE);
    GlSurface window("", SIDE, SIDE);
    struct Case {
        const char* name;
        std::vector<std::vector<Point>> parts;
        std::optional<Rect> clip;
        bool copied;
    };
    // Each across the whole stage, which is drawn without blending.
    const Case cases[] = {
        {"whole pixels", {rectangle(0, 0, 100, 40), rectangle(0, 40, 30, 100)}, std::nullopt, true},
        {"the whole stage", {rectangle(0, 0, 100, 100)}, std::nullopt, false},
        {"edges between pixels", {rectangle(0, 0, 37.3, 100), rectangle(37.3, 0, 100, 61.15)}, std::nullopt, true},
        {"clipped", {rectangle(0, 0, 37.3, 100), rectangle(37.3, 0, 100, 61.15)}, Rect(20.5, 10, 50, 70), true},
        {"an edge on pixels' centres",
         {rectangle(0, 0, 50.25, 100), rectangle(50.25, 0, 100, 100)},
         std::nullopt,
         false},
        {"a wedge", {{{0, 0}, {100, 0}, {0, 100}}}, std::nullopt, false},
        {"no rectangle", {{{0, 0}, {100, 0}, {100, 100}, {15, 85}}}, std::nullopt, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto image = show(make<ImageParts>(Texture::fromBitmap(page, 2), each.parts));
        image->setClipRect(each.clip);
        // Drawn after, across the clip's edge and its own.
        const auto cover = show(make<Sprite>(), 2, 2);
        cover->setClipRect(Rect(0, 0, 4, 4));
        // A picture, which the painter leaves to the clip's scissor where a plain quad would be cut to it.
        cover->addChild(make<Image>(Texture::fromBitmap(framed(20, 0, RED, RED))));
        // What the pixel shows, if its centre lies far enough from every edge for the driver to round it one way.
        const auto shows = [&](int x, int y) -> std::optional<Color> {
            const Point centre((x + 0.5) / 2, (y + 0.5) / 2);
            if (centre.x > 2 && centre.x < 6 && centre.y > 2 && centre.y < 6)
                return RED;
            if (each.clip && !each.clip->contains(centre))
                return BLUE;
            for (const auto& part : each.parts) {
                int sides[2] = {};
                for (std::size_t i = 0; i < part.size(); ++i) {
                    const Point edge = part[(i + 1) % part.size()] - part[i];
                    const double across = cross(edge, centre - part[i]) / std::hypot(edge.x, edge.y);
                    if (std::abs(across) < 0.01)
                        return std::nullopt;
                    ++sides[across > 0 ? 1 : 0];
                }
                if (sides[0] == 0 || sides[1] == 0)
                    return page.colorAt(x, y);
            }
            return BLUE;
        };
        Frame frame;
        stage().record(frame);
        window.renderer().render(frame);
        EXPECT_EQ(window.renderer().stats().copiedCalls, each.copied ? 1 : 0);
        Bitmap shown(SIDE, SIDE);
        glReadPixels(0, 0, SIDE, SIDE, GL_RGBA, GL_UNSIGNED_BYTE, shown.pixels.data());
        const Bitmap captured = camera->capture();
        EXPECT_EQ(camera->stats().copiedCalls, each.copied ? 1 : 0);
        int missed = 0;
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                const auto expected = shows(x, y);
                // The window counts its rows from the bottom.
                missed += expected && shown.colorAt(x, SIDE - 1 - y) != *expected;
                missed += expected && captured.colorAt(x, y) != *expected;
            }
        }
        EXPECT_EQ(missed, 0);
        image->dispose();
        cover->dispose();
    }
}

/// An opaque picture that says that it lays every pixel of its bounds, as the battle's sky does with the soil.
class LaidPicture final : public Image {
public:
    using Image::Image;
    void paint(Painter& painter) override {
        Image::paint(painter);
        painter.laysEveryPixel(localBounds());
    }
};

TEST_F(RendererTest, OnlyAPlainPictureOverTheWholeTargetSparesTheFrameItsClear) {
    const Texture green = Texture::fromBitmap(framed(10, 0, 0, GREEN));
    const std::pair<const char*, std::function<void(Image&)>> spoilt[] = {
        {"short of an edge", [](Image& picture) { picture.setX(0.4); }},
        {"faded", [](Image& picture) { picture.setAlpha(0.99); }},
        {"lit", [](Image& picture) { picture.setBlendMode(BlendMode::Add); }},
        {"recoloured", [](Image& picture) { picture.setFilter(ColorMatrix().brightness(0.5)); }},
        {"shadowed", [](Image& picture) { picture.setFilter(DropShadow{}); }},
        // In the picture's own units, the texels of its page.
        {"clipped", [](Image& picture) { picture.setClipRect(Rect(0, 0, 10, 9)); }},
        {"turned",
         [](Image& picture) {
             picture.alignPivot();
             picture.setPosition(50, 50);
             picture.setScale(picture.scaleX() * 2);
             picture.setRotation(0.1);
         }},
    };
    const auto laidWhole = [&](const std::function<void(Image&)>& change) {
        const auto picture = stage().addChild(make<LaidPicture>(green));
        picture->setSize(100, 100);
        change(*picture);
        Frame frame;
        stage().record(frame);
        picture->dispose();
        return frame.laidWhole;
    };
    EXPECT_TRUE(laidWhole([](Image&) {}));
    for (const auto& [name, change] : spoilt)
        EXPECT_FALSE(laidWhole(change)) << name;
}

TEST_F(RendererTest, APictureTintedToNothingIsNotDrawn) {
    const Texture white = Texture::fromBitmap(framed(10, 0, 0, COLOR_WHITE));
    // 0.001 of 255 rounds to no level at all, 0.004 to one.
    const auto recordsCall = [&](BlendMode blend, double alpha) {
        const auto picture = show(make<Image>(white), 20, 10);
        picture->setBlendMode(blend);
        picture->setAlpha(alpha);
        Frame frame;
        stage().record(frame);
        picture->dispose();
        return !frame.content.calls.empty();
    };
    for (const BlendMode blend :
         {BlendMode::Normal, BlendMode::Add, BlendMode::Multiply, BlendMode::Screen, BlendMode::Erase}) {
        EXPECT_FALSE(recordsCall(blend, 0.001)) << static_cast<int>(blend);
        // Light is sent with no alpha, only its colour, which still shows.
        EXPECT_TRUE(recordsCall(blend, 0.004)) << static_cast<int>(blend);
    }
}

TEST_F(RendererTest, AConcavePolygonIsFilledEitherWayRound) {
    std::vector<Point> notched{{10, 10}, {50, 60}, {90, 10}, {90, 90}, {10, 90}};
    for (int turn = 0; turn < 2; ++turn) {
        auto shape = show(make<Shape>());
        shape->fillPolygon(notched, RED);
        expectPicture({{50, 30, BLUE}, {15, 30, RED}, {85, 30, RED}, {50, 80, RED}});
        shape->dispose();
        std::reverse(notched.begin(), notched.end());
    }
}

/// Upright columns of an opaque page down to the stage's foot, their tops at the given levels, as the battle's soil.
class Columns final : public DisplayObject {
public:
    Columns(Texture texture, std::vector<float> tops) : levels(std::move(tops)), _texture(std::move(texture)) {}
    Rect localBounds() const override { return {0, 0, 100, 100}; }
    void paint(Painter& painter) override {
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
        const float width = 100.0F / static_cast<float>(levels.size());
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const float left = width * static_cast<float>(i);
            const float right = left + width;
            const auto first = static_cast<std::uint16_t>(vertices.size());
            for (const auto& [x, y] : {std::pair{left, levels[i]}, {left, 100.0F}, {right, levels[i]}, {right, 100.0F}})
                vertices.push_back({x, y, x / 100, y / 100});
            for (const int corner : {0, 1, 2, 2, 1, 3})
                indices.push_back(static_cast<std::uint16_t>(first + corner));
        }
        painter.drawTriangles(_texture, vertices, indices);
    }
    std::vector<float> levels;

private:
    Texture _texture;
};

/// Draws its columns from a picture of them once they hold still, or afresh.
class HeldColumns final : public Sprite {
public:
    explicit HeldColumns(Ref<Columns> columns) : _columns(addChild(std::move(columns))) {}
    void paint(Painter& painter) override { holds ? painter.drawHeld(*_columns, _held) : painter.draw(*_columns); }
    bool shown() const { return _held.shown(); }
    bool holds = true;

private:
    Ref<Columns> _columns;
    HeldPicture _held;
};

/// The picture of what holds still spans only the rows from the columns' highest top down, and draws the pixels that
/// they draw, as they dig lower and as they rise again.
TEST_F(RendererTest, AHeldPictureOfColumnsSpansOnlyTheRowsBelowTheirTopWithTheirPixels) {
    // Large enough that the columns are drawn without blending, four pixels to the unit.
    constexpr int SIDE = 400;
    stage().setScreenSize(SIDE, SIDE);
    LoadedPage soil(opaqueNoise(200));
    const auto columns = make<Columns>(soil.texture, std::vector<float>{60, 55.5F, 70, 80, 62.25F});
    const auto held = show(make<HeldColumns>(columns));
    const auto drawStill = [&](double top) {
        SCOPED_TRACE(top);
        Frame frame;
        for (int drawing = 0; drawing < 4; ++drawing) {
            stage().record(frame);
            camera->capture(frame);
        }
        ASSERT_TRUE(held->shown());
        const auto layers = std::ranges::count_if(frame.content.calls, [&](const DrawCall& call) {
            const auto* layer = call.state.page ? std::get_if<Layer>(&call.state.page->source()) : nullptr;
            return layer && layer->area == Rect::fromEdges(0, std::floor(top * 4), SIDE, SIDE);
        });
        EXPECT_EQ(layers, 1);
        const Bitmap shown = camera->capture(frame);

        held->holds = false;
        Frame fresh{.width = SIDE, .height = SIDE, .density = 4, .background = BLUE};
        Painter(fresh.content, SIDE, SIDE, fresh.density).draw(stage());
        const PictureDifference difference = pictureDifference(camera->capture(fresh), shown);
        held->holds = true;
        // The software renderer rounds a page drawn magnified into a picture by a few levels, cropped or not; read
        // from rows or columns out of place, the noise would differ by far more.
        EXPECT_LE(difference.largest, 3) << difference.pixels << " pixels";
    };
    drawStill(55.5);
    columns->levels[1] = 75;
    drawStill(60);
    columns->levels[3] = 20.25;
    drawStill(20.25);
}

}  // namespace
}  // namespace brannoc
