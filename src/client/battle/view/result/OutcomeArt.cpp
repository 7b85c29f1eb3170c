/*
 * Plays the verdict's banner once and then loops its idle animation, while the title is typed out
 * over it. The word from nameOf picks both animations and the title's text, so each verdict needs
 * all three under that word.
 */
#include "client/battle/view/result/OutcomeArt.h"

#include "client/battle/view/console/HudArt.h"
#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

constexpr Rect TITLE_AREA{-170, -18, 340, 60};
constexpr int TITLE_SIZE = 46;
constexpr int TITLE_FRAME_MS = 80;

}  // namespace

OutcomeArt::OutcomeArt(Verdict verdict) {
    setName("outcome_art");
    setTouchable(false);
    // The view points into a string literal, so the listener can still read it after the
    // constructor returns.
    const std::string_view state = nameOf(verdict);

    AnimatedSkeleton* banner = addChild(make<AnimatedSkeleton>("kesh", "battle_outcome", assetsKesh()));
    banner->setAnimation(concat("play_", state));
    banner->play();
    listen(*banner, SKELETON_COMPLETE, [this, banner, state] {
        // The listener removes itself, so only the first completion switches to idle.
        unlisten(*banner);
        banner->setAnimation(concat("idle_", state), Playback::Loop);
    });

    const auto title =
        addChild(make<TextBox>(TITLE_AREA, "", TextBoxFormat::title(TITLE_SIZE).centered().singleLine().shrinkTo()));
    outline(*title);
    title->tweenString(TextManager::getString(state), {.frameDelayMs = TITLE_FRAME_MS});
}

}  // namespace brannoc
