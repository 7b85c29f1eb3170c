/*
 * Turns the operator's command lines into changes to an account and its player. `create` and `set`
 * share `applySetting`, called once for each option, which writes straight into the two stored
 * documents and so raises none of the reward hooks. `grant` goes through `Players::grant` instead,
 * so level, medal and wild-card listeners do hear of it. `show` and `list` only read.
 */
#include "localserver/player/PlayerCommands.h"

#include <algorithm>

#include "battle/config/GameConfig.h"
#include "platform/core/Digest.h"
#include "platform/core/Json.h"

namespace brannoc::localserver {
namespace {

// Both bounds are inclusive: with 1 and 9, "9" passes and "0" is refused. Called without bounds,
// it refuses just the negative numbers.
int toAmount(const std::string& text, int lowest = 0, int highest = std::numeric_limits<int>::max()) {
    const int amount = Arguments::toNumber(text);
    require(amount >= lowest && amount <= highest, concat(text, " is not between ", lowest, " and ", highest));
    return amount;
}

}  // namespace

PlayerCommands::PlayerCommands(Server& server) : Feature(server) {
    command("create NAME PASSWORD [SETTING=VALUE...]",
            "Makes an account, with the settings of 'set'. Prints its id, name and tag as JSON.",
            &PlayerCommands::create);
    command("set USER SETTING=VALUE...",
            "Sets level, xp, gems, coins, medals, battles, cards (all of them, at that level), deck=A,B,..., "
            "base, cannon, hero, tutorial=done, language, "
            "email, admin=on|off or test=on|off. No rewards follow.",
            &PlayerCommands::setUp);
    command("grant USER KEY=AMOUNT...",
            "Gives gem, coin, xp, medal, a card, an emote, wild_RARITY, skin:CARD:SKIN or an item.",
            &PlayerCommands::grant);
    command("show USER", "Prints a player's account and belongings as JSON.", &PlayerCommands::show);
    command("players", "Lists the accounts of people.", &PlayerCommands::list);
}

std::string PlayerCommands::create(const Arguments& arguments) {
    const Account& account = _accounts.create({.name = arguments.text(0)});
    _accounts.setPassword(account.id, md5Hex(arguments.text(1)));
    // The settings come last because they edit the player's document, which `Players` fills when
    // it hears of the new account.
    for (const auto& [name, value] : arguments.options())
        applySetting(account.id, name, value);
    return toJson(Value::object({{"userID", account.id}, {"username", account.name}, {"playerTag", account.tag}}));
}

std::string PlayerCommands::setUp(const Arguments& arguments) {
    const UserId user = _accounts.named(arguments.text(0));
    for (const auto& [name, value] : arguments.options())
        applySetting(user, name, value);
    return {};
}

std::string PlayerCommands::grant(const Arguments& arguments) {
    const UserId user = _accounts.named(arguments.text(0));
    // Each option is a grant of its own. The list of copies turned into coins, which `grant`
    // returns, is not printed.
    for (const auto& [key, amount] : arguments.options())
        _players.grant(user, {{key, Arguments::toNumber(amount)}});
    return {};
}

std::string PlayerCommands::show(const Arguments& arguments) {
    const UserId user = _accounts.named(arguments.text(0));
    Value shown = toValue(_accounts.get(user));
    // Removed before printing, so that the output does not show the password's hash.
    shown.erase("passwordHash");
    // The level is not a stored field but follows from the XP, so it has to be added by hand.
    return toJson(shown.set("level", _players.level(user)).set("player", toValue(_players.get(user))), 2);
}

std::string PlayerCommands::list(const Arguments& /*arguments*/) {
    std::string text;
    for (const UserId user : _accounts.all()) {
        const Account& account = _accounts.get(user);
        // Accounts played by the server are skipped here; the `residents` command lists those.
        if (!account.resident)
            text += concat(user, " ", account.tag, " ", account.name, sessions().isOnline(user) ? " (online)\n" : "\n");
    }
    return text;
}

// Changes one thing for each call, on top of what earlier settings did. A deck can therefore name
// only cards that the player owns by the time it is applied.
void PlayerCommands::applySetting(UserId user, const std::string& name, const std::string& value) {
    Account& account = _accounts.edit(user);
    Player& player = _players.edit(user);
    const std::map<std::string, int*> amounts{{"xp", &player.xp},
                                              {"gems", &player.gems},
                                              {"coins", &player.coins},
                                              {"medals", &player.medals},
                                              {"battles", &player.battles}};
    // Both tables hold pointers into the two documents, so an assignment through them changes the
    // document itself. "done" turns on any of the three flags, not just the tutorial's.
    const std::map<std::string, bool*> flags{
        {"admin", &account.admin}, {"test", &account.testUser}, {"tutorial", &account.tutorialFinished}};
    const std::vector<int>& levelXPs = config().progress().levelXPs;

    if (amounts.contains(name)) {
        *amounts.at(name) = toAmount(value);
        // Runs after every amount but matters only for medals: raising them lifts the record too,
        // while lowering them leaves the record alone.
        player.mostMedals = std::max(player.mostMedals, player.medals);
    } else if (flags.contains(name)) {
        *flags.at(name) = value == "done" || Arguments::toFlag(value);
    } else if (name == "level") {
        // Entry 0 belongs to level 1, so level 5 takes the XP in entry 4. XP already gathered
        // within a level is overwritten.
        player.xp = levelXPs[static_cast<std::size_t>(toAmount(value, 1, static_cast<int>(levelXPs.size())) - 1)];
    } else if (name == "cards") {
        setCardLevels(player, toAmount(value, 1, config().upgrades().maxCartridgeLevel()));
    } else if (name == "deck") {
        // Replaces the selected deck only; the others stay as they are.
        player.decks.at(static_cast<std::size_t>(player.selectedDeck)) = split(value, ",");
        require(_players.isValidDeck(user, player.deck()), "A deck is six different weapons that the player owns");
    } else if (name == "base" || name == "cannon" || name == "hero") {
        equip(player, name, value);
    } else if (name == "email") {
        _accounts.setEmail(user, toLower(value));
    } else {
        require(name == "language", concat("There is no setting ", name));
        account.language = value;
    }
}

void PlayerCommands::equip(Player& player, const std::string& slot, const std::string& part) {
    using battle::CardKind;
    // These positions are the order of `Player::tank`. The same index picks the card kind, so a
    // cannon's id is refused for the base slot.
    const std::size_t index = slot == "base" ? 0 : slot == "cannon" ? 1 : 2;
    const auto* card = config().findCard(part, std::array{CardKind::Base, CardKind::Cannon, CardKind::Hero}.at(index));
    require(card != nullptr, concat("There is no ", slot, " ", part));
    // `try_emplace` adds a missing part at level 1 and leaves the level, copies and skins of an
    // owned one untouched. A part that is not collectible is equipped without an entry.
    if (card->isCollectible())
        player.cards.try_emplace(part);
    player.tank.at(index) = part;
}

// Gives the cards the player lacks and sets the level of those already owned, downwards as well as
// upwards. Copies and skins stay.
void PlayerCommands::setCardLevels(Player& player, int level) {
    for (const battle::CardDefinition& card : config().cards()) {
        if (card.isCollectible())
            player.cards[card.id].level = level;
    }
}

}  // namespace brannoc::localserver
