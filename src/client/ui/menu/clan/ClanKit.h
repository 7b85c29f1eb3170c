#pragma once

// The words, colours and small parts that the clan's views share.

#include "client/lang/TextManager.h"
#include "client/server/model/ClanRecords.h"
#include "client/ui/general/Reading.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TextInput.h"
#include "platform/core/Text.h"

namespace brannoc {

namespace ClanKit {

using TextManager::getString;

inline constexpr Color INFO_COLOR = 0xDCE7FF;
inline constexpr Color SUCCESS_COLOR = 0xA7F3D0;
inline constexpr Color WARNING_COLOR = 0xFFDB8A;
inline constexpr Color ERROR_COLOR = 0xFFB4B4;
inline constexpr Color DETAIL_COLOR = 0x9BB3D6;
inline constexpr Color INACTIVE_COLOR = 0xA0A0A0;
inline constexpr Color SCORE_COLOR = 0xFFE26C;

inline constexpr double SCREEN_PADDING = 24;
inline constexpr double SECTION_GAP = 14;
inline constexpr double CONTROL_GAP = 12;
inline constexpr double CONTROL_HEIGHT = 56;
inline constexpr double BOTTOM_DOCK_HEIGHT = 84;
inline constexpr char SEPARATOR[] = "  |  ";

/// A key's text with its "###" filled in.
std::string fill(std::string_view key, const TextPiece& value);
/// A role or a type that the game does not know shows as it is; no role is a member's.
std::string localizedRole(const WireWord<ClanRole>& role);
std::string localizedClanType(const WireWord<ClanType>& type);
/// The code itself when it has no text, and "unknown error" for none.
std::string localizedReasonCode(std::string_view code, int cooldownSeconds = 0);
/// Whole minutes, or from an hour on whole hours, rounded up.
std::string formatCooldown(int seconds);
/// Rounded up, and 0 for a moment that has passed.
int secondsUntil(std::int64_t wallTimeMs);
// Each gives a general word for an empty name.
std::string playerName(const std::string& name);
std::string clanName(const std::string& name);
Color roleColor(const WireWord<ClanRole>& role);
/// Of a sender's name in the chat, whose role is known in any case.
Color senderColor(const WireWord<ClanRole>& role);
void showToast(std::string message);

/// The visible width in the units of the battalion's screen, which an upright screen draws smaller so that its
/// controls are as large on the screen as on the screen held sideways.
double screenWidth();
/// That width less the margins, but no more than `most`.
double contentWidth(double most);
/// One line in the middle of its box, which shrinks to fit and takes no touches.
Ref<TextBox> makeLine(const Rect& area, std::string text, const TextBoxFormat& format);
/// A centred text that wraps.
Ref<TextBox> makeNote(std::string text, Color color, double width);
/// A clan's own words, such as its description: centred, but running in the direction of their first letter.
Ref<TextBox> makeClanText(const std::string& text, std::string_view fallbackKey, Color color, double width);
/// Without a width it is as wide as its label. It is named after its key.
Ref<Button> makeButton(std::string_view key, double width, std::function<void()> action,
                       const char* style = styles::SIMPLE_BUTTON, double height = CONTROL_HEIGHT);
/// It is named after the key of its prompt.
Ref<TextInput> makeInput(std::string_view promptKey, double width, double height = CONTROL_HEIGHT);
Ref<LayoutGroup> makeRow(double gap = CONTROL_GAP);
/// A row whose first child stands where the reading starts: at the right in a right-to-left language.
Ref<LayoutGroup> makeReadingRow(double gap = CONTROL_GAP);
Ref<LayoutGroup> makeColumn(double gap = SECTION_GAP);
/// It takes what its column leaves.
Ref<ScrollContainer> makeScroller(double gap = 8, double paddingBottom = BOTTOM_DOCK_HEIGHT + CONTROL_GAP);
/// A group on the background of a list's entry.
Ref<LayoutGroup> makeEntry(double width, double height);
/// A member's row without any text. It is green while the clan's store says that the member is online.
Ref<Button> makeProfileButton(const ClanMember& member, double width, double height, std::function<void()> open);
/// The same with the member's name, tag, role and medals. The role takes its own colour unless it is tinted.
Ref<Button> makeMemberRow(const ClanMember& member, double width, double height, std::function<void()> open,
                          std::optional<Color> roleTint = {});

}  // namespace ClanKit

}  // namespace brannoc
