/*
 * Converts between the stored document and a list of accounts, each with its muted members.
 * Changes made by toggle stay in memory until store writes the whole document back, all accounts
 * included.
 */
#include "client/ui/menu/screen/battalion/MutedChatMembers.h"

#include "client/util/LocalStore.h"
#include "platform/core/Text.h"
#include "platform/core/Value.h"

#include <algorithm>

namespace brannoc {

MutedChatMembers MutedChatMembers::read(const Value& stored) {
    MutedChatMembers muted;
    if (!stored.isObject())
        return muted;
    for (const auto& [account, members] : stored.members()) {
        Account& kept = muted._accounts.emplace_back(Account{account, {}});
        // A member counts as muted whatever the device holds for them.
        if (members.isObject())
            for (const auto& [member, ignored] : members.members())
                kept.members.push_back(member);
    }
    return muted;
}

Value MutedChatMembers::document() const {
    Value document = Value::object();
    for (const Account& account : _accounts) {
        // Created even for an account without muted members, which is therefore written as an
        // empty object.
        Value& members = document.edit(account.id) = Value::object();
        for (const std::string& member : account.members)
            members.set(member, true);
    }
    return document;
}

MutedChatMembers MutedChatMembers::stored() {
    return read(LocalStore::readValue(StoreKey::ClanChatMutedUsers));
}

void MutedChatMembers::store() const {
    LocalStore::saveValue(StoreKey::ClanChatMutedUsers, document());
}

bool MutedChatMembers::has(int account, int member) const {
    const auto kept = std::ranges::find(_accounts, concat(account), &Account::id);
    // Ids are kept as text, so the numbers are turned into text before they are compared.
    return kept != _accounts.end() && std::ranges::count(kept->members, concat(member)) > 0;
}

void MutedChatMembers::toggle(int account, int member) {
    auto kept = std::ranges::find(_accounts, concat(account), &Account::id);
    // The iterator must be taken from insert, as growing the vector can invalidate the old one.
    if (kept == _accounts.end())
        kept = _accounts.insert(kept, Account{concat(account), {}});
    // Nothing erased means the member was not muted, so they are added at the end.
    if (std::erase(kept->members, concat(member)) == 0)
        kept->members.push_back(concat(member));
}

}  // namespace brannoc
