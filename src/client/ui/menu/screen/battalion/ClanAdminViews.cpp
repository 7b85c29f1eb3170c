/*
 * Builds the clan's settings form, rename form and blacklist whole in their constructors. The
 * button handlers hold the inputs and pickers they need and read them at the tap, so what is sent
 * is what stands there then. Saving sends a request through `ClanTraffic` and turns the screen to
 * a status line at once, without waiting for an answer. Blacklist lookups and removals go through
 * the screen instead.
 */
#include "client/ui/menu/screen/battalion/ClanAdminViews.h"

#include "client/ui/menu/clan/ClanPickers.h"
#include "client/util/StringUtil.h"
#include "platform/display/Touch.h"

namespace brannoc {

using namespace ClanKit;

namespace {

constexpr double FORM_TOP = 15;
constexpr double LINE_WIDTH = 520;
constexpr Extent DESCRIPTION{560, 90};
constexpr double TYPE_GAP = 8;
constexpr double TYPE_WIDTH = 150;
constexpr double BUTTON_WIDTH = 150;
constexpr double NAME_WIDTH = 420;
constexpr double LIST_WIDTH = 700;
constexpr double TAG_INPUT_WIDTH = 280;
constexpr double LOOKUP_WIDTH = 180;
constexpr double ENTRY_TEXT_WIDTH = 580;
constexpr double REMOVE_HEIGHT = 30;
constexpr int MAX_TAG_LENGTH = 32;

// The name is also the key by which `selectType` finds the button to highlight, so both sides take
// it from here.
std::string typeButtonName(std::string_view type) {
    return concat("clanType_", type);
}

}  // namespace

ClanSettingsForm::ClanSettingsForm(MenuBattalionScreen& screen, const Clan& clan) : BattalionView(screen) {
    // The form scrolls above the dock, so that its last buttons can be brought clear of it.
    setLayout(VerticalLayout{.padding = {.bottom = BOTTOM_DOCK_HEIGHT}, .hAlign = HAlign::Center});
    const auto form = addChild(makeScroller(SECTION_GAP, CONTROL_GAP))->addChild(makeColumn());
    form->setLayout(VerticalLayout{.gap = SECTION_GAP, .padding = {.top = FORM_TOP}, .hAlign = HAlign::Center});
    form->addChild(makeNote(getString("clan_settings_title"), COLOR_WHITE, LINE_WIDTH));
    const auto description =
        form->addChild(makeInput("clan_description_prompt", DESCRIPTION.width, DESCRIPTION.height));
    // The controls start from the clan's present settings, because saving sends all four together
    // and an untouched one must go out as it was.
    description->setText(clan.description);
    form->addChild(makeNote(getString("clan_type_prompt"), COLOR_WHITE, LINE_WIDTH));
    const auto types = form->addChild(makeReadingRow(TYPE_GAP));
    // A value added to `ClanType` gets its button here by itself, but needs a string under
    // `clan_type_` and its wire name.
    for (const ClanType kind : allWireValues<ClanType>()) {
        const std::string_view type = wireName(kind);
        _typeButtons.push_back(
            types->addChild(makeButton(concat("clan_type_", type), TYPE_WIDTH, [this, kind] { selectType(kind); })));
        _typeButtons.back()->setName(typeButtonName(type));
    }
    // After the loop, since it restyles the buttons made so far. It also sets `_type`, so saving
    // works without a tap on any of them.
    selectType(clan.type.empty() ? ClanType::Open : clan.type);
    form->addChild(makeNote(getString("clan_badge_label"), COLOR_WHITE, LINE_WIDTH));
    const auto badge = form->addChild(make<ClanBadgePicker>(clan.badgeId));
    form->addChild(makeNote(getString("clan_frame_label"), COLOR_WHITE, LINE_WIDTH));
    const auto frame = form->addChild(make<ClanFramePicker>(clan.frameId));

    const auto buttons = form->addChild(makeReadingRow());
    // `_type` is read through `this` at the tap, and so follows later choices.
    const auto save = [this, &screen, description, badge, frame] {
        ClanTraffic::instance().requestClanUpdateSettings(
            {description->text(), badge->selectedId(), frame->selectedId(), _type});
        screen.showStatus(getString("clan_updating_settings"));
    };
    buttons->addChild(makeButton("clan_save", BUTTON_WIDTH, save));
    buttons->addChild(makeCancelButton(BUTTON_WIDTH));
}

void ClanSettingsForm::selectType(const WireWord<ClanType>& type) {
    // A word that matches none of the buttons leaves them all plain, yet it is kept and goes out
    // again on saving.
    _type = type;
    for (const Ref<Button>& button : _typeButtons)
        button->setStyleName(button->name() == typeButtonName(type.word()) ? styles::SIMPLE_CALL_TO_ACTION_BUTTON
                                                                           : styles::SIMPLE_BUTTON);
}

ClanRenameForm::ClanRenameForm(MenuBattalionScreen& screen, const Clan& clan) : BattalionView(screen) {
    addChild(makeNote(getString("clan_rename_cost"), COLOR_WHITE, LINE_WIDTH));
    const auto name = addChild(makeInput("clan_new_name_prompt", NAME_WIDTH));
    name->setText(clan.name);
    const auto buttons = addChild(makeReadingRow());
    // The handler holds the input itself rather than its text, which is still the old name at this
    // point.
    const auto save = [&screen, name] {
        ClanTraffic::instance().requestClanRename(name->text());
        screen.showStatus(getString("clan_renaming"));
    };
    buttons->addChild(makeButton("clan_save", BUTTON_WIDTH, save));
    buttons->addChild(makeCancelButton(BUTTON_WIDTH));
}

ClanBlacklistView::ClanBlacklistView(MenuBattalionScreen& screen, const ClanBlacklist& answer) : BattalionView(screen) {
    // A failed answer shows no count, as a 0 would pass for an empty list.
    const std::string count =
        answer.success ? concat(" (", StringUtil::getPlainDigits(answer.entries.size()), ")") : "";
    addChild(makeNote(getString("clan_blacklist") + count, COLOR_WHITE, LIST_WIDTH));
    const auto tools = addChild(makeReadingRow());
    const auto tag = tools->addChild(makeInput("clan_blacklist_tag_prompt", TAG_INPUT_WIDTH));
    // The limit applies to the text as typed, before the spaces around it are trimmed for the
    // lookup.
    tag->setMaxChars(MAX_TAG_LENGTH);
    tools->addChild(makeButton("clan_blacklist_add", LOOKUP_WIDTH,
                               [&screen, tag] { screen.lookUpForBlacklist(toAsciiDigits(trim(tag->text()))); }));
    tools->addChild(makeCancelButton(BUTTON_WIDTH));
    // The tools above are already in place, so a player can still be looked up or the view left
    // after a failure. The button added here asks for the list again.
    if (!answer.success) {
        addChild(makeNote(localizedReasonCode(answer.reasonCode), ERROR_COLOR, LIST_WIDTH));
        addChild(makeButton("clan_blacklist_refresh", LOOKUP_WIDTH, [&screen] { screen.showBlacklist(); }));
        return;
    }
    const auto list = addChild(makeScroller(8, BOTTOM_DOCK_HEIGHT));
    // The note goes into the scroller in place of rows, which tells an empty list from a failed
    // one.
    if (answer.entries.empty())
        list->addChild(makeNote(getString("clan_blacklist_empty"), INFO_COLOR, LIST_WIDTH));
    for (const BlacklistEntry& entry : answer.entries)
        list->addChild(createEntryRow(entry));
}

Ref<LayoutGroup> ClanBlacklistView::createEntryRow(const BlacklistEntry& entry) {
    auto row = makeReadingRow();
    const auto text =
        row->addChild(make<TextBox>(ENTRY_TEXT_WIDTH, 0,
                                    concat(StringUtil::nameInSentence(entry.player.username), " ",
                                           entry.player.playerTag, "  ", StringUtil::getPlainDigits(entry.createdAt)),
                                    TextBoxFormat::global(21, INFO_COLOR).aligned(readingStart())));
    text->setTouchable(false);
    // The id is copied, because the entry belongs to the answer and the tap may come long after
    // that is gone. The message given here asks for confirmation of the removal.
    const auto remove = [this, id = entry.player.userId] {
        screen().changeBlacklist({.message = getString("clan_blacklist_remove_confirm")}, BlacklistAction::Remove, id);
    };
    row->addChild(makeButton("clan_blacklist_remove", 0, remove, styles::SMALL_BUTTON, REMOVE_HEIGHT));
    return row;
}

}  // namespace brannoc
