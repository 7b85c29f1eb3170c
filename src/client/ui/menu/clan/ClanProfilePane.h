/*
 * Declares a pane that requests one clan's profile and rebuilds its contents from the answer,
 * using the stored tag to tell its own answer from others.
 */
#pragma once

#include "client/ui/menu/component/CatalogPane.h"
#include "client/ui/menu/profile/ProfileOpener.h"
#include "protocol/ClanRecords.h"

namespace brannoc {

struct Clan;
struct ClanLadderIdentity;
struct ClanProfile;

/// Any clan's public profile. It asks for it by itself.
class ClanProfilePane final : public CatalogPane {
public:
    explicit ClanProfilePane(std::string_view clanTag);

private:
    void initialize() override;
    // A profile opened from a member's row is closed along with the pane that owns its opener.
    void onDispose() override { _profiles.close(); }
    void onProfile(const ClanProfile& answer);

    void showMessage(std::string_view key);
    void addHeader(const Clan& clan);
    void addTiles(const Clan& clan);
    void addLadder(const ClanLadderIdentity& ladder);
    void addMembers(const Clan& clan);
    void addTitle(std::string_view key);
    void addInfo(std::string_view key, const std::string& value);

    std::string _tag;
    ProfileOpener _profiles;
};

}  // namespace brannoc
