#pragma once
// What an update handler sets on one user-interface element of a command:
// a toolbar button, a combo box on a toolbar, or a menu item. The handler
// sees only the command and the two states, whatever the element is, so
// one handler serves the button and the menu item of a command alike.
#include <QPointer>

class QAction;

namespace ui {

struct MenuItem;

class CommandUI {
  public:
    explicit CommandUI(unsigned id) : id_(id) {}
    virtual ~CommandUI() = default;

    unsigned id() const { return id_; }
    virtual void Enable(bool on) = 0;
    // Elements that show no check mark (a combo box) ignore it.
    virtual void SetCheck(bool on) = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool IsChecked() const = 0;

  private:
    unsigned id_;
};

// A toolbar item: a button (which becomes checkable when first checked) or
// a widget standing on a widened separator (enabled only).
class ActionCommandUI : public CommandUI {
  public:
    ActionCommandUI(unsigned id, QAction* action);
    void Enable(bool on) override;
    void SetCheck(bool on) override;
    bool IsEnabled() const override;
    bool IsChecked() const override;

  private:
    QPointer<QAction> action_;
};

class MenuCommandUI : public CommandUI {
  public:
    explicit MenuCommandUI(MenuItem& item);
    void Enable(bool on) override;
    void SetCheck(bool on) override;
    bool IsEnabled() const override;
    bool IsChecked() const override;

  private:
    MenuItem& item_;
};

}  // namespace ui
