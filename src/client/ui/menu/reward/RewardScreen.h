#pragma once

/// The overlay for a reward that comes without a chest, and for choosing between rewards.

#include "client/server/model/RewardItem.h"
#include "platform/display/Sprite.h"
#include "protocol/DailyLogin.h"

namespace brannoc {

class Backdrop;
class PartFigures;
class ParticleSystem;
class RewardCardReveal;
class RewardChoices;
struct RewardCard;

struct BoostPrize {
    std::string itemId;
    int amount = 0;
    /// A prize of another kind is not shown, but keeps its place in the row.
    bool boost = true;
};

struct ChoicePick {
    std::string id;
    /// The card that was tapped.
    DisplayObject* anchor = nullptr;
};
inline constexpr EventType<ChoicePick> CHOICE_PICKED{"choicePicked"};
/// 0 for the first card, 1 for the second.
inline constexpr EventType<int> CARTRIDGE_PICKED{"cartridgePicked"};

/// Add it and call one of the `show` methods. It raises CLOSE, and never removes itself.
class RewardScreen final : public Sprite {
public:
    // A tap anywhere closes these.
    void showCurrencyReward(std::string_view currency, int amount);
    void showBoostRewards(const std::vector<BoostPrize>& boosts);
    /// The skins of a daily prize list that a skin leads, and beside them what came with them.
    void showSkinReward(const std::vector<DailyPrize>& prizes);

    /// It closes soon after the pick.
    void showCartridgeChoices(std::string_view first, std::string_view second, int amount);

    /// For a pop-up: its origin becomes the top left of the visible area. The choices start disabled, and a pick
    /// disables them again; only the back button closes it.
    void showChoices(std::vector<RewardOption> options);
    void setChoicesState(bool enabled, std::string message = {}, bool pending = false);
    /// After the viewport has changed.
    void resizeChoices();

private:
    void initialize() override;
    void addTitle(std::string_view key);
    RewardCardReveal& addCard(RewardCard card, Point position);
    RewardCardReveal& addPrize(RewardCard card, Point position);
    void pickCartridge(RewardCardReveal& picked, RewardCardReveal& other, int index);
    void burstOn(const DisplayObject& object);
    void closeOnTapAfter(double seconds);
    void hintTapAfter(double seconds);
    void close();

    Ref<Backdrop> _backdrop;
    Ref<DisplayObject> _title;
    Ref<RewardChoices> _choices;
    std::vector<Ref<PartFigures>> _partFigures;
    /// One burst at a time, cleared away soon after it is spent.
    Weak<ParticleSystem> _burst;
    Timer _burstClearUp;
    bool _closed = false;
};

}  // namespace brannoc
