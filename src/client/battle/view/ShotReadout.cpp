#include "client/battle/view/ShotReadout.h"

#include <algorithm>
#include <cmath>

#include "client/battle/view/ViewKit.h"
#include "client/lang/TextManager.h"
#include "client/stage/BattleReplayContext.h"
#include "client/ui/text/TextBox.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

/// Nearer to the target than this, in field units, a miss is a near one.
constexpr double CLOSE_DISTANCE = 45;
constexpr double FULL_POWER = 0.97;

constexpr double WORD_MARGIN = 12;
constexpr int WORD_SIZE = 24;
constexpr double WORD_LIFT = 70;
constexpr double WORD_RISE = 36;
constexpr double WORD_POP_SECONDS = 0.25;
constexpr double WORD_FADE_SECONDS = 0.4;
constexpr TextShadow WORD_OUTLINE = TextShadow::outline(2.5, 0x12062A);
constexpr Color MISS_COLOR = 0xFFE08A;
constexpr Color CLOSE_COLOR = 0xC8FF9E;
constexpr Color COLLISION_COLOR = 0xB5F4FF;
constexpr Color SHIELD_COLOR = 0x9FD8FF;
constexpr double MARK_POP_SECONDS = 0.3;

const char* textKeyOf(Miss miss) {
    switch (miss) {
        case Miss::Close: return "shot_close";
        case Miss::Short: return "shot_short";
        case Miss::Long: return "shot_long";
        case Miss::OutOfReach: return "shot_out_of_reach";
    }
    return "shot_short";
}

/// Where something of that half width stands at x with all of it within the screen's sides.
double keepOnScreen(double x, double halfWidth, const Rect& sight) {
    return std::clamp(x, sight.x + halfWidth, std::max(sight.x + halfWidth, sight.right() - halfWidth));
}

}  // namespace

Miss readMiss(double shooterX, double targetX, double landedX, double power, bool leftField) {
    const double toward = targetX >= shooterX ? 1 : -1;
    const double beyond = (landedX - shooterX) * toward - std::abs(targetX - shooterX);
    // Out through the side at which the target itself stands is past it too.
    if (leftField && beyond >= 0)
        return Miss::Long;
    if (std::abs(landedX - targetX) <= CLOSE_DISTANCE)
        return Miss::Close;
    if (beyond > 0)
        return Miss::Long;
    return power >= FULL_POWER ? Miss::OutOfReach : Miss::Short;
}

void ShotReadout::showMiss(Point landed, Miss miss) {
    if (BattleReplayContext::silent())
        return;
    clear();
    const Ref<Image> mark = _layer.addChild(fieldImage("landing_mark"));
    mark->setName("landing_mark");
    mark->setTouchable(false);
    // At a side of the field that is the edge of the screen, the whole mark stays on it.
    const Rect sight = sightIn(_layer);
    mark->setPosition(keepOnScreen(landed.x, mark->width() / 2, sight), landed.y);
    mark->setScale(0);
    tween(*mark, MARK_POP_SECONDS).scaleTo(1).ease(Ease::OutBack);
    _mark = mark;
    say(TextManager::getString(textKeyOf(miss)), landed, miss == Miss::Close ? CLOSE_COLOR : MISS_COLOR);
}

void ShotReadout::showStopped(Point at, Stop stop) {
    if (BattleReplayContext::silent())
        return;
    clear();
    if (stop == Stop::Shield) {
        say(TextManager::getString("shot_shielded"), at, SHIELD_COLOR);
    } else {
        say(TextManager::getString("shot_out_of_field"), at, MISS_COLOR);
    }
}

void ShotReadout::showCollision(Point at) {
    // Both shots of a collision tell of it, and the pieces of volleys that meet at once meet side by side: while its
    // word is shown, it tells of every collision nearer to it than the word is wide.
    const TextBox* const shown = _collisionWord.get();
    if (BattleReplayContext::silent() || (shown && at.distanceTo(_lastCollision) < shown->localBounds().width))
        return;
    _lastCollision = at;
    _collisionWord = say(TextManager::getString("shots_collided"), at, COLLISION_COLOR);
}

void ShotReadout::clear() {
    if (Image* const mark = _mark.get())
        mark->dispose();
    _mark = {};
}

Weak<TextBox> ShotReadout::say(const std::string& text, Point at, Color color) {
    const auto word = _layer.addChild(make<TextBox>("", TextBoxFormat::title(WORD_SIZE, color).singleLine()));
    word->setText(text);
    word->setName("shot_readout");
    word->setShadow(WORD_OUTLINE);
    word->setTouchable(false);
    word->alignPivot();
    // Above the shot, unless that would take it over the top of the field while it rises.
    word->setPosition(keepOnScreen(at.x, word->width() / 2 + WORD_MARGIN, sightIn(_layer)),
                      std::max(at.y - WORD_LIFT, wordsTop() + WORD_MARGIN + word->height() / 2 + WORD_RISE));
    word->setScale(0.5);
    tween(*word, WORD_POP_SECONDS).scaleTo(1).ease(Ease::OutBack);
    tween(*word, WORD_SECONDS).yTo(word->y() - WORD_RISE).ease(Ease::Out);
    tween(*word, WORD_FADE_SECONDS).delay(WORD_SECONDS).fadeTo(0).thenDispose();
    return word.get();
}

double ShotReadout::wordsTop() const {
    const double top = sightIn(_layer).y;
    const std::optional<double> hudBottom = _hudBottom ? _hudBottom() : std::nullopt;
    return hudBottom ? std::max(top, _layer.globalToLocal({0, *hudBottom}).y) : top;
}

}  // namespace brannoc
