// The returning player's lobby, drawn as a window draws it frame after frame, from a picture of the arena, the garage
// and the controls that hold still, has the pixels of the same frames drawn afresh. The two are written to
// shots/lobby-held.png and shots/lobby-afresh.png.
#include <gtest/gtest.h>

#include "client/ui/menu/LobbyFixture.h"
#include "localserver/Server.h"
#include "platform/core/Files.h"
#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"
#include "platform/host/StageCamera.h"
#include "support/PictureDifference.h"

namespace brannoc {
namespace {

class LobbyBackdropTest : public LobbyFixture {
protected:
    /// One tick of the game, and its frame as a window records it.
    void nextFrame() {
        game().clock().advance(TICK_MS);
        game().server().step();
        loop().tick();
        stage().prepareFrame();
        stage().record(_frame);
    }

    /// The frame just recorded, painted again with nothing held.
    Bitmap afresh() {
        Frame frame{.width = _frame.width,
                    .height = _frame.height,
                    .density = _frame.density,
                    .background = _frame.background,
                    .scene = _frame.scene};
        Painter painter(frame.content, frame.width, frame.height, frame.density);
        painter.draw(stage());
        return _camera.capture(frame);
    }

    StageCamera _camera;
    Frame _frame;
};

TEST_F(LobbyBackdropTest, TheLobbyDrawnFromWhatItsFramesBeginWithLooksAsDrawnAfresh) {
    play("window 1600x720");
    enterLobby("level=10 cards=9");
    play("wait 2s");
    const std::string folder = Runtime::current().packagePath("../shots");
    makeFolders(folder);
    for (int frame = 0; frame < 90; ++frame) {
        nextFrame();
        if (frame % 30 != 29)
            continue;
        SCOPED_TRACE(frame);
        ASSERT_GE(stage().backdrop().heldCalls(), 2U) << "the arena and the garage over it";
        const Bitmap held = _camera.capture(_frame);
        const Bitmap drawn = afresh();
        const PictureDifference difference = pictureDifference(held, drawn);
        EXPECT_LE(difference.largest, 1) << difference.pixels << " pixels";
        if (frame == 89) {
            EXPECT_TRUE(held.savePng(joinPath(folder, "lobby-held.png")));
            EXPECT_TRUE(drawn.savePng(joinPath(folder, "lobby-afresh.png")));
        }
    }
}

}  // namespace
}  // namespace brannoc
