#include "client/util/SaveTutorial.h"

#include "client/util/Save.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "protocol/TutorialSteps.h"

#include <algorithm>

namespace brannoc::Save {
namespace {

constexpr char STEPS[] = "tutorialSteps";
constexpr char SECTION_ANALYTICS[] = "tutorialSectionAnalytics";
// What the file notes of a section's boundaries: each that has been reported, as true.
constexpr char REPORTED_START[] = "start";
constexpr char REPORTED_END[] = "end";
constexpr double URGENT_FLUSH_MS = 250;

struct TutorialFlush {
    Owner timer;
    /// When the scheduled write is due, if an urgent change asked for it.
    std::optional<std::int64_t> urgentAtMs;
    unsigned revision = 0;
    bool dirty = false;
    bool inFlight = false;
};

TutorialFlush& flushState() {
    return service<TutorialFlush>();
}

void saveMember(std::string_view name, Value value, double flushDelayMs) {
    Value document = readObject(TUTORIAL_FILE);
    document.set(name, std::move(value));
    cacheObject(TUTORIAL_FILE, std::move(document));
    flushState().dirty = true;
    ++flushState().revision;
    flushTutorialDataSoon(flushDelayMs);
}

/// Stops the timer, and gives the text to write if a write is due.
std::optional<std::string> takeDueText() {
    TutorialFlush& flush = flushState();
    flush.timer.cancelAll();
    flush.urgentAtMs.reset();
    if (!flush.dirty || flush.inFlight)
        return std::nullopt;
    const Value document = readObject(TUTORIAL_FILE);
    return document.has(STEPS) ? std::make_optional(toJson(document)) : std::nullopt;
}

}  // namespace

Value readTutorialSteps() {
    return readValue(STEPS, TUTORIAL_FILE);
}

void saveTutorialSteps(Value tutorialSteps, bool flushImmediately) {
    saveMember(STEPS, std::move(tutorialSteps), flushImmediately ? URGENT_FLUSH_MS : TUTORIAL_FLUSH_MS);
}

void startTutorialFile(Value tutorialSteps) {
    const Value document = Value::object({{STEPS, std::move(tutorialSteps)}});
    try {
        saveString(toJson(document), TUTORIAL_FILE);
    } catch (const FileError&) {
        cacheObject(TUTORIAL_FILE, document);
    }
}

bool isTutorialPassed(std::string_view section) {
    return isTutorialSectionPassed(readTutorialSteps(), section);
}

bool isTutorialPending(std::string_view section) {
    const Value steps = readTutorialSteps();
    return steps[section].hasValue() && !isTutorialSectionPassed(steps, section);
}

void markAllTutorialsPassed() {
    const Value steps = readTutorialSteps();
    if (!steps.isObject())
        return;
    saveTutorialSteps(passEveryTutorialSection(steps), true);
}

const ReportedSections::Section* ReportedSections::find(std::string_view name) const {
    const auto found = std::ranges::find(sections, name, &Section::name);
    return found == sections.end() ? nullptr : &*found;
}

ReportedSections::Section& ReportedSections::note(std::string_view name) {
    const auto found = std::ranges::find(sections, name, &Section::name);
    return found == sections.end() ? sections.emplace_back(Section{.name = std::string(name)}) : *found;
}

ReportedSections readTutorialSectionAnalytics() {
    ReportedSections reported;
    for (const auto& [name, noted] : readValue(SECTION_ANALYTICS, TUTORIAL_FILE).members())
        reported.sections.push_back({name, noted[REPORTED_START].isTrue(), noted[REPORTED_END].isTrue()});
    return reported;
}

void saveTutorialSectionAnalytics(const ReportedSections& reported) {
    if (!readTutorialSteps().hasValue())
        return;
    Value states = Value::object();
    for (const ReportedSections::Section& section : reported.sections) {
        Value noted = Value::object();
        if (section.started)
            noted.set(REPORTED_START, true);
        if (section.ended)
            noted.set(REPORTED_END, true);
        states.set(section.name, std::move(noted));
    }
    saveMember(SECTION_ANALYTICS, std::move(states), URGENT_FLUSH_MS);
}

void flushTutorialDataSoon(double delayMs) {
    // Each change puts off a normal write, but never past one that an urgent change has asked for: that is what a
    // section's end or a skip relies on to survive a kill.
    TutorialFlush& flush = flushState();
    const std::int64_t dueAtMs = uptimeMs() + static_cast<std::int64_t>(std::max(0.0, delayMs));
    if (flush.urgentAtMs && *flush.urgentAtMs <= dueAtMs)
        return;
    flush.timer.cancelAll();
    flush.urgentAtMs.reset();
    if (delayMs <= URGENT_FLUSH_MS)
        flush.urgentAtMs = dueAtMs;
    flush.timer.after(delayMs, flushTutorialDataAsync);
}

void flushTutorialDataAsync() {
    std::optional<std::string> text = takeDueText();
    if (!text)
        return;

    TutorialFlush& flush = flushState();
    flush.inFlight = true;
    const auto onWritten = [&flush, written = flush.revision] {
        flush.inFlight = false;
        if (flush.revision == written) {
            flush.dirty = false;
        } else {
            flushTutorialDataSoon(URGENT_FLUSH_MS);
        }
    };
    const auto onFailed = [&flush](const std::string&) {
        flush.inFlight = false;
        flushTutorialDataSoon();
    };
    saveStringAsync(std::move(*text), TUTORIAL_FILE, onWritten, onFailed);
}

void flushTutorialDataNow() {
    if (std::optional<std::string> text = takeDueText()) {
        saveString(std::move(*text), TUTORIAL_FILE);
        flushState().dirty = false;
    }
}

void cancelTutorialFlush() {
    flushState().timer.cancelAll();
    flushState().urgentAtMs.reset();
    flushState().dirty = false;
}

}  // namespace brannoc::Save
