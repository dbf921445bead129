/*
 * Watches registered widgets with an event filter and answers their tooltip events itself. Tools
 * are held by weak pointers: a destroyed widget leaves a dead entry that lookups and counts skip,
 * until the next AddTool clears it out. Activation only decides whether a tooltip event shows text
 * or hides it; registration works either way.
 */
#include "platform/ui/ToolTipControl.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

namespace ui {

ToolTipControl::ToolTipControl(QObject* parent) : QObject(parent) {}

void ToolTipControl::AddTool(QWidget* tool, unsigned id, const QString& text) {
    if (!tool) return;
    std::erase_if(tools_, [](const Tool& t) { return !t.widget; });
    auto known = std::find_if(tools_.begin(), tools_.end(),
                              [tool](const Tool& t) { return t.widget == tool; });
    // A known tool has the filter already, so only its data changes.
    if (known != tools_.end()) {
        known->id = id;
        known->text = text;
        return;
    }
    tools_.push_back(Tool{tool, id, text});
    tool->installEventFilter(this);
}

void ToolTipControl::Activate(bool active) {
    active_ = active;
    if (!active) QToolTip::hideText();
}

const ToolTipControl::Tool* ToolTipControl::Find(const QObject* widget) const {
    // Without the null test, a lookup of a null widget would match the entry of a destroyed one.
    for (const Tool& t : tools_)
        if (t.widget && t.widget == widget) return &t;
    return nullptr;
}

QString ToolTipControl::TextOf(const QWidget* tool) const {
    const Tool* t = Find(tool);
    return t ? t->text : QString();
}

unsigned ToolTipControl::IdOf(const QWidget* tool) const {
    const Tool* t = Find(tool);
    return t ? t->id : 0;
}

int ToolTipControl::ToolCount() const {
    return static_cast<int>(
        std::count_if(tools_.begin(), tools_.end(), [](const Tool& t) { return t.widget; }));
}

bool ToolTipControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
    const Tool* tool = Find(watched);
    if (!tool) return QObject::eventFilter(watched, event);
    auto* help = static_cast<QHelpEvent*>(event);
    if (active_ && !tool->text.isEmpty())
        QToolTip::showText(help->globalPos(), tool->text, tool->widget);
    else
        QToolTip::hideText();
    // Consumed even when nothing is shown, or Qt would put up the action's name.
    return true;
}

}  // namespace ui
