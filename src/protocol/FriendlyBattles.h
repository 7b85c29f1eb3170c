#pragma once

// Friendly battles and ranked parties: the modes that seat a host and guests, the invitations that gather them, and
// why a friend cannot be taken along.

#include "protocol/GameMode.h"
#include "protocol/WireNames.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace brannoc {

/// Why a friend cannot be taken along to a friendly battle or a ranked party, or why the gathering ended without
/// them; each name is also the key of its text. A guest who is busy declines with `TargetBusy`, which the host is
/// then told rather than a plain `Declined`.
enum class InviteRefusal { TargetBusy, Offline, Failed, UnknownGameMode, Expired, CalledOff, Declined };
template <>
struct WireNames<InviteRefusal> {
    static constexpr auto NAMES = wireTable<InviteRefusal::Declined>(
        "ranked_party_target_busy", "buddy_invite_offline", "buddy_failed", "buddy_unknown_game_mode",
        "buddy_invite_expired", "buddy_invite_called_off", "buddy_invite_declined");
};

/// The mode that seats a host and so many guests; empty when there is none.
constexpr std::string_view friendlyModeFor(std::size_t guests) {
    constexpr std::array<std::string_view, 6> MODES{
        "", VAL_GAME_MODE_1V1, VAL_GAME_MODE_BR3, VAL_GAME_MODE_2V2, VAL_GAME_MODE_BR5, VAL_GAME_MODE_3V3};
    return guests < MODES.size() ? MODES[guests] : "";
}

/// How many friends a ranked party of this mode may take along.
constexpr int maxPartyGuests(std::optional<GameMode> mode) {
    return mode == GameMode::TwoVsTwo ? 1 : mode == GameMode::ThreeVsThree ? 2 : 0;
}

// Requests
inline constexpr char REQ_BUDDY_BATTLE_INVITE[] = "req_buddy_battle_invite";

// Answers
inline constexpr char CMD_BUDDY_BATTLE_INVITE[] = "cmd_buddy_battle_invite";
inline constexpr char CMD_RANKED_TEAM_INVITE[] = "cmd_ranked_team_invite";

}  // namespace brannoc
