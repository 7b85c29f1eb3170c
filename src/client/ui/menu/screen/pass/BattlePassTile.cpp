/*
 * Draws one pass reward as a button: a skin and corner badge for its status, then either one piece
 * of art with its count or a grid of the options to choose from, and a claim button when it can be
 * claimed. It is all built once, in initialize, from the status read there, so a changed status
 * needs a new tile. The claim button's strip is taken off the height first, and the art is fitted
 * into what remains.
 */
#include "client/ui/menu/screen/pass/BattlePassTile.h"

#include "client/manager/pass/BattlePassManager.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/reward/BattlePassStatusIcon.h"
#include "client/ui/menu/screen/pass/PassTexts.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/display/Image.h"

#include <cmath>

namespace brannoc {
namespace {

using Type = RewardItem::Type;

constexpr Rect SKIN_GRID{20, 20, 10, 10};
constexpr double PREMIUM_ART_SCALE = 0.36;
constexpr double FREE_ART_SCALE = 0.26;
constexpr double CHEST_ART_SCALE_MULTIPLIER = 2.3;
constexpr double CARD_ART_SCALE_MULTIPLIER = 1.7;
constexpr double CURRENCY_ART_SCALE_MULTIPLIER = 3.5;
// Height kept free at the tile's foot. The art stops above it and the claim button starts at its
// top, so both uses have to agree.
constexpr double CLAIM_ROOM = 50;
constexpr double MAX_CLAIM_WIDTH = 160;
constexpr double CORNER_INSET = 7;
constexpr double CORNER_ROOM = 50;
constexpr double COUNT_HEIGHT = 40;
constexpr double ART_MARGIN = 4;

// A type that is neither Chest nor Wild counts as currency here and in nativeSize, so a new type
// needs a case in both.
double multiplierOf(const RewardItem& item) {
    return item.type == Type::Chest  ? CHEST_ART_SCALE_MULTIPLIER
           : item.type == Type::Wild ? CARD_ART_SCALE_MULTIPLIER
                                     : CURRENCY_ART_SCALE_MULTIPLIER;
}

Extent nativeSize(const RewardItem& item) {
    return item.type == Type::Chest ? Extent{230, 190} : item.type == Type::Wild ? Extent{180, 235} : Extent{135, 121};
}

Rect inset(const Rect& area, double padding) {
    return {area.x + padding, area.y + padding, area.width - 2 * padding, area.height - 2 * padding};
}

/// A cell of the squarest grid that holds so many.
Rect cellOf(const Rect& area, std::size_t index, std::size_t count) {
    // Five items make 3 columns and 2 rows, and index 4 lands in column 1, row 1. In a width of
    // 200 with a gap of 8, a step is 208 / 3 = 69.3 and a cell 61.3, so three cells and two gaps
    // fill the width exactly. The count must be at least 1, as it divides.
    const double columns = std::ceil(std::sqrt(count));
    const double rows = std::ceil(static_cast<double>(count) / columns);
    // The cap keeps the gaps from eating up the cells of a small area: a width of 30 with 3
    // columns allows 30 / 6 = 5 instead of 8.
    const double gap = std::min({8.0, area.width / (2 * columns), area.height / (2 * rows)});
    const Extent step{(area.width + gap) / columns, (area.height + gap) / rows};
    const auto place = static_cast<double>(index);
    return {area.x + std::fmod(place, columns) * step.width, area.y + std::floor(place / columns) * step.height,
            step.width - gap, step.height - gap};
}

Ref<TextBox> makeCaption(const Rect& area, std::string text, const TextBoxFormat& format) {
    auto caption = make<TextBox>(area, std::move(text), format.centered().singleLine().shrinkTo(12));
    caption->setShadow();
    caption->centerGlyphsVertically(area.center().y);
    return caption;
}

}  // namespace

BattlePassTile::BattlePassTile(PassPlace place, Look look)
    : Button("", styles::TRANSPARENT_BUTTON), _place(place), _look(look) {}

void BattlePassTile::initialize() {
    const RewardItem& reward = pass::rewardAt(_place);
    const RewardStatus status = pass::statusAt(_place);
    const bool claimable = status == RewardStatus::Claimable;
    const char* lane = _place.track == PassTrack::Premium ? "premium" : "free";
    const auto [width, height] = _look.size;
    setName(concat("pass_", lane, "_", _place.tier));
    setSize(width, height);
    setSkin(make<Image>(keshTexture(concat("battle_pass_reward_", claimable                         ? "ready"
                                                                  : status == RewardStatus::Claimed ? "claimed"
                                                                                                    : lane)),
                        SKIN_GRID));

    const double artHeight = std::max(1.0, claimable ? height - CLAIM_ROOM : height);
    if (reward.type == Type::Choice) {
        addChoiceOptions(reward, artHeight);
    } else {
        const std::string count = BattlePassView::rewardCount(reward);
        // With a count the art starts at 33 while the caption's box runs from 7 to 47, so the two
        // overlap by 14. The caption is added later and lies on top.
        const double top = count.empty() ? 0 : COUNT_HEIGHT - CORNER_INSET;
        addArt(reward, {0, top, width, artHeight - top});
        addChild(makeCaption({CORNER_ROOM, CORNER_INSET, width - 2 * CORNER_ROOM, COUNT_HEIGHT}, count,
                             TextBoxFormat::title(28).leftToRight()));
    }
    if (status != RewardStatus::Locked && status != RewardStatus::Syncing) {
        const auto badge = addChild(make<BattlePassStatusIcon>(status));
        badge->setPosition(width - CORNER_INSET - badge->width(), CORNER_INSET);
    }
    if (claimable)
        addClaimButton();
}

void BattlePassTile::addChoiceOptions(const RewardItem& choice, double height) {
    const double width = _look.size.width;
    const double padding = std::min({8.0, 0.05 * width, 0.05 * height});
    const double titleHeight = std::min(50.0, 0.32 * height);
    addChild(makeCaption({CORNER_ROOM, 4, width - 2 * CORNER_ROOM, titleHeight - 8},
                         BattlePassView::t("battle_pass_choose_one"), TextBoxFormat::title(22)))
        ->setName("battle_pass_choice_title");

    const Rect area{padding, titleHeight, width - 2 * padding, height - titleHeight - padding};
    for (std::size_t index = 0; const RewardOption& option : choice.options) {
        const Rect cell = cellOf(area, index++, choice.options.size());
        const auto back = addChild(make<Image>(keshTexture("battle_pass_reward_choice"), SKIN_GRID));
        back->setPosition(cell.x, cell.y);
        back->setSize(cell.width, cell.height);
        // Two grids are nested: the outer one has a cell per option, and this inset cell is
        // divided again among that option's items.
        const Rect inner = inset(cell, std::min({6.0, 0.08 * cell.width, 0.08 * cell.height}));
        for (std::size_t item = 0; item < option.items.size(); ++item)
            addChoiceArtwork(option.items[item], cellOf(inner, item, option.items.size()));
    }
}

void BattlePassTile::addChoiceArtwork(const RewardItem& item, Rect cell) {
    const std::string count = BattlePassView::rewardCount(item);
    const double band = count.empty() ? 0 : std::min(COUNT_HEIGHT, 0.28 * cell.height);
    addArt(item, {cell.x, cell.y + band, cell.width, cell.height - band});
    if (count.empty())
        return;
    const auto label = addChild(make<TextBox>(count, TextBoxFormat::title(28).leftToRight()));
    // The glyphs are lower than their line.
    label->setScale(std::min({1.0, cell.width / label->width(), 1.4 * band / label->height()}));
    // The label may be up to 1.4 times as high as the band, so this offset can be negative: a
    // label 39.2 high in a band of 28 starts 5.6 above the cell and hangs over equally on both
    // sides.
    label->setPosition(cell.center().x - label->width() / 2, cell.y + (band - label->height()) / 2);
}

void BattlePassTile::addArt(const RewardItem& item, const Rect& area) {
    double scale =
        (_place.track == PassTrack::Premium ? PREMIUM_ART_SCALE : FREE_ART_SCALE) * _look.artScale * multiplierOf(item);
    const Extent native = nativeSize(item);
    // A premium chest at artScale 1 wants 0.36 * 2.3 = 0.828, about 190 of its native 230. In an
    // area 150 wide it gets 146 / 230 = 0.635 instead. The floor of 1 keeps the scale positive
    // when the caption leaves the area no height.
    scale = std::min({scale, std::max(1.0, area.width - ART_MARGIN) / native.width,
                      std::max(1.0, area.height - ART_MARGIN) / native.height});
    const auto art = addChild(BattlePassView::art(item, _look.maximums));
    art->setScale(scale);
    art->setPosition(area.center());
}

void BattlePassTile::addClaimButton() {
    const auto [width, height] = _look.size;
    const auto claim = addChild(BattlePassView::button(BattlePassView::t("battle_pass_claim"),
                                                       std::min(MAX_CLAIM_WIDTH, width - 16), [this] { trigger(); }));
    claim->setStyleName(styles::POSITIVE_BUTTON);
    claim->setName("battle_pass_reward_claim");
    claim->setEnabled(!BattlePassManager::instance().busy());
    claim->setPosition((width - claim->width()) / 2, height - CLAIM_ROOM);
}

}  // namespace brannoc
