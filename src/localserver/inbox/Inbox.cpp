/*
 * Keeps campaigns and each player's deliveries apart and joins them when a player syncs. `sync`
 * decides whom a running campaign reaches and records the delivery; marking as read and claiming
 * work on that record, so they are refused until a sync has made it. Campaigns come in through an
 * administrator's request or the `mail` command, and both store them through `create`, whose
 * checks the later reading relies on. Times are compared with the server's clock, and a stamp of 0
 * means that the thing has not happened.
 */
#include "localserver/inbox/Inbox.h"

#include "localserver/chests/Chests.h"
#include "localserver/leagues/Leagues.h"
#include "platform/core/Numbers.h"
#include "protocol/ActionKeys.h"
#include "protocol/Inbox.h"
#include "protocol/RewardSlots.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

std::vector<int> versionNumbers(const std::string& version) {
    std::vector<int> numbers;
    for (const std::string& part : split(version, "."))
        numbers.push_back(toInt32(parseNumber(part)));
    numbers.resize(std::max<std::size_t>(numbers.size(), 4));
    return numbers;
}

bool lists(const Value& list, const Value& wanted) {
    return std::ranges::count(list.items(), wanted) > 0;
}

// Both bounds are inclusive, and one without a value leaves its side open: with a least of 100 and
// no most, 100 passes and 99 does not.
bool isWithin(int number, const Value& least, const Value& most) {
    return (!least.hasValue() || number >= least.asInt()) && (!most.hasValue() || number <= most.asInt());
}

/// A campaign stored with a name outside the set reaches a segment, as it always did.
CampaignAudience audienceOf(const InboxCampaign& campaign) {
    return fromWireName<CampaignAudience>(campaign.targetType).value_or(CampaignAudience::Segment);
}

InboxCampaign readCampaign(const CampaignRequest& request) {
    // Both are dereferenced or compared later without another check, so a request that lacks
    // either is refused here.
    require(request.action.has_value() && request.audience.has_value(), InboxRefusal::InvalidCampaign);
    InboxCampaign campaign{.defaultLanguage = request.defaultLanguage,
                           .targetType = std::string(wireName(*request.audience)),
                           .target = request.criteria,
                           .coins = request.rewardCoin,
                           .gems = request.rewardGem,
                           .chestId = request.rewardChestId,
                           .startAt = request.startAt,
                           .expiresAt = request.expiresAt};
    // `createdAt` stays 0 in the result; `create` stamps it when the campaign is stored.
    for (const auto& [language, text] : request.content)
        campaign.content[language] = {text.title, text.body, text.linkUrl, text.linkLabel};
    return campaign;
}

}  // namespace

Inbox::Inbox(Server& server) : Feature(server) {
    answer(REQ_INBOX_SYNC, CMD_INBOX_SYNC, &Inbox::sync);
    answer(REQ_INBOX_MARK_READ, CMD_INBOX_UPDATE, &Inbox::markRead).echo(inboxMessageEcho());
    answer(REQ_INBOX_CLAIM, CMD_INBOX_CLAIM, &Inbox::claim).echo(inboxMessageEcho());
    answer(REQ_ADMIN_INBOX_CAMPAIGN, CMD_ADMIN_INBOX_CAMPAIGN, &Inbox::administer).echo(campaignRequestEcho());
    command("mail USER|all TITLE BODY [coin=N] [gem=N] [chest=ID] [link=URL] [for=7d]", "Sends a message to the inbox.",
            &Inbox::mail);
}

TypedObject Inbox::sync(const Request& request) {
    TypedArray messages;
    for (const int id : _campaigns.ids()) {
        const InboxCampaign& campaign = _campaigns.get(id);
        // The start is inclusive and the end exclusive: a campaign from 1000 to 2000 shows at 1000
        // and is gone at 2000. Its delivery record is kept.
        if (now() < campaign.startAt || now() >= campaign.expiresAt)
            continue;
        // A message stays with a player who has since left its segment.
        if (_deliveries.get(request.user).contains(concat(id)) || reaches(campaign, request.user)) {
            // `try_emplace` leaves an existing delivery as it is, so the first sync sets
            // `receivedAt` and later ones keep the stamps for reading and claiming.
            const auto delivery = _deliveries.edit(request.user).try_emplace(concat(id), Delivery{now()}).first;
            messages.push_back(inboxEntryFields(describe(request.user, id, delivery->second)));
        }
    }
    // Other features add their messages after the campaigns, and these have no delivery record
    // here.
    for (const Source& source : _sources)
        source(request.user, messages);
    return inboxSyncFields(messages);
}

TypedObject Inbox::markRead(const Request& request) {
    Delivery& delivery = deliveryOf(request);
    // Keeps the time of the first reading when the message is marked again.
    delivery.readAt = delivery.readAt > 0 ? delivery.readAt : now();
    return {};
}

TypedObject Inbox::claim(const Request& request) {
    // Claiming counts as reading. This also refuses a message that was never delivered to the
    // player.
    markRead(request);
    Delivery& delivery = deliveryOf(request);
    const auto id = static_cast<int>(readInboxMessageReference(request.params).campaignId);
    const InboxCampaign& campaign = _campaigns.get(id);
    // The window is tested again, since a message can expire between the sync that showed it and
    // the claim.
    require(now() < campaign.expiresAt, InboxRefusal::Expired);
    require(delivery.claimedAt == 0, InboxRefusal::AlreadyClaimed);
    // A message without any reward is refused before the stamp, so it never shows as claimed.
    require(campaign.coins > 0 || campaign.gems > 0 || campaign.chestId > 0, InboxRefusal::NothingToClaim);

    // All refusals come before this stamp, and the stamp comes before the answer, so that
    // `describe` already reports the message as claimed. A second claim then fails on `claimedAt`.
    delivery.claimedAt = now();
    _players.grant(request.user, {{"coin", campaign.coins}, {"gem", campaign.gems}});
    if (campaign.chestId > 0)
        feature<Chests>().give(request.user, CHEST_SLOT_INBOX, campaign.chestId);
    return inboxClaimFields(describe(request.user, id, delivery));
}

TypedObject Inbox::administer(const Request& request) {
    _accounts.requireAdmin(request.user);
    const CampaignRequest asked = readCampaignRequest(request.params);
    const InboxCampaign campaign = readCampaign(asked);
    // Counts over all accounts with the same test that `sync` uses, so the number is what the
    // campaign would reach at this moment. Players who come to match later are not in it.
    const auto matches = std::ranges::count_if(_accounts.all(), [&](UserId user) { return reaches(campaign, user); });
    // Any action but `Create` gets the count alone, with campaign id 0, and stores nothing.
    return campaignAnswerFields({.matchCount = static_cast<int>(matches),
                                 .campaignId = asked.action == CampaignAction::Create ? create(campaign) : 0});
}

std::string Inbox::mail(const Arguments& arguments) {
    // The text goes under "en", which is also the campaign's default language, so players of other
    // languages get it too.
    InboxCampaign campaign{.content = {{"en", {arguments.text(1), arguments.text(2), arguments.option("link")}}},
                           .coins = arguments.numberOption("coin"),
                           .gems = arguments.numberOption("gem"),
                           .chestId = arguments.numberOption("chest"),
                           .startAt = now(),
                           .expiresAt = now() + Arguments::toDuration(arguments.option("for", "7d"))};
    // For "all" the campaign keeps its default target type. Otherwise it becomes a list of one
    // user id.
    if (arguments.text(0) != "all") {
        campaign.targetType = wireName(CampaignAudience::Users);
        campaign.target = Value::object({{AUDIENCE_USER_IDS, std::vector{_accounts.named(arguments.text(0))}}});
    }
    return concat(create(std::move(campaign)));
}

int Inbox::create(InboxCampaign campaign) {
    // `describe` falls back on the default language without a check, so a campaign lacking that
    // text must not be stored. A chest id of 0 means no chest, and any other must exist.
    require(campaign.content.contains(campaign.defaultLanguage) && campaign.coins >= 0 && campaign.gems >= 0 &&
                campaign.expiresAt > campaign.startAt &&
                (campaign.chestId == 0 || feature<ChestLoot>().exists(campaign.chestId)),
            InboxRefusal::InvalidCampaign);
    campaign.createdAt = now();
    const auto id = static_cast<int>(db().nextId("inbox_campaign"));
    _campaigns.edit(id) = std::move(campaign);
    return id;
}

bool Inbox::reaches(const InboxCampaign& campaign, UserId user) {
    const Account& account = _accounts.get(user);
    const Value& target = campaign.target;
    // Residents are never reached, whatever the audience, even if they are listed by id.
    if (account.resident || audienceOf(campaign) == CampaignAudience::All)
        return !account.resident;
    if (audienceOf(campaign) == CampaignAudience::Users) {
        // Either list is enough: a player matches by id or by a tag that belongs to them.
        return lists(target[AUDIENCE_USER_IDS], user) ||
               std::ranges::any_of(target[AUDIENCE_PLAYER_TAGS].items(),
                                   [&](const Value& tag) { return _accounts.byTag(tag.asText()) == user; });
    }
    const Player& player = _players.get(user);
    // A key that the segment does not name sets no condition, while a key with an empty list lets
    // nobody through.
    const auto allows = [&](std::string_view key, const Value& value) {
        return !target.has(key) || lists(target[key], value);
    };
    const std::vector<int> version = versionNumbers(account.appVersion);
    const auto inLeague = [&] {
        const std::string_view league = feature<Leagues>().leagueName(user);
        // Only the campaign's spelling is lowered, so the name from `leagueName` is compared as it
        // comes.
        return std::ranges::any_of(target[SEGMENT_LEAGUES].items(),
                                   [&](const Value& named) { return toLower(named.asText()) == league; });
    };
    // Players' countries are not known here, so a segment that names them is empty.
    return !target.has(SEGMENT_COUNTRIES) && (!target.has(SEGMENT_LEAGUES) || inLeague()) &&
           allows(SEGMENT_LANGUAGES, account.language) &&
           isWithin(player.medals, target[SEGMENT_MIN_MEDAL], target[SEGMENT_MAX_MEDAL]) &&
           isWithin(player.xp, target[SEGMENT_MIN_XP], target[SEGMENT_MAX_XP]) &&
           version >= versionNumbers(target[SEGMENT_MIN_VERSION].asText()) &&
           (!target.has(SEGMENT_MAX_VERSION) || version <= versionNumbers(target[SEGMENT_MAX_VERSION].asText())) &&
           (!target.has(SEGMENT_FINISHED_TUTORIAL) ||
            target[SEGMENT_FINISHED_TUTORIAL].isTrue() == account.tutorialFinished);
}

Inbox::Delivery& Inbox::deliveryOf(const Request& request) {
    Deliveries& deliveries = _deliveries.edit(request.user);
    // The record exists once `sync` has delivered the campaign. The reference points into the
    // player's stored map, so what callers write to it changes the document.
    const auto found = deliveries.find(concat(readInboxMessageReference(request.params).campaignId));
    require(found != deliveries.end(), InboxRefusal::NotFound);
    return found->second;
}

InboxEntry Inbox::describe(UserId user, int campaignId, const Delivery& delivery) {
    const InboxCampaign& campaign = _campaigns.get(campaignId);
    const std::string& preferred = _accounts.get(user).language;
    // The player's language if the campaign has a text in it, else the default. With texts in "en"
    // and "de", a player set to "fr" reads the "en" one, and the entry says "en".
    const std::string& language = campaign.content.contains(preferred) ? preferred : campaign.defaultLanguage;
    const CampaignText& text = campaign.content.at(language);
    return {.campaignId = campaignId,
            .title = text.title,
            .body = text.body,
            .linkUrl = text.linkUrl,
            .linkLabel = text.linkLabel,
            .language = language,
            .rewardCoin = campaign.coins,
            .rewardGem = campaign.gems,
            .rewardChestId = campaign.chestId,
            .receivedAt = delivery.receivedAt,
            .startAt = campaign.startAt,
            .createdAt = campaign.createdAt,
            .expiresAt = campaign.expiresAt,
            .readAt = delivery.readAt,
            .claimedAt = delivery.claimedAt};
}

}  // namespace brannoc::localserver
