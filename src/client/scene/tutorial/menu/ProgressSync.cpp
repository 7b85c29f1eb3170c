/*
 * Brings tutorial steps into line with the open panels, the player's chests and the medal gifts.
 * `introProgress` turns chest state and panels into a count of finished steps, and
 * `syncChestIntroProgress` writes that count over the intro, which can reopen steps as well as
 * pass them. The other functions find steps by what completes them, and act only on those that the
 * section has.
 */
#include "client/scene/tutorial/menu/ProgressSync.h"

#include <algorithm>

#include "client/log/GameLog.h"
#include "client/scene/tutorial/menu/LobbyFacts.h"
#include "client/server/model/PlayerChests.h"
#include "protocol/ChestSlots.h"
#include "protocol/Chests.h"

namespace brannoc {
namespace {

using Done = TutorialStep::Done;

// The values are positions in the section and also counts of passed steps: a progress of
// OPEN_CHEST is 2, so steps 0 and 1 are behind.
enum IntroStep { OPEN_CATALOGUE, START_UNLOCK, OPEN_CHEST, WATCH_OPENING, INTRO_STEPS };

/// How many of the intro's steps lie behind the player.
int introProgress(const ChestRecord* chest, bool hasTappedUnlock) {
    if (isPanelOpen("chest_rewards"))
        return WATCH_OPENING;
    if (!chest || chest->chestId != CHEST_ID_TRAINING)
        return INTRO_STEPS;
    // The list is known here: without one, the caller goes on only if the rewards panel is open,
    // and that case has returned above.
    const bool isAnyUnlocking =
        std::ranges::count(*PlayerChests::chests(), ChestState::Unlocking, &ChestRecord::state) > 0;
    if (chest->state == ChestState::Received && isAnyUnlocking)
        return INTRO_STEPS;
    if (isBattleChestReady())
        return OPEN_CHEST;
    // A chest that is unlocking behind a closed catalogue gives 0, yet the caller still marks
    // START_UNLOCK as passed. So the player opens the catalogue again and goes straight on to
    // OPEN_CHEST.
    if (!isPanelOpen("chest_catalogue"))
        return OPEN_CATALOGUE;
    return chest->state == ChestState::Unlocking || hasTappedUnlock ? OPEN_CHEST : START_UNLOCK;
}

}  // namespace

void syncFirstChestProgress(TutorialSection& section, bool isChestOpening) {
    const TutorialStep* const unlock = section.find(Done::MenuEvent, "start_chest_unlock");
    const TutorialStep* const close = section.find(Done::ClosePanel, "chest_rewards");
    // An unknown list must not pass for an opened chest, so a missing battle chest counts only
    // once `chests()` is there.
    const bool wasOpened = unlock && unlock->isPassed && PlayerChests::chests() && !findBattleChest();
    if (close && !close->isPassed && (isChestOpening || wasOpened)) {
        GameLog::print("TutorialMenu1 sync chest open progress");
        section.passStepsBefore(*close);
    } else if (unlock && unlock == section.firstUnpassed() && isBattleChestReady()) {
        GameLog::print("TutorialMenu1 skip step (ready chest):", unlock->describe());
        section.setPassed(*unlock);
    }
}

bool syncChestIntroProgress(TutorialSection& section, bool isResuming) {
    const std::vector<TutorialStep>& steps = section.steps();
    const TutorialStep* const first = section.firstUnpassed();
    // The length of the run of intro steps at the head of the section. Only a run of exactly four
    // fits the enum and makes the indexing below valid.
    const auto length = std::ranges::find(steps, false, &TutorialStep::isChestIntro) - steps.begin();
    if (!first || !first->isChestIntro || length != INTRO_STEPS || first->index == WATCH_OPENING)
        return true;
    if (!PlayerChests::chests() && !isPanelOpen("chest_rewards"))
        return false;

    const ChestRecord* const chest = findBattleChest();
    // On resuming, an earlier pass of START_UNLOCK is no proof of a tap, so the chest and the
    // panels decide alone.
    const int progress = introProgress(chest, !isResuming && steps[START_UNLOCK].isPassed);
    const bool isUnlocking = chest && chest->state == ChestState::Unlocking;
    for (int index = 0; index < INTRO_STEPS; ++index)
        section.setPassed(steps[static_cast<std::size_t>(index)],
                          index < progress || (index == START_UNLOCK && isUnlocking));
    return true;
}

void syncMedalGiftProgress(TutorialSection& section) {
    const TutorialStep* const first = section.firstUnpassed();
    const TutorialStep* const claim = section.find(Done::OpenPanel, "medal_path_reward");
    // While an intro step is first in line, a claimed gift passes nothing, so the chest lesson is
    // not jumped over.
    if (first && !first->isChestIntro && claim && isAnyMedalGiftClaimed() && !isFirstMedalGiftClaimable()) {
        section.passStepsBefore(*claim);
        section.setPassed(*claim);
    }
}

void reopenDailyRewards(TutorialSection& section) {
    const TutorialStep* const open = section.find(Done::OpenPanel, "daily_rewards");
    const TutorialStep* const prize = section.find(Done::ClosePanel, "cosmetics_prize");
    if (open && prize && !prize->isPassed)
        section.setPassed(*open, false);
}

}  // namespace brannoc
