/*
 * Shows one reward's options in a RewardScreen and hands the picked one to the claim callback.
 * Each CHANGE of the manager runs update, which raises CLOSE once isOutdated holds and otherwise
 * enables or disables the options. A season must be held when it is built, since the constructor
 * reads its id.
 */
#include "client/ui/menu/screen/pass/BattlePassChoice.h"

#include "client/manager/pass/BattlePassManager.h"
#include "client/ui/menu/reward/RewardScreen.h"
#include "client/ui/menu/screen/pass/PassTexts.h"

namespace brannoc {
namespace {

BattlePassManager& model() {
    return BattlePassManager::instance();
}

}  // namespace

BattlePassChoice::BattlePassChoice(PassPlace place, Claim claim)
    : _place(place), _claim(std::move(claim)), _seasonId(model().season()->seasonId) {
    if (const PassPart* part = model().part(place))
        _part = *part;
}

void BattlePassChoice::initialize() {
    _screen = addChild(make<RewardScreen>());
    _screen->showChoices(pass::rewardAt(_place).options);
    listen(*_screen, CHOICE_PICKED, &BattlePassChoice::onPicked);
    listen(*_screen, CLOSE, [this] { dispatch(CLOSE); });
    listen(model(), BattlePassManager::CHANGE, &BattlePassChoice::update);
    update();
}

void BattlePassChoice::resizeViewport() {
    _screen->resizeChoices();
}

bool BattlePassChoice::isOutdated() const {
    if (_submitted && model().isQueued(_part->id))
        return true;
    // Without any state the pop-up stays open and update only disables the options; it counts as
    // outdated when a held state has no season or another one.
    if (model().state() && (!model().season() || model().season()->seasonId != _seasonId))
        return true;
    const PassPart* part = model().part(_place);
    return part && _part && (part->id != _part->id || part->rewardJson != _part->rewardJson);
}

void BattlePassChoice::update() {
    const std::string error = pass::errorText(model().reason());
    if (isOutdated()) {
        dispatch(CLOSE);
    } else if (!model().state() || model().busy() || !model().rewardsReady()) {
        _screen->setChoicesState(false, error, true);
    } else {
        const bool claimable = pass::statusAt(_place) == RewardStatus::Claimable;
        _screen->setChoicesState(claimable, error.empty() && !claimable ? pass::hintAt(_place) : error);
    }
}

void BattlePassChoice::onPicked(const ChoicePick& pick) {
    if (const PassPart* part = model().part(_place); part && model().rewardsReady() && !isOutdated()) {
        // Taken afresh before _submitted is set, so isOutdated has a part to look up even if the
        // constructor found none.
        _part = *part;
        _submitted = true;
        _claim(*_part, pick.id, pick.anchor);
    }
    update();
}

}  // namespace brannoc
