#pragma once

#include "platform/core/Owner.h"

namespace brannoc {

/// On Android, schedules the local reminders that invite the player back. They count from the latest start, and a tap
/// on one cancels the rest.
class NotificationManager final : private Owner {
public:
    static NotificationManager& instance();
    static bool isUserPreferenceEnabled();

    void init();
    /// Call it after storing the new preference.
    void onUserPreferenceChanged();

private:
    bool ensureNotifsReady();
    void onAppActivateForPermission();
    void scheduleVisitReminders();
    void cancelAllReminders();

    bool _isSupported = false;
    bool _listenersBound = false;
};

}  // namespace brannoc
