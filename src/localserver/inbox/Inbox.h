/*
 * Declares two stored documents that together make up an inbox. A campaign is kept once, with its
 * texts, target and rewards, while each player has a map of deliveries that holds nothing but time
 * stamps. An entry is put together from both when it is sent, so texts are never copied to
 * players. Other features join in through `addSource`.
 */
#pragma once

// The operators' campaigns, as messages in the inboxes of the players whom they reach.

#include "localserver/accounts/Accounts.h"
#include "localserver/player/Players.h"
#include "protocol/Inbox.h"

namespace brannoc::localserver {

struct CampaignText {
    std::string title;
    std::string body;
    std::string linkUrl;
    std::string linkLabel;
    STORED_FIELDS(title, body, linkUrl, linkLabel)
};

struct InboxCampaign {
    /// By language.
    std::map<std::string, CampaignText> content;
    std::string defaultLanguage = "en";
    /// The name of its `CampaignAudience`.
    std::string targetType = "all";
    // The user ids or tags for `Users`, or the conditions of a segment. It is not read when the
    // audience is everybody.
    Value target;
    int coins = 0;
    int gems = 0;
    // 0 for no chest.
    int chestId = 0;
    Millis createdAt = 0;
    Millis startAt = 0;
    // The first moment at which it is no longer shown or claimable.
    Millis expiresAt = 0;
    STORED_FIELDS(content, defaultLanguage, targetType, target, coins, gems, chestId, createdAt, startAt, expiresAt)
};

class Inbox final : public Feature {
public:
    /// Adds a player's messages of another kind to a list.
    using Source = std::function<void(UserId user, TypedArray& messages)>;

    explicit Inbox(Server& server);

    // Sources run in the order in which they were added, at every sync.
    void addSource(Source source) { _sources.push_back(std::move(source)); }

private:
    // Made by a player's first sync that the campaign reaches. A 0 in `readAt` or `claimedAt`
    // means not yet.
    struct Delivery {
        Millis receivedAt = 0;
        Millis readAt = 0;
        Millis claimedAt = 0;
        STORED_FIELDS(receivedAt, readAt, claimedAt)
    };
    /// By the campaign's id.
    using Deliveries = std::map<std::string, Delivery>;

    TypedObject sync(const Request& request);
    TypedObject markRead(const Request& request);
    TypedObject claim(const Request& request);
    TypedObject administer(const Request& request);
    std::string mail(const Arguments& arguments);

    int create(InboxCampaign campaign);
    bool reaches(const InboxCampaign& campaign, UserId user);
    Delivery& deliveryOf(const Request& request);
    InboxEntry describe(UserId user, int campaignId, const Delivery& delivery);

    Accounts& _accounts = feature<Accounts>();
    Players& _players = feature<Players>();
    Documents<InboxCampaign> _campaigns{db(), "inbox_campaign"};
    Documents<Deliveries> _deliveries{db(), "inbox"};
    std::vector<Source> _sources;
};

}  // namespace brannoc::localserver
