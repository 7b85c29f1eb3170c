/*
 * Draws the challenge's chests as markers along a progress bar and turns earned ones into claim
 * buttons. The update method takes a snapshot of the manager's data, rebuilds the track only if it
 * differs, and then sets which markers accept touches. All markers read from that snapshot, while
 * a tap consults the manager again.
 */
#include "client/ui/menu/screen/challenge/ChallengeRoad.h"

#include "client/manager/AudioManager.h"
#include "client/manager/challenge/ChallengeManager.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/screen/challenge/ChallengeTexts.h"
#include "client/ui/menu/screen/medalpath/MedalGiftMarker.h"
#include "client/ui/menu/screen/medalpath/MedalProgressBar.h"
#include "client/ui/text/TextBox.h"
#include "client/util/StringUtil.h"
#include "platform/display/AssetStore.h"
#include "platform/display/ImageButton.h"

namespace brannoc {
namespace {

constexpr double STEP = 126;
constexpr double BAR_Y = 76;
constexpr double CAPTION_Y = 97;
constexpr double CAPTION_HEIGHT = 48;
constexpr Color CLAIMABLE_COLOR = 0xC8FF9E;

}  // namespace

ChallengeRoad::ChallengeRoad()
    : ScrollContainer(HorizontalLayout{.padding = {.left = STEP / 2}, .hAlign = HAlign::Center}) {
    setName("challenge_road");
    setScrollPolicies(ScrollPolicy::Auto, ScrollPolicy::Off);
    setScrollBarMode(ScrollBarMode::None);
}

void ChallengeRoad::update(bool isChestOpening) {
    const ChallengeManager& challenge = ChallengeManager::instance();
    const ChallengeState* state = challenge.state();
    const ChallengeRun* run = challenge.displayRun();
    // A missing or disabled state yields no chests, which empties the road. Without a run the id
    // and the wins are 0.
    Contents contents{state && state->enabled ? state->rules.chestRoad : std::vector<int>(), run ? run->id : 0,
                      run ? run->wins : 0, challenge.rewards(), challenge.rewardScanComplete()};
    if (contents != _shown) {
        _shown = std::move(contents);
        rebuild();
    }
    // Whether a claim is possible right now is not part of the snapshot, so it is applied on each
    // update without a rebuild. This must follow the rebuild, which fills the list with fresh,
    // untouchable markers.
    for (const Ref<DisplayObject>& marker : _claimable)
        marker->setTouchable(!isChestOpening && !challenge.busy(ChallengeAction::Claim) && !challenge.isEngaged());
}

void ChallengeRoad::rebuild() {
    const double offset = horizontalScrollPosition();
    _claimable.clear();
    disposeChildren();
    if (_shown.chests.empty())
        return;

    const int length = static_cast<int>(_shown.chests.size());
    const auto track = addChild(make<Sprite>());
    // One win is one step of 126. Seven chests make a bar of 8 * 126 = 1008 with eight markers,
    // the eighth standing for all wins beyond the seventh.
    const auto bar = track->addChild(make<MedalProgressBar>(0, length + 1, (length + 1) * STEP));
    bar->setY(BAR_Y);
    bar->setValue(_shown.wins);
    bar->setValueAth(_shown.wins);
    for (int position = 0; position <= length; ++position)
        addMarker(*track, position);

    // Only a different run moves the view to its progress; other rebuilds keep the player's scroll
    // position. With 3 wins and a width of 600 the offset becomes 3 * 126 - 300 = 78. An empty
    // road returns earlier, so the move still happens once chests arrive.
    const bool isAnotherRun = std::exchange(_centeredRun, _shown.runId) != _shown.runId;
    setHorizontalScrollPosition(isAnotherRun ? std::min(_shown.wins, length) * STEP - width() / 2 : offset);
}

void ChallengeRoad::addMarker(Sprite& track, int position) {
    const int length = static_cast<int>(_shown.chests.size());
    const double x = (position + 1) * STEP;
    const ChallengeReward* reward = rewardAt(position);
    const bool reached = _shown.wins > position;
    // An earned reward names its own chest, which takes precedence over the road's. The extra last
    // position has no chest of its own and repeats the final one: with seven chests, position 7
    // reads index 6.
    const std::string icon =
        concat("catalog_icon_chest", reward ? reward->chestId : _shown.chests[std::min(position, length - 1)]);

    const auto marker =
        track.addChild(make<MedalGiftMarker>(battle::MedalPathGift{.medal = position + 1},
                                             reward || reached ? "medal_path_gift_reached" : "medal_path_gift_next"));
    marker->addIcon(assetsKesh().findTexture(icon) ? icon : "chest_placeholder");
    marker->setPosition(x, BAR_Y);
    marker->setTouchable(false);
    std::string caption = concat(position + 1, position == length ? "+" : "");
    if (reward) {
        marker->setName(concat(reward->id));
        // The id is copied because the reward points into the snapshot, which a later update
        // replaces.
        listen(*marker, TRIGGERED, [id = reward->id] {
            if (ChallengeManager& challenge = ChallengeManager::instance(); challenge.accessible()) {
                playSound("sfx_gui_select");
                challenge.claim(id);
            }
        });
        _claimable.push_back(marker);
        caption += "\n" + ChallengeTexts::text("open_chest");
    } else if (reached && _shown.scanComplete) {
        // Until the reward scan is complete, a missing reward may simply not have been loaded, so
        // only a complete scan lets a reached marker count as claimed.
        marker->setClaimed();
    }
    track.addChild(
        make<TextBox>(Rect(x - STEP / 2, CAPTION_Y, STEP, CAPTION_HEIGHT), StringUtil::getLocalDigits(caption),
                      TextBoxFormat::body(17, reward ? CLAIMABLE_COLOR : COLOR_WHITE).centered().shrinkTo()));
}

const ChallengeReward* ChallengeRoad::rewardAt(int position) const {
    const ChallengeReward* oldest = nullptr;
    for (const ChallengeReward& reward : _shown.rewards) {
        // Wins count from 1 and positions from 0. On a road of seven chests, win 3 belongs to
        // position 2 and win 10 to position 7. When several rewards share a position, the lowest
        // id is offered first, and the next one appears once that is claimed.
        const int place = std::min(static_cast<int>(_shown.chests.size()), reward.winNumber - 1);
        if (!reward.claimed && place == position && (!oldest || reward.id < oldest->id))
            oldest = &reward;
    }
    return oldest;
}

}  // namespace brannoc
