#pragma once

#include "client/ext/NativeExtension.h"

namespace brannoc {

struct NotifsEvent {
    int id = 0;
    std::optional<std::string> payload;
};
inline constexpr EventType<NotifsEvent> NOTIF_DELIVERED{"NOTIF_DELIVERED"};
inline constexpr EventType<NotifsEvent> NOTIF_TAPPED{"NOTIF_TAPPED"};

struct Notification {
    int id = 0;
    std::string title;
    std::string body;
    std::int64_t whenEpochMillis = 0;
    std::optional<std::string> payload;
    /// Drawable resources of the Android package.
    std::optional<std::string> largeIconRef;
    std::optional<std::string> bigPictureRef;
};

/// The wrapper of the local-notification extension; inert until `init`. A status that it does not know is raised again
/// as EXTENSION_STATUS.
class Notifs final : public NativeExtension {
public:
    static constexpr std::string_view EXTENSION_ID = "com.hadrel.ext.notifs";
    static Notifs& instance();
    Notifs() : NativeExtension(EXTENSION_ID) {}

    bool init();
    void schedule(const Notification& notification);
    void cancel(int id);
    bool areNotificationsEnabled();
    /// False means that the answer comes later, once the application is active again.
    bool requestPermission();

private:
    Value callOnceStarted(std::string_view function, std::vector<Value> arguments = {});
    void onStatus(const ExtensionStatus& status) override;

    bool _started = false;
};

}  // namespace brannoc
