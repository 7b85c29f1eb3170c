#include "client/ui/menu/settings/CampaignForm.h"

#include "client/util/InboxLinkUtil.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "protocol/Inbox.h"

namespace brannoc {
namespace {

using Form = CampaignForm;

void require(bool condition, const std::string& message) {
    if (!condition) {
        throw std::invalid_argument(message);
    }
}

bool isDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

int toInt(const std::string& digits, std::string_view label) {
    require(parseNumber(digits) <= INT32_MAX, concat(label, " must be at most ", INT32_MAX));
    return toInt32(parseNumber(digits));
}

std::vector<std::string> tokensOf(std::string text) {
    std::replace_if(
        text.begin(), text.end(),
        [](char letter) {
            return contains(",\t\r\n", {&letter, 1});
        },
        ' ');
    auto tokens = split(text, " ");
    std::erase(tokens, "");
    return tokens;
}

int readRequired(const Form& form, const char* field, int minimum) {
    require(isDigits(form.text(field)), concat(field, " must be a number"));
    const int number = toInt(form.text(field), field);
    require(number >= minimum, concat(field, " must be at least ", minimum));
    return number;
}

std::string readBody(const Value& body) {
    std::vector<std::string> lines;
    for (const Value& line : body.items()) {
        if (line.hasValue()) {
            lines.push_back(trim(line.asText()));
        }
    }
    return trim(body.isText() ? body.asText() : join(lines, "\n"));
}

Value readContent(const std::string& json) {
    const Value typed = tryParseJson(json);
    require(!typed.isAbsent(), "Invalid content JSON");
    Value content = Value::object();
    for (const auto& [language, message] : typed.members()) {
        const std::string body = readBody(message[CAMPAIGN_BODY]);
        const Value& title = message[CAMPAIGN_TITLE];
        require(title.isText() && !trim(title.asText()).empty() && !body.empty(), "Each language needs title and body");
        const auto link = InboxLinkUtil::normalize(message[CAMPAIGN_LINK]);
        content.set(language, Value(message)
                                  .set(CAMPAIGN_BODY, body)
                                  .set(CAMPAIGN_LINK, link ? Value::object({{CAMPAIGN_LINK_URL, link->url},
                                                                            {CAMPAIGN_LINK_LABEL, link->label}})
                                                           : Value()));
    }
    require(content.size() > 0, "Content JSON needs at least one language");
    return content;
}

Value readUsers(const std::string& text) {
    std::vector<int> ids;
    std::vector<std::string> tags;
    for (const std::string& token : tokensOf(text)) {
        if (isDigits(token)) {
            ids.push_back(toInt(token, "User ID"));
        } else {
            tags.push_back(token.starts_with('#') ? token : "#" + token);
        }
    }
    require(!ids.empty() || !tags.empty(), "Enter at least one user ID or tag");
    return Value::object({{AUDIENCE_USER_IDS, ids}, {AUDIENCE_PLAYER_TAGS, tags}});
}

Value readSegment(const Form& form) {
    Value segment = Value::object();
    for (const auto& [key, text] : {std::pair{SEGMENT_LANGUAGES, toLower(form.text(Form::LANGUAGES))},
                                    std::pair{SEGMENT_COUNTRIES, toLower(form.text(Form::COUNTRIES))},
                                    std::pair{SEGMENT_LEAGUES, form.text(Form::LEAGUES)}}) {
        segment.set(key, tokensOf(text).empty() ? Value() : tokensOf(text));
    }
    for (const auto& [key, field] : {std::pair{SEGMENT_MIN_MEDAL, Form::MIN_MEDAL},
                                     {SEGMENT_MAX_MEDAL, Form::MAX_MEDAL},
                                     {SEGMENT_MIN_XP, Form::MIN_XP},
                                     {SEGMENT_MAX_XP, Form::MAX_XP}}) {
        if (const std::string text = form.text(field); !text.empty()) {
            require(isDigits(text), concat(field, " must be a non-negative number"));
            segment.set(key, toInt(text, field));
        }
    }
    for (const auto& [key, field] :
         {std::pair{SEGMENT_MIN_VERSION, Form::MIN_VERSION}, {SEGMENT_MAX_VERSION, Form::MAX_VERSION}}) {
        segment.set(key, form.text(field).empty() ? Value() : form.text(field));
    }
    return segment.set(SEGMENT_FINISHED_TUTORIAL,
                       form.tutorialMode == "any" ? Value() : Value(form.tutorialMode == "yes"));
}

}  // namespace

std::string CampaignForm::text(const std::string& field) const {
    const auto found = fields.find(field);
    if (found == fields.end())
        return "";
    return field == CONTENT ? trim(found->second) : toAsciiDigits(trim(found->second));
}

CampaignTarget CampaignForm::readTarget() const {
    const CampaignAudience audience = fromWireName<CampaignAudience>(targetMode).value_or(CampaignAudience::All);
    return {audience, audience == CampaignAudience::Users     ? readUsers(text(USERS))
                      : audience == CampaignAudience::Segment ? readSegment(*this)
                                                              : Value::object()};
}

Campaign CampaignForm::readCampaign() const {
    Campaign campaign{.content = readContent(text(CONTENT)),
                      .defaultLanguage = text(DEFAULT_LANGUAGE),
                      .target = readTarget(),
                      .rewardCoin = readRequired(*this, COINS, 0),
                      .rewardGem = readRequired(*this, GEMS, 0),
                      .rewardChestId = readRequired(*this, CHEST, 0),
                      .delayMinutes = readRequired(*this, DELAY, 0),
                      .durationMinutes = readRequired(*this, DURATION, 1)};
    if (campaign.defaultLanguage.empty()) {
        campaign.defaultLanguage = campaign.content.has("en") ? "en" : campaign.content.members().front().key;
    }
    return campaign;
}

}  // namespace brannoc
