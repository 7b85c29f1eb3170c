#pragma once

/// A friend's name with a tick box and a status light. Only a friend who can be invited can be ticked.

#include "client/manager/BuddyManager.h"
#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class Check;
class Image;

/// Raises CHANGE when its tick changes.
class BuddyRowPlain : public LayoutGroup {
public:
    BuddyRowPlain(BuddyData buddy, double width) : BuddyRowPlain(std::move(buddy), width, 0) {}

    const BuddyData& buddy() const { return _buddy; }
    /// Takes the tick away from one who is no longer available.
    void updateBuddy(const BuddyData& buddy);
    bool isSelected() const;
    void setSelected(bool selected);
    /// Why they cannot be invited; empty if they can.
    std::string_view unavailableMessageKey() const;

protected:
    static constexpr double HEIGHT = 61;

    /// `reserved` is kept free at the right end.
    BuddyRowPlain(BuddyData buddy, double width, double reserved);

    void initialize() override;
    virtual std::string caption() const { return _buddy.name; }

private:
    BuddyData _buddy;
    Ref<Check> _check;
    Ref<Image> _status;
};

}  // namespace brannoc
