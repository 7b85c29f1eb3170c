#include "localserver/accounts/AccountSettings.h"

#include <algorithm>

#include "localserver/player/Players.h"
#include "protocol/Account.h"
#include "protocol/Common.h"
#include "protocol/Player.h"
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
    on(hooks().statsAnswer, [this](UserId user, TypedObject& stats) { stats.merge(nameQuota(user)); });
}

TypedObject AccountSettings::changeName(const Request& request) {
    const std::string name = trim(request.params.getString(KEY_DB_USERNAME));
    Account& account = _accounts.edit(request.user);
    require(_accounts.provePassword(account.id, request.params.getString(KEY_PASSWORD)), "account_password_wrong");
    require(name != account.name, "account_name_unchanged");

    Player& player = feature<Players>().edit(account.id);
    const int price = account.nameChanges < FREE_NAME_CHANGES ? 0 : NAME_CHANGE_GEMS;
    if (player.gems < price)
        throw Refusal("choose_name_not_enough_gems", nameQuota(account.id));
    player.gems -= price;
    ++account.nameChanges;
    _accounts.rename(account.id, name);
    return nameQuota(account.id)
        .merge({{KEY_DB_USERNAME, account.name},
                {KEY_GEM, player.gems},
                {KEY_NAME_CHANGE_CHARGED_GEMS, price},
                {KEY_MESSAGE_ID, "account_name_changed"}});
}

TypedObject AccountSettings::setPassword(const Request& request) {
    require(_accounts.provePassword(request.user, request.params.getString(KEY_PASSWORD)), "account_password_wrong");
    _accounts.setPassword(request.user, request.params.getString(KEY_PASSWORD_NEW));
    return {{KEY_MESSAGE_ID, "account_password_set"}};
}

void AccountSettings::changeLanguage(const Request& request) {
    const std::string language = request.params.getString(KEY_LANGUAGE);
    require(!language.empty() && language.size() <= MAX_LANGUAGE_ID_BYTES, "invalid_language");
    _accounts.edit(request.user).language = language;
}

void AccountSettings::finishTutorial(const Request& request) {
    if (!std::exchange(_accounts.edit(request.user).tutorialFinished, true))
        hooks().tutorialFinished(request.user);
}

TypedObject AccountSettings::nameQuota(UserId user) {
    const int used = _accounts.get(user).nameChanges;
    return {{KEY_NAME_CHANGES_USED, used},
            {KEY_NAME_CHANGE_FREE_LIMIT, FREE_NAME_CHANGES},
            {KEY_NAME_CHANGE_FREE_REMAINING, std::max(0, FREE_NAME_CHANGES - used)},
            {KEY_NAME_CHANGE_GEM_COST, NAME_CHANGE_GEMS}};
}

}  // namespace brannoc::localserver
