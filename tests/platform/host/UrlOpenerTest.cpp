/*
 * Checks that UrlOpener accepts web and market links, an upper-case scheme included, and refuses
 * paths, options, other schemes, empty text and a line break.
 */
#include "platform/host/UrlOpener.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

TEST(UrlOpener, OpensOnlyWebAndStoreLinks) {
    UrlOpener opener;
    for (const char* url : {"HTTPS://example.org/a", "http://example.org", "market://details?id=a"})
        EXPECT_TRUE(opener.open(url)) << url;
    for (const char* url :
         {"file:///etc/passwd", "/bin/sh", "--help", "", "http://a\nb", "mailto:a@b.c?attach=/etc/passwd"})
        EXPECT_FALSE(opener.open(url)) << url;
}

}  // namespace
}  // namespace brannoc
