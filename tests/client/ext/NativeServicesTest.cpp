/*
 * Feeds statuses, as a native extension would post them, to the wrappers of two services and
 * checks the events that come out. translate() listens, posts and ticks, and a describe function
 * turns the answer into text, so that a whole event is compared as one string. The wrappers differ
 * on a level that cannot be read: WiseTrack turns it into its error event, while AppMetrica keeps
 * the event that the code names.
 */
#include "client/ext/AppMetrica.h"
#include "client/ext/WiseTrack.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/host/ExtensionHost.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

class NativeServices : public testing::Test, public TestRuntime {
protected:
    // Done before a test asks for a service, as translate() expects isSupported() to be true.
    NativeServices() { runtime().device().pretendToBeAndroid(); }

    /// Posts a status to the service's extension and gives what its wrapper made of it, one line each event.
    template <typename Service, typename News, std::size_t COUNT>
    std::vector<std::string> translate(Service& service, const EventType<News>* const (&types)[COUNT], std::string code,
                                       std::string level, std::string (*describe)(const News&)) {
        // Declared before ears and so destroyed after it: the listeners write into heard by
        // reference, and must be gone before the next call, which has a list of its own.
        std::vector<std::string> heard;
        Owner ears;
        for (const auto* type : types) {
            // type is captured by value, since the loop has moved on by the time an event comes.
            ears.listen(service, *type, [&heard, type, describe](const News& news) {
                heard.push_back(concat(type->name, " ", describe(news)));
            });
        }
        EXPECT_TRUE(service.isSupported());
        ExtensionHost::instance().context(Service::EXTENSION_ID)->postStatus(std::move(code), std::move(level));
        tick();
        return heard;
    }
};

// The brackets make an empty text visible, as []. This is a plain function because translate()
// deduces News from its pointer type, which a lambda would not match.
std::string describeAttribution(const WiseTrackAnswer& answer) {
    return concat(answer.success, " [", answer.operation, "] [", answer.requestId, "] ", answer.sdkInitialized, " ",
                  answer.sdkEnabled, " [", answer.store, "]");
}

std::string describeAnalytics(const AppMetricaNews& news) {
    // The document is compared as toJson() writes it, so the order of its members counts in the
    // expected text.
    return concat(news.success, " [", news.deeplink, "] ", toJson(news.document));
}

TEST_F(NativeServices, AttributionStatusesAreReadOnceIntoAnswers) {
    using namespace WiseTrackEvent;
    // Listening to all three shows an event of the wrong type by its name. As one line is
    // expected, silence fails, and so does a second event.
    constexpr const EventType<WiseTrackAnswer>* TYPES[] = {&INITIALIZED, &RESULT, &ERROR};
    const struct {
        const char* code;
        const char* level;
        const char* heard;
    } CASES[] = {
        {"result",
         R"({"success":true,"operation":"startTracking","requestId":"r1",)"
         R"("data":{"sdkInitialized":true,"sdkEnabled":true,"store":"myket"}})",
         "wiseTrackResult true [startTracking] [r1] true true [myket]"},
        // Only the boolean true and texts count: a look-alike reads as a failure that names nothing.
        {"initialized", R"({"success":"true","operation":7,"requestId":null,"data":{"sdkInitialized":1,"store":3}})",
         "wiseTrackInitialized false [] [] false false []"},
        {"initialized", R"({"success":true,"data":{"sdkInitialized":true,"sdkEnabled":true}})",
         "wiseTrackInitialized true [] [] true true []"},
        {"result", "", "wiseTrackError false [] [] false false []"},
        {"initialized", "not a document", "wiseTrackError false [] [] false false []"},
        {"failed", R"({"success":false,"operation":"initialize"})",
         "wiseTrackError false [initialize] [] false false []"},
    };
    for (const auto& [code, level, heard] : CASES) {
        EXPECT_EQ(translate(WiseTrack::instance(), TYPES, code, level, describeAttribution),
                  std::vector<std::string>{heard})
            << code << " " << level;
    }
}

// An empty level gives the empty document {}, and unreadable text is put under "raw" in a document
// made for it; both read as failures. An unknown code becomes the error event, with its document
// unchanged.
TEST_F(NativeServices, AnalyticsStatusesKeepTheirWholeDocumentBesideTheDeepLink) {
    using namespace AppMetricaEvent;
    constexpr const EventType<AppMetricaNews>* TYPES[] = {&ACTIVATED, &DEFERRED_DEEPLINK, &STARTUP_PARAMS, &ERROR};
    const struct {
        const char* code;
        const char* level;
        const char* heard;
    } CASES[] = {
        {"deferredDeeplink", R"({"success":true,"requestId":"startup","data":{"deeplink":"brannoc://attribution/a"}})",
         R"(appMetricaDeferredDeeplink true [brannoc://attribution/a] )"
         R"({"success":true,"requestId":"startup","data":{"deeplink":"brannoc://attribution/a"}})"},
        {"startupParams", "", "appMetricaStartupParams false [] {}"},
        {"activated", "not a document",
         R"(appMetricaActivated false [] {"schemaVersion":1,"success":false,"raw":"not a document"})"},
        {"anything else", R"({"success":false,"error":{"code":"E"}})",
         R"(appMetricaError false [] {"success":false,"error":{"code":"E"}})"},
    };
    for (const auto& [code, level, heard] : CASES) {
        EXPECT_EQ(translate(AppMetrica::instance(), TYPES, code, level, describeAnalytics),
                  std::vector<std::string>{heard})
            << code << " " << level;
    }
}

}  // namespace
}  // namespace brannoc
