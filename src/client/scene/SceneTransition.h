#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace brannoc {

/// The curtain that hides a scene change: two shutters and a spinner. It raises COMPLETE once the screen is covered.
class SceneTransition final : public Sprite {
public:
    /// The shutters close, rest a moment before the scene is changed behind them, and then open.
    static constexpr double CLOSE_SECONDS = 0.5;
    static constexpr double SETTLE_SECONDS = 0.2;
    static constexpr double OPEN_DELAY_SECONDS = 0.1;
    static constexpr double OPEN_SECONDS = 0.4;

    void show();
    void hide();
    /// A scene change purges every animation, the spinner's included.
    void resumeLoadingSpinner();

    bool isShowing() const { return _showing; }
    bool isCovered() const { return _covered; }
    /// Neither closing, closed nor still opening. UNCOVERED tells when it opens.
    bool isOpen() const;

private:
    void initialize() override;
    void cancelAnimations();
    void setShuttersVisible(bool visible);
    void startSpinner();

    Ref<Image> _lower;
    Ref<Image> _upper;
    Ref<Image> _spinner;
    Timer _completion;
    bool _showing = false;
    bool _covered = false;
};

}  // namespace brannoc
