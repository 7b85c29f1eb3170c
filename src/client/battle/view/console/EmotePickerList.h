#pragma once

/// The column of the player's emotes, the most used first, above the switch that mutes those of others.

#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class Check;
class ScrollContainer;

/// Raised by the picker with the id of the emote that was tapped.
inline constexpr EventType<std::string> EMOTE_PICKED{"emotePicked"};

/// Its owner gives it a height, places it and shows it.
class EmotePickerList final : public LayoutGroup {
public:
    EmotePickerList();

private:
    void onEmoteTapped(const std::string& id);
    void sortByUse();

    std::vector<std::string> _owned;
    Ref<ScrollContainer> _grid;
    Ref<Check> _mute;
};

}  // namespace brannoc
