/*
 * Builds a player's card in the constructor, where the participant's data chooses the parts: known
 * tank parts bring the tank, stats bring a background with health and damage, and without stats
 * the deck is laid out instead. The tank and the background can therefore be missing, and the
 * later calls that need them do nothing without them. The MVP badge needs both, and waits until
 * showMvpBadge is called.
 */
#include "client/battle/view/result/ParticipantCard.h"

#include "battle/config/GameConfig.h"
#include "client/battle/view/console/HudArt.h"
#include "client/battle/view/result/Participant.h"
#include "client/config/LoginConfigs.h"
#include "client/stage/Assets.h"
#include "client/ui/general/ReportButton.h"
#include "client/ui/general/ShinyButton.h"
#include "client/ui/general/WidgetEvents.h"
#include "client/ui/menu/component/ValueIndicator.h"
#include "client/ui/menu/component/cartridge/TankVision.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr double BACKGROUND_TOP = -20;

constexpr Point NAME_BOX{480, 50};
constexpr int NAME_SIZE = 46;
constexpr int NAME_MIN_SIZE = 28;
constexpr double NAME_TOP = 18;
// With a clan, the name box of height 50 runs from 4 to 54 and meets the clan line at 50 with an
// overlap of 4; from 18 it would reach 68 and cover more than half of that line.
constexpr double NAME_TOP_ABOVE_CLAN = 4;
constexpr Color OWN_COLOR = 0x33FFC0;
constexpr Color TEAM_COLOR = 0x61D6FF;
constexpr Color OPPONENT_COLOR = 0xFF5586;
constexpr Rect CLAN_AREA{-210, 50, 420, 28};
constexpr int CLAN_SIZE = 20;

constexpr double STATS_TOP = 104;
constexpr double STAT_WIDTH = 90;
constexpr double STAT_SCALE = 1.5;
constexpr Color DAMAGE_COLOR = 0xFFDDDD;
constexpr double DECK_TOP = 100;
constexpr TiledRowsLayout DECK_LAYOUT{.columns = 3, .gap = 8};

// The origin is the ground under the tank and y grows downward, so the medals are high above the
// ground, while the name, the stats and the deck are below it.
constexpr Point MEDALS_POSITION{-215, -410};
constexpr double MEDALS_WIDTH = 100;
constexpr double MEDALS_SCALE = 2;
constexpr Point REPORT_POSITION{160, 10};
constexpr double REPORT_SCALE = 2;

// The badge comes down like a stamp, rattles, and settles on the background's corner.
constexpr Point BADGE_INSET{40, 40};
constexpr Point BADGE_START_OFFSET{62, 52};
constexpr double BADGE_START_SCALE = 2.5;
constexpr double BADGE_STAMP_SECONDS = 0.5;
constexpr double BADGE_RATTLE_SECONDS = 0.2;
constexpr double BADGE_RATTLE_REACH = 10;
constexpr double BADGE_SETTLE_SECONDS = 0.1;

// Base, cannon and hero must each be found under their own kind. One unknown part leaves out the
// whole tank, because the scheme is built from all three.
bool isKnown(const battle::TankParts& parts) {
    using battle::CardKind;
    const battle::GameConfig& config = gameConfig();
    return config.findCard(parts.base.id, CardKind::Base) && config.findCard(parts.cannon.id, CardKind::Cannon) &&
           config.findCard(parts.hero.id, CardKind::Hero);
}

// With the pivot at the top centre, y is the part's upper edge and an x of 0 centres it under the
// tank, whatever its size.
void hangFrom(DisplayObject& part, double top) {
    part.alignPivot(HAlign::Center, VAlign::Top);
    part.setY(top);
}

}  // namespace

ParticipantCard::ParticipantCard(const Participant& participant)
    : _isMe(participant.isMe), _awaitsMvpBadge(participant.isMVP) {
    // The optional is tested before it is read, and addTank relies on both tests having passed.
    if (participant.tankParts && isKnown(*participant.tankParts))
        addTank(participant);
    // The player's own card is tested before the team, since the player may also be marked as a
    // member of that team. The word chosen here becomes the end of the background's texture name,
    // such as participant_result_card_bg_own.
    if (participant.stats)
        addStats(*participant.stats, _isMe ? "own" : participant.isMyTeam ? "team" : "opponent");
    else
        addDeck(participant.deck);
    addNames(participant);
    addMedals(participant.player.playerMedal);
    // The player's own card never gets the button, even when reports are allowed.
    if (participant.allowReports && !_isMe)
        addReportButton(participant.player);
}

// Requires tank parts that are present and known. Component levels are shown before a battle only;
// with stats on the card they are left out.
void ParticipantCard::addTank(const Participant& participant) {
    _vision = addChild(make<TankVision>(gameConfig().buildTankScheme(*participant.tankParts),
                                        participant.stats ? LevelDisplay::None : LevelDisplay::Components));
    _vision->setLevelRange(participant.levelRange);
    _vision->hideGround();
}

// This is the one place that sets _dataBackground, so a card without stats cannot carry the badge.
void ParticipantCard::addStats(const ParticipantStats& stats, std::string_view side) {
    _dataBackground = addChild(make<Image>(coreTexture(concat("participant_result_card_bg_", side))));
    hangFrom(*_dataBackground, BACKGROUND_TOP);

    const auto row = addChild(make<LayoutGroup>(HorizontalLayout{.vAlign = VAlign::Center}));
    // A tap says what each figure counts: the damage is what was done to the other side, so a tank hurt by its own
    // shots has lost more than its enemies are credited with.
    const auto addStat = [this, &row](const Ref<ValueIndicator>& indicator, int value, const char* descriptionKey) {
        indicator->setScale(STAT_SCALE);
        row->addChild(indicator)->updateValue(value);
        // The indicator itself raises the event, so the bare pointer to it is valid whenever the
        // listener runs.
        listen(*indicator, SELECT, [anchor = indicator.get(), descriptionKey] { explain(descriptionKey, *anchor); });
    };
    addStat(make<ValueIndicator>("prop_icon_finalHP", STAT_WIDTH), stats.hp, "result_health_desc");
    addStat(make<ValueIndicator>("prop_icon_totalDamage", STAT_WIDTH, DAMAGE_COLOR, "text_ribbon_bg_red"), stats.score,
            "result_damage_desc");
    hangFrom(*row, STATS_TOP);
}

// Icons fill rows of three: a deck of seven gives rows of 3, 3 and 1. An empty deck leaves an
// empty grid.
void ParticipantCard::addDeck(const std::vector<std::string>& deck) {
    const auto grid = addChild(make<LayoutGroup>(DECK_LAYOUT));
    for (const std::string& weaponID : deck)
        grid->addChild(make<Image>(weaponIconArt(weaponID)));
    hangFrom(*grid, DECK_TOP);
}

void ParticipantCard::addNames(const Participant& participant) {
    const BattlePlayer& player = participant.player;
    const Color color = _isMe ? OWN_COLOR : participant.isMyTeam ? TEAM_COLOR : OPPONENT_COLOR;
    // Long names shrink from size 46 down to 28 at the least. The digits stay as the player wrote
    // them, because they are part of the name. The box is kept in _name so that setPlayerName can
    // change it later.
    _name = addChild(
        make<TextBox>(NAME_BOX.x, NAME_BOX.y, player.playerName,
                      TextBoxFormat::global(NAME_SIZE, color).singleLine().shrinkTo(NAME_MIN_SIZE).digitsAsWritten()));
    hangFrom(*_name, player.playerClanName.empty() ? NAME_TOP : NAME_TOP_ABOVE_CLAN);
    if (!player.playerClanName.empty()) {
        addChild(make<TextBox>(
            CLAN_AREA, player.playerClanName,
            TextBoxFormat::global(CLAN_SIZE, KeshTheme::LIGHT_BLUE_TEXT_COLOR).singleLine().digitsAsWritten()));
    }
}

void ParticipantCard::addMedals(int medals) {
    const auto indicator =
        addChild(make<ValueIndicator>("participant_icon_medal", MEDALS_WIDTH, COLOR_WHITE, "participant_ribbon_bg"));
    indicator->setPosition(MEDALS_POSITION);
    indicator->setScale(MEDALS_SCALE);
    indicator->updateValue(medals);
}

void ParticipantCard::addReportButton(const BattlePlayer& player) {
    const auto button =
        addChild(make<ReportButton>(ReportTarget{player.playerID, player.playerTag, player.playerName}));
    button->setScale(REPORT_SCALE);
    button->setPosition(REPORT_POSITION);
}

// Body and aim are turned separately, so both calls are needed: an angle of PI points along
// negative x, which is left.
void ParticipantCard::flipBody() {
    if (!_vision)
        return;
    _vision->flipBody(true);
    _vision->setAimAngle(PI);
}

void ParticipantCard::showMvpBadge() {
    // The flag is cleared last: a call on a card without tank or background leaves it set, while a
    // call that gets through clears it, and any later one returns here.
    if (!_vision || !_dataBackground || !std::exchange(_awaitsMvpBadge, false))
        return;
    // For a background whose top left is at (-200, -20), the badge settles at (-160, 20) and
    // starts at (-98, 72), enlarged and transparent.
    const Point corner = _dataBackground->bounds().topLeft() + BADGE_INSET;
    const auto badge = addChild(make<ShinyButton>());
    const Texture picture = coreTexture("mvp_badge");
    badge->setName("mvp_badge");
    badge->setSkin(make<Image>(picture));
    badge->setSize(picture.width(), picture.height());
    badge->setTouchable(false);
    badge->alignPivot(HAlign::Center, VAlign::Bottom);
    badge->setPosition(corner + BADGE_START_OFFSET);
    badge->setScale(BADGE_START_SCALE);
    badge->setAlpha(0);
    badge->startShine();

    // The jolt is worked out once, before any tween starts, so the rattle has one fixed target.
    const Point jolt = corner + Point(randomUnit(), randomUnit()) * BADGE_RATTLE_REACH;
    const Tween stamp = tween(*badge, BADGE_STAMP_SECONDS).fadeTo(1).scaleTo(1).moveTo(corner).ease(Ease::In);
    const Tween rattle = stamp.then(BADGE_RATTLE_SECONDS).moveTo(jolt).ease(Ease::InOutElastic).repeat(2);
    // The rattle heads for the jolt and not for the corner, so this last move is what brings the
    // badge back to its place.
    rattle.then(BADGE_SETTLE_SECONDS).moveTo(corner).ease(Ease::Out);
}

void ParticipantCard::startWinnerGlow(Color color) {
    if (_vision)
        _vision->startWinnerGlow(color);
}

// Only the text changes; the colour and the place chosen by the constructor stay, and so does the
// clan line.
void ParticipantCard::setPlayerName(const std::string& name) {
    _name->setText(name);
}

}  // namespace brannoc
