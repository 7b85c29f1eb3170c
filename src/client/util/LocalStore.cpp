/*
 * Keeps small values in three named stores, with a table that ties a key to its stored name, its
 * store, its scope and its default. Reads and writes look up the row first and then work on the
 * store's data in memory. A save restarts one shared timer, which flushes all three stores when it
 * runs out; a direct flush cancels that timer.
 */
#include "client/util/LocalStore.h"

#include "platform/core/Json.h"
#include "platform/core/NamedStore.h"
#include "platform/core/Runtime.h"

namespace brannoc::LocalStore {
namespace {

// The values index the stores array in Buckets, so the two must keep the same order.
enum Bucket { PREFS, RUNTIME, CACHE };
/// What a value belongs to, and so whether a new account resets it.
enum Scope { DEVICE, ACCOUNT };

struct Row {
    StoreKey key;
    std::string_view name;
    Bucket bucket;
    Scope scope;
    std::string_view defaultJson;
};

// The name is what the value is stored under, so changing it leaves the old value unread and the
// key back at its default. The default is JSON text, which is why a string carries its own quotes.
constexpr Row TABLE[] = {
    {StoreKey::Language, "language", PREFS, DEVICE, R"("en")"},
    {StoreKey::MuteSounds, "muteSounds", PREFS, DEVICE, "false"},
    {StoreKey::MuteMusic, "muteMusic", PREFS, DEVICE, "false"},
    {StoreKey::MuteEmotes, "muteEmotes", PREFS, DEVICE, "false"},
    {StoreKey::ParticlesEnabled, "particlesEnabled", PREFS, DEVICE, "true"},
    {StoreKey::DrillAimFadeEnabled, "drillAimFadeEnabled", PREFS, DEVICE, "true"},
    {StoreKey::Vibrate, "vibrate", PREFS, DEVICE, "true"},
    {StoreKey::WeaponShortDesc, "weaponShortDesc", PREFS, DEVICE, "true"},
    {StoreKey::SelectedDeckIndex, "selectedDeckIndex", PREFS, ACCOUNT, "0"},
    {StoreKey::KeshMapDeckIndex, "keshMapDeckIndex", PREFS, ACCOUNT, "1"},
    {StoreKey::ClanChatMutedUsers, "clanChatMutedUsers", PREFS, DEVICE, "{}"},
    {StoreKey::SessionCount, "sessionCount", RUNTIME, ACCOUNT, "0"},
    {StoreKey::LastJoinedRoom, "lastJoinedRoom", RUNTIME, ACCOUNT, R"("Lobby")"},
    {StoreKey::LastBattleRoom, "lastBattleRoom", RUNTIME, ACCOUNT, "null"},
    {StoreKey::LastGameMode, "lastGameMode", RUNTIME, ACCOUNT, R"("1v1")"},
    {StoreKey::LastGameModes, "lastGameModes", RUNTIME, ACCOUNT, R"(["1v1"])"},
    {StoreKey::PendingSocialFollow, "pendingSocialFollow", RUNTIME, ACCOUNT, "null"},
    {StoreKey::NewUserQuestionAnswered, "newUserQuestionAnswered", RUNTIME, DEVICE, "false"},
    {StoreKey::LastMedal, "lastMedal", CACHE, ACCOUNT, "0"},
    {StoreKey::OwnedEmotes, "ownedEmotes", CACHE, ACCOUNT, R"(["emote_like","emote_grin","emote_angry","emote_cry"])"},
    {StoreKey::BattleEmoteUsage, "battleEmoteUsage", CACHE, DEVICE, "{}"},
    {StoreKey::SavedChests, "savedChests", CACHE, ACCOUNT, "[-1,-1,-1,-1]"},
    {StoreKey::DailyMissions, "dailyMissions", CACHE, ACCOUNT, "null"},
    {StoreKey::MissionsButtonViewState, "missionsButtonViewState", CACHE, ACCOUNT, "null"},
    {StoreKey::ShopOfferViewState, "shopOfferViewState", CACHE, DEVICE, "{}"},
    {StoreKey::NotificationsEnabled, "notificationsEnabled", CACHE, DEVICE, "true"},
    {StoreKey::LiveOpsSplashRevision, "liveOpsSplashRevision", CACHE, DEVICE, "0"},
    {StoreKey::LiveOpsSplashChecksumMd5, "liveOpsSplashChecksumMd5", CACHE, DEVICE, R"("")"},
};

// A key without a row throws, so a new StoreKey needs a row here before its first use.
const Row& rowOf(StoreKey key) {
    for (const Row& row : TABLE) {
        if (row.key == key)
            return row;
    }
    throw std::invalid_argument("LOCAL STORE ::: Unknown property: " + std::to_string(static_cast<int>(key)));
}

// Created on first use, which opens the stores. One owner for the timer serves all three, because
// they are flushed together.
struct Buckets {
    std::array<NamedStore*, 3> stores{&NamedStore::open("bq_prefs", StorePlace::Config),
                                      &NamedStore::open("bq_runtime"), &NamedStore::open("bq_cache")};
    Owner pendingFlush;
};

Value& dataOf(Bucket bucket) {
    return service<Buckets>().stores[bucket]->data();
}

}  // namespace

void initialize() {
    service<Buckets>();
}

Value readValue(StoreKey key) {
    Value stored = readStoredValue(key);
    return stored.hasValue() ? stored : defaultValue(key);
}

Value readStoredValue(StoreKey key) {
    const Row& row = rowOf(key);
    const Value& stored = dataOf(row.bucket)[row.name];
    // A missing entry comes back as null, so callers have one empty case to test.
    return stored.hasValue() ? stored : Value(nullptr);
}

void saveValue(StoreKey key, Value value) {
    const Row& row = rowOf(key);
    dataOf(row.bucket).set(row.name, std::move(value));
    flushSoon();
}

Value defaultValue(StoreKey key) {
    // Parsed anew on each call, so a caller may change the result without touching the table.
    return parseJson(rowOf(key).defaultJson);
}

void resetAccountState() {
    // Defaults are written over the account's values, while device rows stay: the selected deck
    // goes back to 0, but the language is kept. The flush follows at once instead of after the
    // usual delay.
    for (const Row& row : TABLE) {
        if (row.scope == ACCOUNT)
            dataOf(row.bucket).set(row.name, defaultValue(row.key));
    }
    flushNow();
}

void flushSoon(double delayMs) {
    Owner& pendingFlush = service<Buckets>().pendingFlush;
    // The wait starts again with each call. With the usual delay, saves at 0 and 1500 ms reach the
    // disk in one flush at 3500 ms, and a steady run of saves keeps putting it off.
    pendingFlush.cancelAll();
    pendingFlush.after(delayMs, [] { flushNow(); });
}

bool flushNow() {
    Buckets& buckets = service<Buckets>();
    buckets.pendingFlush.cancelAll();
    bool allWritten = true;
    for (NamedStore* store : buckets.stores)
        allWritten = store->flush() && allWritten;
    return allWritten;
}

}  // namespace brannoc::LocalStore
