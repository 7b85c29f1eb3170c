/*
 * Lays out the profile card in two halves: the player's name and tag with their icon buttons, then
 * the server and the state of name changes. initialize builds the parts once, leaving the name and
 * the name-change text empty, and refresh fills those two from PlayerAccount. Call refresh again
 * when the account changes; the tag and the server line are read only while building.
 */
#include "client/ui/menu/settings/ProfileCard.h"

#include "client/config/ServerTargetResolver.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/model/PlayerAccount.h"
#include "client/stage/Assets.h"
#include "client/ui/general/Reading.h"
#include "client/ui/menu/AccountEvents.h"
#include "client/ui/menu/settings/SettingsParts.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/SaveTutorial.h"
#include "platform/controls/Toast.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Clipboard.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "protocol/NameChangeQuota.h"
#include "protocol/TutorialSteps.h"

namespace brannoc {
namespace {

using settings::COLUMN_WIDTH;
using settings::CONTENT_WIDTH;
using TextManager::getString;

// The two lines fill the card evenly: 10 to 58 and 66 to 114, which leaves 10 below as above.
constexpr double HEIGHT = 124;
constexpr double MARGIN = 20;
constexpr double LINE_HEIGHT = 48;
constexpr double FIRST_LINE = 10;
constexpr double SECOND_LINE = 66;
// The three margins are those before the text, between the text and the icon button, and after the
// button. A change to the button's size or place must be matched here, or the two overlap.
constexpr double LEFT_TEXT_WIDTH = COLUMN_WIDTH - LINE_HEIGHT - 3 * MARGIN;
constexpr double RIGHT_X = CONTENT_WIDTH - COLUMN_WIDTH + MARGIN;
constexpr double RIGHT_WIDTH = COLUMN_WIDTH - 2 * MARGIN;
constexpr Color MUTED = 0xBBD6E6;

/// The card's halves swap in a right-to-left language: the player's half stands where the reading starts.
Rect onCard(const Rect& area) {
    return readingArea(area, CONTENT_WIDTH);
}

/// Its numbers are in ASCII digits in every language.
std::string describeNameChanges() {
    const NameChangeQuota& quota = PlayerAccount::nameChanges();
    const bool free = quota.freeRemaining > 0;
    // The "###" mark stands for a different number in each text. With 2 free changes left and a
    // cost of 50 gems it becomes 2; with none left it becomes 50, and the plural form follows that
    // cost.
    const std::string text = free ? getString("profile_name_change_free_remaining")
                                  : TextManager::getPlural("profile_name_change_paid_cost", quota.gemCost);
    return replaceAll(replaceAll(replaceAll(text, "###", concat(free ? quota.freeRemaining : quota.gemCost)), "@@@",
                                 concat(quota.freeLimit)),
                      "$$$", concat(quota.gemCost));
}

}  // namespace

void ProfileCard::initialize() {
    addChild(settings::makeCard(CONTENT_WIDTH, HEIGHT));
    addChild(make<Quad>(1, HEIGHT - 2 * MARGIN, MUTED, 0.3))->setPosition(CONTENT_WIDTH / 2, MARGIN);

    // Name and tag keep their digits as written, so the tag on the card reads the same as the one
    // that is copied.
    const auto playerText = [](int size, Color color) {
        return TextBoxFormat::global(size, color).aligned(readingStart()).singleLine().digitsAsWritten();
    };
    _playerName = addChild(make<TextBox>(onCard(Rect(MARGIN, FIRST_LINE, LEFT_TEXT_WIDTH, LINE_HEIGHT)), "",
                                         playerText(32, COLOR_WHITE).shrinkTo(22)));
    const auto edit = addIconButton("edit_name_btn", "icon_edit", FIRST_LINE);
    // The tutorial step is checked once, while building, so a button made before that step was
    // passed stays disabled until the card is built anew.
    edit->setEnabled(Save::isTutorialPassed(TUTORIAL_MENU_4));
    listen(*edit, TRIGGERED, [this] {
        playSound("sfx_gui_click");
        bubble(CHANGE_USERNAME, {});
    });

    const std::string& tag = PlayerAccount::playerTag();
    // What is added to the top is taken off the height, so the box still ends at 114, level with
    // the icon button beside it.
    addChild(make<TextBox>(onCard(Rect(MARGIN, SECOND_LINE + 6, LEFT_TEXT_WIDTH, LINE_HEIGHT - 6)), tag,
                           playerText(24, MUTED)));
    // The handler captures a copy of the string, although tag is a reference, so it doesn't depend
    // on the account's own string later.
    listen(*addIconButton("copy_tag_btn", "icon_copy", SECOND_LINE), TRIGGERED, [tag] {
        service<Clipboard>().setText(tag);
        Toast::show(getString("copied_to_clipboard"), 0.5);
    });

    // The server's id is written as it is, like the tag, not in the capitals of a word.
    const std::string server =
        concat(getString("server_target"), ": ", targetName(ServerTargetResolver::resolve().target));
    addChild(make<TextBox>(onCard(Rect(RIGHT_X, FIRST_LINE + 8, RIGHT_WIDTH, LINE_HEIGHT - 8)), server,
                           TextBoxFormat::global(22).followingText(server).singleLine().shrinkTo()))
        ->setName("server_target_line");
    _nameChangeStatus = addChild(make<TextBox>(onCard(Rect(RIGHT_X, SECOND_LINE - 4, RIGHT_WIDTH, LINE_HEIGHT + 8)), "",
                                               TextBoxFormat::body(20, MUTED).shrinkTo(17).digitsAsWritten()));
    // Must come last, as refresh writes into both text boxes made above.
    refresh();
}

void ProfileCard::refresh() {
    _playerName->setText(PlayerAccount::username());
    _nameChangeStatus->setText(describeNameChanges());
}

Ref<Button> ProfileCard::addIconButton(std::string name, std::string_view icon, double y) {
    auto button = addChild(make<Button>("", styles::SIMPLE_BUTTON));
    button->setName(std::move(name));
    button->setIcon(keshTexture(icon));
    button->setPadding(0);
    button->setSize(LINE_HEIGHT, LINE_HEIGHT);
    // The x is given for left-to-right reading and readingX turns it round where needed, in step
    // with onCard for the texts.
    button->setPosition(readingX(COLUMN_WIDTH - MARGIN - LINE_HEIGHT, LINE_HEIGHT, CONTENT_WIDTH), y);
    return button;
}

}  // namespace brannoc
