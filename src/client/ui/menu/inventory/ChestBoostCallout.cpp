/*
 * Offers the chest boosts in a list and holds the steps for using one, which BoostTargetDialog
 * calls as well. useItem checks for a pending request, then a refusal, then a missing target, and
 * only then asks for confirmation; the inventory is told to act when the player accepts. The list
 * keeps no counts of its own: showState reads them from PlayerInventoryManager on opening and
 * after every CHANGE.
 */
#include "client/ui/menu/inventory/ChestBoostCallout.h"

#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/manager/inventory/ChestBoostRules.h"
#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/component/InventoryArt.h"
#include "client/ui/menu/inventory/InventoryStatusLine.h"
#include "client/ui/menu/inventory/InventoryTargetDialog.h"
#include "client/ui/menu/inventory/InventoryTexts.h"
#include "client/ui/menu/reward/BattlePassView.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/controls/Callout.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/PopUps.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/ImageButton.h"
#include "platform/display/Touch.h"
#include "protocol/Chests.h"
#include "protocol/Inventory.h"
#include "protocol/Rewards.h"

#include <algorithm>

namespace brannoc {
namespace {

using InventoryTexts::t;

constexpr double WIDTH = 500;
constexpr double TITLE_HEIGHT = 34;
constexpr double ROW_HEIGHT = 80;
constexpr double ROW_GAP = 6;
constexpr double ICON_SIZE = 72;
constexpr Point ICON_POSITION{6, 4};
constexpr Rect NAME_AREA{86, 10, 200, 30};
constexpr Rect COUNT_AREA{86, 40, 200, 30};
constexpr Color COUNT_COLOR = 0xFFE08A;
constexpr Point INFO_POSITION{294, 20};
// The button ends at 344 + 146 = 490 of the 500 wide row and is centred in its height: 14 + 52 +
// 14 = 80. The name and the count end at 86 + 200 = 286, just before the info button at 294.
constexpr Rect USE_AREA{344, 14, 146, 52};

constexpr double CONFIRM_WIDTH = 330;
// Two buttons and their gap take 150 + 12 + 150 = 312, which fits the text's width of 330.
constexpr double CONFIRM_BUTTON_WIDTH = 150;
constexpr double CONFIRM_GAP = 12;
constexpr double HELP_WIDTH = 420;

// Remembers the list on show so that open can replace it. The reference is weak, so it does not
// keep a closed list alive.
struct OpenBoostList {
    Weak<Callout> callout;
};

PlayerInventoryManager& inventory() {
    return PlayerInventoryManager::instance();
}

/// A boost that the night shift refuses while it is active offers to end it.
bool isShiftActive(std::string_view reason) {
    return fromWireName<InventoryRefusal>(reason) == InventoryRefusal::ShiftActive;
}

// An empty result means that the boost may be used. Without support from the inventory, its own
// reason is given, or a general one if it has none, so that case never looks like permission.
std::string refusal(std::string_view boost, int userChestId) {
    if (!inventory().supported())
        return inventory().reason().empty() ? "chest_boosts_disabled" : inventory().reason();
    return std::string(ChestBoostRules::reason(inventory().state(), boost, userChestId));
}

// Needs a loaded state, which it dereferences. Received chests other than the training one are
// listed by slot, counted from 1: slots 3 and 0 become "1 → 4", with the arrow turned round in
// right-to-left languages. Sorting makes the result independent of the order of the chests in the
// state.
std::string shiftOrder() {
    std::vector<int> slots;
    for (const InventoryChest& chest : inventory().state()->chests) {
        if (chest.state == ChestState::Received && chest.chestId != CHEST_ID_TRAINING)
            slots.push_back(chest.slot + 1);
    }
    std::ranges::sort(slots);
    std::vector<std::string> numbers;
    for (const int slot : slots)
        numbers.push_back(concat(slot));
    return StringUtil::getLocalDigits(join(numbers, isRightToLeft() ? " ← " : " → "));
}

// The chest may be null, and then the lines about it are left out. The remaining time is written
// once, when the question is asked, and does not count down while it is open.
std::string question(const std::string& boost, const InventoryChest* chest) {
    const bool shift = fromWireName<ChestBoost>(boost) == ChestBoost::NightShift;
    std::string text = shift ? replaceFirst(t("shift_confirm"), "{slots}", shiftOrder()) : t(boost + "_desc");
    if (!shift && chest && chest->isCrewChest())
        text += "\n" + t("crew_ends");
    if (chest && chest->state == ChestState::Unlocking)
        text += "\n" + replaceFirst(t("remaining"), "{time}",
                                    StringUtil::formatCompactDuration(inventory().remaining(*chest)));
    return text;
}

}  // namespace

ChestBoostCallout::ChestBoostCallout(int userChestId, int slot)
    : LayoutGroup(VerticalLayout{.gap = ROW_GAP}), _userChestId(userChestId), _slot(slot) {}

Ref<Callout> ChestBoostCallout::open(DisplayObject& source, int userChestId, int slot) {
    Weak<Callout>& shown = service<OpenBoostList>().callout;
    // The earlier list goes before the new one is shown, so two lists never stand side by side.
    shown.disposeAndReset();
    const auto callout =
        Callout::show(make<ChestBoostCallout>(userChestId, slot), source, {.sides = {Side::Top, Side::Right}});
    shown = callout;
    return callout;
}

// Returns a callout only when a question is shown, and null in the other cases. The order of the
// checks matters: an active shift is also a refusal, so it must be caught before the general one
// to offer its end instead of an explanation.
Ref<Callout> ChestBoostCallout::useItem(DisplayObject& anchor, const std::string& boost, int userChestId, int slot) {
    if (inventory().pending())
        return nullptr;
    const std::string reason = refusal(boost, userChestId);
    if (isShiftActive(reason)) {
        return confirm(
            anchor, t("end_shift_confirm"), [] { inventory().execute({InventoryAction::EndNightShift}); },
            t("end_shift"));
    }
    if (!reason.empty()) {
        TextCallout::show(InventoryTexts::explain(reason), anchor);
        return nullptr;
    }
    // Chest 0 means that none is chosen yet. This comes after the refusals, so a boost that cannot
    // be used does not open the choice of chests. A night shift needs no chest and goes straight
    // to the question.
    if (userChestId == 0 && fromWireName<ChestBoost>(boost) != ChestBoost::NightShift) {
        InventoryTargetDialog::open(boost);
        return nullptr;
    }
    // The handler keeps its own copy, so accepting acts on the chest that was asked about, even if
    // the state has changed meanwhile.
    const InventoryOperation operation{boostUse(boost), userChestId, slot};
    return confirm(anchor, question(boost, inventory().chest(userChestId)),
                   [operation] { inventory().execute(operation); });
}

// An empty actionLabel gives the usual "use" text. The function returns as soon as the question is
// shown; the action runs later, on the press, and not at all if the player cancels.
Ref<Callout> ChestBoostCallout::confirm(DisplayObject& anchor, std::string message, std::function<void()> action,
                                        std::string actionLabel) {
    const auto content = make<LayoutGroup>(VerticalLayout{.gap = CONFIRM_GAP, .hAlign = HAlign::Center});
    content->addChild(make<TextBox>(std::move(message), TextBoxFormat::body(18).centered()))->setWidth(CONFIRM_WIDTH);
    const auto buttons = content->addChild(make<LayoutGroup>(HorizontalLayout{.gap = CONFIRM_GAP}));
    const auto accept =
        buttons->addChild(make<Button>(actionLabel.empty() ? t("use") : actionLabel, styles::POSITIVE_BUTTON));
    const auto cancel = buttons->addChild(make<Button>(TextManager::getString("cancel")));
    accept->setName("inventory_confirm_btn");
    accept->setWidth(CONFIRM_BUTTON_WIDTH);
    cancel->setWidth(CONFIRM_BUTTON_WIDTH);

    Callout& callout = *Callout::show(content, anchor, {.modal = true, .overlay = makeOverlay(0)});
    // The action is moved into the handler because the parameter ends with this call, long before
    // the press.
    callout.listen(*accept, TRIGGERED, [&callout, action = std::move(action)] {
        action();
        callout.close();
    });
    callout.listen(*cancel, TRIGGERED, [&callout] { callout.close(); });
    return &callout;
}

void ChestBoostCallout::styleUseButton(Button& button, std::string_view boost, int userChestId) {
    const std::string reason = refusal(boost, userChestId);
    const bool manages = isShiftActive(reason);
    button.setLabel(t(manages ? "manage" : "use"));
    // A refused boost turns gray but stays enabled, so that a press can explain the reason through
    // useItem. An active shift keeps the positive style, as the press offers to end it. Only a
    // pending request disables the button.
    button.setStyleName(manages || reason.empty() ? styles::SIMPLE_POSITIVE_BUTTON : styles::SIMPLE_GRAY_BUTTON);
    button.setEnabled(!inventory().pending());
}

void ChestBoostCallout::initialize() {
    setName("chest_boost_options");
    addChild(BattlePassView::label(t("chest_boosts"), WIDTH, TITLE_HEIGHT));
    for (const char* boost : BOOST_IDS)
        addRow(boost);
    _status = addChild(make<InventoryStatusLine>(WIDTH));
    // The rows and the status line must exist by now, since showState dereferences them. It draws
    // what is already known, and refresh comes last so that the listener is in place for the
    // change it may bring.
    listen(inventory(), CHANGE, &ChestBoostCallout::showState);
    showState();
    inventory().refresh();
}

void ChestBoostCallout::addRow(const std::string& boost) {
    const auto row = addChild(make<LayoutGroup>());
    row->setSize(WIDTH, ROW_HEIGHT);
    row->setBackgroundSkin(make<Image>(keshTexture("background_focused"), KeshTheme::FOCUS_INDICATOR_SCALE9_GRID));
    row->addChild(InventoryArt::icon(boost, ICON_SIZE))->setPosition(ICON_POSITION);
    row->addChild(
        make<TextBox>(NAME_AREA, t(boost), TextBoxFormat::body(20).aligned(HAlign::Left).singleLine().shrinkTo()));
    const auto count = row->addChild(
        make<TextBox>(COUNT_AREA, "", TextBoxFormat::title(22, COUNT_COLOR).leftToRight().aligned(HAlign::Left)));

    ImageButton& info = *row->addChild(make<ImageButton>(keshTexture("info_button")));
    info.setPosition(INFO_POSITION);
    // The handlers copy the boost's id: initialize passes a temporary string made from a const
    // char*, which is gone when addRow returns.
    listen(info, TRIGGERED, [&info, boost] {
        TextCallout::show(concat(t(boost), "\n", t(boost + "_help")), info, {.maxWidth = HELP_WIDTH});
    });

    Button& use = *row->addChild(make<Button>());
    use.setName(boost);
    use.setSize(USE_AREA.width, USE_AREA.height);
    use.setPosition(USE_AREA.topLeft());
    listen(use, TRIGGERED, [this, &use, boost] { onUse(use, boost); });
    _rows.push_back({boost, count, &use});
}

void ChestBoostCallout::showState() {
    for (const Row& row : _rows) {
        row.count->setText(InventoryTexts::availableCount(row.boost));
        // Styled for the chest that the list was opened on; with chest 0, for the boost in
        // general.
        styleUseButton(*row.use, row.boost, _userChestId);
    }
    _status->show(InventoryTexts::status());
}

void ChestBoostCallout::onUse(Button& button, const std::string& boost) {
    // Worked out before useItem, which may change what the answer depends on. It repeats the
    // conditions under which useItem opens the choice of chests, so the two must be changed
    // together. In that case the list closes to make way for the dialog; after a question or an
    // explanation it stays, as its button is their anchor.
    const bool choosesChest =
        _userChestId == 0 && fromWireName<ChestBoost>(boost) != ChestBoost::NightShift && refusal(boost, 0).empty();
    useItem(button, boost, _userChestId, _slot);
    if (Callout* callout = choosesChest ? findAncestor<Callout>() : nullptr)
        callout->close();
}

}  // namespace brannoc
