/*
 * Asks for the state of the daily login rewards, keeps the latest answer and shows the prizes that
 * an answer carries. Requests go out through ProgressTraffic and come back as
 * RECEIVE_RETENTION_REWARD, where onStatus stores the answer before anything else reacts to it.
 * The calendar panel is built from that stored copy, so it can open only after an answer has come.
 */
#include "client/scene/menu/DailyRewards.h"

#include "client/log/GameLog.h"
#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/scene/Menu.h"
#include "client/scene/menu/RewardOverlays.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/stage/TutorialEvents.h"
#include "client/ui/menu/LobbyEvents.h"
#include "client/ui/menu/daily/RetentionRewardsPanel.h"
#include "client/ui/menu/reward/RewardScreen.h"
#include "client/util/Save.h"
#include "client/util/SaveTutorial.h"
#include "platform/core/Files.h"
#include "protocol/DailyLogin.h"
#include "protocol/RewardSlots.h"
#include "protocol/TutorialSteps.h"

namespace brannoc {
namespace {

// Centred across, and at about 77% of the design height.
constexpr Point CURRENCY_FLIGHT_START{DESIGN_CENTER.x, DESIGN_HEIGHT / 1.3};

}  // namespace

void DailyRewards::initialize() {
    listen(Hub::events(), RECEIVE_RETENTION_REWARD, &DailyRewards::onStatus);
    listen(menu(), GET_RETENTION_REWARDS, &DailyRewards::openPanel);
}

void DailyRewards::requestStatus() {
    // The saved flag ends these requests once the rewards are finished, except while this tutorial
    // step is pending: the tutorial is told of the answer in onStatus, so it still needs one.
    if (Save::isTutorialPending(TUTORIAL_MENU_4) || !Save::readAuxValue(Save::AUX_RETENTION_FINISHED).asBool()) {
        ProgressTraffic::instance().requestRetentionReward(RetentionPurpose::Status);
    }
}

void DailyRewards::onStatus(const RetentionRewards& status) {
    _status = status;
    // Dispatched after the status is stored, so that a listener that reads status() finds the new
    // answer.
    menu().dispatch(TUTORIAL_RECEIVE_RETENTION_REWARDS);
    if (status.isFinished) {
        try {
            Save::saveAuxValue(Save::AUX_RETENTION_FINISHED, true);
        } catch (const FileError&) {
            // The next lobby asks again.
        }
    }
    if (!status.prizeArray.empty()) {
        presentPrizes(status.prizeArray);
    }
}

void DailyRewards::openPanel() {
    if (!_status) {
        // This call only asks. onStatus opens no panel, so another GET_RETENTION_REWARDS is needed
        // once the answer is there. With a panel already open, the event changes nothing.
        requestStatus();
    } else if (!_panel) {
        _panel = menu().addChild(make<RetentionRewardsPanel>(*_status));
        listen(*_panel, CLOSE, [this] {
            _panel.disposeAndReset();
            menu().dispatch(TUTORIAL_DAILY_REWARD_PANEL_CLOSE);
        });
        menu().dispatch(TUTORIAL_DAILY_REWARD_PANEL_OPEN);
    }
}

// The first prize's type says how the list is shown. Boosts keep the places of the others in their row; skins are
// shown with everything that came with them; a currency shows the sum of its own kind.
void DailyRewards::presentPrizes(const std::vector<DailyPrize>& prizes) {
    // The list must not be empty, which onStatus checks before it calls.
    const std::optional<DailyPrizeType> type = prizes.front().type;
    int total = 0;
    std::vector<BoostPrize> boosts;
    for (const DailyPrize& prize : prizes) {
        // Every prize gets an entry, and the last field tells whether it is a boost, so the row
        // keeps its length and order.
        boosts.push_back({prize.itemId, prize.amount, prize.type == DailyPrizeType::Boost});
        if (prize.type == type) {
            // With 100 coins, 5 gems and 50 coins, the type is Coin and the total 150; the gems
            // are left out of the sum.
            total += prize.amount;
        }
    }

    RewardOverlays& overlays = *menu().feature<RewardOverlays>();
    CartridgeTraffic& cartridges = CartridgeTraffic::instance();
    if (type == DailyPrizeType::Coin || type == DailyPrizeType::Gem) {
        // The type can be dereferenced here because an empty optional equals neither Coin nor Gem;
        // it would end in the last branch.
        const std::string_view currency = prizeCurrency(*type);
        overlays.showReward().showCurrencyReward(currency, total);
        menu().showStatEffects({std::string(currency), total, CURRENCY_FLIGHT_START});
    } else if (type == DailyPrizeType::Boost) {
        overlays.showReward().showBoostRewards(boosts);
        PlayerInventoryManager::instance().refresh();
    } else if (type == DailyPrizeType::Skin) {
        overlays.showReward().showSkinReward(prizes);
        cartridges.requestUserCartridges();
    } else if (type == DailyPrizeType::Chest) {
        overlays.claimChest(CHEST_SLOT_DAILY_LOGIN);
    } else if (type == DailyPrizeType::Cartridge) {
        cartridges.requestUserCartridges();
    } else {
        GameLog::print("Retention prize unsupported in RewardScreen");
    }
}

}  // namespace brannoc
