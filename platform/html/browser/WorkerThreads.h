#pragma once
// The threads the browser fetches on. Each is detached, so the UI thread
// never waits for one (a cancelled fetch finishes on its own), but it is
// counted: while any runs the module counts a live object, so it is not
// unloaded under a running thread, and at exit the process cancels them and
// waits (a few seconds at most) before its libraries are torn down.
#include <atomic>
#include <functional>
#include <memory>

namespace html {

class WorkerThreads {
  public:
    // Runs `work` on a new thread; `cancel` is set when the process exits.
    // False when no thread could be made (then `work` never runs).
    static bool Start(std::function<void()> work, std::shared_ptr<std::atomic<bool>> cancel);
    static size_t Running();
};

}  // namespace html
