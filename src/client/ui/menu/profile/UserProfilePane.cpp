/*
 * Requests a player's profile and shows it as a scrolling column of sections. The pane starts with
 * a loading message, and the reply arrives through the shared event hub, where it is matched
 * against the target before it is drawn. Drawing clears the column first, then adds the header,
 * the statistics and whichever of achievements, tank and deck the profile has. A tap on the clan
 * name in the header opens a clan pane, which this pane disposes of with itself.
 */
#include "client/ui/menu/profile/UserProfilePane.h"

#include "client/config/LoginConfigs.h"
#include "client/lang/TextManager.h"
#include "client/server/model/PlayerProfile.h"
#include "client/server/model/PlayerTags.h"
#include "client/server/traffic/CommunityTraffic.h"
#include "client/ui/menu/clan/ClanProfilePane.h"
#include "client/ui/menu/component/ValueIndicator.h"
#include "client/ui/menu/component/cartridge/Cartridge.h"
#include "client/ui/menu/component/cartridge/TankVision.h"
#include "client/ui/menu/profile/AchievementGrid.h"
#include "client/ui/menu/profile/ProfileHeader.h"
#include "client/ui/menu/screen/leaderboard/League.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/StringUtil.h"
#include "platform/display/Quad.h"

#include <algorithm>

namespace brannoc {
namespace {

using battle::CardKind;
using TextManager::getString;

constexpr Point PANE_SIZE{900, 510};
constexpr Point MARGIN{30, 18};
constexpr double CONTENT_WIDTH = PANE_SIZE.x - 2 * MARGIN.x;
constexpr double SECTION_GAP = 12;
constexpr double MESSAGE_HEIGHT = 100;
constexpr double TITLE_HEIGHT = 30;
constexpr double RULE_HEIGHT = 2;
constexpr double RULE_ALPHA = 0.35;

// Four tiles take 4 * 200 + 3 * 8 = 824 of the 840 available, and a fifth would not fit, so the
// seven tiles flow into rows of four and three.
constexpr Point TILE_SIZE{200, 72};
constexpr double TILE_GAP = 8;
constexpr double TILE_LABEL_HEIGHT = 26;
constexpr double RIBBON_WIDTH = 160;
constexpr double RIBBON_TOP = 32;

constexpr double TANK_SIZE = 400;
constexpr double CARD_SCALE = 0.52;
constexpr double CARD_GAP = 12;

Ref<TextBox> makeMessage(std::string text) {
    const auto message =
        make<TextBox>(CONTENT_WIDTH, MESSAGE_HEIGHT, std::move(text), TextBoxFormat::body(24).centered().shrinkTo());
    message->setVerticalAlign(VAlign::Center);
    return message;
}

Ref<LayoutGroup> makeStatistics(const PlayerProfile& profile) {
    const auto tiles = make<LayoutGroup>(FlowLayout{.gap = TILE_GAP, .hAlign = HAlign::Center});
    tiles->setWidth(CONTENT_WIDTH);
    // Returns the ribbon rather than the tile, so that each caller can fill it with a number or
    // with text.
    const auto addTile = [&tiles](std::string_view labelKey, std::string_view icon, std::string_view color) {
        const auto tile = tiles->addChild(make<LayoutGroup>());
        tile->setSize(TILE_SIZE.x, TILE_SIZE.y);
        tile->addChild(make<TextBox>(
            TILE_SIZE.x, TILE_LABEL_HEIGHT, getString(labelKey),
            TextBoxFormat::body(16, KeshTheme::LIGHT_BLUE_TEXT_COLOR).centered().singleLine().shrinkTo()));
        const auto ribbon =
            tile->addChild(make<ValueIndicator>(icon, RIBBON_WIDTH, COLOR_WHITE, concat("text_ribbon_bg_", color)));
        ribbon->setPosition((TILE_SIZE.x - RIBBON_WIDTH) / 2, RIBBON_TOP);
        ribbon->setShowZeroAsDash(true);
        return ribbon;
    };
    addTile("profile_medals", "icon_medal", "yellow")->updateValueInstantly(profile.medals);
    addTile("level", "icon_level", "green")->updateValueInstantly(profile.level);
    addTile("profile_battles_won", "dock_icon_battle", "red")->updateValueInstantly(profile.battlesWon);
    addTile("profile_total_donations", "icon_donation", "blue")->updateValueInstantly(profile.totalDonations);
    addTile("arena", "", "blue")
        ->updateText(concat(getString("arena"), " ", StringUtil::getLocalDigits(profile.arena)));
    // The first check covers both a missing and an empty league, so the dereference is reached
    // only when there is a value.
    addTile("profile_league", "", "blue")
        ->updateText(profile.league.value_or("").empty() ? "--" : getLeagueLabel(*profile.league));
    addTile("profile_rank", "", "blue")->updateText(rankText(profile.rank));
    return tiles;
}

/// A part that this version does not know gives way to the first of its kind.
bool makeKnown(battle::PartChoice& part, CardKind kind) {
    // A part that is found stays untouched, skin included.
    if (gameConfig().findCard(part.id, kind))
        return true;
    const auto& cards = gameConfig().cards();
    const auto first = std::ranges::find(cards, kind, &battle::CardDefinition::kind);
    // The level carries over but the skin does not, since it was chosen for the part being
    // replaced. False comes back only when the configuration has no card of this kind, and the
    // part is then unchanged.
    if (first != cards.end())
        part = {first->id, part.level};
    return first != cards.end();
}

Ref<DisplayObject> makeTankPreview(battle::TankParts parts) {
    if (parts.hero.id.empty())
        parts.hero.id = "hero_none";
    // The scheme is built only from three parts found in the configuration. If one kind has no
    // card at all, a message takes the place of the tank.
    if (!makeKnown(parts.base, CardKind::Base) || !makeKnown(parts.cannon, CardKind::Cannon) ||
        !makeKnown(parts.hero, CardKind::Hero))
        return makeMessage(getString("profile_no_showcase"));
    const auto tank = make<TankVision>(gameConfig().buildTankScheme(parts), LevelDisplay::Components);
    tank->hideGround();
    tank->setTouchable(false);
    tank->scaleToFit(TANK_SIZE, TANK_SIZE);
    return tank;
}

Ref<DisplayObject> makeDeckPreview(const std::vector<battle::PartChoice>& deck) {
    const auto row = make<LayoutGroup>(HorizontalLayout{.gap = CARD_GAP});
    row->setTouchable(false);
    // Unlike tank parts, deck cards are passed on as they are, with no replacement for an unknown
    // id.
    for (const battle::PartChoice& card : deck) {
        const CardData data{.id = card.id,
                            .rarity = gameConfig().getCartridgeRarity(card.id),
                            .level = card.level,
                            .selectedSkin = card.skin};
        row->addChild(make<Cartridge>(data))->setScale(CARD_SCALE);
    }
    return row;
}

}  // namespace

// The tag is normalized here because replies are later compared with it by plain equality.
UserProfilePane::UserProfilePane(std::string_view targetPlayerTag, int targetUserId)
    : CatalogPane("", {.width = PANE_SIZE.x, .height = PANE_SIZE.y, .styleName = "", .headerHeight = 0}),
      _targetPlayerTag(normalizeTag(targetPlayerTag)),
      _targetUserId(targetUserId) {}

void UserProfilePane::initialize() {
    _sections = addChild(make<ScrollContainer>(
        VerticalLayout{.gap = SECTION_GAP, .padding = {.bottom = SECTION_GAP}, .hAlign = HAlign::Center}));
    _sections->setPosition(MARGIN);
    _sections->setSize(CONTENT_WIDTH, PANE_SIZE.y - 2 * MARGIN.y);
    _sections->setHorizontalScrollPolicy(ScrollPolicy::Off);
    _sections->setScrollBarMode(ScrollBarMode::None);
    _sections->addChild(makeMessage(getString("loading")));

    EventDispatcher& hub = Hub::events();
    // The listener is in place before the request goes out, so a reply can't come too early to be
    // heard.
    listen(hub, RECEIVE_USER_PROFILE, &UserProfilePane::onProfile);
    CommunityTraffic::instance().requestUserProfile(_targetPlayerTag, _targetUserId);
}

void UserProfilePane::onProfile(const ProfileResult& result) {
    if (!result.success) {
        _sections->disposeChildren();
        _sections->addChild(makeMessage(TextManager::getStringOr(result.messageId, "profile_load_failed")));
    } else if (result.profile && isExpectedProfile(*result.profile)) {
        renderProfile(*result.profile);
    }
}

// Ids decide when both sides have one: target 7 against a reply with 8 fails even if the tags
// agree. Otherwise the tags decide, and an empty tag on either side passes, which lets the
// player's own profile through when the pane was opened without a target.
bool UserProfilePane::isExpectedProfile(const PlayerProfile& profile) const {
    if (_targetUserId > 0 && profile.userId != 0)
        return profile.userId == _targetUserId;
    return _targetPlayerTag.empty() || profile.playerTag.empty() || profile.playerTag == _targetPlayerTag;
}

// One clan pane at a time: taps are ignored while the weak reference still points to a live one.
// Closing it resets the reference, so the next tap opens a new pane.
void UserProfilePane::openClan(const std::string& clanTag) {
    if (_clanPane)
        return;
    const auto pane = make<ClanProfilePane>(clanTag);
    _clanPane = pane;
    listen(*pane, CLOSE, [this] { _clanPane.disposeAndReset(); });
    pane->show();
}

// Can run again for a later reply, so it starts by disposing of what is there, be it the loading
// message, an error or an earlier rendering.
void UserProfilePane::renderProfile(const PlayerProfile& profile) {
    _sections->disposeChildren();
    listen(*_sections->addChild(make<ProfileHeader>(profile, CONTENT_WIDTH)), CLAN_TRIGGERED,
           &UserProfilePane::openClan);
    _sections->addChild(makeStatistics(profile));
    if (const std::vector<Achievement> achievements = readAchievements(profile.achievements); !achievements.empty())
        addSection("profile_achievements", make<AchievementGrid>(achievements));
    if (profile.tank)
        addSection("profile_tank", makeTankPreview(*profile.tank));
    if (!profile.deck.empty())
        addSection("profile_deck", makeDeckPreview(profile.deck));
    // Shown only when both tank and deck are missing; with one of them present, the other's
    // section is simply left out.
    if (!profile.tank && profile.deck.empty())
        _sections->addChild(makeMessage(getString("profile_no_showcase")));
}

// Title and rule form one child and the body another, so the column's gap of 12 falls between rule
// and body, while title and rule stay 2 apart.
void UserProfilePane::addSection(std::string_view titleKey, Ref<DisplayObject> body) {
    const auto heading = _sections->addChild(make<LayoutGroup>(VerticalLayout{.gap = RULE_HEIGHT}));
    heading->addChild(make<TextBox>(CONTENT_WIDTH, TITLE_HEIGHT, getString(titleKey),
                                    TextBoxFormat::title(22).centered().singleLine().shrinkTo()));
    heading->addChild(make<Quad>(CONTENT_WIDTH, RULE_HEIGHT, KeshTheme::LIGHT_BLUE_TEXT_COLOR, RULE_ALPHA));
    _sections->addChild(std::move(body));
}

}  // namespace brannoc
