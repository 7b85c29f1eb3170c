/*
 * Pairs the parsed members of a record with its place and the whole record, which stays available
 * for writing back.
 */
#include "client/scene/tutorial/TutorialStep.h"

namespace brannoc {

TutorialStep TutorialStep::read(const Value& record, int index) {
    return {readTutorialStep(record), index, record};
}

// One sign is enough: a step with nothing but targets guides too.
bool TutorialStep::guides() const {
    return type == Type::Dialogue || type == Type::NameInput || dialogue || !pointers.empty() || !targets.empty();
}

std::string TutorialStep::describe() const {
    return describeTutorialStep(source);
}

}  // namespace brannoc
