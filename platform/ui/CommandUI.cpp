/*
 * Carries the enabled and checked states an update handler sets to the element behind them.
 * ActionCommandUI applies them to a live Qt action at once, while MenuCommandUI only records them
 * in a MenuItem, which must outlive it.
 */
#include "platform/ui/CommandUI.h"

#include <QAction>
#include <QWidget>
#include <QWidgetAction>

#include "platform/ui/Menu.h"

namespace ui {

// The guarded pointer turns null when the action is deleted; the setters then do nothing and both
// states read false.
ActionCommandUI::ActionCommandUI(unsigned id, QAction* action) : CommandUI(id), action_(action) {}

void ActionCommandUI::Enable(bool on) {
    if (!action_) return;
    if (action_->isEnabled() != on) action_->setEnabled(on);
    // A widget placed on the toolbar (a list) is enabled with its item: Qt
    // leaves a widget action's own widget as it was.
    if (auto* holder = qobject_cast<QWidgetAction*>(action_))
        if (QWidget* widget = holder->defaultWidget(); widget && widget->isEnabled() != on)
            widget->setEnabled(on);
}

void ActionCommandUI::SetCheck(bool on) {
    // The first call makes a button checkable even when `on` is false; widget actions are left
    // alone.
    if (!action_ || qobject_cast<QWidgetAction*>(action_)) return;
    if (!action_->isCheckable()) action_->setCheckable(true);
    if (action_->isChecked() != on) action_->setChecked(on);
}

bool ActionCommandUI::IsEnabled() const {
    return action_ && action_->isEnabled();
}

bool ActionCommandUI::IsChecked() const {
    return action_ && action_->isChecked();
}

MenuCommandUI::MenuCommandUI(MenuItem& item) : CommandUI(item.id), item_(item) {}

void MenuCommandUI::Enable(bool on) {
    item_.enabled = on;
}

void MenuCommandUI::SetCheck(bool on) {
    item_.checked = on;
}

bool MenuCommandUI::IsEnabled() const {
    return item_.enabled;
}

bool MenuCommandUI::IsChecked() const {
    return item_.checked;
}

}  // namespace ui
