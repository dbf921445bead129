/*
 * Keeps one process-wide table from handle numbers to widgets, and answers the window calls by
 * looking the widget up there. A widget gets its number the first time HwndOf sees it and carries
 * it as a dynamic property, so going from widget to handle needs no search. The entry is erased
 * when the widget is destroyed. The window calls go through WidgetOf and return zero, null or
 * false when the handle names nothing.
 */
#include "platform/ui/Window.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <unordered_map>

#include "platform/ui/MessageHandler.h"

namespace ui {
namespace {

constexpr const char* kHandleProperty = "curat_hwnd";

struct Entry {
    // Turns null by itself when the widget is destroyed; Find treats that like a missing entry.
    QPointer<QWidget> widget;
    MessageHandler* handler = nullptr;
};

struct HandleTable {
    std::unordered_map<uintptr_t, Entry> entries;
    uintptr_t next = 0x10000;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

Entry* Find(HWND hwnd) {
    auto& entries = Table().entries;
    auto it = entries.find(reinterpret_cast<uintptr_t>(hwnd));
    if (it == entries.end() || !it->second.widget) return nullptr;
    return &it->second;
}

}  // namespace

HWND HwndOf(QWidget* widget) {
    if (!widget) return nullptr;
    QVariant known = widget->property(kHandleProperty);
    if (known.isValid()) return reinterpret_cast<HWND>(known.value<qulonglong>());
    HandleTable& table = Table();
    uintptr_t value = table.next;
    // Numbers run 0x10000, 0x10004, 0x10008, so none is null.
    table.next += 4;
    table.entries[value].widget = widget;
    widget->setProperty(kHandleProperty, QVariant::fromValue<qulonglong>(value));
    // Captures the number alone, because the widget is already being torn down when this runs.
    QObject::connect(widget, &QObject::destroyed, [value] { Table().entries.erase(value); });
    return reinterpret_cast<HWND>(value);
}

QWidget* WidgetOf(HWND hwnd) {
    Entry* entry = Find(hwnd);
    return entry ? entry->widget.data() : nullptr;
}

void SetMessageHandler(HWND hwnd, MessageHandler* handler) {
    if (Entry* entry = Find(hwnd)) entry->handler = handler;
}

MessageHandler* MessageHandlerOf(HWND hwnd) {
    Entry* entry = Find(hwnd);
    if (!entry) return nullptr;
    if (entry->handler) return entry->handler;
    // Gives null when the widget's class does not derive from MessageHandler.
    return dynamic_cast<MessageHandler*>(entry->widget.data());
}

}  // namespace ui

using ui::HwndOf;
using ui::WidgetOf;

BOOL IsWindow(HWND hwnd) {
    return WidgetOf(hwnd) != nullptr;
}

HWND GetParent(HWND hwnd) {
    QWidget* w = WidgetOf(hwnd);
    // A top-level window reports no parent here, even when its widget has one.
    return w && !w->isWindow() ? HwndOf(w->parentWidget()) : nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    QWidget* w = WidgetOf(hwnd);
    if (!w) return 0;
    bool ok = false;
    // An object name of "100" gives 100; an empty or non-numeric name gives 0.
    int id = w->objectName().toInt(&ok);
    return ok ? id : 0;
}

int SetDlgCtrlID(HWND hwnd, int id) {
    QWidget* w = WidgetOf(hwnd);
    if (!w) return 0;
    int old = GetDlgCtrlID(hwnd);
    w->setObjectName(QString::number(id));
    return old;
}

HWND GetDlgItem(HWND parent, int id) {
    QWidget* w = WidgetOf(parent);
    if (!w) return nullptr;
    return HwndOf(w->findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly));
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    QWidget* w = WidgetOf(hwnd);
    if (!w || !rect) return FALSE;
    *rect = RECT{0, 0, w->width(), w->height()};
    return TRUE;
}

BOOL ShowWindow(HWND hwnd, int show) {
    QWidget* w = WidgetOf(hwnd);
    if (!w) return FALSE;
    BOOL wasVisible = w->isVisible();
    // Any value other than SW_HIDE shows the window.
    w->setVisible(show != SW_HIDE);
    return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) {
    QWidget* w = WidgetOf(hwnd);
    return w && w->isVisible();
}
