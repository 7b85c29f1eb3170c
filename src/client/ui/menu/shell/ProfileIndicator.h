#pragma once

/// The player's name and tag, beside the badge of their league.

#include "platform/display/Sprite.h"

namespace brannoc {

class Button;
class Image;
class TextBox;

/// Raised by the indicator for a tap on the badge. For any other it raises TRIGGERED.
inline constexpr EventType<> LEAGUE_TRIGGERED{"leagueTriggered"};

class ProfileIndicator final : public Sprite {
public:
    ProfileIndicator();

    /// Reads the name and the tag again. Its width follows them.
    void reset();
    /// A league without a picture shows no badge.
    void setLeague(std::string_view league);

private:
    Ref<Button> _button;
    Ref<Image> _badge;
    Ref<TextBox> _name;
    Ref<TextBox> _tag;
};

}  // namespace brannoc
