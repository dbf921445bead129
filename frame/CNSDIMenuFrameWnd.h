#pragma once
// The editor frame: the window inside the control that carries the whole
// user interface. It owns the nine named toolbars, the hidden symbol bar and
// the User tools toolbar, the four combo boxes, the tooltip control and the
// view tabs with their view container; it holds the editor's settings, runs
// the 100 ms update timer and takes the browser host's messages.
//
// There is one frame per process: Current() is set when a frame is created
// and, when it goes, falls back to the newest frame still standing (a
// second control took the editor over and is closed first) or is cleared;
// the browser host and the control's methods find the editor through it
// (an empty reference means "no editor").
//
// Every command reaches its handler through the frame's command map
// (Commands()): the frame maps the commands it handles itself (the toolbar
// toggles, the user buttons, the engine's plain commands) and every
// identifier's enabling rule; later parts of the editor map theirs from a
// creation hook. What they do on the other messages and timer ticks plugs
// in through Hooks; an empty hook does nothing.
#include <QPointer>
#include <functional>
#include <initializer_list>
#include <memory>

#include "frame/CFrameToolBar.h"
#include "frame/CommandMap.h"
#include "frame/FrameBars.h"
#include "frame/FrameOwner.h"
#include "frame/FrameSettings.h"
#include "frame/UserButtons.h"
#include "platform/ui/DockingFrame.h"
#include "platform/ui/Menu.h"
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
        // After a command-state change: select the combos' entries matching
        // the engine's font size, font and block format.
        std::function<void()> selectFormatCombos;
        std::function<void()> documentComplete;
        std::function<void(int line, int column)> gotoLine;
        // The source view's pending refresh (each timer tick).
        std::function<void()> pendingRefresh;
        // Once per process, on the first timer tick.
        std::function<void()> firstSync;
    };
    using CreateHook = std::function<void(CNSDIMenuFrameWnd&)>;

    // Creates the frame as a child of `parent`, filling it, in the creation
    // order of the editor; null when any step fails (nothing is left over).
    static std::unique_ptr<CNSDIMenuFrameWnd> Create(QWidget* parent, FrameOwner* owner,
                                                     const ControlProperties& properties);
    ~CNSDIMenuFrameWnd() override;

    static CNSDIMenuFrameWnd* Current();

    // Adds a hook run at the end of every frame's creation from now on (a
    // part of the editor mapping its commands); returns its number.
    static int AddCreateHook(CreateHook hook);
    static void RemoveCreateHook(int number);

    HWND Hwnd();
    Hooks& hooks() { return hooks_; }
    CommandMap& Commands() { return commands_; }
    // Sets every toolbar item's state by its command's update (the timer,
    // a command-state change, a host asking for a state).
    void UpdateCommandUI();
    // One element's state, as the update of every button and menu item sets it.
    void UpdateCommand(ui::CommandUI& ui);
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

    // A keyboard message forwarded by the control: unless the Source tab is
    // current, offered to the browser's in-place active object; true when
    // the browser translated it.
    bool TranslateKeyboardMessage(const MSG& message);

    // A button on the User tools toolbar calling the document's script
    // function `functionName`, shown at once; returns 1.
    int AddUserButton(const std::string& iconPath, const std::string& functionName);
    const UserButtons& Users() const { return users_; }
    // The press of user button `id` (500 to 600).
    void PressUserButton(unsigned id);

    // Popup menu `menuId` drawn with the images of `toolbars`, its items
    // updated as it opens, at `screen`; the command picked goes to the
    // command map.
    void TrackImageMenu(unsigned menuId, std::initializer_list<unsigned> toolbars, QPoint screen);
    // The document context menu at (x, y) of the view container, in design mode.
    void ShowContextMenu(int x, int y);
    // The view-tools menu at a right click outside the toolbars and the view.
    void ShowViewToolsMenu(QPoint screen);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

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
    CommandMap commands_;
    UserButtons users_;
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
