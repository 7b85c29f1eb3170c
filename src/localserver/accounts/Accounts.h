#pragma once

// Who the players are: the register of accounts, their names, tags, addresses and passwords.

#include "localserver/Feature.h"
#include "localserver/accounts/Guesses.h"

namespace brannoc::localserver {

struct Ban {
    int id = 0;
    std::string reason;
    Millis since = 0;
    Millis until = 0;  // 0 for ever
    STORED_FIELDS(id, reason, since, until)
};

struct RenameOrder {
    int id = 0;
    std::string reason;
    Millis since = 0;
    STORED_FIELDS(id, reason, since)
};

struct Account {
    UserId id = 0;
    std::string name;
    std::string tag;  // with its "#"
    std::string email;
    std::string passwordHash;  // empty: nobody can sign in
    std::string language = "en";
    std::string deviceId;
    std::string appVersion;
    std::string store;
    bool admin = false;
    bool testUser = false;
    bool resident = false;  // played by the server
    bool tutorialFinished = false;
    int nameChanges = 0;
    Millis createdAt = 0;
    Millis lastSeenAt = 0;
    std::optional<Ban> ban;
    std::optional<RenameOrder> renameOrder;
    STORED_FIELDS(id, name, tag, email, passwordHash, language, deviceId, appVersion, store, admin, testUser, resident,
                  tutorialFinished, nameChanges, createdAt, lastSeenAt, ban, renameOrder)
};

class Accounts final : public Feature {
public:
    static constexpr UserId FIRST_ID = 1000;

    explicit Accounts(Server& server);

    /// Takes the rest from the draft. Refuses a name that is unfit or taken.
    const Account& create(Account draft);

    const Account* find(UserId user) { return _accounts.find(user); }
    /// Refuses an unknown user (`AccountRefusal::PlayerNotFound`).
    const Account& get(UserId user);
    /// The name, the address and the password have setters of their own.
    Account& edit(UserId user) { return _accounts.edit(get(user).id); }
    std::vector<UserId> all() { return _accounts.ids(); }

    // These ignore case, and give 0 for nobody.
    UserId byName(std::string_view name);
    UserId byTag(std::string_view tag);  // with or without "#"
    UserId byEmail(std::string_view email);
    /// The player that a request names (`PlayerTarget`), or 0 for nobody.
    UserId targetOf(const TypedObject& params);
    /// The player of that id when it is above 0, else of that tag.
    UserId target(UserId user, std::string_view tag);
    /// The USER of an operator's command: an id, a #tag, a name, or "me" for whoever signed in last. Refuses others.
    UserId named(std::string_view word);

    void requireAdmin(UserId user);
    bool isBanned(UserId user);

    void rename(UserId user, std::string_view name);
    void setEmail(UserId user, const std::string& email);
    /// Passwords arrive as MD5 digests. Refuses what is none.
    std::string hashPassword(std::string_view digest);
    void setPassword(UserId user, std::string_view digest);
    bool hasPassword(UserId user, std::string_view digest);
    /// The account with this name and password, as a client at this network address says; 0 if there is none. After
    /// too many wrong guesses at the name, or from the address, refuses with `AccountRefusal::TooManyAttempts` for a
    /// while.
    UserId authenticate(std::string_view name, std::string_view digest, std::string_view address);
    /// Whether this is the password of a signed-in player. Wrong ones wait longer and longer, as at a sign-in, but
    /// hold up no sign-in.
    bool provePassword(UserId user, std::string_view digest);

private:
    /// Judges a guess at the name with `isRight`, once the wait that the wrong ones before it earned is over.
    bool guess(std::string_view name, std::string_view address, const std::function<bool()>& isRight);
    UserId lookUp(std::string_view kind, std::string_view key);
    void index(UserId user, std::string_view kind, std::string_view key);
    std::string checkedName(std::string_view wanted, UserId owner);
    std::string freeTag();
    void onSignedIn(UserId user);

    Documents<Account> _accounts{db(), "account"};
    Guesses _guesses;
};

}  // namespace brannoc::localserver
