/*
 * Counts wins in the save and shows the invitation when the second one is counted. Accepting opens
 * the store's review flow, declining opens a feedback panel on the host, and either choice is
 * recorded. offerReviewAfterWin does not ask hasFinishedTraining itself, so a caller who wants
 * training wins left out has to check that first.
 */
#include "client/battle/view/result/ReviewInvitation.h"

#include <algorithm>

#include "client/config/BuildConfig.h"
#include "client/ext/Attempt.h"
#include "client/ext/DeviceServices.h"
#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/ui/menu/component/InputPanel.h"
#include "client/ui/prompt/GooglePlayReviewManager.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/Descriptor.h"
#include "client/util/PlatformUtil.h"
#include "client/util/Save.h"
#include "client/util/SaveTutorial.h"
#include "platform/controls/Alert.h"
#include "platform/controls/StyleRegistry.h"
#include "platform/controls/Toast.h"
#include "platform/core/Text.h"
#include "protocol/TutorialSteps.h"

namespace brannoc {
namespace {

// Both keys name values in the player's save. Renaming them would start the count again and ask
// players who have already been asked.
constexpr char REVIEW_PROMPTED_KEY[] = "reviewPrompted";
constexpr char REVIEW_ELIGIBLE_WIN_COUNT_KEY[] = "reviewEligibleWinCount";
constexpr int REVIEW_REQUIRED_WINS = 2;
constexpr char SOURCE[] = "second_eligible_win";
constexpr int FEEDBACK_MAX_LENGTH = 1000;
constexpr Point FEEDBACK_FIELD{520, 180};
constexpr double THANKS_SECONDS = 0.8;

// Lower case lets the comparison with "none" work however the build spells its market.
std::string market() {
    return toLower(BuildConfig::market());
}

void record(std::string_view property, const Value& value) {
    RecordTraffic::instance().requestRecordEvent(property, value);
}

void noteChoice(std::string_view choice) {
    playSound("sfx_gui_click");
    record("review_choice", Value::object({{"choice", choice}, {"market", market()}, {"source", SOURCE}}));
}

void openStoreReview() {
    // The choice is recorded before the store is tried, so it is kept even when the flow fails.
    noteChoice("sure");
    // A store whose review flow fails leaves the player on the result screen, as one without the flow does.
    attempt("Review :::", "store review failed:", [] {
        // A build without a market still has to name a store, so a fixed one takes its place. The
        // store is set up before the review is requested.
        Review::initialize(market() == "none" ? std::string(Review::STORE_MYKET) : market(),
                           Descriptor::application().packageID);
        Review::bump();
    });
}

void askForFeedback(Sprite& host) {
    const InputPanelConfig config{.titleKey = "review_feedback_title",
                                  .promptKey = "review_feedback_prompt",
                                  .descriptionKey = "review_feedback_desc",
                                  .minLength = 0,
                                  .maxLength = FEEDBACK_MAX_LENGTH,
                                  .fieldWidth = FEEDBACK_FIELD.x,
                                  .multiline = true,
                                  .fieldHeight = FEEDBACK_FIELD.y};
    InputPanel* panel = host.addChild(make<InputPanel>(false, config));
    panel->listen(*panel, CLOSE, [panel] { panel->dispose(); });
    // The minimum length is 0, so an empty text can be sent too. It is recorded before the panel
    // that raised the event is disposed.
    panel->listen(*panel, SUBMIT, [panel](const std::string& text) {
        record("feedback", Value::object({{"source", "review_not_now"}, {"feedback", trim(text)}}));
        Toast::show(TextManager::getString("thank_you"), THANKS_SECONDS);
        panel->dispose();
    });
}

}  // namespace

// An entry for the fourth battle decides even when it is not passed: with such an entry, having
// passed the third is not enough.
bool hasFinishedTraining() {
    // Older progress files end with the third battle.
    return Save::isTutorialPassed(Save::readTutorialSteps()[TUTORIAL_BATTLE_4].hasValue() ? TUTORIAL_BATTLE_4
                                                                                          : TUTORIAL_BATTLE_3);
}

void offerReviewAfterWin(Sprite& host) {
    // Only Android has a store whose review flow the invitation can open; a desktop has nothing to rate in.
    if (!PlatformUtil::isAndroid() || PlatformUtil::isDesktop())
        return;
    // Returning before the count means that wins after the invitation are no longer counted.
    if (GooglePlayReviewManager::isGooglePlay() || Save::readAuxValue(REVIEW_PROMPTED_KEY).asBool())
        return;
    // A stored 0 becomes 1 and is only saved; a stored 1 becomes 2 and brings the invitation. A
    // negative value is treated as 0.
    const int wins = std::max(0, Save::readAuxValue(REVIEW_ELIGIBLE_WIN_COUNT_KEY).asInt()) + 1;
    Save::saveAuxValue(REVIEW_ELIGIBLE_WIN_COUNT_KEY, wins);
    if (wins < REVIEW_REQUIRED_WINS)
        return;
    // The flag is saved before the alert opens, so closing the game without answering does not
    // bring the question back.
    Save::saveAuxValue(REVIEW_PROMPTED_KEY, true);

    // Declining uses the host by reference after this function has returned, so the callback is
    // guarded by the host. Accepting needs no host.
    const auto decline = host.guarded([&host] {
        noteChoice("not_now");
        askForFeedback(host);
    });
    Alert::show({.title = TextManager::getString("review_title"),
                 .message = TextManager::getString("review_body"),
                 .buttons = {{TextManager::getString("review_sure"), openStoreReview, styles::CALL_TO_ACTION_BUTTON},
                             {TextManager::getString("not_now"), decline}},
                 .name = KeshTheme::POPUP_NAME_NO_OVERLAY_CLOSE});
    record("review_prompt", Value::object({{"market", market()}, {"source", SOURCE}, {"eligibleWinCount", wins}}));
}

}  // namespace brannoc
