#pragma once

/// The list of the friends pane: friends, blocked players and requests.

#include "client/ui/menu/profile/ProfileOpener.h"
#include "platform/controls/ScrollContainer.h"

#include <map>

namespace brannoc {

struct BuddyData;
struct FriendRequest;

/// Raises CHANGE when other friends are ticked.
class BuddyList final : public ScrollContainer {
public:
    explicit BuddyList(double rowWidth);

    /// These build their section anew from what BuddyManager holds.
    void refreshFriends();
    void refreshRequests();
    /// Trimmed, without blanks and repeats.
    std::vector<std::string> selectedNames() const;

private:
    void onDispose() override { _profiles.close(); }
    void addRows(std::vector<BuddyData> users, bool areBlocked, const std::map<int, std::string>& ticked);
    void addRequests(std::string_view titleKey, const std::vector<FriendRequest>& requests, bool areIncoming);
    void addHeading(LayoutGroup& section, std::string_view key) const;
    void addNote(LayoutGroup& section, std::string_view key) const;

    double _rowWidth;
    Ref<LayoutGroup> _friends;
    Ref<LayoutGroup> _requests;
    /// Names by user id.
    std::map<int, std::string> _selection;
    ProfileOpener _profiles;
};

}  // namespace brannoc
