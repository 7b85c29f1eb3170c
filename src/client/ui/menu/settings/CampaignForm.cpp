/*
 * Turns the text typed into the campaign builder into a Campaign record, or throws at the first
 * mistake. readCampaign drives the work: text() cleans a field, and the small readers check and
 * convert what it gives. The record's initialisers run in the order they are written, so that
 * order also decides which of several mistakes the operator hears about. The number checks know
 * ASCII digits alone and rely on text() having converted any others.
 */
#include "client/ui/menu/settings/CampaignForm.h"

#include "client/util/InboxLinkUtil.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "protocol/Inbox.h"

#include <algorithm>

namespace brannoc {
namespace {

using Form = CampaignForm;

void require(bool condition, const std::string& message) {
    if (!condition) {
        throw std::invalid_argument(message);
    }
}

// A sign is not a digit, so "-5" fails here, and so does an empty text.
bool isDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Expects a text that has passed isDigits. The limit is tested before the number is narrowed, so
// "2147483648" is refused here and doesn't reach toInt32.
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
    // Neighbouring separators leave empty pieces: "12, #ab" has become "12  #ab", which splits
    // into "12", "" and "#ab".
    auto tokens = split(text, " ");
    std::erase(tokens, "");
    return tokens;
}

// A blank field fails the digit check, so a reward of zero must be typed as 0.
int readRequired(const Form& form, const char* field, int minimum) {
    require(isDigits(form.text(field)), concat(field, " must be a number"));
    const int number = toInt(form.text(field), field);
    require(number >= minimum, concat(field, " must be at least ", minimum));
    return number;
}

// A body typed as one text is used whole; otherwise its lines are trimmed one by one and joined.
// If nothing remains the result is empty, which readContent refuses.
std::string readBody(const Value& body) {
    std::vector<std::string> lines;
    for (const Value& line : body.items()) {
        if (line.hasValue()) {
            lines.push_back(trim(line.asText()));
        }
    }
    return trim(body.isText() ? body.asText() : join(lines, "\n"));
}

/// The operator's own text of the content, read strictly, with a body that may be a list of lines: what the server is
/// sent is the protocol's document of the record that this gives.
CampaignContent readContent(const std::string& json) {
    const Value typed = tryParseJson(json);
    require(!typed.isAbsent(), "Invalid content JSON");
    CampaignContent content;
    for (const auto& [language, message] : typed.members()) {
        const std::string body = readBody(message[CAMPAIGN_BODY]);
        const Value& title = message[CAMPAIGN_TITLE];
        require(title.isText() && !trim(title.asText()).empty() && !body.empty(), "Each language needs title and body");
        // The link is optional: without one, the url and the label are sent as empty texts.
        const auto link = InboxLinkUtil::normalize(message[CAMPAIGN_LINK]);
        content.push_back({language, {title.asText(), body, link ? link->url : "", link ? link->label : ""}});
    }
    // Reached by JSON that parses but names no language, such as {}.
    require(!content.empty(), "Content JSON needs at least one language");
    return content;
}

CampaignUsers readUsers(const std::string& text) {
    std::vector<int> ids;
    std::vector<std::string> tags;
    for (const std::string& token : tokensOf(text)) {
        // Digits alone make an ID, anything else a tag: "12 ab #34" gives the ID 12 and the tags
        // "#ab" and "#34". A tag made of digits therefore needs its # typed.
        if (isDigits(token)) {
            ids.push_back(toInt(token, "User ID"));
        } else {
            tags.push_back(token.starts_with('#') ? token : "#" + token);
        }
    }
    require(!ids.empty() || !tags.empty(), "Enter at least one user ID or tag");
    return {std::move(ids), std::move(tags)};
}

std::optional<std::vector<std::string>> readTokens(const std::string& text) {
    std::vector<std::string> tokens = tokensOf(text);
    // A blank field gives an unset value, not an empty list.
    return tokens.empty() ? std::nullopt : std::optional(std::move(tokens));
}

std::optional<int> readBound(const Form& form, const char* field) {
    const std::string text = form.text(field);
    // Blank means no bound, whereas "0" is a bound of zero.
    if (text.empty())
        return std::nullopt;
    require(isDigits(text), concat(field, " must be a non-negative number"));
    return toInt(text, field);
}

std::optional<std::string> readVersion(const Form& form, const char* field) {
    const std::string text = form.text(field);
    return text.empty() ? std::nullopt : std::optional(text);
}

CampaignSegment readSegment(const Form& form) {
    // Languages and countries are matched in lower case, while leagues keep the case they were
    // typed in. For the tutorial, "any" leaves the condition unset and "yes" gives true.
    return {.languages = readTokens(toLower(form.text(Form::LANGUAGES))),
            .countries = readTokens(toLower(form.text(Form::COUNTRIES))),
            .leagues = readTokens(form.text(Form::LEAGUES)),
            .minMedal = readBound(form, Form::MIN_MEDAL),
            .maxMedal = readBound(form, Form::MAX_MEDAL),
            .minXp = readBound(form, Form::MIN_XP),
            .maxXp = readBound(form, Form::MAX_XP),
            .minVersion = readVersion(form, Form::MIN_VERSION),
            .maxVersion = readVersion(form, Form::MAX_VERSION),
            .finishedTutorial = form.tutorialMode == "any" ? std::nullopt : std::optional(form.tutorialMode == "yes")};
}

}  // namespace

std::string CampaignForm::text(const std::string& field) const {
    const auto found = fields.find(field);
    if (found == fields.end())
        return "";
    // The content keeps its digits because they belong to the message that players will read.
    return field == CONTENT ? trim(found->second) : toAsciiDigits(trim(found->second));
}

CampaignTarget CampaignForm::readTarget() const {
    // A mode that names no audience falls back to All. The user and segment fields are read for
    // their own audience alone, so a mistake left in the other's fields doesn't stop the campaign.
    CampaignTarget target{fromWireName<CampaignAudience>(targetMode).value_or(CampaignAudience::All)};
    if (target.type == CampaignAudience::Users)
        target.users = readUsers(text(USERS));
    if (target.type == CampaignAudience::Segment)
        target.segment = readSegment(*this);
    return target;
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
    // With no language typed, English is preferred if the content has it, otherwise the first
    // language of the content. front() has an element because readContent refuses empty content.
    if (campaign.defaultLanguage.empty()) {
        const bool hasEnglish =
            std::ranges::find(campaign.content, "en", &CampaignLanguage::language) != campaign.content.end();
        campaign.defaultLanguage = hasEnglish ? "en" : campaign.content.front().language;
    }
    return campaign;
}

}  // namespace brannoc
