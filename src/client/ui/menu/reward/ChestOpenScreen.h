#pragma once

/// The overlay in which a chest bursts open and shoots out its rewards: one card for each tap, or all for a long press.

#include "platform/display/Sprite.h"
#include "protocol/Chests.h"
#include "protocol/RewardAmount.h"

namespace brannoc {

class AnimatedSkeleton;
class Backdrop;
class RewardCardReveal;
class TapOrHold;
class TextBox;
class TextBoxFormat;

struct CurrencyGain {
    /// "gem", "coin", "xp" or "medal".
    std::string currency;
    int amount = 0;
};
/// Raised once, when the player dismisses the screen. Its owner then disposes it.
inline constexpr EventType<std::vector<CurrencyGain>> CHEST_OPEN_COMPLETE{"chestOpenComplete"};
inline constexpr EventType<> CHEST_SUMMARY_READY{"chestSummaryReady"};

/// How the summary lays out its cards: in rows of `columns` tiles, as few rows as the cards' names allow.
struct SummaryGrid {
    static SummaryGrid fit(int count, double width, double height);

    int columns = 1;
    int rows = 1;
    double tileWidth = 0;
    double tileHeight = 0;
    double cardScale = 0;
    double gap = 0;
};

class ChestOpenScreen final : public Sprite {
public:
    /// The summary's title, as wide as its text, which what floats over the screen keeps clear of.
    static constexpr char TITLE_NAME[] = "chest_rewards_title";

    /// Takes over the chest, which flies in from its position, read in this screen's units. The rewards and the
    /// conversions are those of a `ChestReward`. Without an id, the skeleton's name tells the kind.
    void addChest(Ref<AnimatedSkeleton> chest, const std::vector<RewardAmount>& rewards,
                  const std::vector<CardConversion>& conversions = {}, int chestID = 0);

private:
    /// A tap counts only in `Closed`, `CardShown` and `Ready`, and only if it began there.
    enum class Phase { Entering, Closed, Unlocking, CardInFlight, CardShown, Summary, Ready, Completed };

    struct Conversion {
        int cards = 0;
        int coins = 0;
    };

    struct Prize {
        std::string key;
        int amount = 0;
        /// Set for the copies of a card at its top level.
        std::optional<Conversion> conversion = {};
    };

    void listPrizes(const std::vector<RewardAmount>& rewards, const std::vector<CardConversion>& conversions);
    void addCounter();
    TextBox& addText(const Rect& area, std::string text, const TextBoxFormat& format);
    void onEntered();
    void setPhase(Phase phase);
    void onTap();
    void open();
    void onChestSettled();
    void launch();
    RewardCardReveal& addCard(const Prize& prize);
    void turn(RewardCardReveal& card, const Prize& prize);
    void revealAll();
    Rect beginSummary();
    void showGrid(bool immediately);
    void showPacketSummary();
    void complete();
    void updateCounter();
    void restartIdleTimer();

    std::vector<Prize> _prizes;
    std::vector<CurrencyGain> _gains;
    int _convertedCoins = 0;
    bool _isLuckyPacket = false;
    Phase _phase = Phase::Entering;
    bool _tapCounts = false;

    /// One for each prize that has been launched.
    std::vector<Ref<RewardCardReveal>> _cards;
    Ref<Backdrop> _backdrop;
    Ref<TapOrHold> _press;
    Ref<AnimatedSkeleton> _chest;
    Ref<Sprite> _counter;
    Ref<TextBox> _count;
    Ref<TextBox> _hint;
    Ref<AnimatedSkeleton> _hand;
    Timer _idleTimer;
};

}  // namespace brannoc
