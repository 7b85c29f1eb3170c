#pragma once

/// Shows, as a tutorial battle ends, that one more of the training battles is done. It goes by itself.

#include "platform/display/Sprite.h"

namespace brannoc {

class TrainingProgressPanel final : public Sprite {
public:
    TrainingProgressPanel(int fromStage, int toStage);
};

}  // namespace brannoc
