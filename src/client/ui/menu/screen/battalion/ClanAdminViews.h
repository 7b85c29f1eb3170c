#pragma once

// The commander's tools. The server checks every change; these send what was typed.

#include "client/ui/menu/screen/battalion/MenuBattalionScreen.h"

namespace brannoc {

class ClanSettingsForm final : public BattalionView {
public:
    ClanSettingsForm(MenuBattalionScreen& screen, const Clan& clan);

private:
    void selectType(const WireWord<ClanType>& type);

    WireWord<ClanType> _type;
    std::vector<Ref<Button>> _typeButtons;
};

class ClanRenameForm final : public BattalionView {
public:
    ClanRenameForm(MenuBattalionScreen& screen, const Clan& clan);
};

/// The entries of a successful answer, or the reason of a failed one.
class ClanBlacklistView final : public BattalionView {
public:
    ClanBlacklistView(MenuBattalionScreen& screen, const ClanBlacklist& answer);

private:
    Ref<LayoutGroup> createEntryRow(const BlacklistEntry& entry);
};

}  // namespace brannoc
