// The purchase's code at both ends, the client's coordinator and traffic and the server's purchases, speaks the wire
// only through the protocol: none of its quoted texts is a name that the protocol's sources spell out. The client's
// journal of purchases is left out: it is a file of the client's own, with its own closed set and keys, which the
// wire never carries.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Files.h"

namespace brannoc {
namespace {

const std::filesystem::path SOURCES = GAME_SOURCE_DIR;

/// A quoted text that can be a name on the wire: no sentence, no log line, no digits alone.
bool isName(const std::string& text) {
    static const std::regex name(R"re([A-Za-z][A-Za-z0-9_.-]+)re");
    return std::regex_match(text, name);
}

/// The names quoted in a source, its includes left out. A text of several snake-case names, as the protocol writes its
/// lists of alternatives, gives each of them.
std::set<std::string> quotedNames(const std::filesystem::path& file) {
    static const std::regex include(R"re(\n#include [^\n]*)re");
    static const std::regex quoted(R"re("((?:[^"\\\n]|\\.)*)")re");
    static const std::regex list(R"re([a-z][a-z0-9_]*( [a-z][a-z0-9_]*)+)re");
    static const std::regex part(R"re([^ ]+)re");
    const std::string text = std::regex_replace("\n" + readFile(file.string()), include, "\n");
    std::set<std::string> names;
    for (std::sregex_iterator match(text.begin(), text.end(), quoted), end; match != end; ++match) {
        const std::string found = (*match)[1];
        if (isName(found)) {
            names.insert(found);
        } else if (std::regex_match(found, list) && found.find('_') != std::string::npos) {
            for (std::sregex_iterator each(found.begin(), found.end(), part), last; each != last; ++each)
                names.insert(each->str());
        }
    }
    return names;
}

/// What the protocol spells out: its constants' texts and the wire names of its closed sets.
std::set<std::string> protocolNames() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SOURCES / "protocol"))
        names.merge(quotedNames(entry.path()));
    return names;
}

const std::vector<std::filesystem::path> PURCHASE_CODE{
    "client/manager/billing/PurchaseCoordinator.h",
    "client/manager/billing/PurchaseCoordinator.cpp",
    "client/manager/billing/PurchaseRecoveryPolicy.h",
    "client/manager/billing/PurchaseRecoveryPolicy.cpp",
    "client/server/traffic/ShopAnswers.h",
    "client/server/traffic/ShopTraffic.h",
    "client/server/traffic/ShopTraffic.cpp",
    "localserver/shop/Purchases.h",
    "localserver/shop/Purchases.cpp",
};

TEST(PurchaseWireWordsTest, ThePurchaseCodeQuotesNoWordOfTheProtocol) {
    const std::set<std::string> names = protocolNames();
    ASSERT_TRUE(names.contains("prepare") && names.contains("needs_resolution") && names.contains("quote_expired"))
        << "the protocol's purchase words are no longer read from its sources";
    for (const std::filesystem::path& file : PURCHASE_CODE) {
        ASSERT_TRUE(std::filesystem::exists(SOURCES / file)) << file << " has moved: name its new place here";
        for (const std::string& name : quotedNames(SOURCES / file))
            EXPECT_FALSE(names.contains(name)) << file.string() << " quotes the protocol's \"" << name << "\"";
    }
}

}  // namespace
}  // namespace brannoc
