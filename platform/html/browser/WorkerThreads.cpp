/*
 * Runs work on detached threads and keeps one process-wide count of those still running. Start
 * records the cancel flag and raises both this count and the module's object count before making
 * the thread, which lowers them when its work is done. At exit the registry's destructor sets the
 * flags still alive and waits up to five seconds for zero.
 */
#include "platform/html/browser/WorkerThreads.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/com/Module.h"

namespace html {
namespace {

class Registry {
  public:
    ~Registry() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (auto& weak : cancels_)
            if (auto c = weak.lock()) *c = true;
        done_.wait_for(lock, std::chrono::seconds(5), [&] { return running_ == 0; });
    }
    void Started(const std::shared_ptr<std::atomic<bool>>& cancel) {
        std::lock_guard<std::mutex> lock(mutex_);
        ++running_;
        // Drops flags whose owners are gone, so the list does not grow with each start.
        std::erase_if(cancels_, [](const auto& w) { return w.expired(); });
        cancels_.push_back(cancel);
    }
    void Finished() {
        std::lock_guard<std::mutex> lock(mutex_);
        --running_;
        // Notified under the lock, so the waiting destructor cannot resume and destroy the
        // condition variable during this call.
        done_.notify_all();
    }
    size_t running() {
        std::lock_guard<std::mutex> lock(mutex_);
        return running_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    size_t running_ = 0;
    std::vector<std::weak_ptr<std::atomic<bool>>> cancels_;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

bool WorkerThreads::Start(std::function<void()> work, std::shared_ptr<std::atomic<bool>> cancel) {
    Registry& r = TheRegistry();
    r.Started(cancel);
    com::module::ObjectCreated();
    try {
        std::thread([work = std::move(work), &r]() mutable {
            work();
            work = nullptr;  // what the work held goes before the process may exit
            r.Finished();
            com::module::ObjectDestroyed();
        }).detach();
    } catch (const std::system_error&) {
        // No thread exists to lower the two counts, so it happens here.
        r.Finished();
        com::module::ObjectDestroyed();
        return false;
    }
    return true;
}

size_t WorkerThreads::Running() {
    return TheRegistry().running();
}

}  // namespace html
