/*
 * Reads a section's steps once, and writes changes to them back to the account's document. The
 * setters build a new record from the step's `source` and give it to `store`, which updates the
 * step in memory and then the same place in a freshly read document. `pass` closes the whole
 * section in the document, and leaves the flags of the loaded steps alone. The `record` methods
 * only send events and change no progress.
 */
#include "client/scene/tutorial/TutorialSection.h"

#include <algorithm>

#include "client/manager/AnalyticsManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/util/SaveTutorial.h"
#include "platform/core/Text.h"
#include "protocol/TutorialRecords.h"

namespace brannoc {

TutorialSection::TutorialSection(std::string name) : _name(std::move(name)) {
    const Value document = Save::readTutorialSteps();
    for (const Value& record : tutorialStepDocuments(document, _name))
        _steps.push_back(TutorialStep::read(record, static_cast<int>(_steps.size())));
}

bool TutorialSection::isPending() const {
    return Save::isTutorialPending(_name);
}

void TutorialSection::pass(bool completed) {
    // Keeps a second call from saving and reporting again.
    if (!isPending())
        return;
    Value document = Save::readTutorialSteps();
    passTutorialSection(document, _name);
    Save::saveTutorialSteps(std::move(document), true);

    AnalyticsManager::instance().logTutorialSectionComplete(_name);
    if (completed)
        AnalyticsManager::instance().logTutorialSectionEnd(_name);
}

const TutorialStep* TutorialSection::find(Done type, std::string_view subject) const {
    const auto found = std::ranges::find_if(_steps, [&](const TutorialStep& step) { return step.is(type, subject); });
    return found == _steps.end() ? nullptr : &*found;
}

// Goes by document order, even if later steps are passed: with the flags true, false, true it
// gives the second step.
const TutorialStep* TutorialSection::firstUnpassed() const {
    const auto found = std::ranges::find(_steps, false, &TutorialStep::isPassed);
    return found == _steps.end() ? nullptr : &*found;
}

void TutorialSection::setPassed(const TutorialStep& step, bool passed) {
    store(step, withTutorialStepPassed(withTutorialStepBlock(step.source, std::nullopt), passed));
}

// `end` itself stays as it is: with index 3, steps 0, 1 and 2 are passed.
void TutorialSection::passStepsBefore(const TutorialStep& end) {
    for (int index = 0; index < end.index; ++index)
        setPassed(_steps[static_cast<std::size_t>(index)]);
}

void TutorialSection::setBlock(const TutorialStep& step, const StepBlock& block) {
    store(step, withTutorialStepBlock(step.source, block));
}

void TutorialSection::clearBlock(const TutorialStep& step) {
    store(step, withTutorialStepBlock(step.source, std::nullopt));
}

// `step` must come from this section, since its index picks the place in both `_steps` and the
// document.
void TutorialSection::store(const TutorialStep& step, Value record) {
    if (record == step.source)
        return;
    const auto index = static_cast<std::size_t>(step.index);
    // Of the parsed members only `isPassed` is read anew; the rest of the change is found in
    // `source`.
    _steps[index].isPassed = readTutorialStep(record).isPassed;
    _steps[index].source = record;

    Value document = Save::readTutorialSteps();
    // If the stored section has become shorter meanwhile, the change stays in memory only.
    if (index < tutorialStepDocuments(document, _name).size()) {
        editTutorialStepDocuments(document, _name)[index] = std::move(record);
        Save::saveTutorialSteps(std::move(document));
    }
}

void TutorialSection::record(std::string_view checkpoint) const {
    RecordTraffic::instance().requestRecordEvent(tutorialCheckpointEvent(_name, checkpoint));
}

void TutorialSection::recordFailure(const TutorialFailure& failure) const {
    RecordTraffic::instance().requestTutorialFailure(_name, failure);
}

void TutorialSection::recordEnd(std::string_view outcome, int stepIndex) const {
    RecordTraffic::instance().requestRecordEvent(
        TUTORIAL_END_EVENT,
        tutorialEndDocument({.outcome = std::string(outcome), .section = _name, .step = stepIndex}));
}

}  // namespace brannoc
