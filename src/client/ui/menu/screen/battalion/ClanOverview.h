#pragma once

#include "client/ui/menu/screen/battalion/MenuBattalionScreen.h"

namespace brannoc {

/// The clan's description, its join requests and its members, with the actions that the player's role allows.
class ClanOverview final : public BattalionView {
public:
    ClanOverview(MenuBattalionScreen& screen, const Clan& clan);

private:
    void addClanActions(const Clan& clan);
    Ref<LayoutGroup> createJoinRequestRow(const ClanJoinRequest& request);
    Ref<Button> createMemberRow(const ClanMember& member);
    void addMemberActions(LayoutGroup& row, const ClanMember& member);

    WireWord<ClanRole> _role;
};

}  // namespace brannoc
