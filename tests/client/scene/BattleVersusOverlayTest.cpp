#include "client/scene/BattleVersusOverlay.h"

#include "client/battle/view/BattleStage.h"
#include "client/battle/view/result/ParticipantCard.h"
#include "client/server/battle/BattleData.h"
#include "client/ui/general/ReportButton.h"
#include "platform/core/Text.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"

#include <vector>

namespace brannoc {
namespace {

class BattleVersusOverlayTest : public BattleStage {
protected:
    /// Two teams of `teamSize`, the player first in the first.
    static BattleData battle(int teamSize) {
        BattleData made;
        made.gameMode = teamSize == 1 ? GameMode::OneVsOne : GameMode::TwoVsTwo;
        made.teamsData.resize(2);
        for (int seat = 0; seat < 2 * teamSize; ++seat) {
            const int id = MY_ID + seat;
            BattlePlayer& player = made.teamsData[seat / teamSize].emplace_back();
            player.playerID = id;
            player.playerName = seat == 0 ? "Ann" : concat("Iron Badger ", seat);
            made.tankParts[id] = {{"base_ranger"}, {"cannon_trooper"}, {"hero_none"}};
        }
        return made;
    }

    std::vector<ParticipantCard*> cards() {
        std::vector<ParticipantCard*> found;
        overlay->findChildIf([&found](DisplayObject& each) {
            if (auto* card = dynamic_cast<ParticipantCard*>(&each))
                found.push_back(card);
            return false;
        });
        return found;
    }

    Ref<BattleVersusOverlay> overlay;
};

TEST_F(BattleVersusOverlayTest, TheOwnTeamStandsAtTheLeftInEveryLanguage) {
    for (const int teamSize : {1, 2}) {
        std::vector<double> english;
        for (const char* language : {"en", "fa"}) {
            SCOPED_TRACE(concat(language, " ", teamSize));
            speak(language);
            overlay.disposeAndReset();
            overlay = stage().addChild(make<BattleVersusOverlay>());
            overlay->showBattleData(battle(teamSize));
            advance(1000);

            const std::vector<ParticipantCard*> shown = cards();
            ASSERT_EQ(shown.size(), 2U * teamSize);
            const double middle = stage().stageBounds().center().x;
            // The cards come in team order.
            EXPECT_TRUE(shown[0]->isMe());
            std::vector<double> places;
            for (std::size_t index = 0; index < shown.size(); ++index) {
                const bool ownTeam = index < static_cast<std::size_t>(teamSize);
                places.push_back(shown[index]->stageBounds().center().x);
                EXPECT_EQ(places.back() < middle, ownTeam) << "card " << index;
                // Only the result's cards offer to report a name.
                EXPECT_EQ(shown[index]->findChild<ReportButton>(), nullptr) << "card " << index;
            }
            if (english.empty())
                english = places;
            for (std::size_t index = 0; index < places.size(); ++index)
                EXPECT_NEAR(places[index], english[index], 0.5) << "card " << index;
        }
    }
}

/// What showed beneath the dim, as a search's radar, and the lightning's frames are drawn no more once the lightning
/// has struck: from then on the renderer counts a new scene, and lets go of the pages that only they read.
TEST_F(BattleVersusOverlayTest, ANewSceneBeginsOnceTheLightningHasStruck) {
    const auto scene = [] {
        Frame frame;
        stage().record(frame);
        return frame.scene;
    };
    overlay = stage().addChild(make<BattleVersusOverlay>());
    const std::uint32_t searching = scene();
    overlay->showBattleData(battle(1));
    advance(700);
    ASSERT_NE(overlay->findChild<FrameClip>(), nullptr);
    EXPECT_EQ(scene(), searching);
    advance(600);
    EXPECT_EQ(overlay->findChild<FrameClip>(), nullptr);
    EXPECT_EQ(scene(), searching + 1);
}

}  // namespace
}  // namespace brannoc
