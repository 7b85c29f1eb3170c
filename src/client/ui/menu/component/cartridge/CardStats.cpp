/*
 * Turns a card's named numbers into rows of text, for the catalogue through cardStats and for the
 * celebration of an upgrade through upgradeStats. Both walk the tables of growing properties and
 * multiply each base figure by its table's ratio at this level and at the next. NOTATIONS rules
 * how the catalogue writes a figure; the celebration takes only the whole-part rounding from it.
 * The catalogue drops repeated properties, while the celebration keeps them.
 */
#include "client/ui/menu/component/cartridge/CardStats.h"

#include "battle/config/UpgradesConfig.h"
#include "client/lang/LanguageLoader.h"
#include "client/util/StringUtil.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/core/Value.h"

#include <algorithm>

namespace brannoc {
namespace {

enum class Rounding { Usual, OneDecimal, WholePart };

// How one property is written in the catalogue. The defaults are those of a property that
// NOTATIONS does not list.
struct Notation {
    std::string_view property;
    Rounding rounding = Rounding::Usual;
    bool percent = false;
    const char* prefix = "";
};

constexpr Notation NOTATIONS[] = {
    {"aimingMoveAmount", Rounding::OneDecimal},
    {"iceDamage", Rounding::OneDecimal},
    {"moveSpeedBonusPercent", Rounding::OneDecimal, true, "+"},
    {"overchargeChance", Rounding::OneDecimal, true},
    // The battle keeps these in whole units, and drops the fraction of each level's growth: a blast's reach, the
    // aim guide's steps, a tank's health and how far a shot goes through the ground.
    {"health", Rounding::WholePart},
    {"reviveHealth", Rounding::WholePart},
    {"terrainPenetrationLen", Rounding::WholePart},
    {"tracerLen", Rounding::WholePart},
    {"damageRange", Rounding::WholePart},
    {"destructionRange", Rounding::WholePart},
    {"fuelEfficiencyPercent", Rounding::Usual, true},
    {"scramblePercentage", Rounding::Usual, true},
};

double rounded(double value, Rounding rounding) {
    switch (rounding) {
        case Rounding::OneDecimal: return MathUtil::round(value, 1);
        // Serves all the figures that are kept whole, lengths and ranges too, not health alone.
        case Rounding::WholePart: return MathUtil::serverHealthInt(value);
        case Rounding::Usual: break;
    }
    return MathUtil::roundProp(value);
}

// For an unlisted property the result views the caller's string, so it must not outlive it.
Notation notationOf(std::string_view property) {
    const auto* special = std::ranges::find(NOTATIONS, property, &Notation::property);
    return special != std::end(NOTATIONS) ? *special : Notation{property};
}

std::string textOf(std::string_view property, double value) {
    const Notation notation = notationOf(property);
    const std::string number = StringUtil::decimalText(rounded(value, notation.rounding));
    const std::string figure = notation.percent ? StringUtil::formatPercent(number) : number;
    // From right to left a sign written after the figure stands left of it, as it does from left to right.
    return isRightToLeft() ? concat(figure, notation.prefix) : concat(notation.prefix, figure);
}

// The same property gets another description when its effect is "vanish". Its name stays the same,
// and with it its icon and notation.
std::string descriptionKeyOf(const std::string& property, const Value& properties) {
    const bool whileConcealed =
        property == "moveSpeedBonusPercent" && properties["actionCriteria"]["effectKey"].asText() == "vanish";
    return whileConcealed ? "prop_concealedMoveSpeedBonusPercent" : "prop_" + property;
}

/// The celebration of an upgrade writes fewer properties in a way of their own than the catalogue, but a figure that
/// the battle keeps whole as the catalogue does.
std::string upgradeTextOf(std::string_view property, double value) {
    // Here iceDamage gets the usual rounding and moveSpeedBonusPercent has neither plus nor
    // percent sign, unlike in the catalogue. A property newly marked WholePart in NOTATIONS is
    // followed here by itself; a new percentage or one-decimal property is not.
    const bool oneDecimal = property == "aimingMoveAmount" || property == "overchargeChance";
    const bool wholePart = notationOf(property).rounding == Rounding::WholePart;
    const Rounding rounding = oneDecimal ? Rounding::OneDecimal : wholePart ? Rounding::WholePart : Rounding::Usual;
    const bool percent = property == "scramblePercentage" || property == "overchargeChance";
    const std::string number = StringUtil::decimalText(rounded(value, rounding));
    return percent ? StringUtil::formatPercent(number) : number;
}

}  // namespace

// There is no check for the top level: the caller passes a level that has a next one.
std::vector<CardStat> upgradeStats(const Value& properties, int level, const battle::UpgradesConfig& upgrades) {
    std::vector<CardStat> stats;
    // The property only tells whether the level counts. The row shows the card's level, not the
    // property's value.
    if (properties["firepowerLevel"].asNumber() > 0)
        stats.push_back({"firepowerLevel", "prop_firepowerLevel", concat(level), concat(level + 1)});
    const battle::UpgradeProps growing = battle::readUpgradeProps(properties);
    for (std::size_t table = 0; table < growing.size(); ++table) {
        const double ratio = upgrades.ratio(table, level);
        const double nextRatio = upgrades.ratio(table, level + 1);
        // A ratio of 0 at either level leaves out the whole table, as its figures would read 0.
        if (ratio == 0 || nextRatio == 0)
            continue;
        for (const std::string& property : growing[table]) {
            // A figure that the card lacks would read as no number at all.
            if (!properties[property].isNumber())
                continue;
            // The base is the same for both figures: 200 with ratios of 1.5 and 1.75 gives 300 and
            // 350, not one growth on top of the other.
            const double base = properties[property].asNumber();
            stats.push_back({property, "prop_" + property, upgradeTextOf(property, base * ratio),
                             upgradeTextOf(property, base * nextRatio)});
        }
    }
    return stats;
}

std::vector<CardStat> cardStats(const Value& properties, int level, const battle::UpgradesConfig& upgrades) {
    // At the top level no row gets a next figure.
    const bool grows = level < upgrades.maxCartridgeLevel();
    std::vector<CardStat> stats;
    // Drops a property that the card lacks or that is already listed. The first row wins, so the
    // order of the steps below matters: a growing property that catalogProps names again keeps the
    // row with its next figure.
    const auto add = [&](const std::string& property, double current, std::optional<double> next) {
        if (properties[property].hasValue() && std::ranges::count(stats, property, &CardStat::property) == 0) {
            stats.push_back({property, descriptionKeyOf(property, properties), textOf(property, current)});
            if (next && grows) {
                stats.back().next = textOf(property, *next);
            }
        }
    };

    if (properties["firepowerLevel"].asNumber() > 0) {
        add("firepowerLevel", level, level + 1);
    }
    const battle::UpgradeProps growing = battle::readUpgradeProps(properties);
    for (std::size_t table = 0; table < growing.size(); ++table) {
        const double ratio = upgrades.ratio(table, level);
        const double nextRatio = upgrades.ratio(table, level + 1);
        // At the top level a next ratio of 0 is no reason to leave the table out, since it is not
        // shown.
        if (ratio == 0 || (grows && nextRatio == 0)) {
            continue;
        }
        for (const std::string& property : growing[table]) {
            const double base = properties[property].asNumber();
            add(property, base * ratio, base * nextRatio);
        }
    }
    for (const std::string& property : properties["catalogProps"].asTexts()) {
        // Shown as it stands, without a ratio and without a next figure.
        add(property, properties[property].asNumber(), std::nullopt);
    }
    return stats;
}

}  // namespace brannoc
