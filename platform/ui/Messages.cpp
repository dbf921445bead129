/*
 * Delivers window messages either directly or through Qt's event queue. A posted message travels
 * as a PostedMessage event to a MessagePort, a child object made on a window's first post, and the
 * port then passes it to SendMessage. Both ways therefore end in the same WindowProc call.
 */
#include "platform/ui/Messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include "platform/ui/MessageHandler.h"
#include "platform/ui/Window.h"

namespace {

int PostedMessageType() {
    // Registered once and kept: posting and receiving must compare the same number, and each
    // registration would return another one.
    static const int type = QEvent::registerEventType();
    return type;
}

class PostedMessage : public QEvent {
  public:
    PostedMessage(UINT message, WPARAM wParam, LPARAM lParam)
        : QEvent(static_cast<QEvent::Type>(PostedMessageType())),
          message(message),
          wParam(wParam),
          lParam(lParam) {}
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Receives a window's posted messages. It is a child of the window, so Qt
// drops what is still queued for it when the window goes.
class MessagePort : public QObject {
  public:
    explicit MessagePort(QWidget* window) : QObject(window), window_(window) {
        setObjectName("curat_message_port");
    }
    bool event(QEvent* e) override {
        if (e->type() != PostedMessageType()) return QObject::event(e);
        auto* m = static_cast<PostedMessage*>(e);
        // The handler is looked up at delivery, not when the message was posted. Its WindowProc
        // may destroy the window and this port with it, so no member is used after the call.
        SendMessage(ui::HwndOf(window_), m->message, m->wParam, m->lParam);
        return true;
    }

  private:
    QWidget* window_;
};

MessagePort* PortOf(QWidget* window) {
    // Only direct children are searched, so a window does not pick up the port of a window nested
    // in it.
    auto* port = window->findChild<MessagePort*>("curat_message_port", Qt::FindDirectChildrenOnly);
    return port ? port : new MessagePort(window);
}

}  // namespace

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ui::MessageHandler* handler = ui::MessageHandlerOf(hwnd);
    return handler ? handler->WindowProc(message, wParam, lParam) : 0;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    QWidget* window = ui::WidgetOf(hwnd);
    if (!window) return FALSE;
    // Qt's queue takes ownership of the event and deletes it after delivery or when the port is
    // destroyed.
    QCoreApplication::postEvent(PortOf(window), new PostedMessage(message, wParam, lParam));
    return TRUE;
}
