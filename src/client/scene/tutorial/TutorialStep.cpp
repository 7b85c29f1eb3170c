#include "client/scene/tutorial/TutorialStep.h"

#include "platform/core/Text.h"

namespace brannoc {

TutorialStep TutorialStep::read(const Value& record, int index) {
    return {readTutorialStep(record), index, record};
}

bool TutorialStep::guides() const {
    return type == Type::Dialogue || type == Type::NameInput || dialogue || !pointers.empty() || !targets.empty();
}

std::string TutorialStep::describe() const {
    const Value& definition = source[TUTORIAL_STEP_DONE];
    return concat("type=", source[TUTORIAL_STEP_TYPE].textOr("none"),
                  " placement=", source[TUTORIAL_STEP_PLACEMENT].textOr("none"),
                  " def=", definition[TUTORIAL_DONE_TYPE].textOr("none"), ":",
                  definition[TUTORIAL_DONE_SUBJECT].textOr("none"));
}

}  // namespace brannoc
