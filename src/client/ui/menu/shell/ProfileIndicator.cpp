/*
 * Lays the name and the tag over a transparent button that catches taps on the whole strip, and
 * puts a league badge with its own tap event on top. The button's width is worked out again
 * whenever the texts are read.
 */
#include "client/ui/menu/shell/ProfileIndicator.h"

#include "client/server/model/PlayerAccount.h"
#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double MIN_WIDTH = 180;
constexpr double HEIGHT = 54;
constexpr Point BADGE_SIZE{54, 50};
constexpr double TEXT_X = 64;
constexpr double TEXT_END_PADDING = 15;
constexpr int NAME_SIZE = 24;
constexpr int TAG_SIZE = 20;
constexpr double NAME_Y = 4;
/// The tag hangs this far below the name.
constexpr double TAG_DROP = 25;

}  // namespace

ProfileIndicator::ProfileIndicator() {
    _button = addChild(make<Button>("", styles::TRANSPARENT_BUTTON));
    _button->setHeight(HEIGHT);
    listen(*_button, TRIGGERED, [this] { dispatch(TRIGGERED); });

    const auto addLine = [this](int size, Color color, double y) {
        const Ref<TextBox> line =
            addChild(make<TextBox>("", TextBoxFormat::global(size, color).singleLine().digitsAsWritten()));
        line->setPosition(TEXT_X, y);
        // Touches pass through the text to the button beneath it.
        line->setTouchable(false);
        return line;
    };
    _name = addLine(NAME_SIZE, COLOR_WHITE, NAME_Y);
    _tag = addLine(TAG_SIZE, KeshTheme::LIGHT_BLUE_TEXT_COLOR, NAME_Y + TAG_DROP);
    // Both lines must exist by now, as their widths are measured here.
    reset();
}

void ProfileIndicator::reset() {
    _name->setText(PlayerAccount::username());
    _tag->setText(PlayerAccount::playerTag());
    // The longer line decides: 64 + 140 + 15 = 219 for a text 140 wide. Up to a text width of 101
    // the minimum of 180 holds.
    _button->setWidth(std::max(MIN_WIDTH, TEXT_X + std::max(_name->width(), _tag->width()) + TEXT_END_PADDING));
}

void ProfileIndicator::setLeague(std::string_view league) {
    // The old badge goes before the look-up, so a league without a texture does not keep the last
    // one's picture.
    _badge.disposeAndReset();
    const Texture texture = assetsKesh().findTexture("league_icon_" + toLower(league));
    if (!texture) {
        return;
    }
    _badge = addChild(make<Image>(texture));
    _badge->setName("league_badge");
    _badge->alignPivot();
    _badge->scaleToFit(BADGE_SIZE.x, BADGE_SIZE.y);
    _badge->setPosition(BADGE_SIZE.x / 2, HEIGHT / 2);
    listen(*_badge, TAPPED, [this] { dispatch(LEAGUE_TRIGGERED); });
}

}  // namespace brannoc
