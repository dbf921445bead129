#pragma once
// A frame window whose toolbars dock on any of its four sides, float in
// windows of their own (frameless tool windows with a caption of the bar's
// own showing its title, and no close button: a floating bar is hidden only
// by its owner, ToolBar.h), and whose layout is
// saved and restored as bytes. The saved record names each bar by its
// control-bar identifier; restoring a record that names a bar this frame
// does not have, or that is not a layout record at all, fails and changes
// nothing, so the caller can reset what it keeps and go on with the layout
// as created.
#include <QByteArray>
#include <QMainWindow>
#include <vector>

namespace ui {

class ToolBar;

enum class LayoutResult {
    Restored,
    Missing,  // nothing saved under that name

    Damaged,     // not a layout record, or one the frame cannot apply
    UnknownBar,  // names a control bar this frame does not have
};

class DockingFrame : public QMainWindow {
    Q_OBJECT

  public:
    explicit DockingFrame(QWidget* parent = nullptr);

    // Adds `bar` docked on `area` at the end of its own new row, as bars docked
    // without a position are placed. The bar may dock on every side.
    void DockControlBar(ToolBar* bar, Qt::ToolBarArea area = Qt::TopToolBarArea);
    // Adds `bar` to the frame without showing or docking it anywhere the user
    // sees: it comes up when shown.
    void AddHiddenBar(ToolBar* bar);
    // Shows or hides a bar where it is (docked or floating).
    void ShowControlBar(ToolBar* bar, bool show);

    ToolBar* ControlBar(int barId) const;
    std::vector<ToolBar*> ControlBars() const;

    QByteArray SaveLayout() const;
    LayoutResult RestoreLayout(const QByteArray& record);

    // The layout under the profile name `name` of the application profile.
    bool SaveBarState(const char* name) const;
    LayoutResult LoadBarState(const char* name);

    // Qt's own menu of the bars is never shown: the owner shows its own.
    QMenu* createPopupMenu() override { return nullptr; }

  private:
    bool HasBarsIn(Qt::ToolBarArea area) const;
};

}  // namespace ui
