#pragma once
// The event loop used when no UI toolkit has installed its own: a queue of
// posted tasks and a set of timers guarded by one mutex, and Run waiting on
// a condition variable until the next timer is due or a post wakes it. The
// "UI thread" is whichever thread calls Run. Tasks run with the lock
// released, so they may post, start or stop timers, or run the loop again.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

#include "platform/html/services/EventLoop.h"

namespace html {

class DefaultEventLoop final : public EventLoop {
  public:
    void Post(Task task) override;
    TimerId StartTimer(uint32_t ms, bool repeat, Task task) override;
    void StopTimer(TimerId id) override;
    bool Run(uint32_t ms, const std::function<bool()>& done = nullptr) override;

  private:
    using Clock = std::chrono::steady_clock;
    struct Timer {
        Clock::time_point due;
        Clock::duration interval;
        bool repeat;
        uint64_t order;  // timers due at the same moment run in the order they were started
        Task task;
    };
    // Takes the next piece of work ready at `now` (tasks: posted before
    // number `lastTask`), or lowers *wake to when a timer is next due.
    bool TakeReady(Clock::time_point now, uint64_t lastTask, Task* task, Clock::time_point* wake);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<uint64_t, Task>> tasks_;  // in post order, numbered
    uint64_t posted_ = 0;
    std::map<TimerId, Timer> timers_;
    TimerId nextTimer_ = 1;
    uint64_t nextOrder_ = 0;
};

}  // namespace html
