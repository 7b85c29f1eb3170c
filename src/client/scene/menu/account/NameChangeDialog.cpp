/*
 * Asks for a name, sends it and shows the answer. The panel stays open from the submit to the
 * answer, so a refusal can be followed by another try. Every ending goes through the panel's CLOSE
 * event, whose callback in open() tells the menu that the name input has closed. The listener for
 * the answer is added with each request and removed by its answer.
 */
#include "client/scene/menu/account/NameChangeDialog.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/scene/Menu.h"
#include "client/server/hub/Hub.h"
#include "client/server/model/PlayerAccount.h"
#include "client/server/traffic/AccountTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/menu/AccountEvents.h"
#include "client/ui/menu/shell/TopBars.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Toast.h"
#include "platform/core/Text.h"
#include "protocol/NameChangeQuota.h"

namespace brannoc {
namespace {

constexpr double TOAST_SECONDS = 0.5;

// With 2 of 3 free changes left and a cost of 100, the free text is chosen and "###", "@@@" and
// "$$$" become 2, 3 and 100. With 0 left the paid text is chosen. The cost selects the plural form
// in both cases.
std::string describeCost() {
    const NameChangeQuota& quota = PlayerAccount::nameChanges();
    std::string text = TextManager::getPlural(
        quota.freeRemaining > 0 ? "choose_name_desc_free" : "choose_name_desc_paid", quota.gemCost);
    // In ASCII digits in every language.
    text = replaceAll(text, "###", StringUtil::getPlainDigits(quota.freeRemaining));
    text = replaceAll(text, "@@@", StringUtil::getPlainDigits(quota.freeLimit));
    return replaceAll(text, "$$$", StringUtil::getPlainDigits(quota.gemCost));
}

}  // namespace

void NameChangeDialog::initialize() {
    listen(menu(), CHANGE_USERNAME, &NameChangeDialog::open);
    listen(Hub::events(), UPDATE_USER_STATS, [this] { menu().dispatch(ACCOUNT_DETAILS_CHANGED); });
}

void NameChangeDialog::open(const NameChangeRequest& request) {
    playSound("sfx_gui_click");
    const InputPanelConfig config{.titleKey = "choose_name",
                                  .promptKey = "choose_name_prompt",
                                  .descriptionKey = request.descriptionKey,
                                  .description = describeCost(),
                                  .defaultValue = request.defaultName,
                                  .fieldWidth = FIELD_WIDTH,
                                  .normalize = trim,
                                  .validate = hasNameLength};
    // The default is trimmed just as the entry is; otherwise a default of "Kesh " would differ
    // from an untouched entry, "Kesh", and be sent as a change.
    const auto onSubmit = [this, defaultName = trim(request.defaultName)](const std::string& name) {
        submit(name, defaultName);
    };
    ask(
        config, onSubmit, [this] { menu().dispatch(TUTORIAL_NAME_INPUT_CLOSE); }, request.isForce);
}

void NameChangeDialog::dismiss() {
    if (panel()) {
        // Goes through CLOSE because closePanel() alone would skip the callback that raises
        // TUTORIAL_NAME_INPUT_CLOSE.
        panel()->dispatch(CLOSE);
    }
}

void NameChangeDialog::submit(const std::string& name, const std::string& defaultName) {
    if (name == defaultName) {
        // The name that the player already has, or an emptied field that falls back to it: nothing to ask for.
        dismiss();
        return;
    }
    AccountTraffic::instance().requestNameChange(name);
    // Listening only while a request is out keeps a name update at another time from showing a
    // toast or closing the panel.
    listen(Hub::events(), UPDATE_USER_NAME, &NameChangeDialog::onAnswer);
}

void NameChangeDialog::onAnswer(const NameChange& answer) {
    // Removed on failure too, since the next submit adds it again.
    unlisten(Hub::events(), UPDATE_USER_NAME);
    if (!answer.success) {
        menu().dispatch(ACCOUNT_DETAILS_CHANGED);
        playSound("sfx_gui_fail");
        allowAnotherTry();
        Toast::show(TextManager::getString(answer.messageId.empty() ? "server_resp_error" : answer.messageId),
                    TOAST_SECONDS);
        return;
    }
    playSound("sfx_gui_component_equip");
    Toast::show(TextManager::getString("choose_name_success"), TOAST_SECONDS);
    // An absent amount leaves the counter as it is, while a present zero is still counted to.
    if (answer.gems) {
        menu().topBars().countTo(Counter::Gem, *answer.gems);
    }
    menu().topBars().refreshProfile();
    menu().dispatch(ACCOUNT_DETAILS_CHANGED);
    dismiss();
}

}  // namespace brannoc
