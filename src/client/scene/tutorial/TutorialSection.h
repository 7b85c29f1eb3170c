#pragma once

/// One section of the stored tutorial document: its steps, and the player's progress through them.

#include "client/scene/tutorial/TutorialStep.h"

namespace brannoc {

struct TutorialFailure;

using StepBlock = TutorialStepBlock;

/// Each change is made to the stored document as it then stands, so that what others wrote meanwhile is kept. Steps
/// stay where they are for as long as the section lives.
class TutorialSection {
public:
    using Done = TutorialStep::Done;

    explicit TutorialSection(std::string name);

    const std::string& name() const { return _name; }
    /// Stored, and not passed.
    bool isPending() const;
    /// Also tells analytics, if it was pending. A section that was cut short is not reported to have ended.
    void pass(bool completed = true);

    const std::vector<TutorialStep>& steps() const { return _steps; }
    // These give null when there is no such step.
    const TutorialStep* find(Done type, std::string_view subject) const;
    const TutorialStep* firstUnpassed() const;

    /// Also lifts the step's block.
    void setPassed(const TutorialStep& step, bool passed = true);
    void passStepsBefore(const TutorialStep& end);
    void setBlock(const TutorialStep& step, const StepBlock& block);
    void clearBlock(const TutorialStep& step);

    /// Sends the server "tut:<section>:<checkpoint>".
    void record(std::string_view checkpoint) const;
    void recordFailure(const TutorialFailure& failure) const;
    /// Sends the server how and where the whole tutorial ended.
    void recordEnd(std::string_view outcome, int stepIndex) const;

private:
    void store(const TutorialStep& step, Value record);

    std::string _name;
    std::vector<TutorialStep> _steps;
};

}  // namespace brannoc
