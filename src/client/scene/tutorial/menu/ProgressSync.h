#pragma once

/// Brings a section's steps into line with what the player has already done: ahead of the tutorial, or just before
/// the game was closed with their progress unsaved.

#include "client/scene/tutorial/TutorialSection.h"

namespace brannoc {

/// The first lobby lesson, whose chest may be ready or opened by now.
void syncFirstChestProgress(TutorialSection& section, bool isChestOpening);

/// The four steps that open the second chest. False while the list of chests is unknown.
bool syncChestIntroProgress(TutorialSection& section, bool isResuming);

/// The way to the first gift of the medal path, once that is claimed.
void syncMedalGiftProgress(TutorialSection& section);

/// The calendar does not outlast a visit, so a prize that was not seen through is fetched anew.
void reopenDailyRewards(TutorialSection& section);

}  // namespace brannoc
