#include "client/ui/menu/LobbyFixture.h"
#include "drive/Screen.h"
#include "platform/controls/Button.h"
#include "platform/display/text/FontFamily.h"

namespace brannoc {
namespace {

using AdminToolsTest = LobbyFixture;

// The operators' panel is English in Persian too: one face, left to right, and the digits of English. Its reports
// stand in its own layout, where they cover none of the form.
TEST_F(AdminToolsTest, SpeaksEnglishInPersianAndReportsWithoutCoveringTheForm) {
    play("language fa");
    enterLobby("level=5 admin=on");
    play("tap settings_btn\ntap @admin\nwait 500ms");

    int english = 0;
    for (const DisplayObject* found : drive::findAll("AdminTools/Button")) {
        const auto& button = dynamic_cast<const Button&>(*found);
        if (button.label() == "1h" || button.label() == "Preview Count" || button.label() == "[x] All") {
            ++english;
            EXPECT_EQ(button.textFormat().font, FONT_GLOBAL) << button.label();
            EXPECT_EQ(button.textFormat().direction, TextDirection::LeftToRight) << button.label();
        }
    }
    EXPECT_EQ(english, 3);

    play(R"(
        tap "Preview Count"
        wait admin_status/"Preview matched 1 players."
        expect no Toast
        tap "[ ] Specific"
        tap "User IDs*"
    )");
}

}  // namespace
}  // namespace brannoc
