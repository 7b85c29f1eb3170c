/*
 * Runs card donations within a clan: a request moves from ask through any number of give calls to
 * close, and is erased once its owner has been told of the copies received. The handlers create
 * and donate make the checks and then call ask and give, which check nothing. The donor list in
 * the stored request is the single record of progress: totals, each donor's share and the owner's
 * unread news are all counted from it. The clan chat shows a request through describe, so a change
 * to a request must be stored before its message is pushed.
 */
#include "localserver/clans/ClanDonations.h"

#include "battle/config/GameConfig.h"
#include "protocol/Clans.h"
#include "protocol/Rewards.h"

#include <algorithm>

namespace brannoc::localserver {

// Donor 0 stands for everybody. With donors 7, 7 and 9, given() is 3 and given(7) is 2.
int ClanDonations::Appeal::given(UserId donor) const {
    return static_cast<int>(donor == 0 ? std::ssize(donors) : std::ranges::count(donors, donor));
}

ClanDonations::ClanDonations(Server& server) : Feature(server) {
    answer(REQ_CLAN_DONATION_STATE, CMD_CLAN_DONATION_STATE, &ClanDonations::state);
    answer(REQ_CLAN_DONATION_REQUEST, CMD_CLAN_DONATION_REQUEST, &ClanDonations::create);
    answer(REQ_CLAN_DONATION_DONATE, CMD_CLAN_DONATION_DONATE, &ClanDonations::donate);
    answer(REQ_CLAN_DONATION_NOTIFICATIONS, CMD_CLAN_DONATION_NOTIFICATIONS, &ClanDonations::notifications);
    answer(REQ_CLAN_DONATION_NOTIFICATION_ACK, CMD_CLAN_DONATION_NOTIFICATION_ACK, &ClanDonations::acknowledge)
        .echo(donationAcknowledgementEcho());
    // The chat message holds just the request's id, and its content is built anew for each viewer,
    // whose own share is part of it.
    _chat.setPayload(ChatMessageKind::Donation,
                     [this](std::int64_t id, UserId viewer) { return donationPayloadDocument(describe(id, viewer)); });
    // A request belongs to the clan it was made in, so it can't outlive its owner's membership.
    on(_clans.memberLeft, [this](ClanId, UserId user) { closeRequestsOf(user); });
}

std::vector<int> ClanDonations::openRequests(ClanId clan) {
    std::vector<int> ids = _appeals.ids();
    std::erase_if(ids, [&](int id) { return get(id).clan != clan || !get(id).open; });
    return ids;
}

// True while at least one more copy fits under the member's limit for that rarity: with a limit of
// 4, someone who has given 3 may give and someone who has given 4 may not.
bool ClanDonations::mayGive(UserId user, std::int64_t id) {
    return get(id).given(user) < rules()["rarities"][get(id).rarity]["perMember"].asInt();
}

std::int64_t ClanDonations::ask(UserId user, const std::string& card) {
    // Closing the earlier request first keeps each member to one open request.
    closeRequestsOf(user);
    const std::int64_t id = db().nextId("clan_donation");
    const std::string rarity(nameOf(config().getCartridgeRarity(card)));
    const ClanId clan = _clans.membership(user).clan;
    // The target is copied from the rules here, so changing the rules leaves existing requests at
    // their old target, while the limit per member is read from the rules each time.
    _appeals.edit(id) = {
        .clan = clan,
        .owner = user,
        .card = card,
        .rarity = rarity,
        .target = rules()["rarities"][rarity]["target"].asInt(),
        .message = _chat.store(clan, {.kind = ChatMessageKind::Donation, .sender = user, .subject = id}),
        .createdAt = now()};
    // This has to come before the push, because describe puts the end of the owner's cooldown into
    // the message.
    _members.edit(user).mayAskAt = now() + rules()["cooldownMinutes"].asInt() * MINUTE_MS;
    _chat.push(clan, get(id).message);
    return id;
}

void ClanDonations::give(UserId donor, std::int64_t id, int amount) {
    Appeal& appeal = _appeals.edit(id);
    // A gift of 3 copies adds the donor three times, which lets given and notifications work by
    // counting entries.
    appeal.donors.insert(appeal.donors.end(), static_cast<std::size_t>(amount), donor);
    _players.grant(appeal.owner, {{appeal.card, amount}});
    _members.edit(donor).total += amount;
    _clans.edit(appeal.clan).xp += amount * rules()["rarities"][appeal.rarity]["xp"].asInt();
    if (appeal.given() >= appeal.target)
        close(id);
    else
        _chat.push(appeal.clan, appeal.message, donor);
}

// Pushes the message once more, so that clients see the completed status, and then erases it from
// the chat. The push must come first, as it needs the stored message. The request itself stays,
// because donate still describes it and the owner may have news to read.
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
        // This also clears requests that were completed earlier and are fully acknowledged.
        forgetIfSettled(id);
    }
}

// A closed request is kept while its owner has copies left to hear about, except for a resident,
// whose request goes without any acknowledgement.
void ClanDonations::forgetIfSettled(std::int64_t id) {
    const Appeal& appeal = get(id);
    if (!appeal.open && (appeal.acknowledged == appeal.given() || feature<Accounts>().get(appeal.owner).resident))
        _appeals.erase(id);
}

// Weight used on an earlier day doesn't count, so nothing has to reset it at midnight. With a cap
// of 10 and 4 used, 6 remain today and 10 tomorrow.
int ClanDonations::budget(UserId user) {
    const Member& member = _members.get(user);
    return rules()["dailyCap"].asInt() - (member.day == now() / DAY_MS ? member.weightUsed : 0);
}

// Requests

TypedObject ClanDonations::state(const Request& request) {
    DonationStateAnswer answer;
    for (const int id : openRequests(_clans.requireMember(request.user).id))
        answer.requests.push_back(describe(id, request.user));
    // The budget is shared by the rarities, so each row has the same remainder and just the weight
    // differs: 6 left allows 6 copies at weight 1 but 3 at weight 2.
    for (const auto& [rarity, rule] : rules()["rarities"].members())
        answer.dailyUsage.push_back({.rarity = battle::parseRarity(rarity),
                                     .weight = rule["weight"].asInt(),
                                     .remaining = budget(request.user),
                                     .cap = rules()["dailyCap"].asInt()});
    return donationStateObject(answer);
}

TypedObject ClanDonations::create(const Request& request) {
    const UserId user = request.user;
    _clans.requireMember(user);
    _chat.requireOpen();
    require(_clans.benefitsWaitSeconds(user) == 0, ClanRefusal::BenefitsWait);
    // Evaluated at each use: a refusal reports the old cooldown, and the final answer the new one
    // that ask has just set.
    const auto cooldown = [&] { return secondsUntil(_members.get(user).mayAskAt, now()); };
    if (!mayAsk(user))
        throw Refusal(wireName(DonationRefusal::Cooldown), donationAnswerObject({.cooldownRemaining = cooldown()}));
    const std::string id = readDonationCall(request.params).cartridgeId;
    const battle::CardDefinition* card = config().findCard(id);
    // The null test comes first, as the lines below read the card.
    require(card && _players.get(user).cards.contains(id) && rules()["rarities"].has(nameOf(card->rarity)),
            ClanRefusal::NotAllowed);
    require(card->arena <= _players.arena(user), DonationRefusal::ArenaLocked);
    require(_players.get(user).card(id).level < config().upgrades().maxCartridgeLevel(), DonationRefusal::MaxLevel);
    DonationRequest made = describe(ask(user, id), user);
    return donationAnswerObject({.request = std::move(made), .cooldownRemaining = cooldown()});
}

TypedObject ClanDonations::donate(const Request& request) {
    const UserId user = request.user;
    const auto [id, amount] = readDonationGift(request.params);
    const Appeal* appeal = _appeals.find(id);
    // An unknown id, a closed request and another clan's request get the same refusal.
    require(appeal && appeal->open && appeal->clan == _clans.requireMember(user).id, ClanRefusal::RequestGone);
    require(appeal->owner != user && amount > 0 && amount <= appeal->target - appeal->given(), ClanRefusal::NotAllowed);
    require(_clans.benefitsWaitSeconds(user) == 0, ClanRefusal::BenefitsWait);
    const Value& rule = rules()["rarities"][appeal->rarity];
    require(appeal->given(user) + amount <= rule["perMember"].asInt(), DonationRefusal::MemberLimit);
    // Must be worked out before the member's day is overwritten below, or an earlier day's weight
    // would count as today's.
    const int left = budget(user) - amount * rule["weight"].asInt();
    require(left >= 0, DonationRefusal::DailyCap);

    // A card at its top level holds no copies, and gives without them.
    const OwnedCard held = _players.get(user).card(appeal->card);
    if (held.level < config().upgrades().maxCartridgeLevel()) {
        require(held.copies >= amount, DonationRefusal::NotHeld);
        _players.edit(user).cards.at(appeal->card).copies -= amount;
    }
    _members.edit(user).day = now() / DAY_MS;
    // Storing the cap less what is left covers both cases. With a cap of 10 and a gift of weight
    // 2, a member who had used 4 today ends at 6, and one whose record is from an earlier day at
    // 2.
    _members.edit(user).weightUsed = rules()["dailyCap"].asInt() - left;
    const int coins = amount * rule["coin"].asInt();
    const int xp = amount * rule["xp"].asInt();
    _players.grant(user, {{REWARD_COIN, coins}, {REWARD_XP, xp}});
    give(user, id, amount);
    return donationAnswerObject({.request = describe(id, user), .amount = amount, .rewardCoin = coins, .rewardXp = xp});
}

TypedObject ClanDonations::notifications(const Request& request) {
    std::vector<DonationNotification> news;
    for (const int id : _appeals.ids()) {
        const Appeal& appeal = get(id);
        if (appeal.owner != request.user || appeal.acknowledged == appeal.given())
            continue;
        std::map<UserId, int> amounts;
        // Starts after the copies already acknowledged. With donors 7, 7, 9 and one acknowledged,
        // it tells of one copy from 7 and one from 9, along with the total of 3.
        for (auto donor = appeal.donors.begin() + appeal.acknowledged; donor != appeal.donors.end(); ++donor)
            ++amounts[*donor];
        DonationNotification& told =
            news.emplace_back(DonationNotification{describe(id, request.user), appeal.given()});
        for (const auto& [donor, amount] : amounts)
            told.donors.push_back({feature<Accounts>().get(donor).name, amount, donor});
    }
    return donationNotificationsObject(news);
}

TypedObject ClanDonations::acknowledge(const Request& request) {
    const auto [id, through] = readDonationAcknowledgement(request.params);
    require(_appeals.has(id) && get(id).owner == request.user, ClanRefusal::RequestGone);
    Appeal& appeal = _appeals.edit(id);
    // The count never goes back and never passes what was given: with 2 acknowledged of 5, a call
    // for 1 leaves 2, and a call for 9 gives 5.
    appeal.acknowledged = std::clamp(static_cast<int>(through), appeal.acknowledged, appeal.given());
    forgetIfSettled(id);
    return {};
}

/// The request as the viewer reads it, in an answer and in its chat message alike.
DonationRequest ClanDonations::describe(std::int64_t id, UserId viewer) {
    const Appeal& appeal = get(id);
    return {.id = id,
            .ownerUserId = appeal.owner,
            .ownerUsername = feature<Accounts>().get(appeal.owner).name,
            .ownerRole = _clans.membership(appeal.owner).role,
            .cartridgeId = appeal.card,
            .rarity = battle::parseRarity(appeal.rarity),
            .targetAmount = appeal.target,
            .donatedAmount = appeal.given(),
            .donorDonatedAmount = appeal.given(viewer),
            .remainingAmount = appeal.target - appeal.given(),
            .maxDonationPerMember = rules()["rarities"][appeal.rarity]["perMember"].asInt(),
            .status = appeal.open ? DonationStatus::Open : DonationStatus::Completed,
            .cooldownEndsAt = _members.get(appeal.owner).mayAskAt,
            .createdAt = appeal.createdAt,
            .chatMessageId = appeal.message};
}

}  // namespace brannoc::localserver
