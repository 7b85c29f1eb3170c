/*
 * Lets players change the name, password, language and tutorial mark of their own account, through
 * handlers that the constructor registers. Name and password changes must first prove the current
 * password through Accounts, which slows down repeated wrong ones. Name changes are free up to a
 * limit and then paid in gems, and the same quota goes into the refusal, the answer and the
 * player's stats.
 */
#include "localserver/accounts/AccountSettings.h"

#include <algorithm>

#include "localserver/player/Players.h"
#include "protocol/Account.h"
#include "protocol/AccountRequests.h"
#include "protocol/Player.h"
#include "protocol/SignIn.h"
#include "protocol/Tutorial.h"

namespace brannoc::localserver {
namespace {

constexpr int FREE_NAME_CHANGES = 5;
constexpr int NAME_CHANGE_GEMS = 50;
constexpr std::size_t MAX_LANGUAGE_ID_BYTES = 8;

}  // namespace

AccountSettings::AccountSettings(Server& server) : Feature(server) {
    answer(REQ_CHANGE_USER_NAME, CMD_CHANGE_USER_NAME, &AccountSettings::changeName);
    answer(REQ_SET_PASSWORD, CMD_SET_PASSWORD, &AccountSettings::setPassword);
    handle(REQ_CHANGE_LANGUAGE, &AccountSettings::changeLanguage);
    handle(REQ_SET_TUTORIAL_FINISHED, &AccountSettings::finishTutorial);
    on(hooks().statsAnswer,
       [this](UserId user, TypedObject& stats) { stats.merge(nameChangeQuotaParams(nameQuota(user))); });
}

TypedObject AccountSettings::changeName(const Request& request) {
    const RenameRequest change = readRenameRequest(request.params);
    // Trimmed as the register will trim it, so that added blanks alone do not pass for a new name.
    const std::string name = trim(change.username);
    Account& account = _accounts.edit(request.user);
    require(_accounts.provePassword(account.id, change.passwordMd5), AccountRefusal::PasswordWrong);
    // Compares exactly, so a change of case alone is a change and counts against the quota.
    require(name != account.name, SignInRefusal::NameUnchanged);

    Player& player = feature<Players>().edit(account.id);
    // The count is read before it goes up: with 4 changes made the fifth is free, with 5 made the
    // sixth costs 50 gems.
    const int price = account.nameChanges < FREE_NAME_CHANGES ? 0 : NAME_CHANGE_GEMS;
    if (player.gems < price)
        throw Refusal(wireName(AccountRefusal::NameNotEnoughGems), nameChangeQuotaParams(nameQuota(account.id)));
    player.gems -= price;
    ++account.nameChanges;
    _accounts.rename(account.id, name);
    // Built last, so that name, gems and quota show the state after the change.
    return nameChangeAnswerParams(
        {.username = account.name, .gems = player.gems, .chargedGems = price, .quota = nameQuota(account.id)});
}

TypedObject AccountSettings::setPassword(const Request& request) {
    const PasswordChangeRequest change = readPasswordChangeRequest(request.params);
    require(_accounts.provePassword(request.user, change.passwordMd5), AccountRefusal::PasswordWrong);
    _accounts.setPassword(request.user, change.newPasswordMd5);
    return accountMessageParams(MESSAGE_ACCOUNT_PASSWORD_SET);
}

void AccountSettings::changeLanguage(const Request& request) {
    const std::string language = readLanguageChangeRequest(request.params).language;
    // Counts bytes and looks at nothing else, so an unknown language id is stored as given.
    require(!language.empty() && language.size() <= MAX_LANGUAGE_ID_BYTES, AccountRefusal::LanguageInvalid);
    _accounts.edit(request.user).language = language;
}

void AccountSettings::finishTutorial(const Request& request) {
    // The exchange sets the flag and gives back its old value, so a repeated request does not fire
    // the hook again.
    if (!std::exchange(_accounts.edit(request.user).tutorialFinished, true))
        hooks().tutorialFinished(request.user);
}

NameChangeQuota AccountSettings::nameQuota(UserId user) {
    const int used = _accounts.get(user).nameChanges;
    // The stored count goes on rising after the free changes: 7 used would leave -2, which is
    // shown as 0.
    return {.used = used,
            .freeLimit = FREE_NAME_CHANGES,
            .freeRemaining = std::max(0, FREE_NAME_CHANGES - used),
            .gemCost = NAME_CHANGE_GEMS};
}

}  // namespace brannoc::localserver
