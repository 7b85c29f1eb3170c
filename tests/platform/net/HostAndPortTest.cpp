/*
 * Checks that parseHostAndPort splits a text into a host and an optional port, and gives nothing
 * for a malformed one.
 */
#include "platform/net/HostAndPort.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// Brackets are not part of the host. Several colons without brackets are all address, so "::1" has
// no port while "[::1]:9933" has 9933.
TEST(HostAndPort, ReadsAHostWithOrWithoutItsPort) {
    const struct {
        const char* text;
        const char* host;
        std::optional<int> port;
    } cases[] = {
        {"127.0.0.58", "127.0.0.58", {}},
        {"127.0.0.58:40558", "127.0.0.58", 40558},
        {"game.example:1", "game.example", 1},
        {"my_box-2:65535", "my_box-2", 65535},
        {"[::1]:9933", "::1", 9933},
        {"[fe80::1%eth0]:9933", "fe80::1%eth0", 9933},
        {"[::1]", "::1", {}},
        {"::1", "::1", {}},
        {"2001:db8::7", "2001:db8::7", {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        const std::optional<HostAndPort> parsed = parseHostAndPort(row.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->host, row.host);
        EXPECT_EQ(parsed->port, row.port);
    }
}

// Ports run from 1 to 65535; 99999999999 is too large for an int and must not wrap round into that
// range. Brackets may hold only an IPv6 address.
TEST(HostAndPort, RefusesWhatIsNoAddress) {
    for (const char* text : {"", ":9933", "host:", "host:port", "host:0", "host:65536", "host:99999999999", "host:+80",
                             "host:80 ", "host:80:81", "[::1]:", "[::1", "[::1]9933", "[]:9933", "[game.example]:9933",
                             "http://game.example", "game.example/path", "game example", "1::2::3"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseHostAndPort(text));
    }
}

}  // namespace
}  // namespace brannoc
