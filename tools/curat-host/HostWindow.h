#pragma once
// curat-host's window: the controls it places fill it (the latest on top;
// a second control placed later stands over the first, and when a control
// is closed the newest one still placed is shown again). A person using it
// gets a dockable console of JavaScript lines below them (HostConsole).
#include <QMainWindow>
#include <QStackedWidget>

#include "tools/curat-host/ControlSite.h"

class HostWindow : public QMainWindow {
  public:
    HostWindow();
    ~HostWindow() override;

    // A new area over the others, with its site; the control activated
    // there fills it and follows its size.
    ControlSite* NewSite();
    // Every control closed and let go, newest first.
    void CloseAll();

  private:
    // The newest area whose control is still active comes to the top.
    void ShowNewestActive();

    QStackedWidget* areas_;
};
