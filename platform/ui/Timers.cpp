/*
 * Keeps one QTimer per identifier in a set that hangs under the window's widget. SetTimer creates
 * the set on first use, while KillTimer only looks for one. Each tick looks the window's handle up
 * again, then calls the procedure or sends WM_TIMER.
 */
#include "platform/ui/Timers.h"

#include <QObject>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <map>

#include "platform/base/Tick.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"

namespace {

// A window's timers, a child of the window so they stop and go with it.
class TimerSet : public QObject {
  public:
    explicit TimerSet(QWidget* window) : QObject(window), window_(window) {
        setObjectName("curat_timers");
    }

    void Set(UINT_PTR id, UINT elapse, TIMERPROC proc) {
        QTimer*& timer = timers_[id];
        if (!timer) timer = new QTimer(this);
        // The old connection holds the earlier procedure; left in place, a timer set again would
        // report each tick twice.
        timer->disconnect();
        QObject::connect(timer, &QTimer::timeout, this, [this, id, proc] {
            HWND hwnd = ui::HwndOf(window_);
            if (proc)
                proc(hwnd, WM_TIMER, id, ::GetTickCount());
            else
                SendMessage(hwnd, WM_TIMER, id, 0);
        });
        timer->start(static_cast<int>(elapse));
    }

    bool Kill(UINT_PTR id) {
        auto it = timers_.find(id);
        if (it == timers_.end()) return false;
        delete it->second;
        timers_.erase(it);
        return true;
    }

  private:
    QWidget* window_;
    std::map<UINT_PTR, QTimer*> timers_;
};

TimerSet* TimersOf(QWidget* window, bool make) {
    // TimerSet has no Q_OBJECT, so the search sees a plain QObject and the name is what picks out
    // the right child.
    auto* set = window->findChild<TimerSet*>("curat_timers", Qt::FindDirectChildrenOnly);
    return set || !make ? set : new TimerSet(window);
}

}  // namespace

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    QWidget* window = ui::WidgetOf(hwnd);
    if (!window) return 0;
    // The upper bound is the largest int, so the cast in Set stays positive; a request of 0
    // becomes 10.
    elapse = std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, 0x7FFFFFFF);
    TimersOf(window, true)->Set(id, elapse, proc);
    return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    QWidget* window = ui::WidgetOf(hwnd);
    if (!window) return FALSE;
    TimerSet* set = TimersOf(window, false);
    return set && set->Kill(id);
}
