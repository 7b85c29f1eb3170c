/*
 * Keeps a report button in step with the moderation manager, which holds the state of every
 * report. refresh() runs when the button reaches the stage and at each status change, and shows,
 * disables or disposes it. A tap goes to ask(), which opens a callout, and only the button inside
 * that callout sends the request.
 */
#include "client/ui/general/ReportButton.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Callout.h"
#include "platform/controls/Label.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/core/Text.h"
#include "platform/display/Quad.h"

namespace brannoc {
namespace {

using TextManager::getString;

constexpr double QUESTION_GAP = 12;

}  // namespace

void ReportButton::initialize() {
    setName("report_btn");
    setSkin(make<Quad>(SIZE, SIZE, COLOR_BLACK, 0));
    setIcon(keshTexture("icon_user_report"));
    setPadding(0);
    setSize(SIZE, SIZE);
    listen(*this, TRIGGERED, &ReportButton::ask);
    listen(*this, ADDED_TO_STAGE, &ReportButton::refresh);
    listen(UsernameModerationManager::instance(), REPORT_STATUS_CHANGED, &ReportButton::refresh);
}

void ReportButton::refresh() {
    const auto& moderation = UsernameModerationManager::instance();
    if (moderation.isReported(_target))
        return dispose();
    setVisible(moderation.isReportingAvailable());
    // A target without a key leaves the button visible but disabled, as does a report that is
    // still pending.
    setEnabled(!_target.key().empty() && !moderation.isReportPending(_target));
    // Without this, an open question would outlast the button it belongs to.
    if (!isVisible())
        _question.disposeAndReset();
}

void ReportButton::ask() {
    playSound("sfx_gui_click");
    if (!UsernameModerationManager::instance().canReport(_target))
        return;
    const auto column = make<LayoutGroup>(VerticalLayout{.gap = QUESTION_GAP, .hAlign = HAlign::Center});
    column->addChild(make<Label>(
        replaceFirst(getString("username_report_confirm_body"), "###", StringUtil::nameInSentence(_target.username))));
    const auto confirm = column->addChild(make<Button>(getString("report"), styles::SIMPLE_DANGER_BUTTON));
    listen(*confirm, TRIGGERED, [this] {
        // The callout goes before the request is sent, so one question cannot be confirmed twice.
        _question.disposeAndReset();
        UsernameModerationManager::instance().requestUsernameReport(_target);
    });
    // A second tap replaces the open question instead of stacking another on it.
    _question.disposeAndReset();
    _question = Callout::show(column, *this);
}

}  // namespace brannoc
