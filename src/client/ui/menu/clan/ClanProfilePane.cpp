/*
 * Asks for one clan's profile and fills a scrolling column with the answer. While it waits, and
 * when the answer is a failure, the column holds a single message. A good answer clears it and
 * builds the header, tiles, description, ladder, medal limit and members anew. The add methods
 * append to the column, so the order of the calls is the order on the screen. The tag is
 * normalized once at the start and decides which answers belong to this pane.
 */
#include "client/ui/menu/clan/ClanProfilePane.h"

#include "client/server/model/PlayerTags.h"
#include "client/server/traffic/ClanTraffic.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/clan/ClanBadgeView.h"
#include "client/ui/menu/clan/ClanKit.h"
#include "client/ui/theme/KeshTheme.h"
#include "client/util/StringUtil.h"
#include "platform/display/Image.h"

namespace brannoc {

using namespace ClanKit;
using StringUtil::getLocalDigits;

namespace {

constexpr double WIDTH = 800;
constexpr double HEADER_HEIGHT = 92;
constexpr double MEMBER_HEIGHT = 86;
constexpr Extent TILE{220, 72};
constexpr double RIBBON_HEIGHT = 44;
constexpr int DEFAULT_MEMBER_CAP = 50;
constexpr std::size_t SHOWN_MEMBERS = 8;
/// Every role reads alike here: the pane shows who is in the clan, not who commands it.
constexpr Color ROLE_COLOR = 0x65C4E5;

std::string headCount(const Clan& clan) {
    // A missing count reads as 0 and a missing cap as 50, so 12 members without a cap show as
    // 12/50.
    return getLocalDigits(concat(clan.memberCount.value_or(0), "/", clan.memberCap.value_or(DEFAULT_MEMBER_CAP)));
}

// A missing number gets a dash, while a real 0 is still written as a number.
std::string figure(std::optional<int> number) {
    return number ? getLocalDigits(*number) : "—";
}

/// A pictured tile shows a picture on its ribbon instead of a value.
Ref<LayoutGroup> makeTile(std::string_view key, const std::string& value, bool pictured = false) {
    auto tile = make<LayoutGroup>();
    tile->setSize(TILE.width, TILE.height);
    // The label gets the 72 - 44 = 28 above the ribbon.
    const double top = TILE.height - RIBBON_HEIGHT;
    tile->addChild(makeLine({0, 0, TILE.width, top}, getString(key), TextBoxFormat::body(16, DETAIL_COLOR).centered()));
    // The ribbon goes in before the value, because later children are drawn on top.
    const auto ribbon =
        tile->addChild(make<Image>(keshTexture("text_ribbon_bg_blue"), KeshTheme::TEXT_RIBBON_SCALE9_GRID));
    ribbon->setSize(TILE.width, RIBBON_HEIGHT);
    ribbon->setY(top);
    if (!pictured)
        tile->addChild(makeLine({10, top, TILE.width - 20, RIBBON_HEIGHT}, value.empty() ? "--" : value,
                                TextBoxFormat::global(22)));
    return tile;
}

}  // namespace

ClanProfilePane::ClanProfilePane(std::string_view clanTag)
    : CatalogPane("", {.width = 900, .height = 510, .styleName = "", .headerHeight = 0}), _tag(normalizeTag(clanTag)) {}

void ClanProfilePane::initialize() {
    setLayout(VerticalLayout{.gap = SECTION_GAP, .padding = {.vertical = SECTION_GAP}, .hAlign = HAlign::Center});
    setScrollPolicies(ScrollPolicy::Off, ScrollPolicy::Auto);
    setScrollBarMode(ScrollBarMode::None);
    showMessage("clan_profile_loading");
    // Listening starts before the request goes out, so even an answer that comes at once is
    // caught.
    listen(Hub::events(), CLAN_PROFILE, &ClanProfilePane::onProfile);
    ClanTraffic::instance().requestClanProfile(0, _tag);
}

void ClanProfilePane::onProfile(const ClanProfile& answer) {
    if (!answer.success)
        return showMessage("clan_profile_unavailable");
    // The event reaches every listener, so an answer about another clan is dropped and the pane
    // keeps what it shows. Both tags are normalized, so they are compared in one form. An empty
    // tag takes any clan.
    if (!answer.clan || (!_tag.empty() && normalizeTag(answer.clan->tag) != _tag))
        return;
    const Clan& clan = *answer.clan;
    // This removes the loading message, and on a further answer the old contents, which would
    // otherwise stay above the new ones.
    disposeChildren();
    addHeader(clan);
    addTiles(clan);
    addTitle("clan_overview");
    addChild(makeClanText(clan.description, "clan_no_description", INFO_COLOR, WIDTH));
    if (clan.ladderIdentity)
        addLadder(*clan.ladderIdentity);
    // A limit of 0 asks nothing of a new member, so it gets no line.
    if (clan.minMedals > 0)
        addInfo("clan_min_medals_label", getLocalDigits(clan.minMedals));
    addMembers(clan);
}

void ClanProfilePane::showMessage(std::string_view key) {
    disposeChildren();
    addChild(makeLine({0, 0, WIDTH, 420}, getString(key), TextBoxFormat::body(24, INFO_COLOR).centered()));
}

void ClanProfilePane::addHeader(const Clan& clan) {
    const auto header = addChild(makeEntry(WIDTH, HEADER_HEIGHT));
    header->addChild(make<ClanBadgeView>(62, 66, clan.badgeId, clan.frameId))->setPosition(20, 13);
    // The name ends at 96 + 440 = 536 and the type's box starts at 800 - 240 = 560, so a long name
    // shrinks before it can run into it.
    header->addChild(makeLine({96, 8, 440, 44}, clanName(clan.name),
                              TextBoxFormat::global(28).aligned(HAlign::Left).digitsAsWritten()));
    header->addChild(makeLine({96, 52, 440, 28}, normalizeTag(clan.tag),
                              TextBoxFormat::global(18, DETAIL_COLOR).aligned(HAlign::Left)));
    // The head count below takes this colour too. A type that is empty or unknown gets the neutral
    // one.
    const Color color = clan.type == ClanType::Open     ? Color(0x66FF99)
                        : clan.type == ClanType::Closed ? Color(0xFFDD66)
                                                        : INFO_COLOR;
    header->addChild(makeLine({WIDTH - 240, 14, 200, 32}, clan.type.empty() ? "--" : localizedClanType(clan.type),
                              TextBoxFormat::body(20, color).aligned(HAlign::Right)));
    header->addChild(
        makeLine({WIDTH - 240, 46, 200, 32}, headCount(clan), TextBoxFormat::global(20, color).aligned(HAlign::Right)));
}

void ClanProfilePane::addTiles(const Clan& clan) {
    // Three tiles and two gaps take 3 * 220 + 2 * 30 = 720 of the 800; a fourth column would need
    // 970.
    const auto grid =
        addChild(make<LayoutGroup>(TiledRowsLayout{.columns = 3, .hGap = 30, .vGap = 8, .squareTiles = false}));
    grid->setWidth(WIDTH);
    grid->addChild(makeTile("clan_members_label", headCount(clan)));
    grid->addChild(makeTile("level", getLocalDigits(clan.level)));
    grid->addChild(makeTile("xp", getLocalDigits(clan.xp)));
    // An empty text is passed on as it is, and makeTile turns it into dashes.
    grid->addChild(makeTile("clan_type_label", clan.type.empty() ? "" : localizedClanType(clan.type)));
    grid->addChild(makeTile("clan_role_admin", clan.adminName));
    const auto badge = grid->addChild(makeTile("clan_badge_label", "", true))
                           ->addChild(make<ClanBadgeView>(38, 40, clan.badgeId, clan.frameId));
    // The badge is centred on the ribbon, not on the tile: at a height of 40 its top is 72 - (44 +
    // 40) / 2 = 30, which is 2 below the ribbon's top.
    badge->setPosition((TILE.width - badge->width()) / 2, TILE.height - (RIBBON_HEIGHT + badge->height()) / 2);
}

void ClanProfilePane::addLadder(const ClanLadderIdentity& ladder) {
    addTitle("kesh_map_ladder_history");
    addInfo("kesh_map_ladder_current_group", figure(ladder.currentGroup));
    addInfo("kesh_map_ladder_best_group", figure(ladder.highestGroup));
    addInfo("kesh_map_ladder_titles", getLocalDigits(ladder.championships));
    for (const ClanPlacing& season : ladder.history) {
        // The places are filled by name, so each language can put them in its own order. A missing
        // number leaves a dash in its place.
        std::string line =
            replaceFirst(getString("kesh_map_ladder_history_row"), "{season}", figure(season.seasonNumber));
        line = replaceFirst(replaceFirst(line, "{group}", figure(season.group)), "{position}", figure(season.position));
        addChild(makeNote(line, DETAIL_COLOR, WIDTH));
    }
}

void ClanProfilePane::addMembers(const Clan& clan) {
    addTitle("clan_member_list");
    if (clan.members.empty())
        addChild(makeNote(getString("clan_no_members"), INFO_COLOR, WIDTH));
    // Only the first eight are listed, in the order of the answer; the head count still gives the
    // whole clan.
    for (std::size_t i = 0; i < clan.members.size() && i < SHOWN_MEMBERS; ++i) {
        const ClanMember& member = clan.members[i];
        addChild(makeMemberRow(
            member, WIDTH, MEMBER_HEIGHT, [this, member] { _profiles.open(member.playerTag, member.userId); },
            ROLE_COLOR));
    }
}

void ClanProfilePane::addTitle(std::string_view key) {
    addChild(makeLine({0, 0, WIDTH, 40}, getString(key), TextBoxFormat::title(24).centered()));
}

void ClanProfilePane::addInfo(std::string_view key, const std::string& value) {
    addChild(makeNote(concat(getString(key), ": ", value), INFO_COLOR, WIDTH));
}

}  // namespace brannoc
