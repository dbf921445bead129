#include "platform/htmlview/ViewInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>

#include "platform/html/edit/TextWalker.h"
#include "platform/htmlview/HtmlView.h"
#include "platform/htmlview/ViewPrintService.h"

namespace htmlview {

namespace {

struct KeyName {
    const char* name;
    int key;
};

constexpr KeyName kKeys[] = {
    {"enter", Qt::Key_Return},      {"return", Qt::Key_Return}, {"backspace", Qt::Key_Backspace},
    {"delete", Qt::Key_Delete},     {"del", Qt::Key_Delete},    {"left", Qt::Key_Left},
    {"right", Qt::Key_Right},       {"up", Qt::Key_Up},         {"down", Qt::Key_Down},
    {"home", Qt::Key_Home},         {"end", Qt::Key_End},       {"pageup", Qt::Key_PageUp},
    {"pagedown", Qt::Key_PageDown}, {"tab", Qt::Key_Tab},       {"escape", Qt::Key_Escape},
    {"esc", Qt::Key_Escape},        {"space", Qt::Key_Space},
};

void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons, mods);
    QApplication::sendEvent(w, &e);
}

}  // namespace

void ViewInput::Settle() {
    view_->FinishLayout();
    QApplication::processEvents();
}

void ViewInput::Click(int x, int y, int button) {
    Settle();
    const Qt::MouseButton b = button == 2 ? Qt::RightButton : Qt::LeftButton;
    SendMouse(view_->viewport(), QEvent::MouseButtonPress, {x, y}, b, b);
    SendMouse(view_->viewport(), QEvent::MouseButtonRelease, {x, y}, b, Qt::NoButton);
    Settle();
}

void ViewInput::DoubleClick(int x, int y) {
    Settle();
    QWidget* w = view_->viewport();
    SendMouse(w, QEvent::MouseButtonPress, {x, y}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, {x, y}, Qt::LeftButton, Qt::NoButton);
    SendMouse(w, QEvent::MouseButtonDblClick, {x, y}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, {x, y}, Qt::LeftButton, Qt::NoButton);
    Settle();
}

void ViewInput::Drag(int x1, int y1, int x2, int y2) {
    Settle();
    QWidget* w = view_->viewport();
    SendMouse(w, QEvent::MouseButtonPress, {x1, y1}, Qt::LeftButton, Qt::LeftButton);
    // A few steps on the way, as a hand moves.
    const int steps = 4;
    for (int i = 1; i <= steps; ++i) {
        QPoint p(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
        SendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        view_->FinishLayout();
    }
    SendMouse(w, QEvent::MouseButtonRelease, {x2, y2}, Qt::LeftButton, Qt::NoButton);
    Settle();
}

void ViewInput::Type(const std::u16string& text) {
    Settle();
    for (char16_t c : text) {
        const QString s = QString(QChar(c));
        const int key = c == '\n' ? Qt::Key_Return : (c < 128 ? QChar(c).toUpper().unicode() : 0);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, c == '\n' ? QString() : s);
        QApplication::sendEvent(view_, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, c == '\n' ? QString() : s);
        QApplication::sendEvent(view_, &release);
        view_->FinishLayout();
    }
    Settle();
}

bool ViewInput::Key(const std::string& name) {
    QStringList parts = QString::fromStdString(name).split('+');
    if (parts.isEmpty()) return false;
    Qt::KeyboardModifiers mods;
    QString keyName = parts.takeLast().trimmed();
    if (keyName.isEmpty() && name.size() > 1 && name.back() == '+') keyName = "+";
    for (const QString& m : parts) {
        const QString l = m.trimmed().toLower();
        if (l == "shift")
            mods |= Qt::ShiftModifier;
        else if (l == "ctrl" || l == "control")
            mods |= Qt::ControlModifier;
        else if (l == "alt")
            mods |= Qt::AltModifier;
        else
            return false;
    }
    int key = 0;
    QString text;
    const std::string lower = keyName.toLower().toStdString();
    for (const KeyName& k : kKeys)
        if (lower == k.name) key = k.key;
    if (!key) {
        if (keyName.size() != 1) return false;
        key = keyName.at(0).toUpper().unicode();
        if (!(mods & (Qt::ControlModifier | Qt::AltModifier)))
            text = mods & Qt::ShiftModifier ? keyName.toUpper() : keyName;
    } else if (key == Qt::Key_Space) {
        text = " ";
    }
    Settle();
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(view_, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(view_, &release);
    Settle();
    return true;
}

std::optional<QPoint> ViewInput::PointOf(const std::u16string& text) {
    Settle();
    html::Document* doc = view_->document();
    if (!doc || !doc->body() || text.empty()) return std::nullopt;
    html::TextWalker walker(doc->body());
    html::Position a, b;
    if (!walker.Find(html::Position::StartOf(doc->body()), INT64_MAX, text,
                     html::TextWalker::kMatchCase, &a, &b))
        return std::nullopt;
    QRect ra, rb;
    if (!view_->layout()->CaretRect(a, &ra) || !view_->layout()->CaretRect(b, &rb))
        return std::nullopt;
    // The end may stand at the next line's start when the match ends a
    // line; the middle of the start's line is the safe point then.
    QPoint mid = ra.top() == rb.top() ? QPoint((ra.left() + rb.left()) / 2, ra.center().y())
                                      : QPoint(ra.left() + 2, ra.center().y());
    return view_->ClientFromPage(mid);
}

bool ViewInput::Screenshot(const std::string& path) {
    return view_->Grab().save(QString::fromStdString(path), "PNG");
}

int ViewInput::Print(const std::string& path) {
    Settle();
    if (!view_->document()) return 0;
    ViewPrintService service;
    service.set_outputFile(path);
    return service.Print(*view_->document(), false) == html::PrintOutcome::Printed
               ? service.lastPageCount()
               : 0;
}

void ViewInput::DesignMode(bool on) {
    view_->SetDesignMode(on);
    Settle();
}

}  // namespace htmlview
