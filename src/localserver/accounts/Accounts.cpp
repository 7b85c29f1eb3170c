/*
 * Keeps the account documents and, beside them, a table of keys that finds an account by name,
 * former name, tag or email. Whatever changes one of these must write both the document and its
 * key, which is why they have methods of their own instead of going through edit. Password checks
 * for sign-ins and for signed-in players run through one guess method, which asks Guesses whether
 * a try is allowed and reports back how it went. Sign-ins, new accounts and renames are passed on
 * through hooks.
 */
#include "localserver/accounts/Accounts.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "protocol/AccountRequests.h"
#include "protocol/PlayerTarget.h"
#include "protocol/SignIn.h"

namespace brannoc::localserver {
namespace {

constexpr std::size_t MIN_NAME_LENGTH = 3;
constexpr std::size_t MAX_NAME_LENGTH = 15;
constexpr std::size_t DIGEST_DIGITS = 32;
constexpr std::size_t TAG_LENGTH = 7;
constexpr std::string_view TAG_LETTERS = "2345689CGJLPQRUVY";  // none looks like another

// An account has at most one key of each kind.
constexpr char NAME[] = "name";
constexpr char FORMER_NAME[] = "former name";
constexpr char TAG[] = "tag";
constexpr char EMAIL[] = "email";
constexpr char LATEST[] = "latest";

// The two constraints work together with INSERT OR REPLACE: a new key pushes out the user's older
// key of that kind, and also whoever held the same key. Uniqueness of names and emails must
// therefore be checked before index is called.
constexpr char TABLES[] = R"(
    CREATE TABLE IF NOT EXISTS account_keys (
        kind TEXT, key TEXT, user INTEGER NOT NULL, PRIMARY KEY (kind, key), UNIQUE (kind, user));
)";

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

}  // namespace

Accounts::Accounts(Server& server) : Feature(server) {
    db().define(TABLES);
    on(hooks().signedIn, &Accounts::onSignedIn);
    on(hooks().signedOut, [this](UserId user) { _accounts.edit(user).lastSeenAt = now(); });
}

const Account& Accounts::create(Account draft) {
    // Owner 0 matches no account, so any holder of the name makes this refuse. It runs before an
    // id is drawn.
    draft.name = checkedName(draft.name, 0);
    // A counter value of 1 gives id 1000. Ids stay above 0, which the lookups use for nobody.
    draft.id = FIRST_ID - 1 + static_cast<UserId>(db().nextId("account"));
    draft.tag = freeTag();
    draft.createdAt = draft.lastSeenAt = now();
    index(draft.id, NAME, draft.name);
    index(draft.id, TAG, draft.tag);
    const Account& account = _accounts.edit(draft.id) = draft;
    // Fired once document and keys are stored, so that listeners can look the account up.
    hooks().accountCreated(account.id);
    return account;
}

const Account& Accounts::get(UserId user) {
    const Account* account = find(user);
    require(account, AccountRefusal::PlayerNotFound);
    return *account;
}

void Accounts::requireAdmin(UserId user) {
    require(get(user).admin, AccountRefusal::AdminRequired);
}

UserId Accounts::byName(std::string_view name) {
    return lookUp(NAME, trim(name));
}

UserId Accounts::byTag(std::string_view tag) {
    const std::string trimmed = trim(tag);
    // Tags are stored with their "#", so it is added when the caller left it out.
    return lookUp(TAG, trimmed.starts_with('#') ? trimmed : "#" + trimmed);
}

UserId Accounts::byEmail(std::string_view email) {
    return lookUp(EMAIL, email);
}

UserId Accounts::targetOf(const TypedObject& params) {
    const PlayerTarget named = readPlayerTarget(params).value_or(PlayerTarget{});
    return target(named.userId, named.tag);
}

UserId Accounts::target(UserId user, std::string_view tag) {
    // An id above 0 decides alone: if it is unknown the result is 0, even when the tag would fit
    // someone.
    if (user > 0)
        return find(user) ? user : 0;
    return byTag(tag);
}

UserId Accounts::named(std::string_view word) {
    // No name can hide "me", as names have at least 3 characters. A name made of digits wins over
    // the account with that id, because the number is tried last.
    UserId user = word == "me" ? lookUp(LATEST, "") : word.starts_with('#') ? byTag(word) : byName(word);
    if (!user)
        user = static_cast<UserId>(parseInteger(word).value_or(0));
    require(find(user), concat("There is no player ", word));
    return user;
}

bool Accounts::isBanned(UserId user) {
    const std::optional<Ban>& ban = get(user).ban;
    // A ban ends at the very moment of its `until`. It stays in the record afterwards, so ask here
    // instead of testing whether one is there.
    return ban && (ban->until == 0 || ban->until > now());
}

void Accounts::rename(UserId user, std::string_view name) {
    Account& account = edit(user);
    // Must come before the name is overwritten. Only the latest former name is kept, since its key
    // replaces the one before.
    index(user, FORMER_NAME, account.name);
    // Passing the user as owner lets players change the case of their own name.
    account.name = checkedName(name, user);
    index(user, NAME, account.name);
    if (Session* session = sessions().of(user))
        session->name = account.name;
    hooks().renamed(user);
}

void Accounts::setEmail(UserId user, const std::string& email) {
    const UserId holder = byEmail(email);
    require(!holder || holder == user, AccountRefusal::EmailTaken);
    edit(user).email = email;
    // Replaces the key of the user's previous address, which others can then bind.
    index(user, EMAIL, email);
}

std::string Accounts::hashPassword(std::string_view digest) {
    // Only the length is checked, not that the characters are hexadecimal digits.
    require(digest.size() == DIGEST_DIGITS, AccountRefusal::PasswordInvalid);
    return server().hashes().make(digest);
}

void Accounts::setPassword(UserId user, std::string_view digest) {
    edit(user).passwordHash = hashPassword(digest);
}

bool Accounts::hasPassword(UserId user, std::string_view digest) {
    return server().hashes().matches(digest, get(user).passwordHash);
}

UserId Accounts::authenticate(std::string_view name, std::string_view digest, std::string_view address) {
    UserId found = 0;
    // An unknown name leaves both candidates 0 and counts as a wrong guess, just like a wrong
    // password.
    guess(name, address, [&] {
        // A device that missed the answer to a rename still knows only the name before it.
        for (const UserId user : {byName(name), lookUp(FORMER_NAME, name)}) {
            if (user && hasPassword(user, digest)) {
                found = user;
                return true;
            }
        }
        return false;
    });
    return found;
}

bool Accounts::provePassword(UserId user, std::string_view digest) {
    // Counted apart from the sign-ins, by the account alone: no name begins with '#'.
    return guess(concat("#", user), "", [&] { return hasPassword(user, digest); });
}

bool Accounts::guess(std::string_view name, std::string_view address, const std::function<bool()>& isRight) {
    // Case and outer blanks are dropped, so that spelling variants of a name share one count.
    const std::string guessed = toLower(trim(name));
    const Millis at = server().scheduler().now();
    // Asked before the password is looked at: during a wait even the right one is refused, and the
    // refused try does not lengthen the wait.
    require(_guesses.mayTry(guessed, address, at), AccountRefusal::TooManyAttempts);
    if (isRight()) {
        _guesses.succeeded(guessed);
        return true;
    }
    _guesses.failed(guessed, address, at);
    return false;
}

UserId Accounts::lookUp(std::string_view kind, std::string_view key) {
    return static_cast<UserId>(
        db().number("SELECT user FROM account_keys WHERE kind = ? AND key = ?", kind, toLower(key)));
}

void Accounts::index(UserId user, std::string_view kind, std::string_view key) {
    // Keys are lowercased here and in lookUp alike; changing just one of them would lose the
    // entries.
    db().run("INSERT OR REPLACE INTO account_keys VALUES (?, ?, ?)", kind, toLower(key), user);
}

std::string Accounts::checkedName(std::string_view wanted, UserId owner) {
    std::string name = trim(wanted);
    // Counts UTF-16 units, so a character outside the basic plane takes two: 7 such emoji make 14
    // and fit, 8 make 16 and do not.
    const std::size_t length = utf16Length(name);
    require(length >= MIN_NAME_LENGTH && length <= MAX_NAME_LENGTH, AccountRefusal::NameInvalid);
    // A name must not pass for a tag.
    require(isValidUtf8(wanted) && !name.starts_with('#') && std::ranges::none_of(decodeUtf8(name), isControl),
            AccountRefusal::NameInvalid);
    const UserId holder = byName(name);
    require(!holder || holder == owner, SignInRefusal::NameTaken);
    return name;
}

std::string Accounts::freeTag() {
    std::string tag;
    do {
        tag = "#";
        // The "#" counts in the size, so the loop stops at 8 characters: the "#" and 7 letters.
        // The 17 letters allow 17^7, about 410 million tags.
        while (tag.size() <= TAG_LENGTH)
            tag += random().pick(TAG_LETTERS);
    } while (byTag(tag));
    return tag;
}

void Accounts::onSignedIn(UserId user) {
    edit(user).lastSeenAt = now();
    // The key is the same for everyone, so each sign-in replaces the last and one row remains.
    index(user, LATEST, "");
}

}  // namespace brannoc::localserver
