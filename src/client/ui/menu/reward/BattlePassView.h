#pragma once

/// The texts, pictures and statuses of promised rewards, and the small labels and buttons of the views that list them.

#include "client/server/model/RewardItem.h"
#include "platform/core/Text.h"
#include "platform/display/Color.h"
#include "platform/display/DisplayObject.h"
#include "protocol/RewardAmount.h"

namespace brannoc {

class AnimatedSkeleton;
class Button;
class TextBox;
struct ChestCatalogTables;
struct RewardAmount;

enum class RewardStatus {
    Locked,
    /// Of a tier, never of a reward.
    Unlocked,
    Claimable,
    Claimed,
    /// Claimed or claimable: the server has yet to say.
    Syncing,
    UpdateRequired,
};

/// Where a reward lies on the pass, and how far the player is.
struct RewardStanding {
    bool tierEarned = false;
    bool trackOwned = true;
    /// The list of unclaimed rewards has been loaded, and holds this one.
    bool rewardsReady = false;
    bool unclaimed = false;
};

struct CurrencyMaximums {
    /// Also looks into the options of a choice.
    void include(const RewardItem& reward);

    int coin = 0;
    int gem = 0;
};

namespace BattlePassView {

/// The text of a key with every "{count}" filled by `{{"count", 3}}`. The whole text is in local digits.
std::string t(std::string_view key, std::initializer_list<std::pair<std::string_view, TextPiece>> values = {});
/// `t` in the form that `count` takes.
std::string t(std::string_view key, double count, std::initializer_list<std::pair<std::string_view, TextPiece>> values);

std::string rewardName(const RewardItem& reward);
/// "×1,200"; empty for a chest and a choice.
std::string rewardCount(const RewardItem& reward);
/// A line for each reward key.
std::string grantText(const std::vector<RewardAmount>& granted);
/// The odds, line by line; or that they are still loading, without a catalogue.
std::string chestDetails(int chestId, const ChestCatalogTables* catalog, bool estimated);

RewardStatus rewardState(const RewardItem& reward, const RewardStanding& standing);
std::string rewardHint(RewardStatus status, bool tierEarned);

/// Centred, wrapping, shrinking, and not touchable.
Ref<TextBox> label(std::string text, double width, double height = 44, int size = 22, Color color = COLOR_WHITE);
/// Without a width it takes that of its text.
Ref<Button> button(std::string text, std::optional<double> width, std::function<void()> action = {},
                   bool premium = false);

/// With its centre at its origin. The nearer an amount comes to its maximum, the richer its heap.
Ref<DisplayObject> art(const RewardItem& reward, const CurrencyMaximums& maximums = {});
Ref<DisplayObject> icon(const RewardItem& reward);
void applyChestGrade(AnimatedSkeleton& chest, int grade);
/// 1 to 5.
int currencyVariant(double amount, double maximum);

}  // namespace BattlePassView
}  // namespace brannoc
