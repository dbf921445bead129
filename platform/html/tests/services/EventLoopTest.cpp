#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/html/services/DefaultEventLoop.h"

namespace html {
namespace {

TEST(EventLoop, TasksRunInPostOrderOnlyInsideRunAndMayNest) {
    DefaultEventLoop loop;
    std::string seen;
    loop.Post([&] {
        seen += 'a';
        loop.Run(0);  // a nested run: 'b' was ready when it began, 'c' is posted later
        seen += '|';
    });
    loop.Post([&] {
        seen += 'b';
        loop.Post([&] { seen += 'c'; });
    });
    EXPECT_EQ(seen, "");  // nothing runs inside Post
    EXPECT_FALSE(loop.Run(0));
    EXPECT_EQ(seen, "ab|");
    EXPECT_FALSE(loop.Run(0));
    EXPECT_EQ(seen, "ab|c");
}

TEST(EventLoop, AWaitingRunWakesForAPostFromAnotherThreadAndStopsWhenDone) {
    DefaultEventLoop loop;
    std::atomic<bool> ran{false};
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        loop.Post([&] { ran = true; });
    });
    EXPECT_TRUE(loop.Run(10000, [&] { return ran.load(); }));
    worker.join();
    // Without work and without `done`, Run gives up when its time is over.
    EXPECT_FALSE(loop.Run(5));
}

TEST(EventLoop, TimersFireInDueOrderRepeatAndStop) {
    DefaultEventLoop loop;
    std::string seen;
    int ticks = 0;
    EventLoop::TimerId repeating = 0;
    repeating = loop.StartTimer(2, true, [&] {
        seen += 'r';
        if (++ticks == 3) loop.StopTimer(repeating);  // from its own task
    });
    loop.StartTimer(30, false, [&] { seen += 'L'; });
    EventLoop::TimerId never = loop.StartTimer(1, false, [&] { seen += 'X'; });
    loop.StopTimer(never);
    loop.StopTimer(12345);  // unknown: ignored
    EXPECT_NE(repeating, 0u);
    EXPECT_TRUE(loop.Run(10000, [&] { return seen.find('L') != std::string::npos; }));
    EXPECT_EQ(seen, "rrrL");
}

}  // namespace
}  // namespace html
