#pragma once
// The editor frame: the window inside the control that carries the whole
// user interface. It owns the nine named toolbars, the hidden symbol bar and
// the User tools toolbar, the four combo boxes, the tooltip control and the
// view tabs with their view container; it holds the editor's settings, runs
// the 100 ms update timer and takes the browser host's messages.
//
// There is one frame per process: Current() is set when a frame is created
// and cleared when it goes, and the browser host and the control's methods
// find the editor through it (an empty reference means "no editor").
//
// What later parts of the editor do on a command, a message or a timer tick
// plugs in through Hooks; an empty hook does nothing.
#include <QPointer>
#include <functional>
#include <memory>

#include "frame/CFrameToolBar.h"
#include "frame/FrameBars.h"
#include "frame/FrameOwner.h"
#include "frame/FrameSettings.h"
#include "platform/ui/DockingFrame.h"
#include "platform/ui/MessageHandler.h"
#include "platform/ui/Timers.h"
#include "platform/ui/ToolTipControl.h"

class QComboBox;
class QWidgetAction;
class CViewContainer;
class CViewTabs;

class CNSDIMenuFrameWnd : public ui::DockingFrame, public ui::MessageHandler {
    Q_OBJECT

  public:
    static constexpr UINT_PTR kTimerId = 0;
    static constexpr UINT kTimerPeriod = 100;
    static constexpr const char* kBarState = "BarState";

    // The combo boxes, by command.
    static constexpr unsigned kBlockFormatCombo = 32884;
    static constexpr unsigned kFontCombo = 32873;
    static constexpr unsigned kSizeCombo = 32874;
    static constexpr unsigned kSymbolCombo = 32790;

    struct Hooks {
        // A toolbar button, combo box or menu item was used: its command and
        // notification code (0 for a click, 1 for a combo's new selection).
        std::function<void(unsigned id, unsigned code)> command;
        // The arrow of a drop-down button was pressed.
        std::function<void(unsigned id)> dropDown;
        // Update every button's and combo's state (each timer tick, and at
        // once when the engine's command states change).
        std::function<void()> updateCommandUI;
        // After a command-state change: select the combos' entries matching
        // the engine's font size, font and block format.
        std::function<void()> selectFormatCombos;
        std::function<void(int x, int y)> contextMenu;
        std::function<void()> documentComplete;
        std::function<void(int line, int column)> gotoLine;
        // The source view's pending refresh (each timer tick).
        std::function<void()> pendingRefresh;
        // Once per process, on the first timer tick.
        std::function<void()> firstSync;
        // A keyboard message offered to the browser; true when it took it.
        std::function<bool(const MSG& message)> translateAccelerator;
    };

    // Creates the frame as a child of `parent`, filling it, in the creation
    // order of the editor; null when any step fails (nothing is left over).
    static std::unique_ptr<CNSDIMenuFrameWnd> Create(QWidget* parent, FrameOwner* owner,
                                                     const ControlProperties& properties);
    ~CNSDIMenuFrameWnd() override;

    static CNSDIMenuFrameWnd* Current();

    HWND Hwnd();
    Hooks& hooks() { return hooks_; }
    FrameSettings& Settings() { return settings_; }
    const ControlProperties& Properties() const { return properties_; }
    // The control keeps the frame's copy current as the host puts properties.
    void SetProperties(const ControlProperties& properties) { properties_ = properties; }

    CFrameToolBar* Bar(int barId) const;
    CFrameToolBar* Bar(NamedBar bar) const { return Bar(BarIdOf(bar)); }
    // The toolbar with that title, or null.
    CFrameToolBar* BarByTitle(const QString& title) const;
    void ShowNamedBar(NamedBar bar, bool show);

    QComboBox* Combo(unsigned id) const;
    ui::ToolTipControl& ToolTips() { return *tips_; }
    CViewTabs* ViewTabs() const { return tabs_; }
    CViewContainer* ViewContainer() const { return container_; }

    // Puts the view container inside the tab control (shown) or directly in
    // the frame (the tabs hidden), then lays the frame out again.
    void ShowTabs(bool show);
    bool TabsShown() const;
    // The Format toolbar's form for the left and right edges: no lists.
    bool IsFormatCompact() const { return formatCompact_; }

    // A keyboard message forwarded by the control; true when it was handled.
    bool TranslateKeyboardMessage(const MSG& message);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CNSDIMenuFrameWnd(QWidget* parent, FrameOwner* owner, const ControlProperties& properties);
    bool OnCreate();
    bool CreateBars();
    bool LoadBar(CFrameToolBar* bar, unsigned resource);
    QWidgetAction* MakeCombo(unsigned id, int maxChars);
    void PlaceFormatCombos();
    void SetFormatForm(bool compact);
    void UpdateFormatForm();
    void RegisterTools(CFrameToolBar* bar);
    void OnCommand(unsigned id, unsigned code);
    void OnTimer();
    void OnFirstLayout();
    void OnMouseMove(int x, int y);

    FrameOwner* owner_;
    ControlProperties properties_;
    FrameSettings settings_;
    Hooks hooks_;
    ui::ToolTipControl* tips_ = nullptr;
    CViewTabs* tabs_ = nullptr;
    CViewContainer* container_ = nullptr;
    QWidgetAction* blockFormat_ = nullptr;
    QWidgetAction* font_ = nullptr;
    QWidgetAction* size_ = nullptr;
    QWidgetAction* symbol_ = nullptr;
    bool formatCompact_ = false;
    bool created_ = false;
};
