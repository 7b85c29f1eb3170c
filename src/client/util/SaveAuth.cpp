#include "client/util/SaveAuth.h"

#include "client/util/Save.h"
#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace brannoc {

std::string hashPassword(std::string_view password) {
    return md5Hex(password);
}

namespace Save {
namespace {

// The file stays a document. Beside the records that the game reads, it keeps what this build does not know as it
// came: a later build's members, the records of targets that it has no name for, and each field as an older build or
// a hand left it until the game writes that field anew, for the digests in it are a guest's only way back in.
constexpr char AUTH_FILE[] = "authData.json";
constexpr int SCHEMA_VERSION = 2;
constexpr int INDENT = 4;

constexpr char SELECTED[] = "selectedServerTarget";
constexpr char ACCOUNTS[] = "accounts";
constexpr char RECOVERIES[] = "recoveryAccounts";
constexpr char SIGNUPS[] = "unansweredSignups";
constexpr char DIGEST[] = "passwordMd5";
constexpr char PENDING_DIGEST[] = "pendingPasswordMd5";
constexpr char UNANSWERED_RECOVERY[] = "unansweredRecovery";
constexpr char CLEAR_PASSWORD[] = "password";  // only in files of older builds
constexpr char USERNAME[] = "username";
constexpr char PLAYER_TAG[] = "playerTag";
constexpr char USER_ID[] = "userID";
constexpr char IS_ADMIN[] = "isAdmin";
constexpr char IS_TEST_USER[] = "isTestUser";
constexpr std::string_view FIELDS[] = {USERNAME, DIGEST,       PLAYER_TAG,     USER_ID,
                                       IS_ADMIN, IS_TEST_USER, PENDING_DIGEST, UNANSWERED_RECOVERY};
// A recovery by e-mail that waits for its answer, beside its DIGEST
constexpr char RECOVERY_EMAIL[] = "email";
constexpr char RECOVERY_CODE[] = "code";
/// Of a sign-up that waits for its answer, beside its USERNAME and DIGEST.
constexpr char SIGNUP_LANGUAGE[] = "language";

std::optional<UnansweredRecovery> readRecovery(const Value& source) {
    UnansweredRecovery recovery{source[RECOVERY_EMAIL].asText(), source[RECOVERY_CODE].asText(),
                                source[DIGEST].asText()};
    if (!source.isObject() || recovery.email.empty() || recovery.passwordMd5.empty())
        return std::nullopt;
    return recovery;
}

Value recoveryDocument(const std::optional<UnansweredRecovery>& recovery) {
    if (!recovery)
        return {};
    return Value::object(
        {{RECOVERY_EMAIL, recovery->email}, {RECOVERY_CODE, recovery->code}, {DIGEST, recovery->passwordMd5}});
}

std::optional<UnansweredSignup> readSignup(const Value& source) {
    UnansweredSignup signup{source[USERNAME].asText(), source[DIGEST].asText(), source[SIGNUP_LANGUAGE].asText()};
    if (!source.isObject() || signup.username.empty() || signup.passwordMd5.empty())
        return std::nullopt;
    return signup;
}

Value signupDocument(const UnansweredSignup& signup) {
    return Value::object(
        {{USERNAME, signup.username}, {DIGEST, signup.passwordMd5}, {SIGNUP_LANGUAGE, signup.language}});
}

/// The known fields alone, each as it came, with a clear password turned into its digest.
Value normalized(const Value& source) {
    Value record = Value::object();
    for (const std::string_view field : FIELDS)
        record.set(field, source[field]);
    const std::string clear = source[CLEAR_PASSWORD].asText();
    if (!clear.empty() && record[DIGEST].asText().empty())
        record.set(DIGEST, hashPassword(clear));
    if (record[PENDING_DIGEST].asText().empty())
        record.erase(PENDING_DIGEST);
    if (const auto recovery = readRecovery(record[UNANSWERED_RECOVERY])) {
        record.set(UNANSWERED_RECOVERY, recoveryDocument(recovery));
    } else {
        record.erase(UNANSWERED_RECOVERY);
    }
    return record;
}

bool holdsRecord(const Value& source) {
    return normalized(source).size() > 0 || source.has(CLEAR_PASSWORD);
}

std::optional<AccountRecord> validAccount(const Value& source) {
    const Value record = normalized(source);
    AccountRecord account{record[USERNAME].asText(),       record[DIGEST].asText(),
                          record[PLAYER_TAG].asText(),     record[USER_ID].asInt(),
                          record[IS_ADMIN].isTrue(),       record[IS_TEST_USER].isTrue(),
                          record[PENDING_DIGEST].asText(), readRecovery(record[UNANSWERED_RECOVERY])};
    if (account.username.empty() || account.playerTag.empty() || account.userID <= 0 || account.passwordMd5.empty())
        return std::nullopt;
    return account;
}

bool isEnvelope(const Value& file) {
    return file[ACCOUNTS].hasValue();
}

std::string_view selectedName(const Value& envelope) {
    return targetName(parseServerTarget(envelope[SELECTED].asText()).value_or(ServerTarget::Regional));
}

/// The selected target's entry in one of the envelope's groups.
const Value& selectedIn(const Value& envelope, std::string_view group) {
    return envelope[group][selectedName(envelope)];
}

template <class Predicate>
bool anyRecord(const Value& envelope, Predicate predicate) {
    const auto matches = [&](const Value::Member& entry) { return predicate(entry.value); };
    return std::ranges::any_of(envelope[ACCOUNTS].members(), matches) ||
           std::ranges::any_of(envelope[RECOVERIES].members(), matches);
}

/// Holds the remains of credentials but not one account that could sign in: a garbled file, not an empty one.
bool holdsOnlyBrokenRecords(const Value& file) {
    if (validAccount(file) || anyRecord(file, [](const Value& record) { return validAccount(record).has_value(); }))
        return false;
    return holdsRecord(file) || anyRecord(file, holdsRecord);
}

/// A file that cannot be read, or whose records are all broken, may hold a guest's only credentials, so it is
/// kept for a rescue by hand before anything is written over it.
void setAsideIfUnreadable() {
    if (!isAuthFileSaved())
        return;
    const Value file = readObject(AUTH_FILE);
    if (file.isObject() && !holdsOnlyBrokenRecords(file))
        return;
    const std::string path = Runtime::current().dataPath(AUTH_FILE);
    std::string aside = path + ".damaged";
    for (int copy = 2; fileExists(aside); ++copy)
        aside = concat(path, ".damaged", copy);
    if (!moveFile(path, aside))
        throw FileError("Cannot set aside the unreadable " + path);
}

void writeEnvelope(Value envelope) {
    const std::string_view selected = selectedName(envelope);
    envelope.set("schemaVersion", SCHEMA_VERSION).set(SELECTED, selected);
    if (!envelope[ACCOUNTS].isObject())
        envelope.set(ACCOUNTS, Value::object());
    for (const char* group : {ACCOUNTS, RECOVERIES}) {
        const Value records = envelope[std::string_view(group)];
        for (const auto& [target, record] : records.members())
            envelope.edit(group).set(target, normalized(record));
    }

    // Older builds read the selected account from the top level.
    const Value mirrored = envelope[ACCOUNTS][selected];
    for (const std::string_view field : FIELDS)
        envelope.set(field, mirrored[field]);
    envelope.erase(CLEAR_PASSWORD);

    setAsideIfUnreadable();
    saveString(toJson(envelope, INDENT), AUTH_FILE);
}

/// The file in its current form; an empty object when there is nothing usable.
Value readEnvelope() {
    Value file = readObject(AUTH_FILE);
    const auto holdsClearPassword = [](const Value& record) { return record.has(CLEAR_PASSWORD); };
    if (!isEnvelope(file)) {
        if (!validAccount(file))
            return Value::object();
        file = Value::object({{ACCOUNTS, Value::object({{"server1", normalized(file)}})}});
    } else if (!holdsClearPassword(file) && !anyRecord(file, holdsClearPassword)) {
        return file;
    }
    try {
        writeEnvelope(file);
    } catch (const FileError&) {
        // The player can still log in; the next read tries again.
    }
    return file;
}

void saveRecord(Value envelope, Value record) {
    if (!validAccount(record))
        throw std::invalid_argument("SAVE ::: Invalid auth data");
    const std::string_view selected = selectedName(envelope);
    envelope.edit(ACCOUNTS).set(selected, std::move(record));
    if (envelope[SIGNUPS].isObject())
        envelope.edit(SIGNUPS).erase(selected);
    writeEnvelope(std::move(envelope));
}

/// The fields that are set, in the record's order.
Value changesDocument(const AccountFields& fields) {
    return Value::object({{USERNAME, fields.username},
                          {DIGEST, fields.passwordMd5},
                          {PLAYER_TAG, fields.playerTag},
                          {USER_ID, fields.userID},
                          {IS_ADMIN, fields.isAdmin},
                          {IS_TEST_USER, fields.isTestUser},
                          {PENDING_DIGEST, fields.pendingPasswordMd5},
                          {UNANSWERED_RECOVERY, recoveryDocument(fields.unansweredRecovery)}});
}

Value accountDocument(const AccountRecord& account) {
    return changesDocument({.username = account.username,
                            .passwordMd5 = account.passwordMd5,
                            .playerTag = account.playerTag,
                            .userID = account.userID,
                            .isAdmin = account.isAdmin,
                            .isTestUser = account.isTestUser,
                            .pendingPasswordMd5 = account.pendingPasswordMd5,
                            .unansweredRecovery = account.unansweredRecovery});
}

}  // namespace

std::optional<AccountRecord> readAuthObject() {
    return validAccount(selectedIn(readEnvelope(), ACCOUNTS));
}

void saveAuthObject(const AccountRecord& account) {
    saveRecord(readEnvelope(), accountDocument(account));
}

void saveAuthFields(const AccountFields& fields) {
    const Value changes = changesDocument(fields);
    if (changes.size() == 0)
        return;
    const Value envelope = readEnvelope();
    Value record = normalized(selectedIn(envelope, ACCOUNTS));
    for (const auto& [field, value] : changes.members())
        record.set(field, value);
    saveRecord(envelope, std::move(record));
}

void renameAuthObject(std::string_view username) {
    if (!username.empty() && readAuthObject())
        saveAuthFields({.username = std::string(username)});
}

bool prepareSelectedAccountRecovery() {
    Value envelope = readEnvelope();
    const std::string_view selected = selectedName(envelope);
    const Value record = selectedIn(envelope, ACCOUNTS);
    if (!validAccount(record))
        return false;

    // An earlier account that still waits is the one worth recovering; the later one was only its stand-in.
    if (!validAccount(selectedIn(envelope, RECOVERIES)))
        envelope.edit(RECOVERIES).set(selected, record);
    envelope.edit(ACCOUNTS).erase(selected);
    writeEnvelope(std::move(envelope));
    return true;
}

void completeSelectedAccountRecovery() {
    Value envelope = readEnvelope();
    const std::string_view selected = selectedName(envelope);
    if (envelope.edit(RECOVERIES).erase(selected))
        writeEnvelope(std::move(envelope));
}

std::optional<UnansweredSignup> readUnansweredSignup() {
    return readSignup(selectedIn(readEnvelope(), SIGNUPS));
}

void saveUnansweredSignup(const std::optional<UnansweredSignup>& signup) {
    Value envelope = readEnvelope();
    const std::string_view selected = selectedName(envelope);
    if (!envelope[SIGNUPS].isObject()) {
        if (!signup)
            return;
        envelope.set(SIGNUPS, Value::object());
    }
    if (signup) {
        envelope.edit(SIGNUPS).set(selected, signupDocument(*signup));
    } else if (!envelope.edit(SIGNUPS).erase(selected)) {
        return;
    }
    writeEnvelope(std::move(envelope));
}

std::optional<ServerTarget> readSelectedServerTarget() {
    const Value file = readObject(AUTH_FILE);
    return isEnvelope(file) ? parseServerTarget(file[SELECTED].asText()) : std::nullopt;
}

void saveSelectedServerTarget(ServerTarget target) {
    writeEnvelope(readEnvelope().set(SELECTED, targetName(target)));
}

bool hasPendingAccountRecoveryForSelectedTarget() {
    return holdsRecord(selectedIn(readEnvelope(), RECOVERIES));
}

bool hasAuthDataForSelectedServerTarget() {
    const std::optional<ServerTarget> target = readSelectedServerTarget();
    return target ? holdsRecord(readValue(ACCOUNTS, AUTH_FILE)[targetName(*target)]) : hasFlatAuthData();
}

bool hasAuthDataForServerTarget(ServerTarget target) {
    const Value file = readObject(AUTH_FILE);
    if (!isEnvelope(file))
        return target == ServerTarget::Regional && holdsRecord(file);
    return holdsRecord(file[ACCOUNTS][targetName(target)]) || holdsRecord(file[RECOVERIES][targetName(target)]);
}

bool hasAnyAuthData() {
    const Value file = readObject(AUTH_FILE);
    return isEnvelope(file) ? anyRecord(file, holdsRecord) : holdsRecord(file);
}

bool hasFlatAuthData() {
    const Value file = readObject(AUTH_FILE);
    return !isEnvelope(file) && holdsRecord(file);
}

bool isAuthFileSaved() {
    return isFileSaved(AUTH_FILE);
}

}  // namespace Save
}  // namespace brannoc
