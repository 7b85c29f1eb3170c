#include "localserver/clans/ResidentClans.h"

#include "battle/config/GameConfig.h"
#include "localserver/player/Residents.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

constexpr Millis ACTION_INTERVAL = 10 * SECOND_MS;
constexpr Millis APPLICANT_INTERVAL = 2 * MINUTE_MS;
constexpr int APPLICANTS_PER_CLAN = 4;
constexpr char QUIET_FAULT[] = "quiet-clans";

}  // namespace

ResidentClans::ResidentClans(Server& server) : Feature(server) {
    on(hooks().started, &ResidentClans::seed);
    on(_clans.memberJoined, &ResidentClans::greet);
    every(ACTION_INTERVAL, &ResidentClans::act);
    faults().declare(QUIET_FAULT, "Stops the residents from acting in clans.");
}

/// The best residents are dealt out in turn, which makes the clans a match for each other.
void ResidentClans::seed() {
    if (!_clans.all().empty())
        return;
    std::vector<UserId> free = feature<Residents>().all();
    const auto take = [&] {
        const UserId best = free.back();
        free.pop_back();
        return best;
    };
    std::vector<ClanId> founded;
    for (const Value& clan : _clans.rules()["residentClans"].items())
        founded.push_back(_clans
                              .found(take(), {.name = clan["name"].asText(),
                                              .description = clan["description"].asText(),
                                              .badgeId = clan["badge"].asText(),
                                              .frameId = clan["frame"].asText(),
                                              .type = WireWord<ClanType>::read(clan["type"].asText())})
                              .id);
    for (int seat = 1; seat < _clans.rules()["residentsPerClan"].asInt(); ++seat) {
        for (const ClanId clan : founded)
            _clans.admit(clan, take(), seat == 1 ? ClanRole::Officer : ClanRole::Member);
    }
}

void ResidentClans::act() {
    if (faults().isOn(QUIET_FAULT) || sessions().onlineUsers().empty())
        return;
    for (const int id : _clans.all()) {
        const Clan& clan = *_clans.find(id);
        const std::vector<UserId> residents = residentsOf(clan);
        const auto commands = [this](UserId user) { return _clans.membership(user).role == ClanRole::Admin; };
        const bool runByResident = std::ranges::any_of(residents, commands);
        for (const UserId user : runByResident ? _admissions.applicants(id) : std::vector<UserId>()) {
            if (_clans.hasRoom(clan, user))
                _admissions.admitApplicant(id, user);
        }
        const auto person =
            std::ranges::find_if(clan.members, [this](UserId user) { return sessions().isOnline(user); });
        if (person == clan.members.end())
            continue;
        donate(residents, id);
        askForCards(residents, *person);
        if (!runByResident)
            apply(clan);
    }
}

void ResidentClans::greet(ClanId clan, UserId newcomer) {
    if (_accounts.get(newcomer).resident || faults().isOn(QUIET_FAULT))
        return;
    after(2 * SECOND_MS, [this, clan] {
        const Clan* found = _clans.find(clan);
        if (const auto residents = found ? residentsOf(*found) : std::vector<UserId>(); !residents.empty())
            feature<ClanChat>().post(
                clan, {.kind = ChatMessageKind::Emote, .sender = residents.front(), .body = "emote_grin"});
    });
}

/// Everyone gives at once, so that the person who asked is told only once.
void ResidentClans::donate(const std::vector<UserId>& residents, ClanId clan) {
    for (const int id : _donations.openRequests(clan)) {
        const ClanDonations::Appeal& appeal = _donations.get(id);
        for (const UserId resident : residents) {
            while (!_accounts.get(appeal.owner).resident && appeal.open && _donations.mayGive(resident, id))
                _donations.give(resident, id, 1);
        }
    }
}

/// For a card that the person can spare, unless they can still give to an earlier request.
void ResidentClans::askForCards(const std::vector<UserId>& residents, UserId person) {
    for (const int id : _donations.openRequests(_clans.membership(person).clan)) {
        if (_donations.get(id).owner != person && _donations.mayGive(person, id) &&
            now() - _donations.get(id).createdAt < DAY_MS)
            return;
    }
    const auto asker = std::ranges::find_if(residents, [this](UserId user) { return _donations.mayAsk(user); });
    std::vector<std::string> spare;
    for (const auto& [id, card] : feature<Players>().get(person).cards) {
        if (card.copies > 0 && config().getCartridgeRarity(id) != battle::Rarity::Legendary)
            spare.push_back(id);
    }
    if (asker != residents.end() && !spare.empty())
        _donations.ask(*asker, spare[static_cast<std::size_t>(random().unit() * static_cast<double>(spare.size()))]);
}

void ResidentClans::apply(const Clan& clan) {
    const std::vector<UserId>& earlier = _applied.get(clan.id);
    if (clan.type == ClanType::Closed || std::ssize(earlier) >= APPLICANTS_PER_CLAN ||
        now() < clan.createdAt + (std::ssize(earlier) + 1) * APPLICANT_INTERVAL)
        return;
    for (const UserId user : feature<Residents>().all()) {
        if (!_clans.clanOf(user) && _clans.membership(user).mayJoinAt <= now() && _clans.hasRoom(clan, user) &&
            std::ranges::count(earlier, user) == 0) {
            _applied.edit(clan.id).push_back(user);
            _admissions.join(user, clan);
            return;
        }
    }
}

std::vector<UserId> ResidentClans::residentsOf(const Clan& clan) {
    std::vector<UserId> residents = clan.members;
    std::erase_if(residents, [this](UserId user) { return !_accounts.get(user).resident; });
    return residents;
}

}  // namespace brannoc::localserver
