/*
 * Checks which links InboxLinkUtil lets through, given either as an InboxLink or as the Value that
 * an operator writes. A link that passes loses only the blanks around its address and label; one
 * that does not is answered with std::invalid_argument.
 */
#include "client/util/InboxLinkUtil.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

InboxLink normalize(const std::string& url, const std::string& label = "") {
    return InboxLinkUtil::normalize(InboxLink{url, label});
}

TEST(InboxLinkUtil, AcceptsPlainHttpsAddressesAndOnlyTrimsThem) {
    // A null Value means no link and gives an empty result, while a Value of a wrong type throws.
    EXPECT_FALSE(InboxLinkUtil::normalize(Value()));
    // Capitals, the port's leading zeros and the escapes must come back as written.
    for (const char* url : {"https://example.com", "HTTPS://A-b.Example.com:00443/x?y=%2F#z", "https://10.0.0.1?q"}) {
        const InboxLink link = normalize(std::string(" \t") + url + "\n", " News ");
        EXPECT_EQ(link.url, url);
        EXPECT_EQ(link.label, "News");
    }
    // As the operator writes it.
    const auto written = InboxLinkUtil::normalize(Value::object({{"url", " https://example.com "}, {"label", "News"}}));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->url, "https://example.com");
    EXPECT_EQ(written->label, "News");
}

TEST(InboxLinkUtil, RefusesEverythingElse) {
    for (const char* url :
         {"", "http://example.com", "javascript:alert(1)", "https://", "https://bank.com@evil.com",
          "https://example.com:", "https://example.com:0", "https://example.com:65536", "https://a..b",
          "https://example.com.", "https://-a.com", "https://a_b.com", "https://[::1]/", "https://example.com/a b",
          "https://example.com/%zz", "https://example.com/%4", "https://example.com\\evil", "https://example.com/'",
          "https://exämple.com"})
        EXPECT_THROW(normalize(url), std::invalid_argument) << url;
    // A part of a host name may have 63 characters at most, and this one has 64.
    EXPECT_THROW(normalize("https://" + std::string(64, 'a') + ".com"), std::invalid_argument);
    // The address has 14 + 2048 = 2062 characters, which is over the limit.
    EXPECT_THROW(normalize("https://a.com/" + std::string(2048, 'a')), std::invalid_argument);
    EXPECT_THROW(normalize("https://a.com", "<b>"), std::invalid_argument);
    EXPECT_THROW(normalize("https://a.com", std::string(81, 'a')), std::invalid_argument);
    EXPECT_THROW(InboxLinkUtil::normalize(Value("https://a.com")), std::invalid_argument);
    EXPECT_THROW(InboxLinkUtil::normalize(Value::object({{"url", "https://a.com"}, {"label", 3}})),
                 std::invalid_argument);
}

}  // namespace
}  // namespace brannoc
