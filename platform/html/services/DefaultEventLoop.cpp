/*
 * Run asks TakeReady for one piece of work under the lock, releases the lock, runs it and starts
 * over. Posted tasks carry rising numbers, which let Run tell what was queued before it began;
 * timers carry a rising order that settles ties.
 */
#include "platform/html/services/DefaultEventLoop.h"

#include <algorithm>

namespace html {

void DefaultEventLoop::Post(Task task) {
    if (!task) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.emplace_back(posted_++, std::move(task));
    }
    wake_.notify_all();
}

EventLoop::TimerId DefaultEventLoop::StartTimer(uint32_t ms, bool repeat, Task task) {
    std::lock_guard<std::mutex> lock(mutex_);
    TimerId id = nextTimer_++;
    // The counter has wrapped round; 0 is never a timer's identifier.
    if (nextTimer_ == 0) nextTimer_ = 1;
    auto interval = std::chrono::milliseconds(ms);
    timers_[id] = Timer{Clock::now() + interval, interval, repeat, nextOrder_++, std::move(task)};
    return id;
}

void DefaultEventLoop::StopTimer(TimerId id) {
    std::lock_guard<std::mutex> lock(mutex_);
    timers_.erase(id);
}

// The caller holds mutex_. Eligible tasks go first, so a due timer waits until none is left.
bool DefaultEventLoop::TakeReady(Clock::time_point now, uint64_t lastTask, Task* task,
                                 Clock::time_point* wake) {
    if (!tasks_.empty() && tasks_.front().first < lastTask) {
        *task = std::move(tasks_.front().second);
        tasks_.pop_front();
        return true;
    }
    auto first = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
        if (first == timers_.end() || it->second.due < first->second.due ||
            (it->second.due == first->second.due && it->second.order < first->second.order))
            first = it;
    if (first == timers_.end()) return false;
    Timer& t = first->second;
    if (t.due > now) {
        *wake = std::min(*wake, t.due);
        return false;
    }
    *task = t.task;  // a copy: the task may stop (and so destroy) its own timer
    if (t.repeat) {
        // A repeating timer keeps its rhythm; one that fell behind runs once
        // and starts again from now, so it cannot hog the loop.
        t.due += t.interval;
        // With a 10 ms interval, a timer due at 100 and taken at 104 is next due at 110; taken at
        // 125 it moves to 135. The 1 ms floor keeps a zero interval from being due again at the
        // same `now`, which would trap a Run with ms 0.
        if (t.due <= now)
            t.due = now + std::max<Clock::duration>(t.interval, std::chrono::milliseconds(1));
        t.order = nextOrder_++;
    } else {
        // Gone before its task runs, so stopping it from there does nothing.
        timers_.erase(first);
    }
    return true;
}

bool DefaultEventLoop::Run(uint32_t ms, const std::function<bool()>& done) {
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::milliseconds(ms);
    uint64_t lastTask;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // After three posts this is 3: tasks 0 to 2 qualify, and one posted during the call gets 3
        // and stays queued.
        lastTask = posted_;
    }
    for (;;) {
        if (done && done()) return true;
        Task task;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            for (;;) {
                Clock::time_point wake = end;
                if (ms == 0) {
                    // Only what was ready on entry, so a task that posts
                    // itself again cannot keep this call going.
                    if (TakeReady(start, lastTask, &task, &wake)) break;
                    return false;
                }
                Clock::time_point now = Clock::now();
                // Tested before taking work, so whatever is still queued at the deadline is left
                // for the next Run.
                if (now >= end) return false;
                if (TakeReady(now, UINT64_MAX, &task, &wake)) break;
                // A wake-up only looks for work again; `done` is not asked until a task has run.
                wake_.wait_until(lock, wake);
            }
        }
        task();
    }
}

}  // namespace html
