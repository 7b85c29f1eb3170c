#pragma once

/// The picture of one emote, which can be tapped.

#include "platform/display/ImageButton.h"

namespace brannoc {

/// It is named after its emote. One that this build has no picture of is a question mark.
class Emote final : public ImageButton {
public:
    explicit Emote(std::string id);

    const std::string& id() const { return _id; }

    /// Each emote has this many sounds, numbered from 1.
    static constexpr int SOUNDS = 4;
    /// Plays one of the emote's sounds. An emote that this build has no picture of has none.
    static void playSound(const std::string& id, int sound);

private:
    std::string _id;
};

}  // namespace brannoc
