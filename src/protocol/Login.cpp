/*
 * Turns the records of a zone login into typed objects for sending, and back. Writing starts in
 * loginAnswerFields, which converts the five game documents itself and leaves the versions, the
 * alert and the splash to their own writers. Reading takes three steps: missingLoginFields names
 * the required keys that are absent, loginDocumentsAreObjects checks the shapes, and
 * readLoginAnswer then builds the record without repeating either check. Optional parts are left
 * out when there is nothing to write, and their own readers decide whether what arrives is usable.
 */
#include "protocol/Login.h"

#include "platform/core/Text.h"
#include "platform/core/Value.h"
#include "protocol/Account.h"
#include "protocol/ActionKeys.h"
#include "protocol/Common.h"
#include "protocol/ReadNested.h"

#include <algorithm>

namespace brannoc {
namespace {

/// Each document of the game's data, and the versions, under their keys in the order that they are written.
constexpr std::string_view DOCUMENT_KEYS[] = {KEY_TANK_SCHEMES_DATA,    KEY_WEAPON_CONFIG_DATA,
                                              KEY_UPGRADES_CONFIG_DATA, KEY_PROGRESS_CONFIG_DATA,
                                              KEY_BOT_CONFIG_DATA,      KEY_APP_VERSIONS};

}  // namespace

TypedObject appVersionsParams(const AppVersions& versions) {
    return {{APP_VERSIONS_MAINTENANCE, versions.underMaintenance},
            {APP_VERSIONS_MINIMUM, versions.minRequiredVersion},
            {APP_VERSIONS_LATEST, versions.latestVersion}};
}

// A button without an action is written without the key, since the wire table has no word for that
// case. In readLoginAlert a word outside the table ends as the same missing action.
TypedObject loginAlertParams(const LoginAlert& alert) {
    TypedArray buttons;
    for (const LoginAlert::Button& button : alert.buttons) {
        TypedObject written{{KEY_LABEL, button.label}};
        if (button.action)
            written.put(KEY_ACTION, wireName(*button.action));
        if (!button.url.empty())
            written.put(KEY_URL, button.url);
        buttons.emplace_back(std::move(written));
    }
    return {{KEY_ALERT_ID, alert.id}, {KEY_TITLE, alert.title}, {KEY_BODY, alert.body}, {KEY_BUTTONS, buttons}};
}

// A disabled splash goes out as its flag and revision alone. readLiveOpsSplash asks for just those
// two keys in that case, so both functions must agree on which keys depend on the flag.
TypedObject liveOpsSplashParams(const LiveOpsSplashManifest& splash) {
    TypedObject params{{KEY_SPLASH_ENABLED, splash.enabled}, {KEY_SPLASH_REVISION, splash.revision}};
    if (splash.enabled) {
        params.put(KEY_URL, splash.url)
            .put(KEY_SPLASH_CONTENT_LENGTH, splash.contentLength)
            .put(KEY_SPLASH_CHECKSUM_MD5, splash.checksumMd5);
    }
    return params;
}

AppVersions readAppVersions(const TypedObject& versions) {
    // Read as a document's fields, so that a version given as a number reads as its digits.
    const Value read = versions.toValue();
    // The flag is compared as lower-cased text, so a sent "True" or "TRUE" means maintenance,
    // while another word such as "yes" does not.
    return {toLower(read[APP_VERSIONS_MAINTENANCE].asText()) == "true", read[APP_VERSIONS_MINIMUM].asText(),
            read[APP_VERSIONS_LATEST].asText()};
}

std::optional<LoginAlert> readLoginAlert(const TypedObject& alert) {
    // The id is taken as a value's text, as the versions are, so an id sent as a number is kept
    // too.
    LoginAlert record{alert[KEY_ALERT_ID].toValue().asText(), alert.getString(KEY_TITLE), alert.getString(KEY_BODY),
                      readObjectsOnly(alert, KEY_BUTTONS, [](const TypedObject& button) {
                          return LoginAlert::Button{button.getString(KEY_LABEL),
                                                    fromWireName<LoginAlertAction>(button.getString(KEY_ACTION)),
                                                    button.getString(KEY_URL)};
                      })};
    // The condition is evaluated in full before the record is moved from, so the test sees the
    // buttons intact.
    return record.buttons.empty() ? std::nullopt : std::make_optional(std::move(record));
}

std::optional<LiveOpsSplashManifest> readLiveOpsSplash(const TypedObject& splash) {
    // Even a disabled splash needs its revision; without it the whole splash reads as none.
    if (!splash.has(KEY_SPLASH_ENABLED) || !splash.has(KEY_SPLASH_REVISION))
        return std::nullopt;
    const std::int64_t revision = splash.getLong(KEY_SPLASH_REVISION);
    if (!splash.getBool(KEY_SPLASH_ENABLED))
        return LiveOpsSplashManifest{false, revision};
    // An enabled splash needs all three: if just the checksum is missing, the splash is dropped
    // whole rather than returned half filled.
    if (!splash.missing({KEY_URL, KEY_SPLASH_CONTENT_LENGTH, KEY_SPLASH_CHECKSUM_MD5}).empty())
        return std::nullopt;
    return LiveOpsSplashManifest{true, revision, splash.getString(KEY_URL), splash.getInt(KEY_SPLASH_CONTENT_LENGTH),
                                 splash.getString(KEY_SPLASH_CHECKSUM_MD5)};
}

TypedObject loginAnswerFields(const LoginAnswer& answer) {
    const GameData& data = answer.gameData;
    // The cast of the rate to float loses digits: 0.5 survives exactly, but 0.1 becomes about
    // 0.100000001, so a record may differ from its own round trip.
    TypedObject fields{{KEY_TANK_SCHEMES_DATA, TypedObject::fromValue(data.tanks)},
                       {KEY_WEAPON_CONFIG_DATA, TypedObject::fromValue(data.weapons)},
                       {KEY_UPGRADES_CONFIG_DATA, TypedObject::fromValue(data.upgrades)},
                       {KEY_PROGRESS_CONFIG_DATA, TypedObject::fromValue(data.progress)},
                       {KEY_BOT_CONFIG_DATA, TypedObject::fromValue(data.bots)},
                       {KEY_GEM_PER_SECOND, static_cast<float>(data.gemPerSecond)},
                       {KEY_APP_VERSIONS, appVersionsParams(answer.appVersions)}};
    if (answer.alert)
        fields.put(KEY_LOGIN_ALERT, loginAlertParams(*answer.alert));
    if (answer.liveOpsSplash)
        fields.put(KEY_LIVE_OPS_SPLASH, liveOpsSplashParams(*answer.liveOpsSplash));
    // The same -1 is the fallback in readLoginAnswer, so an account left out here reads back as no
    // account. An id of 0 is written.
    if (answer.userId != -1)
        fields.put(KEY_DB_USER_ID, answer.userId);
    if (!answer.username.empty())
        fields.put(KEY_DB_USERNAME, answer.username);
    return fields;
}

// These are the keys that loginAnswerFields writes unconditionally, so a new required key belongs
// in both. The rate is tested here for presence alone, because DOCUMENT_KEYS does not hold it.
StringArray missingLoginFields(const TypedObject& answer) {
    return answer.missing({KEY_TANK_SCHEMES_DATA, KEY_WEAPON_CONFIG_DATA, KEY_UPGRADES_CONFIG_DATA,
                           KEY_PROGRESS_CONFIG_DATA, KEY_BOT_CONFIG_DATA, KEY_GEM_PER_SECOND, KEY_APP_VERSIONS});
}

bool loginDocumentsAreObjects(const TypedObject& answer) {
    return std::ranges::all_of(DOCUMENT_KEYS, [&](std::string_view key) { return answer[key].isObject(); });
}

LoginAnswer readLoginAnswer(const TypedObject& answer) {
    return {.gameData = {.tanks = answer[KEY_TANK_SCHEMES_DATA].toValue(),
                         .weapons = answer[KEY_WEAPON_CONFIG_DATA].toValue(),
                         .upgrades = answer[KEY_UPGRADES_CONFIG_DATA].toValue(),
                         .progress = answer[KEY_PROGRESS_CONFIG_DATA].toValue(),
                         .bots = answer[KEY_BOT_CONFIG_DATA].toValue(),
                         .gemPerSecond = answer.getDouble(KEY_GEM_PER_SECOND)},
            .appVersions = readAppVersions(answer.getObject(KEY_APP_VERSIONS)),
            .alert = readLoginAlert(answer.getObject(KEY_LOGIN_ALERT)),
            .liveOpsSplash = readLiveOpsSplash(answer.getObject(KEY_LIVE_OPS_SPLASH)),
            .userId = answer.getInt(KEY_DB_USER_ID, -1),
            .username = answer.getString(KEY_DB_USERNAME)};
}

}  // namespace brannoc
