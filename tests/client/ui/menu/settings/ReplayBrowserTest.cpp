#include "client/ui/menu/LobbyFixture.h"
#include "drive/Screen.h"
#include "platform/controls/Button.h"

namespace brannoc {
namespace {

using ReplayBrowserTest = LobbyFixture;

void trigger(const std::string& target) {
    drive::findAll(target).at(0)->dispatch(TRIGGERED);
}

// A list or a replay asked for while the link is down is never sent, so no answer can come: it fails at once and the
// buttons work again, under the reconnection's cover as a tap that came just before it would.
TEST_F(ReplayBrowserTest, ARequestThatCannotBeSentFailsAndGivesTheButtonsBack) {
    play("device android debugger");
    enterLobby();
    play("tap settings_btn\ntap \"Replay By ID\"\ntype \"7\"\nlink down\nwait 1s");
    trigger("load_replay_btn");
    play("wait @replay_load_failed\nexpect no disabled Button/\"Replay By ID\"");
    trigger("replays_btn");
    play("wait @replay_fetch_list_failed\nexpect no disabled replays_btn");
}

}  // namespace
}  // namespace brannoc
