/*
 * Builds the profile band once, in the constructor, from a profile it doesn't keep. The league
 * icon, when there is one, pushes the text column right; the clan row adds height and sits under
 * the tag; status and actions hang from the right edge. A tap on the clan name leaves as a
 * CLAN_TRIGGERED event, so the owner decides what to open.
 */
#include "client/ui/menu/profile/ProfileHeader.h"

#include "client/lang/TextManager.h"
#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "client/ui/general/TextBoxButton.h"
#include "client/ui/menu/profile/ProfileActions.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "protocol/Relationship.h"

namespace brannoc {
namespace {

constexpr double HEIGHT = 100;
// The clan row ends at 84 + 26 = 110, which leaves 12 below it. Without that row the text ends at
// 84, within the 100 of HEIGHT.
constexpr double HEIGHT_WITH_CLAN = 122;
constexpr double SIDE_MARGIN = 24;
constexpr double TOP_MARGIN = 14;
constexpr Point LEAGUE_ICON_SIZE{54, 50};
constexpr double ICON_GAP = 14;

// With an icon the text starts at 24 + 54 + 14 = 92 and ends at 572. In a band 840 wide the status
// starts at 616, so the two stay apart.
constexpr double TEXT_WIDTH = 480;
constexpr double NAME_HEIGHT = 44;
constexpr double LINE_HEIGHT = 26;
constexpr double CLAN_TOP = TOP_MARGIN + NAME_HEIGHT + LINE_HEIGHT;
constexpr double STATUS_WIDTH = 200;

constexpr Color CLAN_COLOR = 0xFFE08A;
constexpr Color IN_BATTLE_COLOR = 0xFFDD66;
constexpr Color ONLINE_COLOR = 0x66FF99;
constexpr Color OFFLINE_COLOR = 0xB8B8B8;

TextBoxFormat nameFormat(int size, Color color) {
    return TextBoxFormat::global(size, color).aligned(HAlign::Left).singleLine().shrinkTo().digitsAsWritten();
}

}  // namespace

ProfileHeader::ProfileHeader(const PlayerProfile& profile, double width) {
    const double height = profile.clanName.empty() ? HEIGHT : HEIGHT_WITH_CLAN;
    setBackgroundSkin(make<Image>(keshTexture("leaderboard_entry_bg_blue"), KeshTheme::LIST_ENTRY_SCALE9_GRID));
    setSize(width, height);

    double left = SIDE_MARGIN;
    // A league without a texture, or no league at all, leaves out the icon, and the texts then
    // start at the side margin.
    if (const Texture texture = assetsKesh().findTexture("league_icon_" + toLower(profile.league.value_or("")))) {
        const auto icon = addChild(make<Image>(texture));
        icon->scaleToFit(LEAGUE_ICON_SIZE.x, LEAGUE_ICON_SIZE.y);
        icon->setPosition(left, (height - icon->height()) / 2);
        left += LEAGUE_ICON_SIZE.x + ICON_GAP;
    }
    addChild(
        make<TextBox>(Rect(left, TOP_MARGIN, TEXT_WIDTH, NAME_HEIGHT), profile.username, nameFormat(30, COLOR_WHITE)));
    addChild(make<TextBox>(Rect(left, TOP_MARGIN + NAME_HEIGHT, TEXT_WIDTH, LINE_HEIGHT), profile.playerTag,
                           nameFormat(17, KeshTheme::LIGHT_BLUE_TEXT_COLOR)));
    if (!profile.clanName.empty())
        addClan(profile, left);
    addStatus(profile, width - SIDE_MARGIN);
}

void ProfileHeader::addClan(const PlayerProfile& profile, double left) {
    const Texture texture = assetsKesh().findTexture("clan_icon_" + profile.clanBadgeId);
    const auto badge = addChild(make<Image>(texture ? texture : assetsKesh().findTexture("clan_icon_default")));
    badge->scaleToFit(LINE_HEIGHT, LINE_HEIGHT);
    badge->setPosition(left, CLAN_TOP);

    const auto name =
        addChild(make<TextBoxButton>(TEXT_WIDTH, LINE_HEIGHT, profile.clanName, nameFormat(18, CLAN_COLOR)));
    name->setName("profile_clan_btn");
    name->setPosition(left + LINE_HEIGHT + ICON_GAP / 2, CLAN_TOP);
    // A clan known by name but not by tag is still shown, but can't be tapped, as there would be
    // nothing to send.
    name->setTouchable(!profile.clanTag.empty());
    // The tag is captured by value, because the profile reference need not outlive the
    // constructor.
    listen(*name, TRIGGERED, [this, tag = profile.clanTag] {
        playSound("sfx_gui_select");
        dispatch(CLAN_TRIGGERED, tag);
    });
}

void ProfileHeader::addStatus(const PlayerProfile& profile, double right) {
    // A battle outranks being online, here and in the colour below; both choices must keep the
    // same order.
    const char* const key = profile.inBattle ? "buddy_in_battle" : profile.online ? "buddy_online" : "buddy_offline";
    const Color color = profile.inBattle ? IN_BATTLE_COLOR : profile.online ? ONLINE_COLOR : OFFLINE_COLOR;
    addChild(make<TextBox>(Rect(right - STATUS_WIDTH, TOP_MARGIN, STATUS_WIDTH, LINE_HEIGHT),
                           TextManager::getString(key),
                           TextBoxFormat::body(18, color).aligned(HAlign::Right).singleLine().shrinkTo()));
    if (profile.relationship != Relationship::Self) {
        const auto actions = addChild(make<ProfileActions>(profile));
        actions->setPosition(right - actions->width(), TOP_MARGIN + LINE_HEIGHT);
    }
}

}  // namespace brannoc
