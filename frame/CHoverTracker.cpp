/*
 * Keeps one hover state for a window and its attached child, fed by a filter on the events of
 * both. MovedOver and Left update that state and call Apply only when hovering begins or ends, so
 * crossing between the two need not repaint. Events are passed on, not consumed.
 */
#include "frame/CHoverTracker.h"

#include <QEvent>
#include <QWidget>

CHoverTracker::CHoverTracker(QWidget* window, unsigned options)
    : QObject(window), window_(window), options_(options) {
    window_->setMouseTracking(true);
    window_->installEventFilter(this);
}

void CHoverTracker::Attach(QWidget* child) {
    if (child_) child_->removeEventFilter(this);
    child_ = child;
    if (!child) return;
    child->setMouseTracking(true);
    child->installEventFilter(this);
}

bool CHoverTracker::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && (widget == window_ || widget == child_)) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            MovedOver(widget);
        else if (event->type() == QEvent::Leave)
            Left(widget);
    }
    return QObject::eventFilter(watched, event);
}

void CHoverTracker::MovedOver(QWidget* over) {
    if (!hovering_) {
        hovering_ = true;
        tracked_ = over;
        Apply();
    } else if (tracked_ != over) {
        // Over the other of the two now: only its leave counts.
        tracked_ = over;
    }
}

void CHoverTracker::Left(QWidget* left) {
    // If the child reports the mouse before the window reports its leave, tracked_ already names
    // the child and the late leave is ignored.
    if (!hovering_ || left != tracked_) return;
    hovering_ = false;
    tracked_ = nullptr;
    Apply();
}

void CHoverTracker::Apply() {
    // A widget has no frame apart from its client area: both options repaint it.
    if (options_ & (kRepaint | kRedrawFrame)) window_->update();
}
