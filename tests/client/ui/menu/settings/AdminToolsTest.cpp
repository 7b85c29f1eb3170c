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

// A request that no answer can follow, because it was never sent or the link went with it, ends as a failure and gives
// the buttons back.
TEST_F(AdminToolsTest, ARequestThatCannotBeAnsweredGivesTheButtonsBack) {
    enterLobby("level=5 admin=on");
    play(R"(
        tap settings_btn
        tap @admin
        server fault silent
        tap "Preview Count"
        wait admin_status/"Previewing target..."
        expect disabled preview_count_btn
        link down
        wait admin_status/"Inbox preview failed: not_connected"
        expect no disabled preview_count_btn
    )");
    // Under the reconnection's cover, as a tap that came just before it would.
    drive::findAll("create_campaign_btn").at(0)->dispatch(TRIGGERED);
    play("expect admin_status/\"Inbox create failed: not_connected\"\nexpect no disabled create_campaign_btn");
}

}  // namespace
}  // namespace brannoc
