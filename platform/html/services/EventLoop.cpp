#include "platform/html/services/EventLoop.h"

#include <atomic>

#include "platform/html/services/DefaultEventLoop.h"

namespace html {
namespace {

std::atomic<EventLoop*> installed{nullptr};

EventLoop& DefaultLoop() {
    // Never destroyed: worker threads may still post to it while the process exits.
    static EventLoop* loop = new DefaultEventLoop();
    return *loop;
}

}  // namespace

EventLoop& EventLoop::Current() {
    EventLoop* loop = installed.load(std::memory_order_acquire);
    return loop ? *loop : DefaultLoop();
}

void EventLoop::Install(EventLoop* loop) {
    installed.store(loop, std::memory_order_release);
}

}  // namespace html
