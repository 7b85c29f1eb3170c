/*
 * Checks how objects, listeners, timers and the loop behave when something ends in the middle of a
 * call. Nodes form a chain through which events rise from child to parent, and a shared log
 * records what ran and in which order. Most tests set up listeners or timers on an owner, set one
 * thing off, then tick or advance the loop and compare the log.
 */
#include "platform/core/Object.h"
#include "platform/core/Text.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

constexpr EventType<int> PING{"ping"};

// A node holds its child strongly and its parent weakly, so the two never keep each other alive.
// Disposing a node disposes its child too, and so the whole chain below it.
class Node : public Object {
public:
    void onPing(int amount) { total += amount; }

    Weak<Node> parent;
    Ref<Node> child;
    int total = 0;

private:
    // Tells bubble() where to go next; once the parent has ended the weak reference gives null.
    EventDispatcher* eventParent() const override { return parent; }
    void releaseResources() override { child.disposeAndReset(); }
};

class Lifetime : public testing::Test, public TestRuntime {
protected:
    Owner owner;
    std::string log;
};

TEST_F(Lifetime, ListenersRunInOrderOverASnapshotAndShareThePayload) {
    EventDispatcher source;
    Subscription second;
    // This listener changes the payload through its reference, from 4 to 5, cancels the next
    // listener and adds a new one. The cancelled one must not run although the dispatch has begun,
    // and the new one must wait for a later dispatch.
    owner.listen(source, PING, [&](int& amount) {
        amount += 1;
        second.cancel();
        owner.listen(source, PING, [&] { log += "late"; });
    });
    second = owner.listen(source, PING, [&] { log += "removed"; });
    const auto node = make<Node>();
    node->listen(source, PING, &Node::onPing);
    // The same method registered twice on the same event is heard once, so the total is 5 and not
    // 10.
    node->listen(source, PING, &Node::onPing);

    source.dispatch(PING, 4);
    EXPECT_EQ(node->total, 5);
    EXPECT_EQ(log, "");
}

TEST_F(Lifetime, AnEventIsItsConstantNotItsNameAndPayload) {
    static constexpr EventType<int> NAMESAKE{"ping"};
    EventDispatcher source;
    owner.listen(source, PING, [&](int amount) { log += concat("ping", amount); });
    owner.listen(source, NAMESAKE, [&](int amount) { log += concat("namesake", amount); });
    source.dispatch(NAMESAKE, 1);
    source.removeListeners(NAMESAKE);
    EXPECT_FALSE(source.hasListeners(NAMESAKE));
    EXPECT_TRUE(source.hasListeners(PING));
    source.dispatch(PING, 2);
    EXPECT_EQ(log, "namesake1ping2");
}

TEST_F(Lifetime, ADispatcherMayBeDeletedByItsOwnListener) {
    auto source = std::make_unique<EventDispatcher>();
    // The listener destroys the dispatcher that holds it and then reads its own captured text, so
    // the running callback must be kept alive until it returns.
    source->listen(*source, PING, [&, word = std::string(40, 'x')] {
        source.reset();
        log = word;
    });
    owner.listen(*source, PING, [&] { log = "too late"; });
    source->dispatch(PING, 1);
    EXPECT_EQ(log.size(), 40U);
}

TEST_F(Lifetime, AParentDisposedByItsChildsEventIsSkippedAndFreedAfterTheTurn) {
    const auto root = make<Node>();
    // Counted with only the root alive; the two nodes made below must be gone again by the end.
    const auto before = Object::liveCount();
    root->child = make<Node>();
    Node& middle = *root->child;
    middle.parent = root;
    middle.child = make<Node>();
    Node& leaf = *middle.child;
    leaf.parent = &middle;
    const Weak<Node> watcher = &leaf;
    root->listen(*root, PING, &Node::onPing);
    middle.listen(middle, PING, &Node::onPing);
    middle.after(0, [&] { log += "timer"; });
    // Disposing the root's child ends the middle node and, through it, this leaf, while the leaf's
    // event is still rising.
    leaf.listen(leaf, PING, [&] { root->child.disposeAndReset(); });

    // The event skips the disposed middle node and still reaches the root, which adds 3.
    // References to the ended nodes stay usable until the tick frees them, though the weak one is
    // empty at once.
    leaf.bubble(PING, 3);
    EXPECT_EQ(root->total, 3);
    EXPECT_EQ(middle.total, 0);
    EXPECT_FALSE(watcher);
    tick();
    EXPECT_EQ(log, "");
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(Lifetime, AnObjectMayEndInItsOwnRepeatingTimer) {
    auto node = make<Node>();
    node->every(100, [&] {
        node.disposeAndReset();
        log += "once";
    });
    advance(500);
    EXPECT_EQ(log, "once");
}

TEST_F(Lifetime, OnlyTheAnimationClockPausesAndIsPurged) {
    owner.after(100, [&] { log += "timer "; });
    // Due after 50 ms, but its clock stands still while frames are paused. The purge then drops
    // the call and runs the last callback in its place, whereas the plain timer fires during the
    // pause.
    owner.delayCall(
        0.05, [&] { log += "call "; }, [&] { log += "purged"; });
    loop().setFramesPaused(true);
    advance(100);
    loop().setFramesPaused(false);
    loop().animations().purge();
    advance(100);
    EXPECT_EQ(log, "timer purged");
}

TEST_F(Lifetime, ATurnBetweenFramesHandlesWhatHasComeButMakesNoFrame) {
    owner.listen(loop(), LOOP_TURN, [&] { log += "turn "; });
    owner.listen(loop(), ENTER_FRAME, [&](double) { log += "frame "; });
    owner.delayCall(0, [&] { log += "animation "; });
    loop().post(owner, [&] { log += "task "; });
    owner.after(0, [&] { log += "timer "; });
    const std::int64_t frames = loop().frameCount();
    loop().turnBetweenFrames();
    // Posted tasks come first, then the turn's event, then timers. The animation and the frame
    // event wait for the full tick, which runs them in that order.
    EXPECT_EQ(log, "task turn timer ");
    EXPECT_EQ(loop().frameCount(), frames);
    tick();
    EXPECT_EQ(log, "task turn timer turn animation frame ");
}

TEST_F(Lifetime, TheLoopGoesOnAfterAThrow) {
    owner.after(0, [] { throw std::runtime_error("boom"); });
    owner.after(0, [&] { log = "next"; });
    tick();
    EXPECT_EQ(takeUncaughtErrors(), std::vector<std::string>{"boom"});
    EXPECT_EQ(log, "next");
}

TEST(BackgroundWork, AnswersOnTheLoopUnlessItsOwnerEnded) {
    const SystemClock clock;
    Runtime runtime({}, clock, 1);
    std::string answers;
    const auto note = [&](const std::string& error) { answers += error; };
    loop().runInBackground(
        Owner(), [] { throw std::runtime_error("orphan"); }, note);
    loop().runInBackground(
        runtime, [] { throw std::runtime_error("failed"); }, note);
    while (answers.empty()) {
        loop().tick();
    }
    EXPECT_EQ(answers, "failed");
}

}  // namespace
}  // namespace brannoc
