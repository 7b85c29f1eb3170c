#pragma once

// The members whose clan chat messages a player has muted. The device keeps them for each account that plays on it.

#include <string>
#include <vector>

namespace brannoc {

class Value;

class MutedChatMembers {
public:
    /// As the device keeps them: each account's muted members, by id, in the order in which they were muted.
    static MutedChatMembers read(const Value& stored);
    /// In the layout that it has always had: `{"account": {"member": true}}`.
    Value document() const;

    /// The device's, for every account.
    static MutedChatMembers stored();
    void store() const;

    bool has(int account, int member) const;
    /// Mutes a member who is not muted, and unmutes one who is.
    void toggle(int account, int member);

private:
    struct Account {
        std::string id;
        std::vector<std::string> members;
    };

    std::vector<Account> _accounts;
};

}  // namespace brannoc
