/*
 * Fills a battle's open seats with bots whose medals and card levels follow the average of those
 * seated. fill recruits them one by one; recruit draws parts and deck from what unlocked allows
 * for the medals, and dressUnlike then repaints a bot that resembles a person on another team. The
 * shuffled names and the count of recruits last between calls, so ids run on from one fill to the
 * next.
 */
#include "localserver/bots/BotRoster.h"

#include <algorithm>
#include <cmath>

#include "battle/config/GameConfig.h"
#include "localserver/bots/WeaponRole.h"
#include "localserver/player/Player.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace brannoc::localserver {
namespace {

using battle::CardKind;

// Below 1, so that bots improve fastest over the first arenas.
constexpr double SKILL_CURVE = 0.7;
constexpr int MEDAL_SPREAD = 40;
// A hand of four then always holds something that hurts.
constexpr int MAX_SUPPORT_CARDS = 2;
constexpr int CHEAP_ENERGY = 3;
constexpr int MAX_DEAR_CARDS = 3;

// The hero is left out, and each weapon weighs as much as the hull or the turret: hull 4, turret 4
// and four weapons at level 2 make 16 / 6, about 2.67.
double averageLevel(const Seat& seat) {
    double sum = seat.tank.base.level + seat.tank.cannon.level;
    for (const battle::WeaponChoice& card : seat.deck)
        sum += card.level;
    return sum / static_cast<double>(seat.deck.size() + 2);
}

// Levels do not matter, and a part with an empty skin equals one that names the default.
bool looksAlike(const battle::PartChoice& part, const battle::PartChoice& other) {
    const auto skinOf = [](const battle::PartChoice& each) {
        return each.skin.empty() ? std::string_view(DEFAULT_SKIN) : std::string_view(each.skin);
    };
    return part.id == other.id && skinOf(part) == skinOf(other);
}

}  // namespace

BotRoster::BotRoster(const battle::GameConfig& config, const Value& document, Random& random)
    : _config(config),
      _random(random),
      _masterMedals(document["masterMedals"].asInt()),
      _skinChance(document["skinChance"].asNumber()),
      _names(document["names"].asTexts()),
      _heroMedals(document["heroMedals"].asInt()) {
    _random.shuffle(_names);
    for (const auto& [rarity, medals] : document["rarityMedals"].members())
        _rarityMedals[battle::parseRarity(rarity)] = medals.asInt();
}

// With _masterMedals at 1000, 250 medals give 0.25 ^ 0.7, about 0.38, and 500 give about 0.62;
// from 1000 on it stays at 1.
double BotRoster::skillAt(int medals) const {
    return std::pow(std::clamp(static_cast<double>(medals) / _masterMedals, 0.0, 1.0), SKILL_CURVE);
}

// Skill and cards follow the medals asked for, not the lowered count on the seat. The remainder
// starts the names over once they run out, so the list must hold at least one.
Seat BotRoster::recruit(int medals, int level) {
    Seat seat{.user = -1 - static_cast<int>(_recruited),
              .name = _names.at(_recruited % _names.size()),
              // Never more, which could move the battle into an arena that the people have not reached.
              .medals = medals - _random.integer(0, std::min(medals, MEDAL_SPREAD)),
              .tank = {pickPart(CardKind::Base, medals, level), pickPart(CardKind::Cannon, medals, level),
                       medals >= _heroMedals ? pickPart(CardKind::Hero, medals, level)
                                             : battle::PartChoice{battle::NO_HERO_ID}},
              .deck = buildDeck(medals, level),
              .bot = BotStyle{skillAt(medals)}};
    ++_recruited;
    return seat;
}

void BotRoster::fill(std::vector<std::vector<Seat>>& teams, const std::vector<int>& sizes) {
    double medals = 0;
    double levels = 0;
    int seated = 0;
    for (const auto& team : teams) {
        for (const Seat& seat : team) {
            medals += seat.medals;
            levels += averageLevel(seat);
            ++seated;
            // The name leaves the roster for good, so that no later bot shares it with somebody
            // seated.
            std::erase(_names, seat.name);
        }
    }
    // With nobody seated this keeps the divisions below valid: bots then get 0 medals and level 1.
    seated = std::max(seated, 1);
    teams.resize(sizes.size());
    for (std::size_t team = 0; team < teams.size(); ++team) {
        // These point into the other teams' vectors, while the loop below grows only this team's,
        // so they stay valid.
        std::vector<const battle::TankParts*> opponents;
        for (std::size_t other = 0; other < teams.size(); ++other) {
            for (const Seat& seat : teams[other]) {
                if (other != team && !seat.isBot())
                    opponents.push_back(&seat.tank);
            }
        }
        while (std::ssize(teams[team]) < sizes[team]) {
            // Medals are rounded but levels cut down: an average level of 3.8 recruits at 3. New
            // bots do not enter the sums.
            Seat bot = recruit(roundToInt(medals / seated), std::max(1, static_cast<int>(levels / seated)));
            dressUnlike(bot.tank, opponents);
            teams[team].push_back(std::move(bot));
        }
    }
}

void BotRoster::dressUnlike(battle::TankParts& tank, const std::vector<const battle::TankParts*>& opponents) const {
    const auto change = [&](battle::PartChoice& part, CardKind kind, battle::PartChoice battle::TankParts::*member) {
        const auto isWorn = [&](const battle::PartChoice& choice) {
            return std::ranges::any_of(
                opponents, [&](const battle::TankParts* each) { return looksAlike(choice, each->*member); });
        };
        if (!isWorn(part))
            return;
        // Takes the first listed skin that no opponent wears on this part; if all are worn, the
        // part stays as it was.
        for (const std::string& skin : _config.findCard(part.id, kind)->skins) {
            const battle::PartChoice other{part.id, part.level, skin};
            if (!isWorn(other)) {
                part = other;
                return;
            }
        }
    };
    change(tank.base, CardKind::Base, &battle::TankParts::base);
    change(tank.cannon, CardKind::Cannon, &battle::TankParts::cannon);
}

std::vector<std::string> BotRoster::unlocked(CardKind kind, int medals) const {
    const int arena = _config.progress().getArenaForMedal(medals);
    std::vector<std::string> ids;
    std::vector<std::string> rarer;
    for (const battle::CardDefinition& card : _config.cards()) {
        if (card.kind != kind || !card.isCollectible() || card.arena > arena)
            continue;
        // A rarity without an entry is open from the start. With an entry of 300, its cards go to
        // rarer at 299 medals and to ids at 300.
        const auto from = _rarityMedals.find(card.rarity);
        (from == _rarityMedals.end() || medals >= from->second ? ids : rarer).push_back(card.id);
    }
    // Rarer cards serve only when there is nothing else, so that a kind with nothing but rare
    // cards still offers a choice.
    return ids.empty() ? rarer : ids;
}

std::vector<battle::WeaponChoice> BotRoster::buildDeck(int medals, int level) {
    std::vector<std::string> ids = unlocked(CardKind::Weapon, medals);
    _random.shuffle(ids);
    std::vector<battle::WeaponChoice> deck;
    int supportCards = 0;
    int dearCards = 0;
    for (const std::string& id : ids) {
        const bool isSupport = roleOf(_config, id) != WeaponRole::Attack;
        const bool isDear = _config.weapons().find(id)->energy > CHEAP_ENERGY;
        // A card can count against both caps. A third support card is passed over while later
        // attack cards still get in; when too few cards fit, the deck stays short.
        if (deck.size() == DECK_SIZE || (isSupport && supportCards == MAX_SUPPORT_CARDS) ||
            (isDear && dearCards == MAX_DEAR_CARDS))
            continue;
        supportCards += isSupport;
        dearCards += isDear;
        deck.push_back({id, level});
    }
    return deck;
}

battle::PartChoice BotRoster::pickPart(CardKind kind, int medals, int level) {
    battle::PartChoice part{_random.pick(unlocked(kind, medals)), level};
    const std::vector<std::string>& skins = _config.findCard(part.id, kind)->skins;
    if (!skins.empty() && _random.chance(_skinChance))
        part.skin = _random.pick(skins);
    return part;
}

}  // namespace brannoc::localserver
