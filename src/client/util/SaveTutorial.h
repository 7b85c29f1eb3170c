#pragma once

// The tutorial's progress file. It is saved at every step, so its writes are debounced and leave the frame alone.

#include "platform/core/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace brannoc::Save {

inline constexpr char TUTORIAL_FILE[] = "tutorialData.json";
inline constexpr double TUTORIAL_FLUSH_MS = 2000;

/// The boundaries of each section that the analytics have been told of, the sections in the order first noted.
struct ReportedSections {
    struct Section {
        std::string name;
        bool started = false;
        bool ended = false;
    };

    /// Nothing for a section not noted.
    const Section* find(std::string_view name) const;
    /// Noted last where it was not noted yet.
    Section& note(std::string_view name);

    std::vector<Section> sections;
};

/// The records of the sections by name, or null. It is the account's copy of the tutorial document, which stays a
/// document for the reasons that protocol/TutorialSteps.h gives, and is read through the records there.
Value readTutorialSteps();
void saveTutorialSteps(Value tutorialSteps, bool flushImmediately = false);
/// A new player's file, which holds these steps alone, written at once. Where it cannot be written, the steps are kept
/// for the writes of the steps to come.
void startTutorialFile(Value tutorialSteps);
/// False also for a section that is not stored.
bool isTutorialPassed(std::string_view section);
/// Stored, and not passed.
bool isTutorialPending(std::string_view section);
void markAllTutorialsPassed();
ReportedSections readTutorialSectionAnalytics();
/// Stores nothing until the file has its steps.
void saveTutorialSectionAnalytics(const ReportedSections& reported);

void flushTutorialDataSoon(double delayMs = TUTORIAL_FLUSH_MS);
void flushTutorialDataAsync();
/// Writes at once, unless a write is under way. Throws FileError.
void flushTutorialDataNow();
/// Forgets that there is progress to write.
void cancelTutorialFlush();

}  // namespace brannoc::Save
