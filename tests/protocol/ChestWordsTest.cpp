#include "protocol/Chests.h"

#include <gtest/gtest.h>

namespace brannoc {

// Stored chest lists and the other end speak these names, so they are pinned one by one.
TEST(ChestWordsTest, EachStateReadsBackFromItsName) {
    for (const auto& [state, name] : {std::pair{ChestState::Received, "Received"},
                                      {ChestState::Unlocking, "Unlocking"},
                                      {ChestState::Ready, "Ready"},
                                      {ChestState::Opened, "Opened"}}) {
        EXPECT_EQ(wireName(state), name);
        EXPECT_EQ(readChestState(name), state) << name;
    }
}

// A state that the table lacks, in another case, or none, is a chest of unknown state, as it always was.
TEST(ChestWordsTest, AnyOtherNameIsUnknown) {
    for (const std::string_view name : {"", "ready", " Ready", "Locked"})
        EXPECT_EQ(readChestState(name), ChestState::Unknown) << name;
}

}  // namespace brannoc
