/*
 * Schedules a fixed table of local reminders through the `Notifs` extension, on Android and only
 * while the stored preference allows it. `init` prepares the extension, checks the permission and
 * schedules; without permission it waits for the app to become active again. Each scheduling first
 * cancels the earlier reminders, so the delays start afresh. Exceptions from the extension are
 * logged or swallowed here, so that a failure costs the reminders and not the start of the game.
 */
#include "client/manager/NotificationManager.h"

#include "client/ext/Notifs.h"
#include "client/lang/TextManager.h"
#include "client/log/GameLog.h"
#include "client/util/LocalStore.h"
#include "client/util/PlatformUtil.h"
#include "platform/core/Calendar.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

#include <stdexcept>

namespace brannoc {
namespace {

constexpr std::string_view TAG = "NotificationManager :::";
constexpr int DEBUG_REMINDER_ID = 299;

/// The message and its values go out as one list: `NotificationManager ::: ["Scheduled reminder:",201,"..."]`.
template <class... Values>
void log(std::string_view message, const Values&... values) {
    GameLog::print(TAG, Value::array({Value(message), Value(values)...}));
}

/// Runs a call into the extension. If it throws, logs `failure` and the reason, and gives false.
template <class Call>
bool guard(std::string_view failure, const Call& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        log(failure, error.what());
        return false;
    }
}

// One row of the table. A suffix of "3h" leads to the texts `notif_title_3h` and `notif_body_3h`
// and the picture `@drawable/notif_banner_3h`, so a new row needs all three.
struct Reminder {
    int id;
    std::int64_t delayMs;
    /// Ends the keys of its texts and the name of its picture.
    std::string_view suffix;
    std::string_view titleEmoji;
    std::string_view bodyEmoji;
    /// The English texts, sent when no language has been loaded yet.
    std::string_view titleFallback;
    std::string_view bodyFallback;
};

// Cancelling goes through this table by id. Ids must stay unique, and a reminder whose row is
// removed or renumbered is no longer cancelled on devices that still have it scheduled.
constexpr Reminder REMINDERS[] = {
    {DEBUG_REMINDER_ID, MINUTE_MS, "debug", "🧪", "🧪", "Debug Reminder",
     "Test notification fired. Visible only in debug builds."},
    {201, 3 * HOUR_MS, "3h", "🫡", "⚔️", "Your squad is standing by",
     "Jump into Brannoc to lead the next battle!"},
    {202, DAY_MS, "1d", "📦", "🔋", "Daily supply drop is ready", "Log in to collect resources and power up your tanks."},
    {203, 2 * DAY_MS, "2d", "🚨", "🛡️", "Rivals are gaining ground",
     "Return to defend your territory and push them back."},
    {204, 3 * DAY_MS, "3d", "📣", "⚔️", "Commander, we need you", "Rejoin the fight—your army awaits orders."},
    {207, 7 * DAY_MS, "7d", "🏁", "🏆", "Weekly League Reset",
     "A new season begins—log in to claim rewards and climb again."},
};

// Other exceptions than `logic_error` pass on to the guard around the scheduling and end it for
// the remaining rows.
std::string textWithEmoji(const std::string& key, std::string_view emoji, std::string_view fallback) {
    std::string text;
    try {
        text = TextManager::getString(key);
    } catch (const std::logic_error&) {
        text = fallback;
    }
    // A translation may already begin with the emoji, which is then not doubled. Otherwise "Debug
    // Reminder" becomes "🧪 Debug Reminder", and an empty text gives the emoji alone, without a
    // space.
    return text.starts_with(emoji) ? text : concat(emoji, text.empty() ? "" : " ", text);
}

void schedule(const Reminder& reminder) {
    // An absolute time, because the extension is given a moment and not a delay.
    const std::int64_t when = wallMs() + reminder.delayMs;
    // The reminder's own note to the device, which hands it back as it was, for the log, once delivered or tapped.
    const Value payload =
        Value::object({{"type", "return_reminder"}, {"id", reminder.id}, {"offsetMs", reminder.delayMs}});
    Notifs::instance().schedule(
        {.id = reminder.id,
         .title = textWithEmoji(concat("notif_title_", reminder.suffix), reminder.titleEmoji, reminder.titleFallback),
         .body = textWithEmoji(concat("notif_body_", reminder.suffix), reminder.bodyEmoji, reminder.bodyFallback),
         .whenEpochMillis = when,
         .payload = toJson(payload),
         .bigPictureRef = concat("@drawable/notif_banner_", reminder.suffix)});
    log(reminder.id == DEBUG_REMINDER_ID ? "Scheduled DEBUG reminder:" : "Scheduled reminder:", reminder.id,
        isoText(when));
}

}  // namespace

NotificationManager& NotificationManager::instance() {
    return service<NotificationManager>();
}

bool NotificationManager::isUserPreferenceEnabled() {
    const Value preference = LocalStore::readValue(StoreKey::NotificationsEnabled);
    const std::string word = toLower(preference.asText());
    // The stored value may be a word, so its text is checked besides `asBool`: "OFF" is lowered to
    // "off" and counts as disabled whatever `asBool` makes of it.
    return preference.asBool() && word != "false" && word != "0" && word != "off";
}

void NotificationManager::init() {
    if (!PlatformUtil::isAndroid() || !isUserPreferenceEnabled()) {
        log(PlatformUtil::isAndroid() ? "Notifications disabled by user preference."
                                      : "Notifications are only scheduled on Android.");
        return;
    }
    // Only failures of the setup and the permission request show here; `scheduleVisitReminders`
    // catches its own.
    const bool worked = guard("Notification init failed:", [this] {
        Notifs& notifs = Notifs::instance();
        if (!ensureNotifsReady()) {
            log("Notifications extension not supported.");
        } else if (notifs.areNotificationsEnabled() || notifs.requestPermission()) {
            scheduleVisitReminders();
        } else {
            listen(Runtime::current(), ACTIVATE, &NotificationManager::onAppActivateForPermission);
        }
    });
    // After an exception the extension counts as not ready, so the next `ensureNotifsReady`
    // initializes it again.
    _isSupported = _isSupported && worked;
}

void NotificationManager::onUserPreferenceChanged() {
    guard("Failed to apply notification preference:", [this] {
        if (PlatformUtil::isAndroid() && ensureNotifsReady()) {
            // `init` repeats the readiness check, which costs nothing once the extension is ready.
            isUserPreferenceEnabled() ? init() : cancelAllReminders();
        }
    });
}

bool NotificationManager::ensureNotifsReady() {
    Notifs& notifs = Notifs::instance();
    // Bound once, however often the setup is tried, as a second set would log each event twice. It
    // happens before `init()`, so that events raised during it are heard.
    if (!std::exchange(_listenersBound, true)) {
        listen(notifs, NOTIF_DELIVERED,
               [](const NotifsEvent& event) { log("Notification delivered:", event.id, event.payload); });
        listen(notifs, NOTIF_TAPPED, [this](const NotifsEvent& event) {
            log("Notification tapped:", event.id, event.payload);
            cancelAllReminders();
        });
    }
    // Tried again on each call until it succeeds, and then not any more.
    return _isSupported = _isSupported || notifs.init();
}

void NotificationManager::onAppActivateForPermission() {
    log("Activate app after permission request.");
    // Heard once per request; otherwise each later return to the app would schedule again.
    unlisten(Runtime::current());
    // The preference is read anew because it may have changed during the wait. Whether the
    // permission was given is checked in `scheduleVisitReminders`.
    isUserPreferenceEnabled() ? scheduleVisitReminders() : cancelAllReminders();
}

void NotificationManager::scheduleVisitReminders() {
    guard("Failed to schedule reminders:", [this] {
        if (!Notifs::instance().areNotificationsEnabled()) {
            return;
        }
        // Cancelled first, so that nothing from an earlier schedule remains, such as the test
        // reminder when no debugger is present now.
        cancelAllReminders();
        for (const Reminder& reminder : REMINDERS) {
            if (reminder.id != DEBUG_REMINDER_ID || PlatformUtil::isDebugger()) {
                schedule(reminder);
            }
        }
    });
}

void NotificationManager::cancelAllReminders() {
    const auto cancel = [](int id) {
        try {
            Notifs::instance().cancel(id);
        } catch (const std::exception&) {
            // One that cannot be cancelled keeps none of the others.
        }
    };
    // The test reminder, scheduled first, is cancelled last.
    for (const Reminder& reminder : REMINDERS) {
        if (reminder.id != DEBUG_REMINDER_ID)
            cancel(reminder.id);
    }
    // Done in every build, since an earlier debug run may have left it scheduled.
    cancel(DEBUG_REMINDER_ID);
}

}  // namespace brannoc
