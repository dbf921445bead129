#pragma once
// The engine's way onto the user-interface thread. Work finished elsewhere
// (a network fetch on its worker thread) is posted here and runs on the UI
// thread; events that must come after the call that caused them has
// returned (navigation events) are posted too. Timers run on the UI thread.
//
// The engine posts to EventLoop::Current(): the loop the UI layer installs
// (one over its toolkit's event loop), or else a default that needs no
// toolkit, which runs only while someone calls Run (curat-engine scripts
// pump it). Tasks and timers run only inside Run (or the toolkit's loop),
// never inside Post, so a caller never sees its own callback re-enter it.
//
//   EventLoop& loop = EventLoop::Current();          // on the UI thread
//   std::thread([&loop] { ...; loop.Post([] { ... on the UI thread ... }); }).detach();
//   loop.Run(5000, [&] { return finished; });
#include <cstdint>
#include <functional>

namespace html {

class EventLoop {
  public:
    using Task = std::function<void()>;
    using TimerId = uint32_t;

    virtual ~EventLoop() = default;

    // Any thread. `task` runs on the UI thread after every task posted
    // before it.
    virtual void Post(Task task) = 0;
    // UI thread. Runs `task` once `ms` milliseconds from now (every `ms`
    // when `repeat`). Never returns 0.
    virtual TimerId StartTimer(uint32_t ms, bool repeat, Task task) = 0;
    // UI thread. Unknown or finished timers are ignored; a timer may stop
    // itself from its own task.
    virtual void StopTimer(TimerId id) = 0;
    // UI thread. Runs posted tasks and due timers, waiting for more, until
    // `done` (checked before the first task and after each) is true or `ms`
    // milliseconds have passed; with ms 0 it runs only what is ready now.
    // Calls may nest (a task may run the loop). True when `done` ended it.
    virtual bool Run(uint32_t ms, const std::function<bool()>& done = nullptr) = 0;

    // The installed loop, else the process's default loop.
    static EventLoop& Current();
    // Makes `loop` current (it is not owned and must outlive its use: work
    // already posted elsewhere stays there); null restores the default.
    static void Install(EventLoop* loop);
};

}  // namespace html
