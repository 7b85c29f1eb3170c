#include "localserver/clans/ClanDonations.h"

#include "battle/config/GameConfig.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/Player.h"
#include "protocol/Rewards.h"

#include <algorithm>

namespace brannoc::localserver {

int ClanDonations::Appeal::given(UserId donor) const {
    return static_cast<int>(donor == 0 ? std::ssize(donors) : std::ranges::count(donors, donor));
}

ClanDonations::ClanDonations(Server& server) : Feature(server) {
    answer(REQ_CLAN_DONATION_STATE, CMD_CLAN_DONATION_STATE, &ClanDonations::state);
    answer(REQ_CLAN_DONATION_REQUEST, CMD_CLAN_DONATION_REQUEST, &ClanDonations::create);
    answer(REQ_CLAN_DONATION_DONATE, CMD_CLAN_DONATION_DONATE, &ClanDonations::donate);
    answer(REQ_CLAN_DONATION_NOTIFICATIONS, CMD_CLAN_DONATION_NOTIFICATIONS, &ClanDonations::notifications);
    answer(REQ_CLAN_DONATION_NOTIFICATION_ACK, CMD_CLAN_DONATION_NOTIFICATION_ACK, &ClanDonations::acknowledge)
        .echo({KEY_CLAN_DONATION_ID, KEY_CLAN_DONATION_THROUGH_ID});
    _chat.setPayload(CHAT_TYPE_DONATION, std::bind_front(&ClanDonations::payload, this));
    on(_clans.memberLeft, [this](ClanId, UserId user) { closeRequestsOf(user); });
}

std::vector<int> ClanDonations::openRequests(ClanId clan) {
    std::vector<int> ids = _appeals.ids();
    std::erase_if(ids, [&](int id) { return get(id).clan != clan || !get(id).open; });
    return ids;
}

bool ClanDonations::mayGive(UserId user, std::int64_t id) {
    return get(id).given(user) < rules()["rarities"][get(id).rarity]["perMember"].asInt();
}

std::int64_t ClanDonations::ask(UserId user, const std::string& card) {
    closeRequestsOf(user);
    const std::int64_t id = db().nextId("clan_donation");
    const std::string rarity(nameOf(config().getCartridgeRarity(card)));
    const ClanId clan = _clans.membership(user).clan;
    _appeals.edit(id) = {.clan = clan,
                         .owner = user,
                         .card = card,
                         .rarity = rarity,
                         .target = rules()["rarities"][rarity]["target"].asInt(),
                         .message = _chat.store(clan, {.type = CHAT_TYPE_DONATION, .sender = user, .subject = id}),
                         .createdAt = now()};
    _members.edit(user).mayAskAt = now() + rules()["cooldownMinutes"].asInt() * MINUTE_MS;
    _chat.push(clan, get(id).message);
    return id;
}

void ClanDonations::give(UserId donor, std::int64_t id, int amount) {
    Appeal& appeal = _appeals.edit(id);
    appeal.donors.insert(appeal.donors.end(), static_cast<std::size_t>(amount), donor);
    _players.grant(appeal.owner, {{appeal.card, amount}});
    _members.edit(donor).total += amount;
    _clans.edit(appeal.clan).xp += amount * rules()["rarities"][appeal.rarity]["xp"].asInt();
    if (appeal.given() >= appeal.target)
        close(id);
    else
        _chat.push(appeal.clan, appeal.message, donor);
}

void ClanDonations::close(std::int64_t id) {
    Appeal& appeal = _appeals.edit(id);
    appeal.open = false;
    _chat.push(appeal.clan, appeal.message);
    _chat.erase(appeal.message);
}

void ClanDonations::closeRequestsOf(UserId user) {
    for (const int id : _appeals.ids()) {
        if (get(id).owner != user)
            continue;
        if (get(id).open)
            close(id);
        forgetIfSettled(id);
    }
}

void ClanDonations::forgetIfSettled(std::int64_t id) {
    const Appeal& appeal = get(id);
    if (!appeal.open && (appeal.acknowledged == appeal.given() || feature<Accounts>().get(appeal.owner).resident))
        _appeals.erase(id);
}

int ClanDonations::budget(UserId user) {
    const Member& member = _members.get(user);
    return rules()["dailyCap"].asInt() - (member.day == now() / DAY_MS ? member.weightUsed : 0);
}

// Requests

TypedObject ClanDonations::state(const Request& request) {
    TypedArray requests;
    for (const int id : openRequests(_clans.requireMember(request.user).id))
        requests.push_back(describe(id, request.user));
    TypedArray usage;
    for (const auto& [rarity, rule] : rules()["rarities"].members())
        usage.push_back(TypedObject{{KEY_CLAN_DONATION_RARITY, rarity},
                                    {KEY_CLAN_DONATION_DAILY_CAP, rules()["dailyCap"].asInt()},
                                    {KEY_CLAN_DONATION_DAILY_REMAINING, budget(request.user)},
                                    {KEY_CLAN_DONATION_WEIGHT, rule["weight"].asInt()}});
    return {{KEY_CLAN_DONATION_REQUESTS, requests}, {KEY_CLAN_DONATION_DAILY_USAGE, usage}};
}

TypedObject ClanDonations::create(const Request& request) {
    const UserId user = request.user;
    _clans.requireMember(user);
    _chat.requireOpen();
    require(_clans.benefitsWaitSeconds(user) == 0, CLAN_REFUSED_BENEFITS_WAIT);
    const auto cooldown = [&] {
        return TypedObject{{KEY_COOLDOWN_REMAINING, secondsUntil(_members.get(user).mayAskAt, now())}};
    };
    if (!mayAsk(user))
        throw Refusal(CLAN_DONATION_COOLDOWN, cooldown());
    const std::string id = request.params.getString(KEY_CARTRIDGE_ID);
    const battle::CardDefinition* card = config().findCard(id);
    require(card && _players.get(user).cards.contains(id) && rules()["rarities"].has(nameOf(card->rarity)),
            CLAN_REFUSED_NOT_ALLOWED);
    require(card->arena <= _players.arena(user), CLAN_DONATION_ARENA_LOCKED);
    require(_players.get(user).card(id).level < config().upgrades().maxCartridgeLevel(), CLAN_DONATION_MAX_LEVEL);
    const TypedObject made = describe(ask(user, id), user);
    return cooldown().put(KEY_CLAN_DONATION_REQUEST, made);
}

TypedObject ClanDonations::donate(const Request& request) {
    const UserId user = request.user;
    const std::int64_t id = request.params.getLong(KEY_CLAN_DONATION_ID);
    const int amount = request.params.getInt(KEY_CLAN_DONATION_AMOUNT, 1);
    const Appeal* appeal = _appeals.find(id);
    require(appeal && appeal->open && appeal->clan == _clans.requireMember(user).id, CLAN_REFUSED_REQUEST_GONE);
    require(appeal->owner != user && amount > 0 && amount <= appeal->target - appeal->given(),
            CLAN_REFUSED_NOT_ALLOWED);
    require(_clans.benefitsWaitSeconds(user) == 0, CLAN_REFUSED_BENEFITS_WAIT);
    const Value& rule = rules()["rarities"][appeal->rarity];
    require(appeal->given(user) + amount <= rule["perMember"].asInt(), CLAN_DONATION_MEMBER_LIMIT);
    const int left = budget(user) - amount * rule["weight"].asInt();
    require(left >= 0, CLAN_DONATION_DAILY_CAP);

    // A card at its top level holds no copies, and gives without them.
    const OwnedCard held = _players.get(user).card(appeal->card);
    if (held.level < config().upgrades().maxCartridgeLevel()) {
        require(held.copies >= amount, CLAN_DONATION_NOT_HELD);
        _players.edit(user).cards.at(appeal->card).copies -= amount;
    }
    _members.edit(user).day = now() / DAY_MS;
    _members.edit(user).weightUsed = rules()["dailyCap"].asInt() - left;
    const int coins = amount * rule["coin"].asInt();
    const int xp = amount * rule["xp"].asInt();
    _players.grant(user, {{REWARD_COIN, coins}, {REWARD_XP, xp}});
    give(user, id, amount);
    return {{KEY_CLAN_DONATION_REQUEST, describe(id, user)},
            {KEY_CLAN_DONATION_AMOUNT, amount},
            {KEY_CLAN_DONATION_REWARD_COIN, coins},
            {KEY_CLAN_DONATION_REWARD_XP, xp}};
}

TypedObject ClanDonations::notifications(const Request& request) {
    TypedArray news;
    for (const int id : _appeals.ids()) {
        const Appeal& appeal = get(id);
        if (appeal.owner != request.user || appeal.acknowledged == appeal.given())
            continue;
        std::map<UserId, int> amounts;
        for (auto donor = appeal.donors.begin() + appeal.acknowledged; donor != appeal.donors.end(); ++donor)
            ++amounts[*donor];
        TypedArray donors;
        for (const auto& [donor, amount] : amounts)
            donors.push_back(TypedObject{{KEY_CLAN_DONATION_DONOR_USER_ID, donor},
                                         {KEY_CLAN_DONATION_DONOR_USERNAME, feature<Accounts>().get(donor).name},
                                         {KEY_CLAN_DONATION_AMOUNT, amount}});
        news.push_back(describe(id, request.user)
                           .putLong(KEY_CLAN_DONATION_THROUGH_ID, appeal.given())
                           .put(KEY_CLAN_DONATION_DONORS, donors));
    }
    return {{KEY_CLAN_DONATION_NOTIFICATIONS, news}};
}

TypedObject ClanDonations::acknowledge(const Request& request) {
    const std::int64_t id = request.params.getLong(KEY_CLAN_DONATION_ID);
    require(_appeals.has(id) && get(id).owner == request.user, CLAN_REFUSED_REQUEST_GONE);
    Appeal& appeal = _appeals.edit(id);
    appeal.acknowledged =
        std::clamp(request.params.getInt(KEY_CLAN_DONATION_THROUGH_ID), appeal.acknowledged, appeal.given());
    forgetIfSettled(id);
    return {};
}

// A request's two forms: in an answer, and in its chat message

TypedObject ClanDonations::describe(std::int64_t id, UserId viewer) {
    const Value record = payload(id, viewer);
    static constexpr std::pair<const char*, const char*> FIELDS[] = {
        {KEY_CLAN_DONATION_ID, DONATION_ID},
        {KEY_CLAN_DONATION_OWNER_USER_ID, DONATION_OWNER_USER_ID},
        {KEY_CLAN_DONATION_OWNER_USERNAME, DONATION_OWNER_USERNAME},
        {KEY_CLAN_DONATION_OWNER_ROLE, DONATION_OWNER_ROLE},
        {KEY_CARTRIDGE_ID, DONATION_CARTRIDGE_ID},
        {KEY_CLAN_DONATION_RARITY, DONATION_RARITY},
        {KEY_CLAN_DONATION_TARGET_AMOUNT, DONATION_TARGET_AMOUNT},
        {KEY_CLAN_DONATION_DONATED_AMOUNT, DONATION_DONATED_AMOUNT},
        {KEY_CLAN_DONATION_REMAINING_AMOUNT, DONATION_REMAINING_AMOUNT},
        {KEY_CLAN_DONATION_DONOR_DONATED_AMOUNT, DONATION_DONOR_DONATED_AMOUNT},
        {KEY_CLAN_DONATION_MEMBER_LIMIT, DONATION_MEMBER_LIMIT},
        {KEY_CLAN_DONATION_STATUS, DONATION_STATUS}};
    TypedObject described;
    for (const auto& [key, field] : FIELDS)
        described.put(key, TypedValue::fromValue(record[std::string_view(field)]));
    return described.merge({{KEY_CLAN_DONATION_ID, id},
                            {KEY_CHAT_MESSAGE_ID, get(id).message},
                            {KEY_CLAN_DONATION_CREATED_AT, get(id).createdAt},
                            {KEY_CLAN_DONATION_COOLDOWN_ENDS_AT, record[DONATION_COOLDOWN_ENDS_AT].asInt64()}});
}

Value ClanDonations::payload(std::int64_t id, UserId viewer) {
    const Appeal& appeal = get(id);
    return Value::object({{DONATION_ID, id},
                          {DONATION_OWNER_USER_ID, appeal.owner},
                          {DONATION_OWNER_USERNAME, feature<Accounts>().get(appeal.owner).name},
                          {DONATION_OWNER_ROLE, _clans.membership(appeal.owner).role},
                          {DONATION_CARTRIDGE_ID, appeal.card},
                          {DONATION_RARITY, appeal.rarity},
                          {DONATION_TARGET_AMOUNT, appeal.target},
                          {DONATION_DONATED_AMOUNT, appeal.given()},
                          {DONATION_REMAINING_AMOUNT, appeal.target - appeal.given()},
                          {DONATION_DONOR_DONATED_AMOUNT, appeal.given(viewer)},
                          {DONATION_MEMBER_LIMIT, rules()["rarities"][appeal.rarity]["perMember"].asInt()},
                          {DONATION_STATUS, wireName(appeal.open ? DonationStatus::Open : DonationStatus::Completed)},
                          {DONATION_COOLDOWN_ENDS_AT, _members.get(appeal.owner).mayAskAt},
                          {DONATION_CREATED_AT, appeal.createdAt},
                          {DONATION_CHAT_MESSAGE_ID, appeal.message}});
}

}  // namespace brannoc::localserver
