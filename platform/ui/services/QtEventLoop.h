#pragma once
// The engine's event loop on Qt's: posted tasks become queued calls to an
// object living on the UI thread (so any thread may post, and tasks run in
// the order posted), timers are QTimers, and Run runs Qt's loop. Installed
// once the application object exists; it lives as long as the process,
// since worker threads may still post to it while the process ends.
#include <QObject>
#include <map>

#include "platform/html/services/EventLoop.h"

class QTimer;

namespace ui {

class QtEventLoop final : public html::EventLoop {
  public:
    QtEventLoop();
    ~QtEventLoop() override;

    void Post(Task task) override;
    TimerId StartTimer(uint32_t ms, bool repeat, Task task) override;
    void StopTimer(TimerId id) override;
    bool Run(uint32_t ms, const std::function<bool()>& done = nullptr) override;

  private:
    struct Timer {
        QTimer* timer;
        bool repeat;
        Task task;
    };
    void Fire(TimerId id);

    QObject* receiver_;
    std::map<TimerId, Timer> timers_;
    TimerId next_ = 1;
};

}  // namespace ui
