/*
 * Turns reward data into what reward views show: names, amounts, odds, statuses, icons and large
 * art. Texts pass through one path that fills placeholders and then converts digits. Pictures are
 * looked up by names built from the reward's key or chest id, with fallbacks when the store lacks
 * a texture. A choice is pictured by its own icon or by the first item of its first option. Heap
 * sizes depend on maximums, which the caller gathers over its rewards beforehand with
 * CurrencyMaximums.
 */
#include "client/ui/menu/reward/BattlePassView.h"

#include "client/lang/TextManager.h"
#include "client/manager/inventory/ChestRewardRules.h"
#include "client/stage/Assets.h"
#include "client/ui/menu/chest/ChestArt.h"
#include "client/ui/menu/component/InventoryArt.h"
#include "client/ui/menu/reward/RewardCardReveal.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "client/util/StringUtil.h"
#include "platform/controls/Button.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "protocol/ChestCatalog.h"
#include "protocol/Chests.h"
#include "protocol/RewardAmount.h"

#include <algorithm>
#include <cmath>

namespace brannoc {

using Type = RewardItem::Type;

// Widens the maximums and never lowers them, so it can be called for one reward after another in
// any order. Options are searched by recursion: coins of 200 and a choice holding 500 coins give a
// coin maximum of 500.
void CurrencyMaximums::include(const RewardItem& reward) {
    if (reward.isCurrency()) {
        int& maximum = reward.type == Type::Coin ? coin : gem;
        maximum = std::max(maximum, reward.amount);
    }
    for (const RewardOption& option : reward.options) {
        for (const RewardItem& item : option.items)
            include(item);
    }
}

namespace BattlePassView {
namespace {

constexpr char GENERAL_ICON[] = "catalog_icon_general";
constexpr int SMALLEST_LABEL_SIZE = 16;
constexpr double BUTTON_HEIGHT = 44;
constexpr double BOOST_ART_WIDTH = 171;
constexpr double BOOST_ART_HEIGHT = 195;
constexpr int CURRENCY_VARIANTS = 5;

// Digits are converted last, so that they change in the inserted values as well as in the text.
// Values go in one after another, which means a placeholder inside an inserted value can be filled
// by a later one.
std::string filled(std::string text, std::initializer_list<std::pair<std::string_view, TextPiece>> values) {
    for (const auto& [name, value] : values)
        text = replaceAll(text, concat("{", name, "}"), value);
    return StringUtil::getLocalDigits(text);
}

std::string amountOf(int amount, std::string_view key) {
    return StringUtil::formatAmount(ChestRewardRules::nameKey(key), amount, StringUtil::thousandSeparated(amount));
}

Ref<DisplayObject> centered(Ref<DisplayObject> picture) {
    picture->alignPivot();
    picture->setTouchable(false);
    return picture;
}

/// The first of the names that the lobby's store holds, else the general icon.
std::string firstPresent(std::initializer_list<std::string> names) {
    // Order matters, as the first name with a texture wins; callers list the most specific name
    // first.
    const auto found =
        std::ranges::find_if(names, [](const std::string& name) { return assetsKesh().hasTexture(name); });
    return found == names.end() ? GENERAL_ICON : *found;
}

std::string chestIcon(int chestId) {
    return firstPresent({concat("catalog_icon_chest", chestId), "chest_placeholder"});
}

std::string iconName(const RewardItem& reward) {
    switch (reward.type) {
        case Type::Invalid: return GENERAL_ICON;
        case Type::Chest: return chestIcon(reward.chestId);
        case Type::Coin:
        case Type::Gem:
            return firstPresent({concat("catalog_icon_", reward.key()), concat("icon_", reward.key()),
                                 concat("card_art_", reward.key())});
        case Type::Wild:
            return firstPresent({concat("icon_", reward.key()), concat("card_art_", reward.key(), "_default")});
        // Leaves the switch for the choice handling below; the other cases have returned by then.
        case Type::Choice: break;
        default: return ChestRewardRules::iconName(reward.key());
    }
    if (assetsKesh().hasTexture("battle_pass_choice"))
        return "battle_pass_choice";
    // Needs at least one option with at least one item, since front() on an empty vector is
    // undefined. The same holds for art().
    const RewardItem& first = reward.options.front().items.front();
    return first.type == Type::Chest ? chestIcon(first.chestId) : firstPresent({"icon_wild_epic"});
}

}  // namespace

std::string t(std::string_view key, std::initializer_list<std::pair<std::string_view, TextPiece>> values) {
    return filled(TextManager::getString(key), values);
}

std::string t(std::string_view key, double count,
              std::initializer_list<std::pair<std::string_view, TextPiece>> values) {
    return filled(TextManager::getPlural(key, count), values);
}

std::string rewardName(const RewardItem& reward) {
    switch (reward.type) {
        case Type::Invalid: return t("battle_pass_update_required");
        case Type::Choice: return t("battle_pass_choose_one");
        case Type::Chest: break;
        default: return amountOf(reward.amount, reward.key());
    }
    // The chest's name comes from a key built with its id. A grade above 0 is appended after a
    // separator, its number taking the place of "###" in the translated text.
    std::string name = t(concat("chest_id_", reward.chestId));
    if (reward.rewardTier > 0)
        name += std::string(StringUtil::partSeparator()) +
                replaceAll(t("mission_summary_reward_grade"), "###", StringUtil::getLocalDigits(reward.rewardTier));
    return name;
}

std::string rewardCount(const RewardItem& reward) {
    return reward.amount > 0 ? StringUtil::getLocalDigits("×" + StringUtil::thousandSeparated(reward.amount)) : "";
}

std::string grantText(const std::vector<RewardAmount>& granted) {
    std::vector<std::string> lines;
    for (const auto& [key, amount] : granted)
        lines.push_back(amountOf(amount, key));
    return join(lines, "\n");
}

std::string chestDetails(int chestId, const ChestCatalogTables* catalog, bool estimated) {
    using namespace ChestRewardRules;
    if (!catalog)
        return t("battle_pass_chest_preview_pending");
    const ChestCatalogTables& tables = *catalog;
    // Either the id or the catalogue can mark a chest as giving one reward. The answer picks both
    // the heading and the way the rows are read, so the two agree.
    const bool oneReward = isLuckyPacketId(chestId) || isLuckyPacket(tables, chestId);
    std::vector<std::string> lines{t(oneReward ? "chest_catalog_one_reward" : "chest_catalog_independent_rewards")};
    if (estimated)
        lines.push_back(t("battle_pass_chest_preview_note"));
    for (const RewardRow& row : rows(tables, oneReward))
        lines.push_back(
            join({t(nameKey(row.id)), quantityText(row), chanceText(row.chance)}, StringUtil::partSeparator()));
    return join(lines, "\n");
}

// The order of the checks is the rule. An invalid reward asks for an update even on a locked tier,
// and a locked one is never claimable. Past those, an earned reward that is not listed as
// unclaimed counts as claimed only once the list is loaded: with rewardsReady false it is Syncing,
// with true it is Claimed.
RewardStatus rewardState(const RewardItem& reward, const RewardStanding& standing) {
    if (!reward.isValid())
        return RewardStatus::UpdateRequired;
    if (!standing.tierEarned || !standing.trackOwned)
        return RewardStatus::Locked;
    if (standing.unclaimed)
        return RewardStatus::Claimable;
    return standing.rewardsReady ? RewardStatus::Claimed : RewardStatus::Syncing;
}

std::string rewardHint(RewardStatus status, bool tierEarned) {
    switch (status) {
        // Tells apart the two causes of a lock: with the tier earned, it is the track that is not
        // owned.
        case RewardStatus::Locked: return t(tierEarned ? "battle_pass_locked" : "battle_pass_unearned");
        case RewardStatus::Claimed: return t("battle_pass_claimed");
        case RewardStatus::Syncing: return t("battle_pass_syncing");
        case RewardStatus::UpdateRequired: return t("battle_pass_update_required");
        default: return t("battle_pass_choose_claim");
    }
}

Ref<TextBox> label(std::string text, double width, double height, int size, Color color) {
    // The shrinking limit never exceeds the starting size: a label of 22 may go down to 16, while
    // one of 14 has 14 as its limit.
    const auto format = TextBoxFormat::body(size, color).centered().shrinkTo(std::min(size, SMALLEST_LABEL_SIZE));
    const auto box = make<TextBox>(floorToInt(width), floorToInt(height), std::move(text), format);
    box->setTouchable(false);
    return box;
}

Ref<Button> button(std::string text, std::optional<double> width, std::function<void()> action, bool premium) {
    const auto control = make<Button>(std::move(text), premium ? styles::SMALL_PREMIUM_BUTTON : styles::STROKE_BUTTON);
    control->setHeight(BUTTON_HEIGHT);
    if (width)
        control->setWidth(*width);
    // The button owns its own listener, as this free function has no object to hold it. An empty
    // action adds none, which leaves the caller to listen for itself.
    if (action)
        control->listen(*control, TRIGGERED, std::move(action));
    return control;
}

// Tries the richest picture first and falls through to the centred icon when a reward has no art
// of its own. A choice recurses into its first item, with the same maximums.
Ref<DisplayObject> art(const RewardItem& reward, const CurrencyMaximums& maximums) {
    if (reward.type == Type::Choice)
        return art(reward.options.front().items.front(), maximums);
    if (reward.type == Type::Chest && assetsKesh().hasObject(concat("chest", reward.chestId))) {
        const auto chest = makeChestArt(reward.chestId);
        applyChestGrade(*chest, reward.rewardTier);
        return chest;
    }
    if (reward.isCurrency()) {
        const int variant = currencyVariant(reward.amount, reward.type == Type::Coin ? maximums.coin : maximums.gem);
        // A heap without a texture for its variant falls back to variant 1 of the same currency.
        const std::string name = concat("offer_art_", reward.key(), variant);
        return centered(
            make<Image>(keshTexture(assetsKesh().hasTexture(name) ? name : concat("offer_art_", reward.key(), 1))));
    }
    if (reward.type == Type::Boost)
        return centered(InventoryArt::art(reward.itemId, BOOST_ART_WIDTH, BOOST_ART_HEIGHT));
    const std::string card = concat("card_art_", reward.key(), "_default");
    // The static card needs both the card object and the art texture; if either is absent, the
    // plain icon below is used.
    if (reward.type == Type::Wild && assetsKesh().hasObject("card_turn1") && assetsKesh().hasTexture(card))
        return RewardCardReveal::createStaticArt(card, nameOf(reward.rarity));
    return centered(icon(reward));
}

Ref<DisplayObject> icon(const RewardItem& reward) {
    if (reward.type == Type::Boost)
        return InventoryArt::icon(reward.itemId);
    return make<Image>(keshTexture(iconName(reward)));
}

void applyChestGrade(AnimatedSkeleton& chest, int grade) {
    // A grade outside 1 to MAX_CHEST_GRADE leaves the skin as it is. Within the range, a skeleton
    // without that daily skin gets the default one.
    if (grade >= 1 && grade <= MAX_CHEST_GRADE && !chest.setSkin(concat("daily_", grade)))
        chest.setSkin("default");
}

int currencyVariant(double amount, double maximum) {
    // Covers a maximum of 0, as in default CurrencyMaximums, before the division; the smallest
    // heap is then used.
    if (!std::isfinite(amount) || !std::isfinite(maximum) || maximum <= 0)
        return 1;
    // The share of the maximum is spread over four steps above 1: 300 of 1200 gives 1 + 0.25 * 4 =
    // 2, and the full 1200 gives 5. Clamping keeps an amount above the maximum at 5 and a negative
    // one at 1.
    return 1 + roundToInt(std::clamp(amount / maximum, 0.0, 1.0) * (CURRENCY_VARIANTS - 1));
}

}  // namespace BattlePassView
}  // namespace brannoc
