/*
 * Builds and parses the names of tutorial events, and lays out the documents that tell of a
 * failure and of the tutorial's end. A checkpoint's name is joined and split with the same prefix
 * and separator, so `readTutorialCheckpointEvent` undoes `tutorialCheckpointEvent` as long as
 * neither the section nor the checkpoint holds a colon.
 */
#include "protocol/TutorialRecords.h"

#include "platform/core/Text.h"
#include "platform/core/Value.h"
#include "protocol/Tutorial.h"

namespace brannoc {
namespace {

constexpr std::string_view EVENT_PREFIX = "tut";
constexpr std::string_view SEPARATOR = ":";

constexpr char END_OUTCOME[] = "outcome";
constexpr char END_SECTION[] = "section";
constexpr char END_STEP[] = "step";

constexpr char FAILURE_REASON[] = "reason";
constexpr char FAILURE_DETAIL[] = "detail";
constexpr char FAILURE_STEP[] = "step";
// Of the detail
constexpr char DETAIL_SUCCESS[] = "success";
constexpr char DETAIL_ERROR[] = "error";
constexpr char DETAIL_TIMEOUT[] = "timeoutMs";

// `asBool` serves as the test for a field that is there and not empty.
std::string textOrUnknown(const Value& field) {
    return field.asBool() ? field.asText() : "unknown";
}

}  // namespace

bool TutorialCheckpoint::startsStep() const {
    return checkpoint.starts_with(TUTORIAL_STEP_MARK);
}

// Index 3 gives "step3", which `startsStep` recognises by its beginning.
std::string tutorialStepCheckpoint(int index) {
    return concat(TUTORIAL_STEP_MARK, index);
}

std::string tutorialCheckpointEvent(std::string_view section, std::string_view checkpoint) {
    return concat(EVENT_PREFIX, SEPARATOR, section, SEPARATOR, checkpoint);
}

std::optional<TutorialCheckpoint> readTutorialCheckpointEvent(std::string_view event) {
    const std::vector<std::string> parts = split(event, SEPARATOR);
    // The size is checked before the parts are indexed. "tut:tutorialEnd" splits into two and is
    // refused; parts after the third are ignored.
    if (parts.size() < 3 || parts[0] != EVENT_PREFIX)
        return std::nullopt;
    return TutorialCheckpoint{parts[1], parts[2]};
}

Value tutorialEndDocument(const TutorialEnd& end) {
    return Value::object({{END_OUTCOME, end.outcome}, {END_SECTION, end.section}, {END_STEP, end.step}});
}

Value tutorialFailureDocument(const TutorialFailure& failure) {
    // A join's error wins where both are set; with neither, the detail stays an empty value.
    Value detail;
    if (failure.joinError)
        detail = Value::object({{DETAIL_SUCCESS, false}, {DETAIL_ERROR, *failure.joinError}});
    else if (failure.timeoutMs)
        detail = Value::object({{DETAIL_TIMEOUT, *failure.timeoutMs}});
    return Value::object({{FAILURE_REASON, failure.reason}, {FAILURE_DETAIL, detail}, {FAILURE_STEP, failure.step}});
}

TutorialEnd readTutorialEnd(const Value& document) {
    // A missing step comes back as 0, not as the -1 that the struct starts with.
    return {textOrUnknown(document[END_OUTCOME]), textOrUnknown(document[END_SECTION]), document[END_STEP].asInt()};
}

}  // namespace brannoc
