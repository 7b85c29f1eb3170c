/*
 * Fills a CampaignForm with text as an operator would type it and compares what readCampaign makes
 * of it, written out as JSON, with the expected document. Each test starts from filledForm, which
 * reads without an error, and changes just the fields that it is about. A mistake is expected to
 * throw std::invalid_argument, so that nothing half read can be sent.
 */
#include "client/ui/menu/settings/CampaignForm.h"

#include "platform/core/Json.h"
#include "protocol/Inbox.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

using Form = CampaignForm;

// Valid but untidy on purpose: spaces around values, Persian digits in the coins and a body given
// as a list of lines.
Form filledForm() {
    Form form;
    form.fields = {
        {Form::CONTENT, R"({"de": {"title": "T۱", "body": [" a ", "b"], "link": {"url": " https://a.com "}}})"},
        {Form::COINS, " ۵۰ "},
        {Form::GEMS, "0"},
        {Form::CHEST, "0"},
        {Form::DELAY, "0"},
        {Form::DURATION, "60"}};
    return form;
}

TEST(CampaignForm, CleansWhatTheOperatorTyped) {
    Form form = filledForm();
    form.targetMode = "users";
    // Commas, spaces and line breaks all separate users. "1001" and "١٠٠٢" become the numeric ids
    // 1001 and 1002; "abc" is no number, so it becomes the tag "#abc", its case kept.
    form.fields[Form::USERS] = "1001, abc\n#DEF ١٠٠٢";
    const Campaign campaign = form.readCampaign();
    EXPECT_EQ(campaign.defaultLanguage, "de");
    // " ۵۰ " is trimmed and its Persian digits are read as 50, while the "۱" in the title is text
    // and stays as typed.
    EXPECT_EQ(campaign.rewardCoin, 50);
    EXPECT_EQ(toJson(campaignContentDocument(campaign.content)),
              R"({"de":{"title":"T۱","body":"a\nb","link":{"url":"https://a.com","label":""}}})");
    EXPECT_EQ(toJson(campaignUsersDocument(campaign.target.users)),
              R"({"userIds":[1001,1002],"playerTags":["#abc","#DEF"]})");
}

TEST(CampaignForm, ASegmentSendsOnlyTheCriteriaThatWereFilledIn) {
    Form form = filledForm();
    form.targetMode = "segment";
    form.tutorialMode = "no";
    form.fields[Form::LANGUAGES] = "EN, fa";
    form.fields[Form::MIN_MEDAL] = "۱۰";
    form.fields[Form::MAX_VERSION] = "2.1";
    // Criteria left blank are missing from the document, not sent as zero or empty. The tutorial
    // choice "no" does count as filled in and becomes false.
    EXPECT_EQ(toJson(campaignSegmentDocument(form.readCampaign().target.segment)),
              R"({"languages":["en","fa"],"minMedal":10,"currentVersionMax":"2.1","finishedTutorial":false})");
}

TEST(CampaignForm, RefusesMistakesInsteadOfSendingSomethingElse) {
    // Among these, 4294967297 is 2^32 + 1, which would turn into 1 gem if it were cut to 32 bits.
    const std::pair<const char*, const char*> mistakes[] = {
        {Form::CONTENT, "{"},
        {Form::CONTENT, "{}"},
        {Form::CONTENT, R"({"en": {"title": "T"}})"},
        {Form::CONTENT, R"({"en": {"title": "T", "body": "B", "link": {"url": "http://a.com"}}})"},
        {Form::COINS, "-1"},
        {Form::GEMS, "4294967297"},
        {Form::DURATION, "0"}};
    for (const auto& [field, text] : mistakes) {
        // A new form for each case keeps one mistake from hiding behind the one before it.
        Form form = filledForm();
        form.fields[field] = text;
        EXPECT_THROW(form.readCampaign(), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace brannoc
