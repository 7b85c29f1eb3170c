#pragma once

// Members asking for copies of a card, and giving them. A member has one request at a time.

#include "localserver/clans/ClanChat.h"

namespace brannoc::localserver {

class ClanDonations final : public Feature {
public:
    struct Appeal {
        int given(UserId donor = 0) const;

        ClanId clan = 0;
        UserId owner = 0;
        std::string card;
        std::string rarity;
        int target = 0;
        /// One entry for each copy, in the order given.
        std::vector<UserId> donors;
        /// How many of those the owner has been told of.
        int acknowledged = 0;
        std::int64_t message = 0;
        Millis createdAt = 0;
        bool open = true;
        STORED_FIELDS(clan, owner, card, rarity, target, donors, acknowledged, message, createdAt, open)
    };

    explicit ClanDonations(Server& server);

    std::vector<int> openRequests(ClanId clan);
    const Appeal& get(std::int64_t id) { return _appeals.get(id); }
    bool mayAsk(UserId user) { return _members.get(user).mayAskAt <= now(); }
    bool mayGive(UserId user, std::int64_t id);
    /// The copies that a player has ever given.
    int totalGiven(UserId user) { return _members.get(user).total; }

    // Neither checks anything, nor takes the copies from the donor.
    std::int64_t ask(UserId user, const std::string& card);
    void give(UserId donor, std::int64_t id, int amount);

private:
    struct Member {
        Millis mayAskAt = 0;
        std::int64_t day = 0;
        int weightUsed = 0;
        int total = 0;
        STORED_FIELDS(mayAskAt, day, weightUsed, total)
    };

    TypedObject state(const Request& request);
    TypedObject create(const Request& request);
    TypedObject donate(const Request& request);
    TypedObject notifications(const Request& request);
    TypedObject acknowledge(const Request& request);

    const Value& rules() const { return _clans.rules()["donations"]; }
    int budget(UserId user);
    void close(std::int64_t id);
    void closeRequestsOf(UserId user);
    void forgetIfSettled(std::int64_t id);
    DonationRequest describe(std::int64_t id, UserId viewer);

    Players& _players = feature<Players>();
    Clans& _clans = feature<Clans>();
    ClanChat& _chat = feature<ClanChat>();
    Documents<Appeal> _appeals{db(), "clan_donation"};
    Documents<Member> _members{db(), "clan_donor"};
};

}  // namespace brannoc::localserver
