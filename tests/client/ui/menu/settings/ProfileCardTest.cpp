#include "client/ui/menu/LobbyFixture.h"
#include "drive/Screen.h"
#include "platform/display/text/FontFamily.h"
#include "platform/display/text/TextField.h"

namespace brannoc {
namespace {

class ProfileCardTest : public LobbyFixture {
protected:
    const TextField& serverLine(const char* language) {
        play(concat("language ", language));
        enterLobby("level=5");
        play("tap settings_btn\nwait 500ms");
        return dynamic_cast<const TextField&>(*drive::findAll("server_target_line/TextField").at(0));
    }
};

// The server is named by its id, which reads as one only in the letters it is written in: "Server: server1".
TEST_F(ProfileCardTest, NamesTheServerByItsIdAsItIsWritten) {
    const TextField& line = serverLine("en");
    EXPECT_EQ(line.text(), "Server: server1");
    EXPECT_FALSE(FontFamily::named(line.format().font).capitals);
}

TEST_F(ProfileCardTest, NamesTheServerFromRightToLeftInPersian) {
    const TextField& line = serverLine("fa");
    EXPECT_EQ(line.text(), "سرور: server1");
    EXPECT_EQ(line.format().direction, TextDirection::RightToLeft);
    EXPECT_EQ(line.format().align, HAlign::Right);
}

}  // namespace
}  // namespace brannoc
