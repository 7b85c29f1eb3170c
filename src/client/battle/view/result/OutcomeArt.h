#pragma once

/// The animated banner that names the verdict, about its origin.

#include "client/battle/view/result/BattleOutcome.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class OutcomeArt final : public Sprite {
public:
    explicit OutcomeArt(Verdict verdict);
};

}  // namespace brannoc
