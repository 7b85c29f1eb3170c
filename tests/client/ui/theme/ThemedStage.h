// A test runtime with the lobby's assets and the theme, on a stage of the design size, in English.
#pragma once

#include "client/stage/Assets.h"
#include "support/TestRuntime.h"

#include <set>
#include <string>

namespace brannoc {

/// Missing content fails the test.
class ThemedStage : public TestRuntime {
public:
    ThemedStage();

    void speak(std::string_view language);
    /// Lets content of that name be missing, as something from a later version of the game is.
    void tolerateMissing(std::string name) { _tolerated.insert(std::move(name)); }

    /// Writes a picture of the stage to shots/<name>.png beside the package, for a person to look at.
    void shoot(std::string_view name);

private:
    Owner _subscriptions;
    std::set<std::string, std::less<>> _tolerated;
};

}  // namespace brannoc
