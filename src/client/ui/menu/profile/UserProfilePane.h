#pragma once

/// Any player's public profile. It asks for it by itself; see ProfileOpener.

#include "client/ui/menu/component/CatalogPane.h"

namespace brannoc {

struct PlayerProfile;
struct ProfileResult;

class UserProfilePane final : public CatalogPane {
public:
    /// The id wins over the tag. With neither it is the player's own.
    explicit UserProfilePane(std::string_view targetPlayerTag = {}, int targetUserId = 0);

private:
    void initialize() override;
    void onDispose() override { _clanPane.disposeAndReset(); }
    void openClan(const std::string& clanTag);
    void onProfile(const ProfileResult& result);
    bool isExpectedProfile(const PlayerProfile& profile) const;
    void renderProfile(const PlayerProfile& profile);
    void addSection(std::string_view titleKey, Ref<DisplayObject> body);

    std::string _targetPlayerTag;
    int _targetUserId;
    Ref<ScrollContainer> _sections;
    Weak<CatalogPane> _clanPane;
};

}  // namespace brannoc
