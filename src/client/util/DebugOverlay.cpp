/*
 * Shows the log as a see-through text panel over the game and updates it as lines are printed. A
 * weak reference held as a service records which overlay is open: showing creates one on the
 * stage's overlay layer if that reference is empty, and hiding disposes of it. The panel is laid
 * out once, from the stage size at that moment, then listens for printed lines and puts the newest
 * on top.
 */
#include "client/util/DebugOverlay.h"

#include "client/log/GameLog.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/text/FontFamily.h"
#include "platform/display/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

constexpr std::size_t KEPT_CHARACTERS = 400;

constexpr double MARGIN = 24;
constexpr Point MIN_SIZE{360, 240};
constexpr Point SHARE_OF_SCREEN{0.9, 0.6};
constexpr double SHARE_OF_SPACE_ABOVE = 0.15;
constexpr double FONT_SIZE = 20;
constexpr double PAGE_ALPHA = 0.5;
constexpr double PADDING = 8;

constexpr Point BUTTON_SIZE{40, 28};
constexpr double BUTTON_INSET = 4;
constexpr double BUTTON_CORNER = 6;
constexpr double CROSS_REACH = 6;

struct OpenOverlay {
    Weak<DebugOverlay> view;
};

// Walks the corners in the order of the centres, a quarter turn for each, giving 4 * 5 = 20
// points. The straight sides come from joining the end of one arc to the start of the next, so the
// centres must stay in the order of the angles.
std::vector<Point> roundedOutline(Point size, double radius) {
    constexpr int STEPS_PER_CORNER = 4;
    const Point centres[] = {
        {size.x - radius, size.y - radius}, {radius, size.y - radius}, {radius, radius}, {size.x - radius, radius}};
    std::vector<Point> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= STEPS_PER_CORNER; ++step) {
            const double angle = (corner + step / double{STEPS_PER_CORNER}) * PI / 2;
            outline.push_back(
                {centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)});
        }
    }
    return outline;
}

}  // namespace

const std::string& DebugOverlay::text() const {
    return _field->text();
}

void DebugOverlay::initialize() {
    const Point screen{stage().width(), stage().height()};
    // The minimum wins over the margins, so on a tiny stage the panel may be larger than the
    // screen. A 480 x 800 stage gives 432 x 480, placed at x = 24 and y = 320 * 0.15 = 48.
    const Point size{std::max(MIN_SIZE.x, std::min(screen.x - 2 * MARGIN, screen.x * SHARE_OF_SCREEN.x)),
                     std::max(MIN_SIZE.y, std::min(screen.y - 2 * MARGIN, screen.y * SHARE_OF_SCREEN.y))};
    setName("debug_overlay");
    setPosition(std::floor((screen.x - size.x) / 2),
                std::floor(std::max(MARGIN, (screen.y - size.y) * SHARE_OF_SPACE_ABOVE)));

    // The page and its lines alike are see-through, so that the game shows behind them.
    const auto page = addChild(make<Sprite>());
    // Touches pass through the page to the game. The close button is added beside the page, not
    // inside it, so it neither loses its touches nor takes on the page's alpha.
    page->setTouchable(false);
    page->setAlpha(PAGE_ALPHA);
    page->addChild(make<Quad>(size.x, size.y, COLOR_WHITE));
    _field = page->addChild(
        make<TextField>("App Started", TextFormat{.font = std::string(FONT_MONOSPACE), .size = FONT_SIZE}));
    _field->setPosition(PADDING, PADDING);
    _field->setBoxWidth(size.x - 2 * PADDING);
    _field->setBoxHeight(size.y - 2 * PADDING);
    _field->setWordWrap(true);

    addCloseButton(size.x);
    listen(GameLog::lines(), GameLog::LINE_PRINTED, &DebugOverlay::onLine);
}

void DebugOverlay::addCloseButton(double right) {
    const auto button = addChild(make<Shape>());
    button->setName("debug_overlay_close");
    button->setPosition(right - BUTTON_SIZE.x - BUTTON_INSET, BUTTON_INSET);
    button->fillPolygon(roundedOutline(BUTTON_SIZE, BUTTON_CORNER), COLOR_BLACK, 0.7);
    const Point middle{BUTTON_SIZE.x / 2, BUTTON_SIZE.y / 2};
    // The sign of the rise picks the diagonal: 6 draws from (14, 8) to (26, 20), and -6 from (14,
    // 20) to (26, 8).
    for (const double rise : {CROSS_REACH, -CROSS_REACH}) {
        button->drawLine({middle.x - CROSS_REACH, middle.y - rise}, {middle.x + CROSS_REACH, middle.y + rise}, 2,
                         COLOR_WHITE, 0.9);
    }
    listen(*button, TAPPED, [] { GameLog::hideOverlay(); });
}

void DebugOverlay::onLine(const std::string& line) {
    // The old text is cut before the new line goes on top, so the field does not grow with the
    // length of the session. A new line is shown whole, however long, until the next one arrives.
    _field->setText(concat(line, "\n", cutToLength(text(), KEPT_CHARACTERS)));
}

void GameLog::showOverlay() {
    Weak<DebugOverlay>& view = service<OpenOverlay>().view;
    if (!view)
        view = stage().overlay().addChild(make<DebugOverlay>());
}

void GameLog::hideOverlay() {
    service<OpenOverlay>().view.disposeAndReset();
}

}  // namespace brannoc
