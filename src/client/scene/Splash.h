#pragma once

#include "client/scene/SceneAbstract.h"

namespace brannoc {

class QuantizedProgressBar;

/// The first scene: the splash picture, a progress bar with the start-up's current step, and a line of tips.
class Splash final : public SceneAbstract {
public:
    void setLoadingRatio(double ratio);
    void setLoadingText(std::string text);

private:
    void onAddedToStage() override;

    Ref<QuantizedProgressBar> _bar;
};

}  // namespace brannoc
