#pragma once

/// Keeps the top bars, and the tutorial, in step with what the server says of the player.

#include "client/scene/menu/LobbyFeature.h"

namespace brannoc {

struct Balances;
struct CartridgesUpdate;
struct ProfileResult;
struct UserStats;

class PlayerStatus final : public LobbyFeature {
public:
    using LobbyFeature::LobbyFeature;
    void start() override;

private:
    void initialize() override;
    void showBattleGains();
    void onBalances(const Balances& balances);
    void onStats(const UserStats& stats);
    void onProfile(const ProfileResult& result);
    void onCartridges(const CartridgesUpdate& update);
};

}  // namespace brannoc
