#include "client/util/ClientErrorDiagnostics.h"

#include "platform/core/Text.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc::ClientErrorDiagnostics {

TEST(ClientErrorDiagnostics, KeepsOnlyTheNewestHistory) {
    const TestRuntime game;
    for (int i = 1; i <= 25; ++i) {
        mark(concat("point", i));
        command(concat("cmd", i), std::vector(20, std::string(70, 'k')));
    }
    const Value state = snapshot();
    EXPECT_EQ(state["steps"].size(), 24u);
    EXPECT_EQ(state["steps"][0]["point"].asText(), "point2");
    EXPECT_EQ(state["commands"][0]["command"].asText(), "cmd20");
    EXPECT_EQ(state["commands"][0]["keys"].asTexts(), std::vector(12, std::string(64, 'k')));
    EXPECT_TRUE(state["initializationFailure"].isNull());
}

TEST(ClientErrorDiagnostics, AnErrorThrownOnKeepsItsRecord) {
    TestRuntime game;
    mark("Menu.init");
    const UncaughtError error{"runtime_error", "Error # or Error #1009: no texture"};
    ErrorRecord first;
    try {
        throw std::runtime_error(error.message);
    } catch (...) {
        first = captureCurrent("Root.scene.init", true);
    }
    EXPECT_EQ(first.errorId, concat(wallMs(), "-1"));
    EXPECT_EQ(first.code, 1009);
    EXPECT_EQ(first.point, "Menu.init");

    game.advance(400);
    EXPECT_EQ(capture(error, "Main").errorId, first.errorId);
    game.advance(700);
    EXPECT_EQ(capture(error, "Main").previousErrorId, first.errorId);
    game.advance(5100);
    EXPECT_FALSE(capture(error, "Main").previousErrorId);
    EXPECT_EQ(snapshot()["initializationFailure"]["errorId"].asText(), first.errorId);
}

}  // namespace brannoc::ClientErrorDiagnostics
