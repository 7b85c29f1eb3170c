#include "platform/net/Network.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

class CountedTransfer final : public Transfer {
public:
    explicit CountedTransfer(int pollsToEnd) : _pollsToEnd(pollsToEnd) {}

    bool poll() override {
        _result.body += "x";
        return static_cast<int>(_result.body.size()) >= _pollsToEnd;
    }

private:
    int _pollsToEnd;
};

// An exchange asked for before what it needs is ready neither starts nor holds up its poller; once it is, the exchange
// starts at the next poll, and its result is the exchange's.
TEST(NetworkTest, AnExchangeStartsOnceWhatItNeedsIsReady) {
    std::promise<void> opened;
    int starts = 0;
    const std::unique_ptr<Transfer> transfer = startWhenReady(opened.get_future().share(), [&] {
        ++starts;
        return std::make_unique<CountedTransfer>(2);
    });
    EXPECT_FALSE(transfer->poll());
    EXPECT_FALSE(transfer->poll());
    EXPECT_EQ(starts, 0);

    opened.set_value();
    EXPECT_FALSE(transfer->poll());
    EXPECT_TRUE(transfer->poll());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(transfer->result().body, "xx");
}

}  // namespace
}  // namespace brannoc
