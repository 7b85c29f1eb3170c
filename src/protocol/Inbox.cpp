#include "protocol/Inbox.h"

#include "platform/core/Value.h"

namespace brannoc {

Value campaignContentDocument(const CampaignContent& content) {
    Value document = Value::object();
    for (const auto& [language, message] : content) {
        document.set(language,
                     Value::object({{CAMPAIGN_TITLE, message.title},
                                    {CAMPAIGN_BODY, message.body},
                                    {CAMPAIGN_LINK, message.linkUrl.empty()
                                                        ? Value()
                                                        : Value::object({{CAMPAIGN_LINK_URL, message.linkUrl},
                                                                         {CAMPAIGN_LINK_LABEL, message.linkLabel}})}}));
    }
    return document;
}

CampaignContent readCampaignContent(const Value& document) {
    CampaignContent content;
    for (const auto& [language, text] : document.members()) {
        content.push_back(
            {language,
             {text[CAMPAIGN_TITLE].asText(), text[CAMPAIGN_BODY].asText(),
              text[CAMPAIGN_LINK][CAMPAIGN_LINK_URL].asText(), text[CAMPAIGN_LINK][CAMPAIGN_LINK_LABEL].asText()}});
    }
    return content;
}

Value campaignUsersDocument(const CampaignUsers& users) {
    return Value::object({{AUDIENCE_USER_IDS, users.userIds}, {AUDIENCE_PLAYER_TAGS, users.playerTags}});
}

Value campaignSegmentDocument(const CampaignSegment& segment) {
    // An empty optional is left out.
    return Value::object({{SEGMENT_LANGUAGES, segment.languages},
                          {SEGMENT_COUNTRIES, segment.countries},
                          {SEGMENT_LEAGUES, segment.leagues},
                          {SEGMENT_MIN_MEDAL, segment.minMedal},
                          {SEGMENT_MAX_MEDAL, segment.maxMedal},
                          {SEGMENT_MIN_XP, segment.minXp},
                          {SEGMENT_MAX_XP, segment.maxXp},
                          {SEGMENT_MIN_VERSION, segment.minVersion},
                          {SEGMENT_MAX_VERSION, segment.maxVersion},
                          {SEGMENT_FINISHED_TUTORIAL, segment.finishedTutorial}});
}

}  // namespace brannoc
