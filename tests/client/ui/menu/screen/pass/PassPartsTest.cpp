#include "client/ui/general/SmallBadge.h"
#include "client/ui/menu/LobbyFixture.h"
#include "client/util/StringUtil.h"
#include "drive/Screen.h"
#include "platform/core/Text.h"
#include "platform/display/text/TextField.h"

namespace brannoc {
namespace {

class PassPartsTest : public LobbyFixture, public testing::WithParamInterface<const char*> {
protected:
    /// The lines of the open dialog that join parts.
    static std::vector<std::string> joinedLines(const std::string& dialog) {
        std::vector<std::string> lines;
        for (const DisplayObject* found : drive::findAll(dialog + "/TextField")) {
            const std::string& text = dynamic_cast<const TextField&>(*found).text();
            if (text.find(StringUtil::partSeparator()) != std::string::npos || text.find("\u00B7") != std::string::npos)
                lines.push_back(text);
        }
        return lines;
    }
};

// Where a zero is written as a dot, "هفتهٔ ۱ · ۸۰ نبرد" reads as "هفتهٔ ۱۰۸۰ نبرد": the pass's rewards and missions
// join their parts with the language's comma.
TEST_P(PassPartsTest, TheRewardsAndMissionsJoinTheirPartsWithoutADot) {
    play(concat("language ", GetParam()));
    enterLobby("level=5");
    play(
        "server pass $me xp=200\ntap battle_pass_button\nwait BattlePassTile\ntap pass_free_5\n"
        "tap @battle_pass_rewards\nwait 500ms");
    std::vector<std::string> lines = joinedLines("BattlePassDialog");
    play("tap catalogue_close_btn\ntap @battle_pass_missions\nwait BattlePassMissions");
    const std::vector<std::string> missions = joinedLines("BattlePassMissions");
    EXPECT_FALSE(lines.empty());
    EXPECT_FALSE(missions.empty());
    lines.insert(lines.end(), missions.begin(), missions.end());
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("\u00B7"), std::string::npos) << line;
}
INSTANTIATE_TEST_SUITE_P(Languages, PassPartsTest, testing::Values("fa", "ar"));

using PassEntryTest = LobbyFixture;

// The count of rewards to claim stands over everything else on the pass's button.
TEST_F(PassEntryTest, TheBadgeIsTheButtonsTopmostChild) {
    enterLobby("level=5");
    play("server pass $me xp=200\nwait battle_pass_button");
    const auto& button = dynamic_cast<const Sprite&>(*drive::findAll("battle_pass_button").at(0));
    EXPECT_NE(dynamic_cast<const SmallBadge*>(button.childAt(button.numChildren() - 1)), nullptr);
}

}  // namespace
}  // namespace brannoc
