#pragma once

/// The battle panel's way into the challenge event. It catches fire during the hot hour.

#include "platform/controls/Button.h"

namespace brannoc {

class FrameClip;

struct ChallengeEntry {
    /// The event is open, or its results are showing.
    bool accessible = false;
    /// The player may enter and has not tried yet, so the button takes the battle button's place.
    bool promoted = false;
    bool hot = false;
    /// The level that the player has yet to reach, if any.
    std::optional<int> missingLevel = {};
};

class ChallengeButton final : public Button {
public:
    ChallengeButton();

    void show(const ChallengeEntry& entry);

private:
    void initialize() override;
    void onTap();

    ChallengeEntry _entry;
    Ref<FrameClip> _cup;
    Ref<FrameClip> _flame;
};

}  // namespace brannoc
