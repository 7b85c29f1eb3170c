#include "client/ui/menu/screen/battalion/ClanAdminViews.h"

#include "client/ui/menu/clan/ClanPickers.h"
#include "client/util/StringUtil.h"
#include "platform/display/Touch.h"

namespace brannoc {

using namespace ClanKit;

namespace {

constexpr double FORM_WIDTH = 500;
constexpr double PICKER_WIDTH = 340;
constexpr double COLUMN_GAP = 30;
constexpr double DESCRIPTION_HEIGHT = 110;
constexpr double TYPE_GAP = 8;
constexpr double BUTTON_WIDTH = 200;
constexpr double LIST_WIDTH = 760;
constexpr double ENTRY_HEIGHT = 64;
constexpr double ENTRY_PADDING = 20;
constexpr Extent REMOVE_BUTTON{130, 32};
constexpr int MAX_TAG_LENGTH = 32;

std::string typeButtonName(std::string_view type) {
    return concat("clanType_", type);
}

}  // namespace

ClanSettingsForm::ClanSettingsForm(MenuBattalionScreen& screen, const Clan& clan) : BattalionView(screen) {
    const auto columns = addChild(makeScroller())->addChild(makeRow(COLUMN_GAP));
    const auto left = columns->addChild(makeColumn());
    left->addChild(makeNote(getString("clan_badge_label"), COLOR_WHITE, PICKER_WIDTH));
    const auto badge = left->addChild(make<ClanBadgePicker>(clan.badgeId));
    left->addChild(makeNote(getString("clan_frame_label"), COLOR_WHITE, PICKER_WIDTH));
    const auto frame = left->addChild(make<ClanFramePicker>(clan.frameId));

    const auto right = columns->addChild(makeColumn());
    right->addChild(makeNote(getString("clan_settings_title"), COLOR_WHITE, FORM_WIDTH));
    const auto description = right->addChild(makeInput("clan_description_prompt", FORM_WIDTH, DESCRIPTION_HEIGHT));
    description->setText(clan.description);
    right->addChild(makeNote(getString("clan_type_prompt"), COLOR_WHITE, FORM_WIDTH));
    const auto types = right->addChild(makeRow(TYPE_GAP));
    for (const std::string_view type : CLAN_TYPES) {
        _typeButtons.push_back(types->addChild(makeButton(concat("clan_type_", type), (FORM_WIDTH - 2 * TYPE_GAP) / 3,
                                                          [this, type] { selectType(type); })));
        _typeButtons.back()->setName(typeButtonName(type));
    }
    selectType(clan.type);

    const auto buttons = right->addChild(makeRow());
    buttons->setHeight(2 * CONTROL_HEIGHT);
    const auto save = [this, &screen, description, badge, frame] {
        hub().clans().requestClanUpdateSettings({description->text(), badge->selectedId(), frame->selectedId(), _type});
        screen.showStatus(getString("clan_updating_settings"));
    };
    buttons->addChild(makeButton("clan_save", BUTTON_WIDTH, save, styles::SIMPLE_POSITIVE_BUTTON));
    buttons->addChild(makeCancelButton());
}

void ClanSettingsForm::selectType(std::string_view type) {
    _type = type;
    for (const Ref<Button>& button : _typeButtons)
        button->setStyleName(button->name() == typeButtonName(type) ? styles::SIMPLE_CALL_TO_ACTION_BUTTON
                                                                    : styles::SIMPLE_BUTTON);
}

ClanRenameForm::ClanRenameForm(MenuBattalionScreen& screen, const Clan& clan) : BattalionView(screen) {
    addChild(makeNote(getString("clan_rename_cost"), COLOR_WHITE, FORM_WIDTH));
    const auto name = addChild(makeInput("clan_new_name_prompt", 2 * BUTTON_WIDTH + CONTROL_GAP));
    name->setText(clan.name);
    const auto buttons = addChild(makeRow());
    const auto save = [&screen, name] {
        hub().clans().requestClanRename(name->text());
        screen.showStatus(getString("clan_renaming"));
    };
    buttons->addChild(makeButton("clan_save", BUTTON_WIDTH, save, styles::SIMPLE_POSITIVE_BUTTON));
    buttons->addChild(makeCancelButton());
}

ClanBlacklistView::ClanBlacklistView(MenuBattalionScreen& screen, const ClanBlacklist& answer) : BattalionView(screen) {
    const std::string count = answer.success ? concat(" (", StringUtil::westernDigits(answer.entries.size()), ")") : "";
    addChild(makeNote(getString("clan_blacklist") + count, COLOR_WHITE, LIST_WIDTH));
    const auto tools = addChild(makeRow());
    const auto tag =
        tools->addChild(makeInput("clan_blacklist_tag_prompt", LIST_WIDTH - 2 * (BUTTON_WIDTH + CONTROL_GAP)));
    tag->setMaxChars(MAX_TAG_LENGTH);
    tools->addChild(makeButton("clan_blacklist_add", BUTTON_WIDTH,
                               [&screen, tag] { screen.lookUpForBlacklist(toAsciiDigits(trim(tag->text()))); }));
    tools->addChild(makeCancelButton());
    if (!answer.success) {
        addChild(makeNote(localizedReasonCode(answer.reasonCode), ERROR_COLOR, LIST_WIDTH));
        addChild(makeButton("clan_blacklist_refresh", BUTTON_WIDTH, [&screen] { screen.showBlacklist(); }));
        return;
    }
    const auto list = addChild(makeScroller());
    if (answer.entries.empty())
        list->addChild(makeNote(getString("clan_blacklist_empty"), INFO_COLOR, LIST_WIDTH));
    for (const BlacklistEntry& entry : answer.entries)
        list->addChild(createEntryRow(entry));
}

Ref<LayoutGroup> ClanBlacklistView::createEntryRow(const BlacklistEntry& entry) {
    auto row = makeEntry(LIST_WIDTH, ENTRY_HEIGHT);
    row->addChild(makeLine({ENTRY_PADDING, 0, LIST_WIDTH - REMOVE_BUTTON.width - 3 * ENTRY_PADDING, ENTRY_HEIGHT},
                           concat(entry.player.username, " ", entry.player.playerTag, "  ", entry.createdAt),
                           TextBoxFormat::global(21, INFO_COLOR).aligned(HAlign::Left).digitsAsWritten()));
    const auto remove = [this, id = entry.player.userId] {
        screen().changeBlacklist({.message = getString("clan_blacklist_remove_confirm")}, "remove", id);
    };
    row->addChild(
           makeButton("clan_blacklist_remove", REMOVE_BUTTON.width, remove, styles::SMALL_BUTTON, REMOVE_BUTTON.height))
        ->setPosition(LIST_WIDTH - ENTRY_PADDING - REMOVE_BUTTON.width, (ENTRY_HEIGHT - REMOVE_BUTTON.height) / 2);
    return row;
}

}  // namespace brannoc
