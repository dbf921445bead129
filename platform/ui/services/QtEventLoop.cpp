#include "platform/ui/services/QtEventLoop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

namespace ui {

QtEventLoop::QtEventLoop() : receiver_(new QObject) {}

QtEventLoop::~QtEventLoop() {
    delete receiver_;
}

void QtEventLoop::Post(Task task) {
    QMetaObject::invokeMethod(
        receiver_, [task = std::move(task)] { task(); }, Qt::QueuedConnection);
}

html::EventLoop::TimerId QtEventLoop::StartTimer(uint32_t ms, bool repeat, Task task) {
    TimerId id = next_++;
    if (next_ == 0) next_ = 1;
    auto* timer = new QTimer(receiver_);
    timer->setSingleShot(!repeat);
    QObject::connect(timer, &QTimer::timeout, receiver_, [this, id] { Fire(id); });
    timers_[id] = Timer{timer, repeat, std::move(task)};
    timer->start(static_cast<int>(std::min<uint32_t>(ms, 0x7FFFFFFF)));
    return id;
}

void QtEventLoop::Fire(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    // A copy: the task may stop its own timer, which drops the stored one.
    Task task = it->second.task;
    if (!it->second.repeat) StopTimer(id);
    task();
}

void QtEventLoop::StopTimer(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second.timer->stop();
    it->second.timer->deleteLater();  // it may be the one whose signal is running
    timers_.erase(it);
}

bool QtEventLoop::Run(uint32_t ms, const std::function<bool()>& done) {
    if (done && done()) return true;
    if (ms == 0) {
        QCoreApplication::processEvents();
        return done && done();
    }
    QElapsedTimer clock;
    clock.start();
    // Wakes the wait below at the deadline when nothing else comes. A timer
    // may fire a little early: it is started again for what is left, or the
    // wait would have nothing to wake it.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QEventLoop loop;
    for (qint64 left = ms; left > 0; left = static_cast<qint64>(ms) - clock.elapsed()) {
        if (!deadline.isActive())
            deadline.start(static_cast<int>(std::min<qint64>(left, 0x7FFFFFFF)));
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (done && done()) return true;
    }
    return false;
}

}  // namespace ui
